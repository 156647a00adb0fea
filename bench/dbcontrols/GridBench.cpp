// The workers grid of the main window over 10,000 workers: what one step of scrolling
// costs, the rows in sight read from the view and painted. One frame is 16 ms.
#include "bench/data/BenchFolder.h"
#include "bench/OffscreenBenchMain.h"
#include "data/TableSchema.h"
#include "tools/datafolder/Tables.h"
#include "dbcontrols/TDBGrid.h"
#include "data/TDataSource.h"
#include "data/TTable.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The grid as the main window lays it out, on a shown window, over every worker.
class WorkersGrid
{
public:
    WorkersGrid()
    {
        table_ = new TTable(&owner_);
        table_->setObjectName(QStringLiteral("Table2"));
        table_->setDatabaseName(BenchFolder::ensure());
        table_->setTableName(QStringLiteral("emp.db"));
        TableSchema::declareFields(table_, *DataFolder::findTable(QStringLiteral("emp.db")));
        auto *source = new TDataSource(&owner_);
        source->setDataSet(table_);
        table_->Open();

        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        window_.setFont(font);
        window_.setLayoutDirection(Qt::RightToLeft);
        window_.resize(713, 407);
        grid_ = new TDBGrid(&window_);
        grid_->setGeometry(1, 1, 711, 360);
        grid_->setOptions(dgTitles | dgTabs | dgConfirmDelete | dgCancelOnExit | dgMultiSelect);
        const auto column = [](const char *field, const char *title, int width) {
            return TColumn{.FieldName = QString::fromLatin1(field),
                           .Title = {.Caption = QString::fromUtf8(title), .Alignment = Qt::AlignCenter, .FontColor = Qt::red},
                           .Width = width,
                           .Alignment = Qt::AlignCenter};
        };
        grid_->setColumns({column("Nom_prenom", "الاسم", 150), column("Prenom", "اللقب", 150),
                           column("Rotba", "الوظيفة", 240), column("Sinf", "الصنف", 59),
                           column("Istidlali", "الرقم الاستدلالي", 89)});
        grid_->setDataSource(source);
        window_.show();
        grid_->setFocus();
        QApplication::processEvents();
        frame_ = QImage(grid_->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }

    TDBGrid &grid() { return *grid_; }
    TTable &table() { return *table_; }

    // Paints what the viewport shows now, as the next frame would.
    void paint()
    {
        grid_->viewport()->render(&frame_);
        benchmark::DoNotOptimize(frame_.constBits());
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(grid_, &press);
    }

private:
    QObject owner_;
    QWidget window_;
    TTable *table_ = nullptr;
    TDBGrid *grid_ = nullptr;
    QImage frame_;
};

// The scroll bar (or the wheel) moves the rows in sight by a page; the table stays.
void BM_GridScrollByPage(benchmark::State &state)
{
    WorkersGrid workers;
    QScrollBar *bar = workers.grid().verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        workers.paint();
    }
    state.SetLabel(QStringLiteral("%1 rows in sight of %2").arg(workers.grid().VisibleRowCount())
                       .arg(workers.table().RecordCount()).toStdString());
}

// The thumb dragged across the whole list: every frame shows other records.
void BM_GridScrollJump(benchmark::State &state)
{
    WorkersGrid workers;
    QScrollBar *bar = workers.grid().verticalScrollBar();
    std::int64_t step = 0;
    for (auto _ : state) {
        bar->setValue(int((step++ * 7919) % (bar->maximum() + 1)));
        workers.paint();
    }
}

// PageDown moves the table's current record a page on, and the grid follows it.
void BM_GridPageDownKey(benchmark::State &state)
{
    WorkersGrid workers;
    for (auto _ : state) {
        if (workers.table().RecNo() >= workers.table().RecordCount())
            workers.key(Qt::Key_Home, Qt::ControlModifier);
        else
            workers.key(Qt::Key_PageDown);
        workers.paint();
    }
}

BENCHMARK(BM_GridScrollByPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridScrollJump)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridPageDownKey)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return runOffscreenBenchmarks<QApplication>(argc, argv); }
