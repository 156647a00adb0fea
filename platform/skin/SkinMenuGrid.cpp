/*
 * Lays out the skin names as a grid of radio items filled column by column, rows_ items to a
 * column, every cell the same size. Because of that, index arithmetic alone (index / rows_ for the
 * column, index % rows_ for the row) maps an item to its rectangle, mirrored for right-to-left
 * layouts. The exclusive QActionGroup owns the actions, and each action's triggered signal becomes
 * chosen(name). hot_ is the highlighted index that mouse, keyboard and painting share; it is -1
 * when nothing is highlighted and is reset on every hide.
 */
#include "skin/SkinMenuGrid.h"

#include "skin/SkinMenuStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int textGap = 6; // between the icon column and the caption, as in the menus

} // namespace

// Rows are clamped to at least 1 because every layout step divides by rows_.
SkinMenuGrid::SkinMenuGrid(const QStringList &names, const QString &current, int rows, QWidget *parent)
    : QWidget(parent), group_(new QActionGroup(this)), rows_(qMax(1, rows))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus); // the menu hands it the keyboard when it is reached
    group_->setExclusive(true);
    bool ticked = false;
    int widest = 0;
    for (const QString &name : names) {
        QAction *action = group_->addAction(name);
        action->setCheckable(true);
        // Only the first item whose caption equals the current skin is ticked.
        if (!ticked && name == current) {
            action->setChecked(true);
            ticked = true;
        }
        connect(action, &QAction::triggered, this, [this, name] { emit chosen(name); });
        widest = qMax(widest, fontMetrics().horizontalAdvance(name));
    }
    // Cells are sized from the widest caption, so all items line up: with a widest caption of 80
    // px a cell is 24 + 6 + 80 + 16 = 126 px wide, and its height is the font height plus 8.
    cell_ = QSize(SkinMenuStyle::iconColumnWidth + textGap + widest + 16, fontMetrics().height() + 8);
}

QSize SkinMenuGrid::sizeHint() const
{
    const int count = static_cast<int>(group_->actions().size());
    // Rounds up: 7 names in 3 rows give 3 columns and a height of 3 cells; with no names the width
    // is still one column and the height is 0.
    const int columns = (count + rows_ - 1) / rows_;
    return {qMax(1, columns) * cell_.width(), qMin(count, rows_) * cell_.height()};
}

QRect SkinMenuGrid::itemRect(int index) const
{
    // Index 4 with 3 rows lands in column 1, row 1; visualRect then mirrors it within the sizeHint
    // area for right-to-left layouts.
    const QRect r(index / rows_ * cell_.width(), index % rows_ * cell_.height(), cell_.width(), cell_.height());
    return QStyle::visualRect(layoutDirection(), QRect(QPoint(), sizeHint()), r);
}

int SkinMenuGrid::itemAt(const QPoint &pos) const
{
    // Returns -1 for points between or outside the cells.
    for (int i = 0; i < group_->actions().size(); ++i)
        if (itemRect(i).contains(pos))
            return i;
    return -1;
}

void SkinMenuGrid::highlight(int index)
{
    // Repaints only when the highlight actually moves.
    if (index != hot_) {
        hot_ = index;
        update();
    }
}

void SkinMenuGrid::mouseMoveEvent(QMouseEvent *event)
{
    highlight(itemAt(event->position().toPoint()));
}

void SkinMenuGrid::leaveEvent(QEvent *event)
{
    // While the grid has the keyboard, the highlight stays when the mouse leaves.
    if (!hasFocus())
        highlight(-1);
    QWidget::leaveEvent(event);
}

// Reached by the keyboard: the current skin is highlighted, else the first.
void SkinMenuGrid::focusInEvent(QFocusEvent *event)
{
    // A highlight already placed by the mouse is kept; otherwise the checked item is taken, or
    // item 0 when none is checked.
    if (hot_ < 0) {
        const QList<QAction *> items = group_->actions();
        int current = 0;
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked())
                current = i;
        highlight(items.isEmpty() ? -1 : current);
    }
    QWidget::focusInEvent(event);
}

