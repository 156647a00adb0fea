// TDBGrid: keys, clicks, the cell editor, deleting and leaving the grid.
#include "dbcontrols/TDBGrid.h"

#include "dbcontrols/ControlBoxes.h"
#include "dbcontrols/ControlErrors.h"
#include "dbcontrols/EditInput.h"
#include "dbcontrols/GridCellEdit.h"
#include "data/TDataSource.h"
#include "skin/ReadingAlignment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

// Only Exception is caught. It is reported through DbControls::reportError and turned into false,
// so callers stop at the first refusal.
template <typename Work> bool TDBGrid::attempt(Work work)
{
    try {
        work();
        return true;
    } catch (const Exception &error) {
        DbControls::reportError(error);
        return false;
    }
}

bool TDBGrid::focusInside() const
{
    const QWidget *focus = QApplication::focusWidget();
    // The cell's editor lives inside the viewport, a descendant of the grid, so focus in the
    // editor counts as inside.
    return focus != nullptr && (focus == this || isAncestorOf(focus));
}

// The current column must be bound to a field that FindField returns on an active table.
bool TDBGrid::editable() const { return options_ & dgEditing && columnField(currentColumn_) != nullptr; }

// Tab stays in the grid when it moves from cell to cell.
bool TDBGrid::event(QEvent *event)
{
    // QWidget::event would pass Tab and Backtab to the focus chain before keyPressEvent sees them.
    // Catching them here lets dgTabs move between cells, while Ctrl+Tab and Alt+Tab keep their
    // usual meaning.
    if (event->type() == QEvent::KeyPress && options_ & dgTabs) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TDBGrid::keyPressEvent(QKeyEvent *event)
{
    // Keys that reach the grid itself while a cell is edited are the editor's.
    if (editorOpen_ && !ownsEditorKey(event)) {
        forwardToEditor(event);
        return;
    }
    // Ignored keys travel on to the parent widget.
    if (handleKey(event))
        event->accept();
    else
        event->ignore();
}

// What the grid does with a key, while the editor is open too.
bool TDBGrid::ownsEditorKey(const QKeyEvent *event) const
{
    // The keypad flag is dropped so keypad arrows and Enter match the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Insert:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
        return ctrl;
    case Qt::Key_Escape:
        // While the editor holds typed text, Esc goes to the editor to drop that text; otherwise
        // the grid takes it to cancel the row.
        return !(editorOpen_ && editor_->Modified());
    default:
        return false;
    }
}

bool TDBGrid::handleKey(QKeyEvent *event)
{
    // Without an active table, every key is ignored.
    if (activeTable() == nullptr)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int lastColumn = int(columns_.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Up: moveToRow(currentRow_ - 1, true); return true;
    case Qt::Key_Down:
        // On an empty view currentRow_ is -1 and rowCount_ - 1 is also -1, so Down appends there
        // too. Without dgEditing, moving to the same row still ends a pending edit.
        if (currentRow_ >= rowCount_ - 1 && options_ & dgEditing)
            appendAtEnd();
        else
            moveToRow(currentRow_ + 1, true);
        return true;
    case Qt::Key_PageUp: pageBy(-1); return true;
    case Qt::Key_PageDown: pageBy(1); return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool home = event->key() == Qt::Key_Home;
        if (ctrl || options_ & dgRowSelect)
            moveToRow(home ? 0 : rowCount_ - 1, true);
        else
            moveToColumn(home ? 0 : lastColumn);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (options_ & dgRowSelect)
            return false;
        // In right-to-left reading Right steps back: rtl true and Right give (true != true), which
        // is false, so -1.
        moveToColumn(currentColumn_ + ((event->key() == Qt::Key_Right) != rtl ? 1 : -1));
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (options_ & dgTabs)
            moveByTab(event->key() == Qt::Key_Tab && !shift);
        else if (leaveCell())
            focusNextPrevChild(event->key() == Qt::Key_Tab && !shift);
        return true;
    case Qt::Key_Insert:
        if (modifiers != Qt::NoModifier || !(options_ & dgEditing))
            break;
        insertRow();
        return true;
    case Qt::Key_Delete:
        if (!ctrl)
            break;
        deleteRecords();
        return true;
    case Qt::Key_Escape: {
        const TDataSetState state = activeTable()->State();
        // With nothing to cancel, Esc is left for the parent, for example a dialog.
        if (!editorOpen_ && state != dsEdit && state != dsInsert)
            return false;
        cancelRow();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(options_ & dgEditing))
            return false;
        // The first Enter opens the editor with its text selected. The next writes the text and
        // closes the editor, but a refused text keeps it open.
        if (!editorOpen_)
            openEditor(true);
        else if (leaveCell())
            closeEditor();
        return true;
    case Qt::Key_F2:
        openEditor(false);
        return true;
    default:
        break;
    }
    // A key that EditInput counts as typing opens the editor with its text selected, and the key
    // is then sent to the editor.
    if (!(options_ & dgEditing) || EditInput::kindOf(event) == EditInput::KeyKind::Other)
        return false;
    openEditor(true);
    if (editorOpen_)
        forwardToEditor(event);
    // The key counts as handled even when no editor could be opened for the column.
    return true;
}

