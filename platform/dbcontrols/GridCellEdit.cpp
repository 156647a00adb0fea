/*
 * Routes a grid cell editor's keys and focus to its grid: event catches Tab before Qt's focus
 * chain sees it, keyPressEvent hands the grid the keys it owns, and focusOutEvent leaves the write
 * to the grid while the focus stays inside it.
 */
#include "dbcontrols/GridCellEdit.h"

#include "dbcontrols/TDBGrid.h"

#include <QFocusEvent>
#include <QKeyEvent>

GridCellEdit::GridCellEdit(TDBGrid *grid, QWidget *parent) : TDBEdit(parent), grid_(grid)
{
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);     // reached through the grid, never by Tab
}

// Tab reaches the grid before Qt moves the focus with it.
bool GridCellEdit::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return TDBEdit::event(event);
}

void GridCellEdit::keyPressEvent(QKeyEvent *event)
{
    if (grid_->ownsEditorKey(event)) {
        grid_->handleKey(event);
        event->accept();
        return;
    }
    TDBEdit::keyPressEvent(event);
}

void GridCellEdit::focusOutEvent(QFocusEvent *event)
{
    if (grid_->focusInside()) {
        // Only QLineEdit's handling runs here, skipping TDBEdit's write on focus loss, because the
        // grid writes before it moves.
        QLineEdit::focusOutEvent(event);
        return;
    }
    TDBEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        grid_->cancelIfUntouched();
}