// Each opening starts afresh.
void SkinMenuGrid::hideEvent(QHideEvent *event)
{
    hot_ = -1;
    QWidget::hideEvent(event);
}

void SkinMenuGrid::keyPressEvent(QKeyEvent *event)
{
    const int count = static_cast<int>(group_->actions().size());
    // Any modifier other than the keypad flag passes the key on, as does every key when the grid
    // is empty.
    if (count == 0 || event->modifiers() & ~Qt::KeypadModifier) {
        event->ignore();
        return;
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // For column moves, no highlight counts as item 0.
    const int current = qMax(0, hot_);
    switch (event->key()) {
    case Qt::Key_Up:
        // Wraps around: Up from item 0 goes to the last item, and Up with nothing highlighted also
        // starts at the last.
        highlight(hot_ < 0 ? count - 1 : (hot_ + count - 1) % count);
        return;
    case Qt::Key_Down:
        highlight(hot_ < 0 ? 0 : (hot_ + 1) % count);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Right is forward in left-to-right layouts and Left is forward in right-to-left ones.
        const bool forward = (event->key() == Qt::Key_Left) == rtl;
        if (forward) {
            // With 7 items in 3 rows, item 4 has no item 3 places on, but its column 1 is before
            // the last column 2, so item 6 is taken.
            if (current + rows_ < count)
                highlight(current + rows_);
            else if (current / rows_ < (count - 1) / rows_)
                highlight(count - 1); // a shorter last column: its last item
            return;
        }
        if (current >= rows_) {
            highlight(current - rows_);
            return;
        }
        // Leaving the key ignored lets the menu close this submenu.
        break; // from the first column back to the parent menu
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter with nothing highlighted chooses nothing, but the key is still consumed.
        if (hot_ >= 0)
            group_->actions().at(hot_)->trigger();
        return;
    default:
        break;
    }
    event->ignore();
}

void SkinMenuGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = itemAt(event->position().toPoint());
    // Choosing happens on release, only with the left button and only over an item.
    if (event->button() == Qt::LeftButton && index >= 0)
        group_->actions().at(index)->trigger();
}

QRect SkinMenuGrid::iconColumnRect(int column) const
{
    // The strip runs the full widget height, mirrored the same way as the items.
    const QRect strip(column * cell_.width(), 0, SkinMenuStyle::iconColumnWidth, height());
    return QStyle::visualRect(layoutDirection(), QRect(QPoint(), sizeHint()), strip);
}

void SkinMenuGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QList<QAction *> items = group_->actions();
    // Each column of items has its own icon column, as the menu has.
    if (const TsSkinManager *m = SkinMenuStyle::skinningManager())
        for (int c = 0; c * rows_ < items.size(); ++c)
            SkinMenuStyle::paintIconColumn(p, iconColumnRect(c), *m);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < items.size(); ++i) {
        const QRect r = itemRect(i);
        const bool hot = i == hot_;
        if (hot)
            p.fillRect(r, palette().highlight());
        const QColor text = palette().color(hot ? QPalette::HighlightedText : QPalette::WindowText);
        // The 10 px radio mark is centred in the icon column: (24 - 10) / 2 = 7 px in from the
        // cell's start, then mirrored within the cell.
        const int markX = r.left() + (SkinMenuStyle::iconColumnWidth - 10) / 2;
        const QRect mark = QStyle::visualRect(layoutDirection(), r, QRect(markX, r.center().y() - 5, 10, 10));
        p.setPen(QPen(text, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mark);
        // A checked item gets a filled inner dot inset by 3 px, so the dot is 4 px across.
        if (items[i]->isChecked()) {
            p.setBrush(text);
            p.drawEllipse(mark.adjusted(3, 3, -3, -3));
        }
        p.setPen(text);
        p.setLayoutDirection(layoutDirection());
        // The caption runs from after the icon column and the gap to 8 px before the cell's end,
        // aligned to the reading start.
        const QRect caption = QStyle::visualRect(layoutDirection(), r,
                                                 r.adjusted(SkinMenuStyle::iconColumnWidth + textGap, 0, -8, 0));
        p.drawText(caption, static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)),
                   items[i]->text());
    }
}