// A key the editor leaves unused comes back up to the grid: it goes no further.
void TDBGrid::forwardToEditor(QKeyEvent *event)
{
    if (forwarding_) {
        event->accept();
        return;
    }
    // The flag stays set only while sendEvent runs, so a key bounced back from the editor is
    // swallowed on its way up.
    forwarding_ = true;
    QCoreApplication::sendEvent(editor_, event);
    forwarding_ = false;
    event->accept();
}

// A move to the row it stands on (Up on the first row, Down on the last) still ends a
// pending edit, as the table's own moves do at the ends of the view.
void TDBGrid::moveToRow(int row, bool byKey)
{
    TTable *t = activeTable();
    if (t == nullptr || rowCount_ == 0)
        return;
    // For example, PageDown from row 45 with 10 rows in sight in a 50-row view lands on row 49.
    row = std::clamp(row, 0, rowCount_ - 1);
    const bool pending = t->State() == dsEdit || t->State() == dsInsert;
    if (row != currentRow_ || pending) {
        if (!leaveCell())
            return;
        closeEditor();
        // currentRow_ is assigned only in dataSetChanged, from the table's RecNo, not here. A text
        // refused by leaveCell stops the move before the table is touched.
        const TBookmark target = t->BookmarkAt(row);
        if (!attempt([&] { t->GotoBookmark(target); }))
            return;
    }
    // Only moves made by key clear the selection; clickRow keeps the multi-select rules itself.
    if (byKey && !selection_.empty()) {
        selection_.clear();
        viewport()->update();
    }
    scrollToCurrent();
}

void TDBGrid::moveToColumn(int column)
{
    if (columns_.empty())
        return;
    column = std::clamp(column, 0, int(columns_.size()) - 1);
    // Moving to the same column, or a refused cell text, leaves everything as it was.
    if (column == currentColumn_ || !leaveCell())
        return;
    currentColumn_ = column;
    scrollToColumn(column);
    // An open editor follows to the new column when that column has a field; otherwise it closes.
    if (editorOpen_) {
        if (editable())
            openEditor(true);
        else
            closeEditor();
    }
    viewport()->update();
}

// From cell to cell, then on to the next row; past the last cell a grid that edits
// appends a row, any other lets the focus go on to the next control.
void TDBGrid::moveByTab(bool forward)
{
    const int lastColumn = int(columns_.size()) - 1;
    const bool atEdge = forward ? currentColumn_ >= lastColumn : currentColumn_ <= 0;
    if (!atEdge) {
        moveToColumn(currentColumn_ + (forward ? 1 : -1));
        return;
    }
    const bool lastRow = forward ? currentRow_ >= rowCount_ - 1 : currentRow_ <= 0;
    // Going forward past the last row without dgEditing, or backward past the first row, lets the
    // focus leave once the cell's text is accepted.
    if (lastRow && !(forward && options_ & dgEditing)) {
        if (leaveCell())
            focusNextPrevChild(forward);
        return;
    }
    const int rowBefore = currentRow_;
    const TDataSetState stateBefore = activeTable()->State();
    if (lastRow)
        appendAtEnd();
    else
        moveToRow(currentRow_ + (forward ? 1 : -1), true);
    // The column wraps only when the row move or append took effect. Tab from the last cell of row
    // 3 lands on row 4, column 0; a refusal leaves the cell where it was.
    if (currentRow_ != rowBefore || activeTable()->State() != stateBefore)
        moveToColumn(forward ? 0 : lastColumn);
}

