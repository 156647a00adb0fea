/*
 * Turns any std::exception into text for a box: Exception subclasses give their own message and
 * class name, other errors give what() and a generic name.
 */
#include "app/MessageText.h"

#include "core/Exception.h"

QString withFullStop(const QString &message)
{
    // An empty message stays empty, and ")" sorts before "." so it gets no stop.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

QString errorMessage(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        return own->Message();
    return QString::fromUtf8(error.what());
}

QString errorClassName(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        return QString::fromLatin1(own->ClassName());
    return QStringLiteral("Exception");
}
