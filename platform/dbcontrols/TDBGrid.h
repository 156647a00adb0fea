#pragma once
// TDBGrid: the records of a data source's table, one row a record, one column a field.
//
// The rows are the table's view; the current row is the table's current record, and a
// pending insert shows as a row of its own. A click on a row and the keys Up, Down,
// PageUp, PageDown, Ctrl+Home and Ctrl+End (Home and End too when whole rows are
// selected; otherwise they go to the first and last column) move the table, so the data
// layer ends a pending edit its way when the row changes. The grid paints only the rows
// in sight and reads each cell from the view (TField::displayTextAt): it keeps no copy of
// the records. The scroll bar and the wheel move the rows in sight, not the table. A
// hidden grid takes the table's rows and current record when it is shown, so a table
// that only hidden grids show is read when it is next looked at.
//
// Right-to-left reading (the layout direction) puts the first column at the right.
//
// Options:
//  dgEditing        typing in a cell asks the data source to edit (the table enters edit
//                   mode, or insert on an empty view) and opens the cell's editor, a
//                   TDBEdit (so a text cell takes at most its field's size and a number
//                   cell the characters a number edit takes); F2, Enter or a click on
//                   the current cell open it without typing. Insert inserts before the
//                   current row; Down on the last row appends (not while that row is a
//                   new one left untouched). Leaving a cell writes its text into the
//                   field: a refused number is reported and the cell stays in edit. Esc
//                   drops the text typed into the cell; Esc again (or first, when nothing
//                   was typed there) cancels the row's change.
//  dgTitles         a title row.
//  dgIndicator      a narrow column marking the current row and its state.
//  dgColumnResize   titles' edges can be dragged to resize columns.
//  dgColLines, dgRowLines  lines between columns, rows.
//  dgTabs           Tab and Shift+Tab move from cell to cell instead of leaving the grid.
//  dgRowSelect      the whole current row is highlighted, not only its cell.
//  dgConfirmDelete  Ctrl+Delete asks first.
//  dgCancelOnExit   a new row in which nothing was written is cancelled when the focus
//                   leaves the grid.
//  dgMultiSelect    a click selects the clicked row alone, Ctrl+click adds or removes
//                   one; a move by key clears the selection. Selected rows are held by
//                   bookmark, so they survive re-reads of the view.
//
// Ctrl+Delete, with a record shown and a table that can be modified, asks "Delete
// record?" (or "Delete all selected records?" when two or more rows are selected) through
// DbControls::confirm, and on OK deletes the selected records, or the current one when
// none is selected. Refusals of the table go to DbControls::reportError.
//
// Colours left invalid take the defaults: the skin's when a skin manager draws the grid
// (section "EDIT"), else window white, button face for the title row and black text.

#include "dbcontrols/SkinnableControl.h"

#include "data/TTable.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>

#include <memory>
#include <unordered_set>
#include <vector>

class GridCellEdit;
class TDataSource;
class TField;

enum TDBGridOption : unsigned {
    dgEditing = 0x1,
    dgTitles = 0x2,
    dgIndicator = 0x4,
    dgColumnResize = 0x8,
    dgColLines = 0x10,
    dgRowLines = 0x20,
    dgTabs = 0x40,
    dgRowSelect = 0x80,
    dgConfirmDelete = 0x100,
    dgCancelOnExit = 0x200,
    dgMultiSelect = 0x400,
};
Q_DECLARE_FLAGS(TDBGridOptions, TDBGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDBGridOptions)

// The title of a column: an empty caption shows the field's name.
struct TColumnTitle
{
    QString Caption;
    Qt::Alignment Alignment = Qt::AlignLeading;
    QColor Color;       // the cell; invalid: the grid's FixedColor
    QColor FontColor;   // invalid: the grid's TitleFontColor
};

// One column, declared in the order of reading (the first stands at the reading start).
struct TColumn
{
    QString FieldName;
    TColumnTitle Title;
    int Width = 64;
    Qt::Alignment Alignment = Qt::AlignLeading;
    QColor Color;       // the cells; invalid: the grid's Color
    QColor FontColor;   // invalid: the grid's FontColor
};

class TDBGrid : public QAbstractScrollArea, public SkinnableControl
{
    Q_OBJECT
public:
    static constexpr TDBGridOptions DefaultOptions = TDBGridOptions(dgEditing) | dgTitles | dgIndicator
                                                     | dgColumnResize | dgColLines | dgRowLines | dgTabs
                                                     | dgConfirmDelete | dgCancelOnExit;

    explicit TDBGrid(QWidget *parent = nullptr);
    ~TDBGrid() override;

