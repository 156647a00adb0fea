#pragma once
// How a skinned popup menu is drawn and sized: its items in section "MENUITEM" beside the
// icon column (the strip at the reading-start side that holds check marks and icons) in
// section "EXTRALINE". Colours are read from the default manager each time the menu paints,
// so a re-apply shows the next time the menu opens. While the default manager has no skin
// every call goes to the application's style: the plain look.

#include <QProxyStyle>

class QPainter;
class TsSkinManager;

class SkinMenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    SkinMenuStyle();

    static constexpr int iconColumnWidth = 24;
    static constexpr int panelWidth = 1;

    // The default manager when it has a skin, else nullptr.
    static const TsSkinManager *skinningManager();
    // The icon column of an area (a menu's inside, an item, a column of items).
    static QRect iconColumn(const QRect &area, Qt::LayoutDirection direction);
    static void paintIconColumn(QPainter &painter, const QRect &column, const TsSkinManager &manager);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
};
