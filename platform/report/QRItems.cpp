/*
 * Turns each band item into QRPrimitive entries appended to a page, with its box moved by the
 * band's origin. Text items share one print path. That path takes their string from printedText,
 * which each subclass supplies from a caption, a data set field or a parsed expression. Shapes map
 * their kind to a rectangle or a line.
 */
#include "report/QRItems.h"

#include "report/QRBands.h"
#include "report/QRDataSet.h"

TQRPrintable::TQRPrintable(TQRBand *band) : QObject(band) {}

void TQRPrintable::SetBounds(double left, double top, double width, double height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

void TQRCustomText::print(QPointF origin, QRPage &page) const
{
    const QRectF area = box(origin);
    // The background rectangle is appended before the text, so it comes earlier in the page's list
    // than the text it sits behind.
    if (!Transparent) {
        QRPrimitive fill;
        fill.kind = QRPrimitive::Rect;
        fill.box = area;
        fill.outlined = false;
        fill.brush = {Color, true};
        page.items.push_back(std::move(fill));
    }
    QString text = printedText();
    // An empty text still leaves its opaque background, but no Text primitive.
    if (text.isEmpty())
        return;
    QRPrimitive p;
    p.kind = QRPrimitive::Text;
    p.box = area;
    p.text = std::move(text);
    p.font = Font;
    p.alignment = Alignment;
    p.rightToLeft = BiDiMode == bdRightToLeft;
    p.wordWrap = WordWrap;
    page.items.push_back(std::move(p));
}

QString TQRDBText::printedText() const
{
    // With no data set, no field name or an empty data set, the item prints nothing.
    if (!DataSet || DataField.isEmpty() || DataSet->isEmpty())
        return {};
    return DataSet->displayText(DataField);
}

void TQRExpr::SetExpression(const QString &text)
{
    // The QRExpression constructor parses; if it throws, the assignment never runs and the
    // previous expression stays.
    expression_ = QRExpression(text);
}

QString TQRExpr::printedText() const
{
    return expression_.evaluate().toString();
}

void TQRShape::print(QPointF origin, QRPage &page) const
{
    const QRectF area = box(origin);
    QRPrimitive p;
    p.pen = Pen;
    switch (Shape) {
    case qrsRectangle:
        p.kind = QRPrimitive::Rect;
        p.box = area;
        p.brush = Brush;
        break;
    // For a box at (10, 20) that is 30 wide and 4 high, the line runs from (10, 22) to (40, 22).
    case qrsHorLine: // drawn across the middle of the box
        p.kind = QRPrimitive::Line;
        p.box = QRectF(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
        break;
    // Lines carry only the pen; Brush is used for rectangles alone.
    case qrsVertLine:
        p.kind = QRPrimitive::Line;
        p.box = QRectF(QPointF(area.center().x(), area.top()), QPointF(area.center().x(), area.bottom()));
        break;
    }
    page.items.push_back(std::move(p));
}
