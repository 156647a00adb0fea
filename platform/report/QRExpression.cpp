/*
 * Parses a small report expression language into a tree of Node objects that is evaluated on
 * demand: numbers, quoted texts, field references optionally qualified by a table, + and -,
 * parentheses, SUM(field) and FORMATNUMERIC('mask', expr). While parsing, the Parser records every
 * field reference in fields_ and each SUM's total and argument in sums_ and summed_. These hold
 * pointers into nodes that the Root keeps alive. bind attaches each reference to a data set, reset
 * zeroes the totals, and accumulate adds the current record's values; evaluate reads the tree as
 * it then stands.
 */
#include "report/QRExpression.h"

#include "regional/Regional.h"
#include "report/QRDataSet.h"
#include "report/QRError.h"
#include "report/QRNumeric.h"

QString QRValue::toString() const
{
    // Numbers are shown in general form with the regional decimal separator.
    return isText ? text : Regional::formatGeneral(number);
}

struct QRExpression::Node
{
    virtual ~Node() = default;
    virtual QRValue eval() const = 0;
};

struct QRExpression::FieldRef : QRExpression::Node
{
    QString table;
    QString field;
    QRDataSet *dataSet = nullptr;

    // An unbound reference reads 0.
    double value() const { return dataSet ? dataSet->asFloat(field) : 0.0; }
    QRValue eval() const override { return {false, value(), {}}; }
};

namespace {

using Node = QRExpression::Node;
using NodePtr = std::unique_ptr<Node>;

struct Constant : Node
{
    QRValue value;
    QRValue eval() const override { return value; }
};

struct Sum : Node
{
    double total = 0;
    QRValue eval() const override { return {false, total, {}}; }
};

struct Binary : Node
{
    NodePtr left, right;
    bool minus = false;
    QRValue eval() const override
    {
        const QRValue a = left->eval();
        const QRValue b = right->eval();
        // Two texts joined by + concatenate: 'a' + 'b' gives "ab". Text minus text, or text mixed
        // with a number, raises.
        if (a.isText && b.isText && !minus)
            return {true, 0, a.text + b.text};
        if (a.isText || b.isText)
            throw EQRError(QStringLiteral("Cannot add a text and a number"));
        return {false, minus ? a.number - b.number : a.number + b.number, {}};
    }
};

struct Format : Node
{
    QRNumeric::Mask mask;
    NodePtr argument;
    QRValue eval() const override
    {
        const QRValue v = argument->eval();
        if (v.isText)
            throw EQRError(QStringLiteral("FORMATNUMERIC expects a number"));
        // The result is text, so it can be joined to other text but not added to a number.
        return {true, 0, QRNumeric::format(mask, v.number)};
    }
};

// Recursive descent over the text; every error names the text and the position.
class Parser
{
public:
    Parser(const QString &text, std::vector<QRExpression::FieldRef *> &fields,
           std::vector<double *> &sums, std::vector<QRExpression::FieldRef *> &summed)
        : s_(text), fields_(fields), sums_(sums), summed_(summed) {}

    NodePtr parse()
    {
        NodePtr n = additive();
        skipBlanks();
        // Anything left after the top-level expression is an error: "a b" fails at the b.
        if (pos_ < s_.size())
            fail(QStringLiteral("unexpected '%1'").arg(s_.at(pos_)));
        return n;
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        // Positions are 1-based: a failure at index 4 reports position 5.
        throw EQRError(QStringLiteral("Error in expression \"%1\" at position %2: %3")
                           .arg(s_).arg(pos_ + 1).arg(what));
    }
    void skipBlanks()
    {
        while (pos_ < s_.size() && s_.at(pos_).isSpace())
            ++pos_;
    }
    bool accept(QChar c)
    {
        skipBlanks();
        if (pos_ < s_.size() && s_.at(pos_) == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void expect(QChar c)
    {
        if (!accept(c))
            fail(pos_ < s_.size() ? QStringLiteral("expected '%1' instead of '%2'").arg(c).arg(s_.at(pos_))
                                  : QStringLiteral("expected '%1' at the end").arg(c));
    }
    QString identifier()
    {
        skipBlanks();
        const qsizetype start = pos_;
        const auto nameChar = [this](bool first) {
            const QChar c = s_.at(pos_);
            // Names start with a letter or an underscore and may continue with digits.
            return c.isLetter() || c == u'_' || (!first && c.isDigit());
        };
        while (pos_ < s_.size() && nameChar(pos_ == start))
            ++pos_;
        if (start == pos_)
            fail(pos_ < s_.size() ? QStringLiteral("unexpected '%1'").arg(s_.at(pos_))
                                  : QStringLiteral("unexpected end"));
        return s_.mid(start, pos_ - start);
    }
    QString stringLiteral()
    {
        skipBlanks();
        if (pos_ >= s_.size() || s_.at(pos_) != u'\'')
            fail(QStringLiteral("expected a quoted text"));
        QString out;
        for (++pos_; pos_ < s_.size(); ++pos_) {
            if (s_.at(pos_) == u'\'') {
                // Two quotes inside a text stand for one: 'it''s' reads it's.
                if (pos_ + 1 < s_.size() && s_.at(pos_ + 1) == u'\'') {
                    out += u'\'';
                    ++pos_;
                    continue;
                }
                ++pos_;
                return out;
            }
            out += s_.at(pos_);
        }
        fail(QStringLiteral("unterminated text"));
    }

    // Left-associative: "a - b + c" builds ((a - b) + c).
    NodePtr additive()
    {
        NodePtr left = primary();
        for (;;) {
            const bool plus = accept(u'+');
            if (!plus && !accept(u'-'))
                return left;
            auto b = std::make_unique<Binary>();
            b->minus = !plus;
            b->left = std::move(left);
            b->right = primary();
            left = std::move(b);
        }
    }

    NodePtr primary()
    {
        skipBlanks();
        if (pos_ >= s_.size())
            fail(QStringLiteral("unexpected end"));
        const QChar c = s_.at(pos_);
        if (c == u'(') {
            ++pos_;
            NodePtr inner = additive();
            expect(u')');
            return inner;
        }
        if (c == u'\'') {
            auto k = std::make_unique<Constant>();
            k->value = {true, 0, stringLiteral()};
            return k;
        }
        // Only a digit starts a number, and '-' is only a binary operator, so "-1" and ".5" fail
        // as an unexpected character.
        if (c.isDigit())
            return number();
        const QString name = identifier();
        // A name followed by '(' is a function call; any other name is a field.
        if (accept(u'('))
            return call(name);
        return fieldRef(name);
    }

    NodePtr number()
    {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_.at(pos_).isDigit() || s_.at(pos_) == u'.'))
            ++pos_;
        bool ok = false;
        const double v = s_.mid(start, pos_ - start).toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("bad number"));
        auto k = std::make_unique<Constant>();
        k->value = {false, v, {}};
        return k;
    }

