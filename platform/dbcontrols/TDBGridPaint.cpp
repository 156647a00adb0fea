// TDBGrid: painting the titles, the rows in sight and the indicator.
#include "dbcontrols/TDBGrid.h"

#include "dbcontrols/GridCellEdit.h"
#include "skin/ButtonContent.h"
#include "skin/SectionStyle.h"
#include "data/TField.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

// One fixed grey for body grid lines, whatever the palette; title lines use a darkened fixed
// colour instead.
const QColor kLineColour(192, 192, 192);
constexpr int kTextMargin = 2;

// Keeps only the horizontal bits of the given alignment and mirrors left and right for
// right-to-left, then always centres vertically. For example, AlignLeft|AlignTop in right-to-left
// becomes AlignRight|AlignVCenter.
Qt::Alignment textAlignment(Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    return QStyle::visualAlignment(direction, alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
}

} // namespace

// An invalid colour means unset, so the palette's base colour is used.
QColor TDBGrid::gridColour() const { return color_.isValid() ? color_ : palette().color(QPalette::Base); }

QColor TDBGrid::textColour() const { return fontColor_.isValid() ? fontColor_ : palette().color(QPalette::Text); }

QColor TDBGrid::fixedColour() const
{
    return fixedColor_.isValid() ? fixedColor_ : palette().color(QPalette::Button);
}

void TDBGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setLayoutDirection(layoutDirection());
    painter.fillRect(event->rect(), gridColour());
    // The clip covers everything to the right of the indicator column, mapped through visual, so
    // scrolled cells never paint over it. The width is clamped at 0 when the viewport is narrower
    // than the indicator.
    const QRect scrolled = visual(QRect(indicatorWidth(), 0, std::max(0, viewport()->width() - indicatorWidth()),
                                        viewport()->height()));
    painter.save();
    painter.setClipRect(scrolled);
    paintRows(painter, event->rect());
    // Titles are painted after the rows so they cover any row that reaches under them, and only
    // when the exposed area reaches the title band.
    if (options_ & dgTitles && event->rect().top() < titleHeight_)
        paintTitles(painter);
    painter.restore();
    if (options_ & dgIndicator) {
        // One partly shown row is counted beyond the visible ones, capped by the rows left. With
        // rowCount_ 10, topRow_ 8 and 5 visible rows, min(2, 6) gives 2.
        const int rows = std::min(rowCount_ - topRow_, VisibleRowCount() + 1);
        if (options_ & dgTitles)
            painter.fillRect(visual(QRect(0, 0, indicatorWidth(), titleHeight_)), fixedColour());
        for (int i = 0; i < rows; ++i) {
            const int y = titleHeight_ + i * rowHeight_;
            paintIndicator(painter, topRow_ + i, visual(QRect(0, y, indicatorWidth(), rowHeight_)));
        }
    }
}

void TDBGrid::paintTitles(QPainter &painter) const
{
    const QColor edge = fixedColour().darker(140);
    painter.setFont(TitleFont());
    for (int c = 0; c < int(columns_.size()); ++c) {
        const TColumn &column = columns_[size_t(c)];
        // The width adds the column-line width so the title fill also covers the pixel where the
        // vertical line is drawn.
        const QRect cell = visual(QRect(columnStart(c), 0, column.Width + lineWidth(dgColLines), titleHeight_));
        if (!cell.intersects(viewport()->rect()))
            continue;
        painter.fillRect(cell, column.Title.Color.isValid() ? column.Title.Color : fixedColour());
        // Text colour comes from the column's title colour, then the grid's title colour, then the
        // palette's button text.
        const QColor text = column.Title.FontColor.isValid() ? column.Title.FontColor
                            : titleFontColor_.isValid()      ? titleFontColor_
                                                             : palette().color(QPalette::ButtonText);
        painter.setPen(text);
        // A title a little wider than its column is narrowed rather than cut.
        const QRect textBox = TitleRect(c).adjusted(kTextMargin, 0, -kTextMargin, 0);
        const QString caption = column.Title.Caption.isEmpty() ? column.FieldName : column.Title.Caption;
        CaptionFit::of(caption, painter.fontMetrics(), textBox.width(), textBox.height())
            .draw(painter, textBox, int(textAlignment(layoutDirection(), column.Title.Alignment)));
        if (options_ & dgColLines) {
            const QRect line = visual(QRect(columnStart(c) + column.Width, 0, 1, titleHeight_));
            painter.fillRect(line, edge);
        }
    }
    // columnStart at one past the last column gives the right edge of the last column, so the
    // underline spans every column and no further.
    const QRect underline = visual(QRect(0, titleHeight_ - 1, columnStart(int(columns_.size())), 1));
    painter.fillRect(underline, edge);
}

