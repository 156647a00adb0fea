/*
 * Attaches one Keeper child to a line edit. keep() finds the keeper among the edit's children or
 * creates it, stores the alignment and applies it at once. The keeper's event filter applies it
 * again on each layout direction change.
 */
#include "skin/ReadingAlignment.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>

namespace {

// Lives as a child of its edit and puts the alignment right whenever the direction changes.
class Keeper : public QObject
{
  public:
    explicit Keeper(QLineEdit *edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

    void setAlignment(Qt::Alignment alignment)
    {
        alignment_ = alignment;
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == edit_ && event->type() == QEvent::LayoutDirectionChange)
            apply();
        // Returning false lets the edit handle the direction change itself as well.
        return false;
    }

  private:
    void apply()
    {
        // Leading and trailing become an absolute left or right for the edit's current direction,
        // so they must be worked out again after each change. AlignLeading gives the right edge in
        // a right-to-left edit.
        const Qt::Alignment vertical = alignment_ & Qt::AlignVertical_Mask;
        edit_->setAlignment(
            QStyle::visualAlignment(edit_->layoutDirection(), alignment_ & Qt::AlignHorizontal_Mask) |
            (vertical ? vertical : Qt::AlignVCenter));
    }

    QLineEdit *edit_;
    Qt::Alignment alignment_ = Qt::AlignLeading;
};

} // namespace

namespace ReadingAlignment {

void keep(QLineEdit *edit, Qt::Alignment alignment)
{
    Keeper *keeper = nullptr;
    for (QObject *child : edit->children()) {
        if ((keeper = dynamic_cast<Keeper *>(child)))
            break;
    }
    if (keeper == nullptr)
        keeper = new Keeper(edit);
    keeper->setAlignment(alignment);
}

} // namespace ReadingAlignment
