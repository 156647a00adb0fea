/*
 * Lays out, draws and handles the mouse for the title bar. Rectangles are built left to right and
 * mirrored by logical(); partAt() uses them to classify a point, and the press, move and release
 * handlers keep pressed_ and hot_ to show hover, drag the window and emit closeClicked,
 * itemClicked or systemMenuRequested. A left click counts only when the release lands on the part
 * that was pressed.
 */
#include "skin/TsTitleBar.h"

#include "skin/SkinPaint.h"
#include "skin/WindowSnap.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int iconSize = 16;
constexpr int closeWidth = 30;

} // namespace

TsTitleBar::TsTitleBar(QWidget *parent) : QWidget(parent), SkinClient(this, QStringLiteral("FORM"))
{
    setMouseTracking(true);
    // The provider reads this height to place the client area under the bar.
    setFixedHeight(30);
    applySkin();
}

TsTitleBar::~TsTitleBar() = default;

TsTitleItem *TsTitleBar::addItem(TsTitleItem::Kind kind, const QString &caption, int width, int height)
{
    auto item = std::make_unique<TsTitleItem>();
    item->kind = kind;
    item->Caption = caption;
    item->Width = width;
    item->Height = height;
    items_.push_back(std::move(item));
    update();
    return items_.back().get();
}

QRect TsTitleBar::logical(const QRect &r) const
{
    return QStyle::visualRect(layoutDirection(), rect(), r);
}

QRect TsTitleBar::iconRect() const
{
    return logical(QRect(6, (height() - iconSize) / 2, iconSize, iconSize));
}

QRect TsTitleBar::closeBoxRect() const
{
    // Inset 4 px from the top, bottom and far end; at 400x30 that is QRect(366, 4, 30, 22), which
    // right to left mirrors to x = 4.
    const int h = height() - 8;
    return logical(QRect(width() - closeWidth - 4, 4, closeWidth, h));
}

QRect TsTitleBar::itemRect(int index) const
{
    // Buttons start after the icon at 6 + 16 + 6 = 28 and each visible one moves x on by its width
    // + 2: two 60 px buttons sit at 28 and 90. A caption is centred on the whole bar and takes no
    // room in that row; a hidden or out-of-range index gives an empty rect.
    int x = 6 + iconSize + 6;
    for (int i = 0; i < itemCount(); ++i) {
        const TsTitleItem &it = *items_[static_cast<size_t>(i)];
        if (!it.Visible)
            continue;
        const int y = (height() - it.Height) / 2;
        if (it.kind == TsTitleItem::Kind::Caption) {
            if (i == index)
                return logical(QRect((width() - it.Width) / 2, y, it.Width, it.Height));
            continue;
        }
        if (i == index)
            return logical(QRect(x, y, it.Width, it.Height));
        x += it.Width + 2;
    }
    return {};
}

QPoint TsTitleBar::menuAnchor() const
{
    const QRect icon = iconRect();
    return mapToGlobal(QPoint(layoutDirection() == Qt::RightToLeft ? icon.right() : icon.left(), icon.bottom() + 1));
}

TsTitleBar::Part TsTitleBar::partAt(const QPoint &pos, int *index) const
{
    // Checked in this order, so the close box wins any overlap; the icon's hit area is 4 px larger
    // all round, and a caption counts as Bar, so it drags the window.
    if (closeBoxRect().contains(pos))
        return Part::Close;
    if (iconRect().adjusted(-4, -4, 4, 4).contains(pos))
        return Part::Icon;
    for (int i = 0; i < itemCount(); ++i)
        if (item(i)->Visible && item(i)->kind == TsTitleItem::Kind::MenuButton && itemRect(i).contains(pos)) {
            if (index)
                *index = i;
            return Part::Item;
        }
    return Part::Bar;
}

void TsTitleBar::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    pressed_ = partAt(pos);
    // A right press anywhere opens the menu at the cursor and clears pressed_, so no drag follows.
    if (event->button() == Qt::RightButton) {
        pressed_ = Part::None;
        emit systemMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (pressed_ == Part::Icon) {
        pressed_ = Part::None;
        emit systemMenuRequested(menuAnchor());
        return;
    }
    // The starting points a drag measures its offset from.
    pressGlobal_ = event->globalPosition().toPoint();
    windowAtPress_ = window()->pos();
    update();
}

void TsTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    int index = -1;
    const Part part = partAt(event->position().toPoint(), &index);
    // Repaints only when the hovered part or item changes.
    if (part != hot_ || index != hotItem_) {
        hot_ = part;
        hotItem_ = index;
        update();
    }
    // Only a press that began on the bar itself, with the left button still held, drags.
    if (pressed_ != Part::Bar || !(event->buttons() & Qt::LeftButton))
        return;
    QWidget *win = window();
    // The window follows the mouse's offset since the press: pressed at (500, 10) with the window
    // at (100, 0), a mouse at (530, 25) targets (130, 15).
    const QPoint target = windowAtPress_ + event->globalPosition().toPoint() - pressGlobal_;
    const QScreen *screen = win->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // Without a screen or an available area the window moves unsnapped; otherwise its frame is
    // snapped to that area within snapBuffer_.
    win->move(area.isEmpty() ? target : WindowSnap::snapped(QRect(target, win->frameGeometry().size()), area, snapBuffer_));
}

void TsTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    int index = -1;
    const Part was = pressed_;
    pressed_ = Part::None;
    update();
    // pressed_ is cleared first, so every release ends a drag and the pressed look even when no
    // click is emitted.
    if (event->button() != Qt::LeftButton || partAt(event->position().toPoint(), &index) != was)
        return;
    if (was == Part::Close)
        emit closeClicked();
    else if (was == Part::Item)
        emit itemClicked(index);
}

void TsTitleBar::leaveEvent(QEvent *event)
{
    hot_ = Part::None;
    hotItem_ = -1;
    update();
    QWidget::leaveEvent(event);
}

void TsTitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setLayoutDirection(layoutDirection());
    if (const SectionStyle *s = skinStyle())
        SkinPaint::fill(p, rect(), s->normal);
    else
        p.fillRect(rect(), palette().color(QPalette::Highlight));
    const QIcon icon = window()->windowIcon();
    if (!icon.isNull()) {
        icon.paint(&p, iconRect());
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // With no window icon a rounded square stands in, in the skin's pressed colour or the
        // palette's HighlightedText.
        p.setBrush(skinStyle() ? skinStyle()->pressed.color : palette().color(QPalette::HighlightedText));
        p.drawRoundedRect(iconRect().adjusted(1, 1, -1, -1), 3, 3);
    }
    for (int i = 0; i < itemCount(); ++i)
        if (item(i)->Visible)
            paintItem(p, i);
    paintCloseBox(p);
}

void TsTitleBar::paintItem(QPainter &p, int index)
{
    const TsTitleItem &it = *item(index);
    const QRect r = itemRect(index);
    const bool caption = it.kind == TsTitleItem::Kind::Caption;
    const QString sectionName = !it.SkinSection.isEmpty() ? it.SkinSection
        : QString::fromLatin1(caption ? "FORMTITLE" : "MENUITEM");
    const TsSkinManager *m = drawingManager();
    // An item section is looked up only while the bar itself is skinned; the lookup can still give
    // nullptr.
    const SectionStyle *s = skinStyle() && m ? m->section(sectionName) : nullptr;
    const SectionStyle *form = skinStyle();
    const bool hot = !caption && hot_ == Part::Item && hotItem_ == index;
    QColor text = palette().color(QPalette::HighlightedText);
    // A caption always gets its section's background, a button only while hot; otherwise the text
    // takes the form's normal colour, or HighlightedText without a skin.
    if (s && (caption || hot)) {
        SkinPaint::background(p, r, *s, s->look(hot, false));
        text = s->look(hot, false).text;
    } else if (form) {
        text = form->normal.text;
    }
    p.setFont(it.hasFont ? it.Font : font());
    p.setPen(text);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, it.Caption);
}

void TsTitleBar::paintCloseBox(QPainter &p)
{
    const QRect r = closeBoxRect();
    const SectionStyle *s = skinStyle();
    const bool hot = hot_ == Part::Close;
    // Pressed shows only while the mouse is still over the box, so dragging off it shows the
    // unpressed look.
    const bool down = pressed_ == Part::Close && hot;
    QColor cross = palette().color(QPalette::HighlightedText);
    if (s) {
        const SkinLook &look = s->look(hot, down);
        if (hot || down)
            SkinPaint::background(p, r, *s, look);
        cross = look.text;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cross, 1.6));
    const QPoint c = r.center();
    // Two 10 px diagonals through the box's centre make the cross.
    p.drawLine(c + QPoint(-5, -5), c + QPoint(5, 5));
    p.drawLine(c + QPoint(5, -5), c + QPoint(-5, 5));
    p.restore();
}
