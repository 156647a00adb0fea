#pragma once
// The characters a lookup list collects while the operator types with its drop-down
// closed. A pause of more than two seconds between keystrokes starts the collection
// afresh; at most 32 characters are collected. The clock is injectable so that tests
// need not wait.

#include <QString>
#include <QtGlobal>

#include <functional>

class IncrementalSearch
{
public:
    // Milliseconds from any fixed origin; must not go backwards.
    using Clock = std::function<qint64()>;

    static constexpr int kMaxLength = 32;
    static constexpr qint64 kPauseMs = 2000;

    IncrementalSearch();
    void setClock(Clock clock);

    // Adds `typed` to the collection when `find` accepts the longer text (a record begins
    // with it); otherwise the collection stays as it was. True when accepted.
    bool type(const QString &typed, const std::function<bool(const QString &)> &find);
    void clear() { text_.clear(); }
    const QString &text() const { return text_; }

private:
    Clock clock_;
    QString text_;
    qint64 lastKey_ = 0;
};
