// TDBGrid: properties, following the table, the selection.
#include "dbcontrols/TDBGrid.h"

#include "dbcontrols/GridCellEdit.h"
#include "skin/SectionStyle.h"
#include "data/TDataSource.h"
#include "data/TField.h"

#include <QEvent>
#include <QScrollBar>

// The grid's link to its data source; it shows while the grid does.
class TDBGrid::SourceLink : public TDataLink
{
public:
    // The grid owns this link through link_, and its destructor removes the link from the source
    // before link_ is destroyed, so the source is not left holding a link whose grid is gone.
    explicit SourceLink(TDBGrid *grid) : grid_(grid) {}
    // The data layer can ask this to learn whether the grid is on screen; the answer follows the
    // widget's visibility.
    bool showing() const override { return grid_->isVisible(); }
    void dataSetChanged() override { grid_->dataSetChanged(); }
    void stateChanged() override { grid_->stateChanged(); }
    // Whichever field changed, the grid repaints all of its rows, so the field is dropped here.
    void fieldChanged(TField *) override { grid_->fieldChanged(); }

private:
    TDBGrid *grid_;
};

TDBGrid::TDBGrid(QWidget *parent)
    : QAbstractScrollArea(parent), SkinnableControl(this, QStringLiteral("EDIT")), link_(std::make_unique<SourceLink>(this))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);     // the resize cursor over the titles' edges
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent); // painting fills every pixel
    // At this point updateScrollBars returns at once because the grid is hidden, and placeEditor
    // does nothing because no editor is open, so only the two heights are set.
    updateMetrics();
}

TDBGrid::~TDBGrid()
{
    // source_ is a QPointer, so a source that was already deleted reads as null and is skipped
    // here.
    if (source_)
        source_->removeLink(link_.get());
}

TDataSource *TDBGrid::DataSource() const { return source_; }

void TDBGrid::setDataSource(TDataSource *source)
{
    // Setting the same source again returns early, so the link is not added twice and the
    // selection is kept.
    if (source_ == source)
        return;
    if (source_)
        source_->removeLink(link_.get());
    // The editor is closed before the switch so it is not left on a cell of the old table. It
    // exists only after openEditor first created it, and then it is pointed at the new source.
    closeEditor();
    source_ = source;
    if (editor_)
        editor_->setDataSource(source);
    if (source)
        source->addLink(link_.get());
    // Selected bookmarks belong to the old table. dataSetChanged then reads the row count and
    // current record, or sets 0 rows and row -1 when there is no active table.
    selection_.clear();
    dataSetChanged();
}

void TDBGrid::setOptions(TDBGridOptions options)
{
    options_ = options;
    // Clearing dgMultiSelect drops every selected bookmark, and clearing dgEditing closes an open
    // editor. updateMetrics follows because dgTitles and dgRowLines change the title and row
    // heights.
    if (!(options_ & dgMultiSelect))
        selection_.clear();
    if (!(options_ & dgEditing))
        closeEditor();
    updateMetrics();
}

void TDBGrid::setColumns(std::vector<TColumn> columns)
{
    closeEditor();
    columns_ = std::move(columns);
    // The upper bound is 0 when there are no columns. For example, current column 5 with three new
    // columns becomes 2.
    currentColumn_ = std::clamp(currentColumn_, 0, std::max(0, int(columns_.size()) - 1));
    updateScrollBars();
    viewport()->update();
}

void TDBGrid::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= int(columns_.size()))
        return;
    // Out-of-range columns are ignored, and widths stop at 1 pixel. This matters during a drag,
    // where mouseMoveEvent can ask for a width of zero or less.
    columns_[size_t(column)].Width = std::max(1, width);
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

void TDBGrid::setColor(const QColor &colour)
{
    color_ = colour;
    viewport()->update();
}

void TDBGrid::setFixedColor(const QColor &colour)
{
    fixedColor_ = colour;
    viewport()->update();
}

void TDBGrid::setFontColor(const QColor &colour)
{
    fontColor_ = colour;
    viewport()->update();
}

// Once a title font is set, nothing here clears titleFontSet_ again.
QFont TDBGrid::TitleFont() const { return titleFontSet_ ? titleFont_ : font(); }

void TDBGrid::setTitleFont(const QFont &font)
{
    titleFont_ = font;
    titleFontSet_ = true;
    updateMetrics();
}

void TDBGrid::setTitleFontColor(const QColor &colour)
{
    titleFontColor_ = colour;
    viewport()->update();
}