void TDBGrid::paintRows(QPainter &painter, const QRect &exposed) const
{
    const TTable *t = activeTable();
    if (t == nullptr)
        return;
    // Each column's field is looked up once per paint rather than once per cell.
    std::vector<TField *> fields;
    for (int c = 0; c < int(columns_.size()); ++c)
        fields.push_back(columnField(c));
    const bool focused = focusInside();
    // Selection colouring applies only in multi-select mode with at least one bookmark selected.
    const bool multi = options_ & dgMultiSelect && !selection_.empty();
    const int rowLine = lineWidth(dgRowLines);
    const int last = std::min(rowCount_, topRow_ + VisibleRowCount() + 1);
    painter.setFont(font());
    for (int row = topRow_; row < last; ++row) {
        const int y = titleHeight_ + (row - topRow_) * rowHeight_;
        const bool selected = multi && selection_.contains(t->BookmarkAt(row));
        // The current row is highlighted only while focus is inside the grid.
        const bool current = row == currentRow_ && focused;
        for (int c = 0; c < int(columns_.size()); ++c) {
            const TColumn &column = columns_[size_t(c)];
            // The cell height leaves out the row-line pixel so the line drawn below is not
            // covered.
            const QRect cell = visual(QRect(columnStart(c), y, column.Width, rowHeight_ - rowLine));
            if (!cell.intersects(exposed))
                continue;
            // With dgRowSelect the whole current row is highlighted; otherwise only the current
            // column's cell.
            const bool highlighted = selected || (current && (options_ & dgRowSelect || c == currentColumn_));
            const QColor back = highlighted               ? palette().color(QPalette::Highlight)
                                : column.Color.isValid() ? column.Color
                                                         : gridColour();
            painter.fillRect(cell, back);
            // The cell under an open editor gets its background but no text, so no text shows
            // behind the editor.
            if (editorOpen_ && row == currentRow_ && c == currentColumn_)
                continue;
            painter.setPen(highlighted               ? palette().color(QPalette::HighlightedText)
                           : column.FontColor.isValid() ? column.FontColor
                                                        : textColour());
            painter.drawText(cell.adjusted(kTextMargin, 0, -kTextMargin, 0),
                             int(textAlignment(layoutDirection(), column.Alignment)), cellText(row, fields[size_t(c)]));
        }
        // Column lines run the full row height and are drawn after the row's cells so no fill
        // covers them.
        if (options_ & dgColLines)
            for (int c = 0; c < int(columns_.size()); ++c)
                painter.fillRect(visual(QRect(columnStart(c) + columns_[size_t(c)].Width, y, 1, rowHeight_)),
                                 kLineColour);
        if (rowLine)
            painter.fillRect(visual(QRect(0, y + rowHeight_ - 1, columnStart(int(columns_.size())), 1)), kLineColour);
    }
}

// The current row's mark: a triangle pointing into the row while browsing, a text cursor
// while editing, a star for a new row.
void TDBGrid::paintIndicator(QPainter &painter, int row, const QRect &cell) const
{
    // Every indicator cell is filled, but only the current row gets a mark.
    painter.fillRect(cell, fixedColour());
    const TTable *t = activeTable();
    if (t == nullptr || row != currentRow_)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = titleFontColor_.isValid() ? titleFontColor_ : palette().color(QPalette::ButtonText);
    const QPointF centre = QRectF(cell).center();
    // The mark scales with the shorter side of the cell; a 12 by 20 cell gives half = 3.6.
    const qreal half = std::min(cell.width(), cell.height()) * 0.3;
    // Flips the arrow so it always points toward the data columns, which lie to the left in
    // right-to-left layout.
    const qreal towardRow = layoutDirection() == Qt::LeftToRight ? 1 : -1;
    switch (t->State()) {
    case dsEdit:
        painter.setPen(QPen(ink, 1.2));
        painter.drawLine(QPointF(centre.x(), centre.y() - half), QPointF(centre.x(), centre.y() + half));
        painter.drawLine(QPointF(centre.x() - half / 2, centre.y() - half), QPointF(centre.x() + half / 2, centre.y() - half));
        painter.drawLine(QPointF(centre.x() - half / 2, centre.y() + half), QPointF(centre.x() + half / 2, centre.y() + half));
        break;
    case dsInsert:
        painter.setPen(QPen(ink, 1.2));
        for (int i = 0; i < 3; ++i) {
            const qreal a = M_PI / 2 + i * M_PI / 3;
            const QPointF d(std::cos(a) * half, std::sin(a) * half);
            painter.drawLine(centre - d, centre + d);
        }
        break;
    default: {
        QPainterPath arrow;
        // The tip sits 0.7 × half toward the rows, and the base is a vertical edge 2 × half tall
        // on the far side.
        arrow.moveTo(centre.x() + towardRow * half * 0.7, centre.y());
        arrow.lineTo(centre.x() - towardRow * half * 0.7, centre.y() - half);
        arrow.lineTo(centre.x() - towardRow * half * 0.7, centre.y() + half);
        arrow.closeSubpath();
        painter.fillPath(arrow, ink);
        break;
    }
    }
    // Restores the painter state saved above, so the antialiasing and pen do not carry over to the
    // next indicator cell.
    painter.restore();
}
