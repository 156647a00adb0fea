#pragma once
// A skinned push button (section "BUTTON") with a caption and a picture (Glyph, any size:
// 16, 30 or 48 pixels as the forms give it) beside or above the caption.

#include "skin/ButtonContent.h"
#include "skin/SkinClient.h"

#include <QPushButton>

#include <functional>

class TsBitBtn : public QPushButton, public SkinClient
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit TsBitBtn(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    QPixmap Glyph() const;
    void setGlyph(const QPixmap &glyph);
    // A glyph made when the button is first drawn or its glyph asked for, so that a window
    // built long before it is shown costs no picture decoding.
    void setGlyphLoader(std::function<QPixmap()> load);
    GlyphLayout Layout() const { return layout_; }
    void setLayout(GlyphLayout layout);
    int Spacing() const { return spacing_; }
    void setSpacing(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    mutable QPixmap glyph_;
    mutable std::function<QPixmap()> pendingGlyph_;
    GlyphLayout layout_ = GlyphLayout::GlyphLeft;
    int spacing_ = 4;
};
