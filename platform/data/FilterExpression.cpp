/*
 * Parses one filter of the form name='text' with a single index scanning left to right. Each check
 * raises EDatabaseError, naming the expected part and a one-based position. A trailing "*" is
 * turned into a prefix flag. matches() then compares each value either exactly or by its start,
 * with case counted.
 */
#include "data/FilterExpression.h"

#include "data/EDatabaseError.h"

namespace {

[[noreturn]] void malformed(const QString &text, qsizetype at, const QString &what)
{
    // The position is shown one-based: an error at index 0 reads "position 1".
    throw EDatabaseError(QStringLiteral("Filter expression \"%1\": %2 at position %3").arg(text, what).arg(at + 1));
}

qsizetype skipBlanks(const QString &text, qsizetype at)
{
    while (at < text.size() && text[at].isSpace())
        ++at;
    return at;
}

} // namespace

FilterExpression FilterExpression::parse(const QString &text)
{
    FilterExpression expression;
    qsizetype at = skipBlanks(text, 0);
    const qsizetype nameStart = at;
    // Unicode letters, digits and underscore make the name; anything else ends it.
    while (at < text.size() && (text[at].isLetterOrNumber() || text[at] == u'_'))
        ++at;
    if (at == nameStart)
        malformed(text, at, QStringLiteral("field name expected"));
    expression.fieldName_ = text.mid(nameStart, at - nameStart);
    at = skipBlanks(text, at);
    if (at >= text.size() || text[at] != u'=')
        malformed(text, at, QStringLiteral("'=' expected"));
    at = skipBlanks(text, at + 1);
    if (at >= text.size() || text[at] != u'\'')
        malformed(text, at, QStringLiteral("quoted text expected"));
    // The next quote always closes the text; there is no escape. In Moin='a'b' the text is "a" and
    // "b'" is left over, which raises at position 9.
    const qsizetype close = text.indexOf(u'\'', at + 1);
    if (close < 0)
        malformed(text, text.size(), QStringLiteral("closing quote missing"));
    expression.text_ = text.mid(at + 1, close - at - 1);
    at = skipBlanks(text, close + 1);
    if (at < text.size())
        malformed(text, at, QStringLiteral("unexpected text after the quoted text (a quote inside the text?)"));
    // The size check keeps a lone "*" literal, while 'ab*' becomes the prefix "ab". The empty text
    // '' matches only an empty value.
    if (expression.text_.size() > 1 && expression.text_.endsWith(u'*')) {
        expression.text_.chop(1);
        expression.prefix_ = true;
    }
    return expression;
}

bool FilterExpression::matches(const QString &value) const
{
    return prefix_ ? value.startsWith(text_, Qt::CaseSensitive) : value == text_;
}
