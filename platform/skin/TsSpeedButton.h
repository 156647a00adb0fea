#pragma once
// A skinned speed button (section "SPEEDBUTTON" unless told otherwise): flat or raised, a
// caption and a picture from an image list beside it, optionally with a reflection under
// the picture. A flat button draws its background only under the mouse or while pressed.

#include "skin/ButtonContent.h"
#include "skin/SkinClient.h"

#include <QAbstractButton>
#include <QPointer>

#include "skin/TsAlphaImageList.h"

class TsSpeedButton : public QAbstractButton, public SkinClient
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit TsSpeedButton(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Flat() const { return flat_; }
    void setFlat(bool flat);
    void setImages(TsAlphaImageList *images);
    TsAlphaImageList *Images() const { return images_; }
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int index);
    GlyphLayout Layout() const { return layout_; }
    void setLayout(GlyphLayout layout);
    int Spacing() const { return spacing_; }
    void setSpacing(int pixels);
    bool Reflected() const { return reflected_; }
    void setReflected(bool reflected);

    QSize sizeHint() const override { return {75, 25}; }

    // What the button draws inside its edge, and where.
    ButtonContent content() const;
    QRect contentRect() const { return rect().adjusted(2, 2, -2, -2); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<TsAlphaImageList> images_;
    int imageIndex_ = -1;
    bool flat_ = false;
    bool reflected_ = false;
    int spacing_ = 4;
    GlyphLayout layout_ = GlyphLayout::GlyphLeft;
};
