#pragma once
// A skinned push button (section "BUTTON") with a caption and a picture (Glyph, any size:
// 16, 30 or 48 pixels as the forms give it) beside or above the caption.

#include "skin/ButtonContent.h"
#include "skin/SkinClient.h"

#include <QPushButton>

class TsBitBtn : public QPushButton, public SkinClient
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit TsBitBtn(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    QPixmap Glyph() const { return glyph_; }
    void setGlyph(const QPixmap &glyph);
    GlyphLayout Layout() const { return layout_; }
    void setLayout(GlyphLayout layout);
    int Spacing() const { return spacing_; }
    void setSpacing(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap glyph_;
    GlyphLayout layout_ = GlyphLayout::GlyphLeft;
    int spacing_ = 4;
};