void TDBGrid::pageBy(int direction)
{
    const int rows = VisibleRowCount();
    // Scrolling first moves a whole page. From top row 0 and current row 3 with 10 rows in sight,
    // the top row becomes 10 and the current row 13, which scrollToCurrent then leaves in place.
    verticalScrollBar()->setValue(topRow_ + direction * rows);
    moveToRow(currentRow_ + direction * rows, true);
}

// Down on the last row: a new row, unless that row is a new one nobody wrote in yet.
void TDBGrid::appendAtEnd()
{
    TTable *t = activeTable();
    if (!(options_ & dgEditing) || !t->CanModify())
        return;
    // A new row counts as written once a field was set or the editor holds typed text.
    if (t->State() == dsInsert && !touched_ && !(editorOpen_ && editor_->Modified()))
        return;
    if (!leaveCell())
        return;
    closeEditor();
    // The selection is cleared only when Append succeeds.
    if (attempt([t] { t->Append(); }))
        selection_.clear();
}

void TDBGrid::insertRow()
{
    TTable *t = activeTable();
    if (!t->CanModify() || !leaveCell())
        return;
    closeEditor();
    attempt([t] { t->Insert(); });
}

void TDBGrid::cancelRow()
{
    // Closing the editor drops its typed text before the table cancels the row.
    closeEditor();
    TTable *t = activeTable();
    attempt([t] { t->Cancel(); });
}

void TDBGrid::deleteRecords()
{
    TTable *t = activeTable();
    if (t->IsEmpty() || !t->CanModify())
        return;
    // Only dgMultiSelect uses the selection. With no rows selected the current record is deleted.
    // One selected row still goes through DeleteRecords, but gets the singular question.
    const std::vector<TBookmark> chosen = options_ & dgMultiSelect ? SelectedRows() : std::vector<TBookmark>();
    const QString question = chosen.size() >= 2 ? QStringLiteral("Delete all selected records?")
                                                : QStringLiteral("Delete record?");
    if (options_ & dgConfirmDelete && !DbControls::confirm(question))
        return;
    closeEditor();
    const bool deleted = attempt([&] {
        if (chosen.empty())
            t->Delete();
        else
            t->DeleteRecords(chosen);
    });
    // A refused delete keeps the selection.
    if (deleted)
        selection_.clear();
    viewport()->update();
}

void TDBGrid::clickRow(int row, int column, Qt::KeyboardModifiers modifiers)
{
    TTable *t = activeTable();
    // A refused cell text cancels the whole click, including any change of selection.
    if (t == nullptr || !leaveCell())
        return;
    const bool ctrl = modifiers & Qt::ControlModifier;
    // This is computed before the move, so only a second click on the current cell opens the
    // editor.
    const bool sameCell = row == currentRow_ && column == currentColumn_;
    const TBookmark clicked = t->BookmarkAt(row);
    if (row != currentRow_) {
        closeEditor();
        if (!attempt([&] { t->GotoBookmark(clicked); }))
            return;
    }
    if (column >= 0)
        moveToColumn(column);
    // A plain click makes the clicked row the only selected one. Ctrl+click toggles it: erase
    // returns 0 when the row was not selected, and it is then inserted.
    if (options_ & dgMultiSelect && clicked != 0) {
        if (!ctrl)
            selection_ = {clicked};
        else if (!selection_.erase(clicked))
            selection_.insert(clicked);
    }
    if (sameCell && !ctrl && !editorOpen_ && options_ & dgEditing)
        openEditor(true);
    viewport()->update();
}

void TDBGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // A press on a title's edge starts a resize drag and records the start x and width.
    if (const int column = resizeHandleAt(pos); column >= 0) {
        resizing_ = column;
        resizeStartX_ = pos.x();
        resizeStartWidth_ = columns_[size_t(column)].Width;
        return;
    }
    const int row = rowAt(pos.y());
    // Clicks on the titles or below the rows give row -1 and do nothing. A click on the indicator
    // gives column -1 and keeps the current column.
    if (row >= 0)
        clickRow(row, columnAt(pos.x()), event->modifiers());
}

void TDBGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (resizing_ >= 0) {
        const int moved = pos.x() - resizeStartX_;
        // In right-to-left reading a drag to the left widens the column: width 64 dragged 10
        // pixels left becomes 74.
        setColumnWidth(resizing_, resizeStartWidth_ + (layoutDirection() == Qt::LeftToRight ? moved : -moved));
        return;
    }
    // This needs the viewport's mouse tracking set in the constructor, so the cursor changes while
    // hovering without a button pressed.
    if (resizeHandleAt(pos) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
}

void TDBGrid::mouseReleaseEvent(QMouseEvent *) { resizing_ = -1; }

// Writes what the cell's editor holds; a refused text is reported and keeps the focus
// in the cell.
bool TDBGrid::leaveCell()
{
    // With no editor open, or with untouched text, there is nothing to write.
    if (!editorOpen_ || !editor_->Modified())
        return true;
    return attempt([this] { editor_->UpdateRecord(); });
}

void TDBGrid::openEditor(bool selectAll)
{
    if (!editable())
        return;
    if (editor_ == nullptr) {
        // The editor is created once, as a child of the viewport, and is hidden and shown again
        // afterwards.
        editor_ = new GridCellEdit(this, viewport());
        editor_->setDataSource(source_);
    }
    const TColumn &column = columns_[size_t(currentColumn_)];
    editor_->setDataField(column.FieldName);
    // Placed as the cell places its text, whatever the direction of what is typed.
    ReadingAlignment::keep(editor_, column.Alignment & Qt::AlignHorizontal_Mask);
    editor_->setFont(font());
    QPalette colours = editor_->palette();
    // The column's own colours win; otherwise the grid's cell colours are used.
    colours.setColor(QPalette::Base, column.Color.isValid() ? column.Color : gridColour());
    colours.setColor(QPalette::Text, column.FontColor.isValid() ? column.FontColor : textColour());
    editor_->setPalette(colours);
    // The flag is set before placeEditor, which returns early while it is false.
    editorOpen_ = true;
    placeEditor();
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    // F2 passes false, which puts the caret at the end of the text instead of selecting it.
    if (selectAll)
        editor_->selectAll();
    else
        editor_->end(false);
    viewport()->update();
}

void TDBGrid::closeEditor()
{
    if (!editorOpen_)
        return;
    editorOpen_ = false;
    // Focus goes back to the grid before the hide, so hiding the focused editor does not send the
    // focus on to another control.
    if (editor_->hasFocus())
        setFocus(Qt::OtherFocusReason);
    editor_->hide();
    viewport()->update();
}

// The editor stays on the current cell; out of sight it keeps the focus and its text.
void TDBGrid::placeEditor()
{
    if (!editorOpen_)
        return;
    const QRect cell = CellRect(currentRow_, currentColumn_);
    // Off screen, the editor keeps its row height.
    editor_->setGeometry(cell.isEmpty() ? QRect(-10000, -10000, 10, rowHeight_) : cell);
}

void TDBGrid::cancelIfUntouched()
{
    TTable *t = activeTable();
    // Cancels only a pending insert with no field written, when dgCancelOnExit is set and the
    // focus is outside the grid and its editor.
    if (!(options_ & dgCancelOnExit) || t == nullptr || focusInside() || t->State() != dsInsert || touched_)
        return;
    // Text typed into the editor counts as written.
    if (editorOpen_ && editor_->Modified())
        return;
    closeEditor();
    attempt([t] { t->Cancel(); });
}

void TDBGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // When the grid gets the focus, it hands it on to an open editor.
    if (editorOpen_)
        editor_->setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

void TDBGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
    // Switching windows or opening a popup does not cancel; cancelIfUntouched still checks that
    // the focus really left the grid.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        cancelIfUntouched();
}
