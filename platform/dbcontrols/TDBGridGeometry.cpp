// TDBGrid: where rows, columns and titles stand. Places are worked out from the reading
// start (logical) and mirrored into the viewport for right-to-left reading.
#include "dbcontrols/TDBGrid.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <numeric>

namespace {

// The width of the indicator column, in pixels.
constexpr int kIndicatorWidth = 11;
constexpr int kResizeGrip = 2;          // pixels either side of a title's edge
// One step of the horizontal scroll bar, in pixels.
constexpr int kHorizontalStep = 20;

} // namespace

void TDBGrid::updateMetrics()
{
    // A title line always separates the titles from the rows.
    titleHeight_ = options_ & dgTitles ? QFontMetrics(TitleFont()).height() + 5 : 0;
    // A row is the font height plus 4 pixels, plus 1 for its line when dgRowLines is set: a font
    // height of 15 gives 20 pixels.
    rowHeight_ = QFontMetrics(font()).height() + 4 + lineWidth(dgRowLines);
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

int TDBGrid::indicatorWidth() const { return options_ & dgIndicator ? kIndicatorWidth : 0; }

int TDBGrid::lineWidth(TDBGridOption lines) const { return options_ & lines ? 1 : 0; }

int TDBGrid::columnsWidth() const
{
    // Each column counts its width plus its trailing line, when column lines are on.
    const int line = lineWidth(dgColLines);
    return std::accumulate(columns_.begin(), columns_.end(), 0,
                           [line](int sum, const TColumn &c) { return sum + c.Width + line; });
}

int TDBGrid::columnStart(int column) const
{
    const int line = lineWidth(dgColLines);
    // Positions start after the indicator and are shifted left by the horizontal offset. With an
    // 11-pixel indicator, 64-pixel columns, lines on and hOffset_ 30, column 2 starts at 11 - 30 +
    // 130 = 111.
    int x = indicatorWidth() - hOffset_;
    for (int c = 0; c < column; ++c)
        x += columns_[size_t(c)].Width + line;
    return x;
}

QRect TDBGrid::visual(const QRect &logical) const
{
    if (layoutDirection() == Qt::LeftToRight)
        return logical;
    // Mirrors the rectangle as x' = width - x - w: in a 300-pixel viewport, logical x 11 with
    // width 64 becomes 225.
    return QRect(viewport()->width() - logical.x() - logical.width(), logical.y(), logical.width(), logical.height());
}

int TDBGrid::VisibleRowCount() const
{
    // Counts only whole rows, and never fewer than 1, even when the viewport is shorter than a row
    // or the row height is still 0.
    return rowHeight_ > 0 ? std::max(1, (viewport()->height() - titleHeight_) / rowHeight_) : 1;
}

QRect TDBGrid::CellRect(int row, int column) const
{
    // Rows above the top row or beyond the view give an empty rectangle.
    if (row < topRow_ || row >= rowCount_ || column < 0 || column >= int(columns_.size()))
        return {};
    const int y = titleHeight_ + (row - topRow_) * rowHeight_;
    // A row that starts inside the viewport but is cut off at the bottom still gets its full
    // rectangle.
    if (y >= viewport()->height())
        return {};
    // The height leaves out the row line below the cell.
    const QRect logical(columnStart(column), y, columns_[size_t(column)].Width, rowHeight_ - lineWidth(dgRowLines));
    return visual(logical);
}

QRect TDBGrid::TitleRect(int column) const
{
    if (!(options_ & dgTitles) || column < 0 || column >= int(columns_.size()))
        return {};
    // One pixel is taken off the height for the line that separates the titles from the rows.
    return visual(QRect(columnStart(column), 0, columns_[size_t(column)].Width, titleHeight_ - 1));
}

int TDBGrid::rowAt(int y) const
{
    if (y < titleHeight_ || rowHeight_ <= 0)
        return -1;
    // With 20-pixel titles, 18-pixel rows and top row 5, y = 60 gives 5 + 40 / 18 = row 7.
    const int row = topRow_ + (y - titleHeight_) / rowHeight_;
    return row < rowCount_ ? row : -1;
}

int TDBGrid::columnAt(int x) const
{
    // A point is mirrored as width - 1 - x, because pixel columns run from 0 to width - 1.
    const int logical = layoutDirection() == Qt::LeftToRight ? x : viewport()->width() - 1 - x;
    if (logical < indicatorWidth())
        return -1;
    const int line = lineWidth(dgColLines);
    int start = columnStart(0);
    for (int c = 0; c < int(columns_.size()); ++c) {
        // A column's hit span includes its trailing line, so clicks on the line pick the column to
        // its left.
        const int end = start + columns_[size_t(c)].Width + line;
        if (logical >= start && logical < end)
            return c;
        start = end;
    }
    return -1;
}

int TDBGrid::resizeHandleAt(const QPoint &pos) const
{
    if (!(options_ & dgColumnResize) || !(options_ & dgTitles) || pos.y() < 0 || pos.y() >= titleHeight_)
        return -1;
    const int logical = layoutDirection() == Qt::LeftToRight ? pos.x() : viewport()->width() - 1 - pos.x();
    for (int c = 0; c < int(columns_.size()); ++c) {
        const int edge = columnStart(c) + columns_[size_t(c)].Width;
        // Edges scrolled under the indicator cannot be grabbed. A point within 2 pixels of an edge
        // picks the first column whose edge it meets.
        if (edge > indicatorWidth() && std::abs(logical - edge) <= kResizeGrip)
            return c;
    }
    return -1;
}

// A hidden grid has no size to measure by yet; it sets its scroll bars when it is shown.
// (Ranges worked out for a viewport that is not laid out would show bars the shown grid
// does not need.)
void TDBGrid::updateScrollBars()
{
    if (!isVisible())
        return;
    const int rows = VisibleRowCount();
    // The range lets the last page end on the last row: 50 rows with 10 in sight give 0 to 40.
    verticalScrollBar()->setRange(0, std::max(0, rowCount_ - rows));
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setSingleStep(1);
    const int width = std::max(0, viewport()->width() - indicatorWidth());
    horizontalScrollBar()->setRange(0, std::max(0, columnsWidth() - width));
    horizontalScrollBar()->setPageStep(std::max(1, width));
    horizontalScrollBar()->setSingleStep(kHorizontalStep);
    // setRange may clamp the bars' values, so the offsets are read back from them.
    topRow_ = verticalScrollBar()->value();
    hOffset_ = horizontalScrollBar()->value();
}

// A hidden grid has no size yet to scroll by; it scrolls when it is shown.
void TDBGrid::scrollToCurrent()
{
    if (currentRow_ < 0 || !isVisible())
        return;
    const int rows = VisibleRowCount();
    if (currentRow_ < topRow_)
        verticalScrollBar()->setValue(currentRow_);
    else if (currentRow_ >= topRow_ + rows)
        verticalScrollBar()->setValue(currentRow_ - rows + 1);
}

void TDBGrid::scrollToColumn(int column)
{
    if (column < 0 || column >= int(columns_.size()))
        return;
    // start and end are in scroll units, that is pixels past the indicator with no offset applied,
    // so they compare directly with hOffset_.
    const int start = columnStart(column) + hOffset_ - indicatorWidth();
    const int end = start + columns_[size_t(column)].Width;
    const int width = std::max(0, viewport()->width() - indicatorWidth());
    if (start < hOffset_)
        horizontalScrollBar()->setValue(start);
    else if (end > hOffset_ + width)
        horizontalScrollBar()->setValue(std::min(start, end - width));
}

void TDBGrid::scrollContentsBy(int, int)
{
    // Every scroll bar value change arrives here from QAbstractScrollArea. Both offsets are read
    // again and the whole viewport is repainted.
    topRow_ = verticalScrollBar()->value();
    hOffset_ = horizontalScrollBar()->value();
    placeEditor();
    viewport()->update();
}

void TDBGrid::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    // The deferred re-read runs first, so the scroll bars are then sized from a fresh row count.
    if (rowsOutdated_)
        dataSetChanged();
    updateScrollBars();
    scrollToCurrent();
    placeEditor();
}

void TDBGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes how many rows fit and how wide the columns' area is.
    updateScrollBars();
    placeEditor();
}
