#pragma once
// The report's expression language, parsed once when the expression is set:
//   numbers, 'texts', table.field, SUM(table.field), FORMATNUMERIC('mask', expr),
//   + and - between numbers, parentheses. Names are matched without regard to case.
// SUM is an aggregate: reset() sets it to 0, accumulate() adds the current record's
// stored value (a blank field adds 0).

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QRDataSet;

struct QRValue
{
    bool isText = false;
    double number = 0;
    QString text;

    QString toString() const;
};

class QRExpression
{
public:
    struct Node;
    struct FieldRef;

    QRExpression();
    // Raises EQRError with the text, the position and what was expected.
    explicit QRExpression(const QString &text);
    ~QRExpression();
    QRExpression(QRExpression &&) noexcept;
    QRExpression &operator=(QRExpression &&) noexcept;

    const QString &text() const { return text_; }
    bool isEmpty() const { return !root_; }

    // Ties every table name to its data set; raises EQRError for an unknown name.
    using Resolver = std::function<QRDataSet *(const QString &tableName)>;
    void bind(const Resolver &resolve);

    void reset();
    void accumulate();
    QRValue evaluate() const;

private:
    QString text_;
    std::unique_ptr<Node> root_;
    std::vector<FieldRef *> fields_; // every table.field, inside SUM or not
    std::vector<double *> sums_;
    std::vector<FieldRef *> summed_; // parallel to sums_
};
