#pragma once
// The filter language: a field compared for equality with a quoted text,
//     Moin='مارس'      Moin='ما*'
// A text longer than one character that ends in "*" keeps the values that begin with
// the rest; any other text keeps only the values equal to it ("*" alone keeps "*").
// Letter case counts; no other character is special. A quote inside the text is an
// error. The expression is evaluated here, on the values read; it never becomes SQL.

#include <QString>

class FilterExpression
{
public:
    // Raises EDatabaseError (without a table name) when the text is not well formed.
    static FilterExpression parse(const QString &text);

    const QString &fieldName() const { return fieldName_; }
    bool matches(const QString &value) const;

private:
    QString fieldName_;
    QString text_;
    bool prefix_ = false;
};
