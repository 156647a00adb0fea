#pragma once
// One text of a page fitted to its box, as the painter prints it. A text that does not
// fit at its own size is narrowed (down to kMostCondensed of its width), then set
// smaller (down to kSmallestSize points), and only past that floor does its end give
// way to an ellipsis: no text loses words without a mark. A text fits when every line
// is laid out and the ink of its lines stays inside the box.

#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
struct QRPrimitive;

namespace QRTextFit {

constexpr double kUnitsPerMm = 100.0;   // the painter's logical units
constexpr double kMostCondensed = 0.8;  // the narrowest a text is set, as a share of its width
constexpr double kSmallestSize = 6.0;   // points: the floor below which text is not set
inline const QString kEllipsis = QStringLiteral("\u2026");

} // namespace QRTextFit

class QRFittedText
{
public:
    explicit QRFittedText(const QRPrimitive &p);
    ~QRFittedText();
    QRFittedText(const QRFittedText &) = delete;
    QRFittedText &operator=(const QRFittedText &) = delete;

    double pointSize() const;   // as set: the item's size or smaller
    double condense() const;    // 1, or narrower down to kMostCondensed
    bool elided() const;        // the end was cut and an ellipsis printed
    QStringList lines() const;  // the printed lines, in reading order

    // Draws in a painter scaled to kUnitsPerMm.
    void draw(QPainter &painter) const;

    struct Layout; // the text laid out at the size and narrowing chosen

private:
    std::shared_ptr<const Layout> layout_; // shared with the repaints of the same text
};
