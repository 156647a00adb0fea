/*
 * A one-line edit painted over a skin section's background and border, with its password mask
 * character supplied by a proxy style of its own. setPasswordChar swaps that style in and out, and
 * the destructor detaches it before the owning unique_ptr frees it. paintEvent layers the skin
 * background, then the line edit's own drawing, then the skin border on top.
 */
#include "skin/TsEdit.h"

#include "skin/ReadingAlignment.h"
#include "skin/SkinPaint.h"

#include <QEvent>
#include <QPainter>
#include <QProxyStyle>

namespace {

// Qt's password mask comes from the style; this one answers with the edit's own character.
class MaskStyle : public QProxyStyle
{
public:
    explicit MaskStyle(QChar mask) : QProxyStyle(), mask_(mask) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return mask_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar mask_;
};

} // namespace

TsEdit::TsEdit(QWidget *parent) : QLineEdit(parent), SkinClient(this, QStringLiteral("EDIT"))
{
    ReadingAlignment::keep(this);
    applySkin();
}

TsEdit::~TsEdit()
{
    // The edit is reset to the default style before maskStyle_ is destroyed with the members, so
    // it never refers to a freed style.
    setStyle(nullptr);
}

void TsEdit::setPasswordChar(QChar c)
{
    passwordChar_ = c;
    if (c.isNull()) {
        setEchoMode(QLineEdit::Normal);
        // As in the destructor, the default style is restored before the proxy is freed.
        setStyle(nullptr);
        maskStyle_.reset();
        return;
    }
    auto style = std::make_unique<MaskStyle>(c);
    setStyle(style.get());
    // The previous proxy, if any, is freed only after the new one is installed.
    maskStyle_ = std::move(style);
    setEchoMode(QLineEdit::Password);
}

void TsEdit::applySkin()
{
    const bool skinned = skinStyle() != nullptr;
    // With a skin the frame is drawn by the skin, so Qt's frame is turned off and margins keep the
    // text clear of the skin border.
    setFrame(!skinned);
    setTextMargins(skinned ? QMargins(3, 1, 3, 1) : QMargins());
    SkinClient::applySkin();
}

void TsEdit::paintEvent(QPaintEvent *event)
{
    const SectionStyle *s = skinStyle();
    // A focused edit takes the skin's hot look, otherwise the normal one; without a skin the look
    // goes unused.
    SkinLook look = s && hasFocus() ? s->hot : (s ? s->normal : SkinLook{});
    if (s) {
        QPainter p(this);
        if (Color().isValid())
            look.color = look.color2 = Color();
        SkinPaint::background(p, rect(), *s, look);
    }
    QLineEdit::paintEvent(event);
    if (s) {
        QPainter p(this);
        SkinPaint::border(p, rect(), *s, look);
    }
}
