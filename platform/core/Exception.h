#pragma once
// The error classes every layer raises: the message the operator sees and the class
// name that the last-resort handler reports.

#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception
{
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

    const QString &Message() const { return message_; }
    virtual const char *ClassName() const { return "Exception"; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A text that does not convert to the number asked for.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
    const char *ClassName() const override { return "EConvertError"; }
};