void TDBGrid::setSelectedIndex(int column)
{
    // moveToColumn can still refuse the move when the text typed in the current cell is refused.
    if (column >= 0 && column < int(columns_.size()))
        moveToColumn(column);
}

bool TDBGrid::EditorMode() const { return editorOpen_; }

std::vector<TBookmark> TDBGrid::SelectedRows() const
{
    std::vector<TBookmark> rows;
    const TTable *t = activeTable();
    if (t == nullptr || selection_.empty())
        return rows;
    // Every row of the view is walked once through BookmarkAt, so the result comes out in view
    // order. Rows whose bookmark is 0 are never reported.
    for (int row = 0; row < rowCount_; ++row)
        if (const TBookmark b = t->BookmarkAt(row); b != 0 && selection_.contains(b))
            rows.push_back(b);
    return rows;
}

TTable *TDBGrid::table() const { return source_ ? source_->DataSet() : nullptr; }

TTable *TDBGrid::activeTable() const
{
    TTable *t = table();
    // An inactive table is treated as if there were none.
    return t != nullptr && t->Active() ? t : nullptr;
}

TField *TDBGrid::columnField(int column) const
{
    const TTable *t = activeTable();
    if (t == nullptr || column < 0 || column >= int(columns_.size()))
        return nullptr;
    // The result is null without an active table or for an out-of-range column; otherwise it is
    // whatever FindField returns for the column's field name.
    return t->FindField(columns_[size_t(column)].FieldName);
}

// The view holds a record as stored; the record being edited shows its pending values.
QString TDBGrid::cellText(int row, const TField *field) const
{
    if (field == nullptr)
        return {};
    const TTable *t = field->DataSet();
    // Only dsEdit takes this branch; in every other state the current row shows the view's stored
    // text.
    if (row == currentRow_ && t->State() == dsEdit)
        return field->DisplayText();
    return field->displayTextAt(row);
}

void TDBGrid::dataSetChanged()
{
    const TTable *t = activeTable();
    // Counting the rows would read the view: a hidden grid does it when it is shown.
    rowsOutdated_ = t != nullptr && !isVisible();
    if (rowsOutdated_)
        return;
    rowCount_ = t ? t->RecordCount() : 0;
    // RecNo counts from 1, so record 1 becomes row 0.
    currentRow_ = t ? t->RecNo() - 1 : -1;
    if (t == nullptr) {
        closeEditor();
        selection_.clear();
    }
    // This must follow the update of rowCount_, because SelectedRows walks rows 0 to rowCount_ -
    // 1.
    pruneSelection();
    updateScrollBars();
    scrollToCurrent();
    placeEditor();
    // The titles show the columns, not the data: only the rows and their marks change.
    viewport()->update(QRect(0, titleHeight_, viewport()->width(), std::max(0, viewport()->height() - titleHeight_)));
}

void TDBGrid::stateChanged()
{
    const TTable *t = table();
    const TDataSetState state = t ? t->State() : dsInactive;
    // touched_ starts out false for each new insert; fieldChanged sets it. appendAtEnd and
    // cancelIfUntouched read it.
    if (state == dsInsert)
        touched_ = false;
    // A post or cancel made anywhere leaves edit and insert states, and that closes the cell's
    // editor.
    if (state != dsEdit && state != dsInsert)
        closeEditor();
    viewport()->update();
}

void TDBGrid::fieldChanged()
{
    const TTable *t = table();
    if (t != nullptr && t->State() == dsInsert)
        touched_ = true;
    viewport()->update();
}

// Bookmarks of records that the view no longer holds are forgotten.
void TDBGrid::pruneSelection()
{
    if (selection_.empty())
        return;
    // The selection is intersected with the bookmarks the view still holds.
    const std::vector<TBookmark> shown = SelectedRows();
    selection_ = std::unordered_set<TBookmark>(shown.begin(), shown.end());
}

void TDBGrid::skinApplied()
{
    const SectionStyle *style = skinStyle();
    if (style != nullptr) {
        // A plain box frame is drawn in the palette's WindowText colour, which is set to the
        // skin's border colour just below.
        setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, style->normal.border);
        setPalette(p);
    } else {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
    viewport()->update();
}

void TDBGrid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // A font change recomputes the row height, and also the title height while the title font
    // still follows the grid's font.
    if (event->type() == QEvent::FontChange)
        updateMetrics();
    // Flipping the direction mirrors the cell rectangles through visual, so the open editor is
    // moved.
    if (event->type() == QEvent::LayoutDirectionChange)
        placeEditor();
}
