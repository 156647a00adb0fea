/*
 * A proxy style that takes over the sizing and drawing of menu panels, frames and items whenever
 * skinningManager() returns a manager. Every other request, and every request while it returns
 * nullptr, is handed to QProxyStyle. pixelMetric and sizeFromContents give the geometry the menu
 * lays its items out with. drawPrimitive then paints the panel background with the icon column
 * beneath all items, and drawControl paints each item over it: highlight, icon or check mark,
 * caption with its tab-separated shortcut, and submenu arrow. Positions are worked out left to
 * right and mirrored through QStyle::visualRect.
 */
#include "skin/SkinMenuStyle.h"

#include "skin/SkinPaint.h"
#include "skin/TsSkinManager.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

constexpr int textGap = 6;        // between the icon column and the caption
constexpr int endMargin = 8;      // after the shortcut or the submenu arrow
constexpr int arrowWidth = 12;    // room for the submenu arrow
constexpr int shortcutGap = 20;   // between a caption and its shortcut
constexpr int separatorHeight = 7;
constexpr int minItemHeight = 22;
constexpr int iconSize = 16;

const SectionStyle &section(const TsSkinManager &m, const char *name)
{
    // Every loaded skin has all sections (a skin lacking one is refused), so this never fails.
    return *m.section(QString::fromLatin1(name));
}

// Maps a rectangle worked out left to right into the option's layout direction within o.rect.
QRect logical(const QStyleOption &o, const QRect &r)
{
    return QStyle::visualRect(o.direction, o.rect, r);
}

void drawSeparator(QPainter &p, const QStyleOptionMenuItem &o, const SectionStyle &item)
{
    const QRect r = o.rect;
    // For an item spanning x 0..199, the line starts at 30 and is 199 - 4 - 30 + 1 = 166 px long:
    // 1 px high at the vertical centre, in the disabled text colour.
    const int start = r.left() + SkinMenuStyle::iconColumnWidth + textGap;
    p.fillRect(logical(o, QRect(start, r.center().y(), r.right() - 4 - start + 1, 1)), item.disabledText);
}

void drawCheck(QPainter &p, const QStyleOptionMenuItem &o, const QRect &cell, const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(cell).center();
    // Radio items get a filled dot of radius 3.5; other checkable items get a tick drawn as a
    // three-point polyline.
    if (o.checkType == QStyleOptionMenuItem::Exclusive) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(c, 3.5, 3.5);
    } else {
        p.setPen(QPen(colour, 1.8));
        const QPointF tick[] = {c + QPointF(-4, 0), c + QPointF(-1.5, 3), c + QPointF(4, -3.5)};
        p.drawPolyline(tick, 3);
    }
    p.restore();
}