    TDataSource *DataSource() const;
    void setDataSource(TDataSource *source);
    TDBGridOptions Options() const { return options_; }
    void setOptions(TDBGridOptions options);

    const std::vector<TColumn> &Columns() const { return columns_; }
    void setColumns(std::vector<TColumn> columns);
    void setColumnWidth(int column, int width);

    QColor Color() const { return color_; }
    void setColor(const QColor &colour);
    QColor FixedColor() const { return fixedColor_; }
    void setFixedColor(const QColor &colour);
    QColor FontColor() const { return fontColor_; }
    void setFontColor(const QColor &colour);
    // The title row's font follows the grid's font until it is set.
    QFont TitleFont() const;
    void setTitleFont(const QFont &font);
    QColor TitleFontColor() const { return titleFontColor_; }
    void setTitleFontColor(const QColor &colour);

    // The current column, 0-based in Columns().
    int SelectedIndex() const { return currentColumn_; }
    void setSelectedIndex(int column);
    // The cell's editor is open.
    bool EditorMode() const;
    // The selected records that the view holds, in view order.
    std::vector<TBookmark> SelectedRows() const;

    // Where things stand on screen, in viewport coordinates: a cell of a row of the view
    // (empty when out of sight), and a column's title.
    QRect CellRect(int row, int column) const;
    QRect TitleRect(int column) const;
    // The first row in sight and how many rows the viewport holds whole.
    int TopRow() const { return topRow_; }
    int VisibleRowCount() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void skinApplied() override;

private:
    friend class GridCellEdit;
    class SourceLink;

    TTable *table() const;
    TTable *activeTable() const;
    TField *columnField(int column) const;
    QString cellText(int row, const TField *field) const;

    // Following the table.
    void dataSetChanged();
    void stateChanged();
    void fieldChanged();
    void pruneSelection();

    // Geometry (TDBGridGeometry.cpp): logical places count from the reading start.
    void updateMetrics();
    void updateScrollBars();
    int indicatorWidth() const;
    int lineWidth(TDBGridOption lines) const;
    int titleHeight() const { return titleHeight_; }
    int rowHeight() const { return rowHeight_; }
    int columnsWidth() const;
    int columnStart(int column) const;          // logical, scrolled
    QRect visual(const QRect &logical) const;
    int rowAt(int y) const;                     // -1: titles or below the rows
    int columnAt(int x) const;                  // -1: indicator or beyond the columns
    int resizeHandleAt(const QPoint &pos) const;
    void scrollToCurrent();
    void scrollToColumn(int column);

    // Painting (TDBGridPaint.cpp).
    void paintTitles(QPainter &painter) const;
    void paintRows(QPainter &painter, const QRect &exposed) const;
    void paintIndicator(QPainter &painter, int row, const QRect &cell) const;
    QColor gridColour() const;
    QColor textColour() const;
    QColor fixedColour() const;

    // Moving and editing (TDBGridInput.cpp).
    bool handleKey(QKeyEvent *event);
    bool ownsEditorKey(const QKeyEvent *event) const;
    void forwardToEditor(QKeyEvent *event);
    void moveToRow(int row, bool byKey);
    void moveToColumn(int column);
    void moveByTab(bool forward);
    void pageBy(int direction);
    void appendAtEnd();
    void insertRow();
    void cancelRow();
    void deleteRecords();
    void clickRow(int row, int column, Qt::KeyboardModifiers modifiers);
    bool leaveCell();
    void openEditor(bool selectAll);
    void closeEditor();
    void placeEditor();
    void cancelIfUntouched();
    bool focusInside() const;
    bool editable() const;
    template <typename Work> bool attempt(Work work);

    QPointer<TDataSource> source_;
    std::unique_ptr<SourceLink> link_;
    bool rowsOutdated_ = false;     // hidden since the table changed
    TDBGridOptions options_ = DefaultOptions;
    std::vector<TColumn> columns_;
    QColor color_;
    QColor fixedColor_;
    QColor fontColor_;
    QFont titleFont_;
    bool titleFontSet_ = false;
    QColor titleFontColor_;

    int rowCount_ = 0;
    int currentRow_ = -1;
    int currentColumn_ = 0;
    int topRow_ = 0;
    int hOffset_ = 0;
    int titleHeight_ = 0;
    int rowHeight_ = 0;
    bool touched_ = false;          // a field of the pending insert was written
    std::unordered_set<TBookmark> selection_;
    GridCellEdit *editor_ = nullptr;
    bool editorOpen_ = false;
    bool forwarding_ = false;       // a key is on its way to the editor
    int resizing_ = -1;             // the column whose edge is dragged
    int resizeStartX_ = 0;
    int resizeStartWidth_ = 0;
};