    std::unique_ptr<QRExpression::FieldRef> fieldRef(const QString &first)
    {
        auto f = std::make_unique<QRExpression::FieldRef>();
        // table.field qualifies the field; a bare name keeps an empty table name.
        if (accept(u'.')) {
            f->table = first;
            f->field = identifier();
        } else {
            f->field = first;
        }
        // Every reference is recorded, those inside SUM included, so bind reaches them all.
        fields_.push_back(f.get());
        return f;
    }

    NodePtr call(const QString &name)
    {
        if (name.compare(QLatin1String("SUM"), Qt::CaseInsensitive) == 0) {
            auto sum = std::make_unique<Sum>();
            // SUM takes a single field reference, not an expression. The reference stays out of
            // the tree, and its ownership moves to holders_.
            auto field = fieldRef(identifier());
            sum->total = 0;
            // sums_ and summed_ grow together, so index i of each belongs to the same SUM;
            // accumulate relies on this pairing.
            sums_.push_back(&sum->total);
            summed_.push_back(field.get());
            holders_.push_back(std::move(field));
            expect(u')');
            return sum;
        }
        if (name.compare(QLatin1String("FORMATNUMERIC"), Qt::CaseInsensitive) == 0) {
            auto f = std::make_unique<Format>();
            try {
                f->mask = QRNumeric::parseMask(stringLiteral());
            } catch (const EQRError &e) {
                // Mask errors are raised again with the expression text and the position.
                fail(e.Message());
            }
            expect(u',');
            f->argument = additive();
            expect(u')');
            return f;
        }
        fail(QStringLiteral("unknown function '%1'").arg(name));
    }

public:
    // Field references inside SUM are not part of the tree; they live here.
    std::vector<std::unique_ptr<QRExpression::FieldRef>> holders_;

private:
    // A reference, so the text given to the constructor must outlive the Parser.
    const QString &s_;
    qsizetype pos_ = 0;
    std::vector<QRExpression::FieldRef *> &fields_;
    std::vector<double *> &sums_;
    std::vector<QRExpression::FieldRef *> &summed_;
};

// Keeps the SUM arguments alive beside the tree.
struct Root : Node
{
    NodePtr tree;
    std::vector<std::unique_ptr<QRExpression::FieldRef>> summedFields;
    QRValue eval() const override { return tree->eval(); }
};

} // namespace

QRExpression::QRExpression() = default;
QRExpression::~QRExpression() = default;
QRExpression::QRExpression(QRExpression &&) noexcept = default;
QRExpression &QRExpression::operator=(QRExpression &&) noexcept = default;

QRExpression::QRExpression(const QString &text) : text_(text)
{
    // A blank expression gets no tree and no references: bind does nothing, and evaluate returns
    // empty text.
    if (text.trimmed().isEmpty())
        return;
    Parser p(text_, fields_, sums_, summed_);
    auto root = std::make_unique<Root>();
    root->tree = p.parse();
    // Moved into the Root so that the SUM references in sums_, summed_ and fields_ stay alive as
    // long as the tree.
    root->summedFields = std::move(p.holders_);
    root_ = std::move(root);
}

void QRExpression::bind(const Resolver &resolve)
{
    for (FieldRef *f : fields_) {
        // resolve receives the table name, empty for a bare field; a null result raises.
        f->dataSet = resolve(f->table);
        if (!f->dataSet)
            throw EQRError(QStringLiteral("Unknown table '%1' in expression \"%2\"").arg(f->table, text_));
    }
}

void QRExpression::reset()
{
    for (double *s : sums_)
        *s = 0;
}

void QRExpression::accumulate()
{
    // Adds each summed field's value on the current record to its own total.
    for (size_t i = 0; i < sums_.size(); ++i)
        *sums_[i] += summed_[i]->value();
}

QRValue QRExpression::evaluate() const
{
    return root_ ? root_->eval() : QRValue{true, 0, {}};
}