void drawIconOrCheck(QPainter &p, const QStyleOptionMenuItem &o, const QColor &colour)
{
    const QRect cell = SkinMenuStyle::iconColumn(o.rect, o.direction);
    const bool enabled = o.state & QStyle::State_Enabled;
    // An icon takes the place of the check mark; a checked item with an icon shows a square drawn
    // 2 px outside the icon instead.
    if (!o.icon.isNull()) {
        QRect icon(0, 0, iconSize, iconSize);
        icon.moveCenter(cell.center());
        o.icon.paint(&p, icon, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        if (o.checked) {
            p.setPen(colour);
            p.drawRect(icon.adjusted(-2, -2, 1, 1));
        }
    } else if (o.checkType != QStyleOptionMenuItem::NotCheckable && o.checked) {
        drawCheck(p, o, cell, colour);
    }
}

void drawArrow(QPainter &p, const QStyleOptionMenuItem &o, const QColor &colour)
{
    const QRect r = o.rect;
    // For an item whose right edge is 199, the 4x8 arrow box starts at 199 - 8 - 12 + 4 = 183,
    // then is mirrored for right-to-left menus.
    const QRect box = logical(o, QRect(r.right() - endMargin - arrowWidth + 4, r.center().y() - 4, 4, 8));
    const bool rtl = o.direction == Qt::RightToLeft;
    // The tip points towards the reading end: the left side of the box in right-to-left menus.
    const qreal tip = rtl ? box.left() : box.right() + 1;
    const qreal back = rtl ? box.right() + 1 : box.left();
    const QPointF points[] = {{back, qreal(box.top())}, {tip, box.center().y() + 0.5}, {back, box.bottom() + 1.0}};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(points, 3);
    p.restore();
}

void drawText(QPainter &p, const QStyleOptionMenuItem &o, const QColor &colour, bool mnemonics)
{
    const QRect r = o.rect;
    const int start = r.left() + SkinMenuStyle::iconColumnWidth + textGap;
    // The text box stops before the arrow room: with start 30 and right edge 199 it is 199 - 8 -
    // 12 - 30 + 1 = 150 px wide.
    const QRect box = logical(o, QRect(start, r.top(), r.right() - endMargin - arrowWidth - start + 1, r.height()));
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | (mnemonics ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
    // Text before a tab is the caption at the reading start and text after it is the shortcut at
    // the reading end; with no tab, left(-1) yields the whole text.
    const qsizetype tab = o.text.indexOf(QLatin1Char('\t'));
    QFont font = o.font;
    // A default item is drawn bold.
    font.setBold(font.bold() || o.menuItemType == QStyleOptionMenuItem::DefaultItem);
    p.setFont(font);
    p.setPen(colour);
    p.setLayoutDirection(o.direction);
    p.drawText(box, flags | static_cast<int>(QStyle::visualAlignment(o.direction, Qt::AlignLeft)), o.text.left(tab));
    if (tab >= 0)
        p.drawText(box, flags | static_cast<int>(QStyle::visualAlignment(o.direction, Qt::AlignRight)), o.text.mid(tab + 1));
}

} // namespace

SkinMenuStyle::SkinMenuStyle() : QProxyStyle() {}

const TsSkinManager *SkinMenuStyle::skinningManager()
{
    // A manager without a skin counts as none, which sends every call to the plain style.
    const TsSkinManager *m = TsSkinManager::defaultManager();
    return m && m->isSkinned() ? m : nullptr;
}

QRect SkinMenuStyle::iconColumn(const QRect &area, Qt::LayoutDirection direction)
{
    // A strip 24 px wide at the reading-start side of the area, spanning its full height.
    return QStyle::visualRect(direction, area, QRect(area.left(), area.top(), iconColumnWidth, area.height()));
}

void SkinMenuStyle::paintIconColumn(QPainter &painter, const QRect &column, const TsSkinManager &manager)
{
    const SectionStyle &extra = section(manager, "EXTRALINE");
    SkinPaint::background(painter, column, extra, extra.normal);
}

void SkinMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    const TsSkinManager *m = skinningManager();
    // The whole panel is filled first and the icon column is painted inside the panel border, so
    // every item is drawn over both.
    if (m && element == PE_PanelMenu) {
        SkinPaint::fill(*painter, option->rect, section(*m, "MENUITEM").normal);
        const QRect inside = option->rect.adjusted(panelWidth, panelWidth, -panelWidth, -panelWidth);
        paintIconColumn(*painter, iconColumn(inside, option->direction), *m);
    } else if (m && element == PE_FrameMenu) {
        // The window frame's border colour: the menu belongs to the window's frame.
        SkinPaint::frame(*painter, option->rect, panelWidth, section(*m, "FORM").normal.border);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void SkinMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    const TsSkinManager *m = skinningManager();
    const auto *o = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!m || !o || (element != CE_MenuItem && element != CE_MenuEmptyArea)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Accepting CE_MenuEmptyArea without drawing keeps the base style from painting over the
    // panel.
    if (element == CE_MenuEmptyArea)
        return; // the panel painted it already, icon column included
    const SectionStyle &item = section(*m, "MENUITEM");
    if (o->menuItemType == QStyleOptionMenuItem::Separator) {
        drawSeparator(*painter, *o, item);
        return;
    }
    const bool enabled = o->state & State_Enabled;
    // Only an enabled item can be highlighted, so disabled items never get the hot background.
    const bool hot = enabled && (o->state & State_Selected);
    if (hot)
        SkinPaint::background(*painter, o->rect, item, item.hot);
    const QColor text = !enabled ? item.disabledText : (hot ? item.hot.text : item.normal.text);
    drawIconOrCheck(*painter, *o, text);
    // The style hint decides whether mnemonic letters are underlined or hidden.
    drawText(*painter, *o, text, styleHint(SH_UnderlineShortcut, o, widget) != 0);
    if (o->menuItemType == QStyleOptionMenuItem::SubMenu)
        drawArrow(*painter, *o, text);
}

QSize SkinMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                      const QWidget *widget) const
{
    const auto *o = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || !o || !skinningManager())
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // A separator asks only for the icon column plus two gaps and 7 px of height.
    if (o->menuItemType == QStyleOptionMenuItem::Separator)
        return {iconColumnWidth + 2 * textGap, separatorHeight};
    const int shortcut = o->text.contains(QLatin1Char('\t')) ? shortcutGap : 0;
    // A 100x16 caption with a shortcut needs 24 + 6 + 100 + 20 + 12 + 8 = 170 px, and max(22, 16 +
    // 8) = 24 px of height.
    return {iconColumnWidth + textGap + size.width() + shortcut + arrowWidth + endMargin,
            qMax(minItemHeight, size.height() + 8)};
}

int SkinMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // These metrics change only while a skin is active; otherwise the base style answers.
    if (skinningManager()) {
        switch (metric) {
        case PM_MenuPanelWidth:
            return panelWidth;
        case PM_MenuHMargin:
            return 0; // items reach the icon column's edge
        case PM_MenuVMargin:
            // 2 px above the first item and below the last.
            return 2;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}
