#pragma once
// The printable items of a band: each has a fixed box in millimetres from the band's
// top-left corner and adds its primitives to a page when its band prints.

#include "report/QRDataSet.h"
#include "report/QRExpression.h"
#include "report/QRPage.h"
#include "report/QRTypes.h"

#include <QObject>
#include <QPointF>

class TQRBand;

class TQRPrintable : public QObject
{
public:
    explicit TQRPrintable(TQRBand *band);

    double Left = 0;
    double Top = 0;
    double Width = 10;
    double Height = 5;
    bool Enabled = true;

    void SetBounds(double left, double top, double width, double height);
    QRectF box(QPointF origin) const { return {origin.x() + Left, origin.y() + Top, Width, Height}; }

    // Adds this item's primitives; `origin` is the band's top-left corner on the paper.
    virtual void print(QPointF origin, QRPage &page) const = 0;
};

// What the three text items share: font, alignment, reading order, wrap and background.
class TQRCustomText : public TQRPrintable
{
public:
    using TQRPrintable::TQRPrintable;

    TQRFont Font;
    TAlignment Alignment = taLeftJustify; // the box edge, the same in either reading order
    TBiDiMode BiDiMode = bdLeftToRight;
    bool WordWrap = true;
    bool Transparent = true;
    QColor Color = Qt::white; // the background when not transparent

    void print(QPointF origin, QRPage &page) const override;
    virtual QString printedText() const = 0;
};

class TQRLabel : public TQRCustomText
{
public:
    explicit TQRLabel(TQRBand *band) : TQRCustomText(band) {}
    QString Caption;
    QString printedText() const override { return Caption; }
};

// The display text of a field on its table's current record.
class TQRDBText : public TQRCustomText
{
public:
    explicit TQRDBText(TQRBand *band) : TQRCustomText(band) {}
    QRDataSetRef DataSet;
    QString DataField;
    QString printedText() const override;
};

class TQRExpr : public TQRCustomText
{
public:
    explicit TQRExpr(TQRBand *band) : TQRCustomText(band) {}

    // Parses at once; raises EQRError on a bad expression and keeps the previous one.
    void SetExpression(const QString &text);
    const QString &Expression() const { return expression_.text(); }

    TQRBand *Master = nullptr; // the band whose every run adds to the sums
    bool ResetAfterPrint = false;

    QRExpression &expression() { return expression_; }
    QString printedText() const override;

private:
    QRExpression expression_;
};

class TQRShape : public TQRPrintable
{
public:
    explicit TQRShape(TQRBand *band) : TQRPrintable(band) {}
    TQRShapeType Shape = qrsRectangle;
    TQRPen Pen;
    TQRBrush Brush;
    void print(QPointF origin, QRPage &page) const override;
};
