/*
 * Wraps a combo box's item delegate in one that sets the painter's layout direction from each
 * item's style option before the wrapped delegate paints; size hints pass straight through. Each
 * overload wraps the box only once, checked by the current delegate's type.
 */
#include "skin/ListDirection.h"

#include <QComboBox>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class ReadingOrderDelegate : public QStyledItemDelegate
{
public:
    ReadingOrderDelegate(QAbstractItemDelegate *drawn, QObject *parent) : QStyledItemDelegate(parent), drawn_(drawn) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setLayoutDirection(option.direction);
        drawn_->paint(painter, option, index);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return drawn_->sizeHint(option, index);
    }

private:
    QAbstractItemDelegate *drawn_; // the box's own, owned by the box
};

} // namespace

namespace ListDirection {

void followReadingOrder(QComboBox &combo)
{
    if (dynamic_cast<ReadingOrderDelegate *>(combo.itemDelegate()) == nullptr)
        combo.setItemDelegate(new ReadingOrderDelegate(combo.itemDelegate(), &combo));
}

void followReadingOrder(QComboBox &combo, QAbstractItemDelegate *drawn)
{
    // `drawn` is made the box's child before the check, so the box owns it even when a wrapper is
    // already in place and nothing else changes.
    drawn->setParent(&combo);
    if (dynamic_cast<ReadingOrderDelegate *>(combo.itemDelegate()) == nullptr)
        combo.setItemDelegate(new ReadingOrderDelegate(drawn, &combo));
}

} // namespace ListDirection
