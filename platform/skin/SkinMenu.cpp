#include "skin/SkinMenu.h"

#include "skin/PlainPalette.h"
#include "skin/SkinMenuStyle.h"
#include "skin/TsSkinManager.h"

#include <QCoreApplication>
#include <QEvent>

SkinMenu::SkinMenu(QWidget *parent) : SkinMenu(QString(), parent) {}

SkinMenu::SkinMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent), style_(std::make_unique<SkinMenuStyle>())
{
    setStyle(style_.get());
    applyLook();
    connect(this, &QMenu::aboutToShow, this, &SkinMenu::applyLook);
}

SkinMenu::~SkinMenu()
{
    setStyle(nullptr); // before our style goes
}

bool SkinMenu::isSkinned() const
{
    return SkinMenuStyle::skinningManager() != nullptr;
}

void SkinMenu::applyLook()
{
    const TsSkinManager *m = SkinMenuStyle::skinningManager();
    setPalette(m ? m->palette(QStringLiteral("MENUITEM")) : PlainPalette::get());
    // Item sizes come from the style and are cached by the menu; a skin that came or went
    // since the last showing changes them.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &styleChange);
}

QRect SkinMenu::iconColumnRect() const
{
    if (!isSkinned())
        return {};
    const int w = SkinMenuStyle::panelWidth;
    return SkinMenuStyle::iconColumn(rect().adjusted(w, w, -w, -w), layoutDirection());
}
