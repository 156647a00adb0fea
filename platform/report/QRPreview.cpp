/*
 * Runs the preview window: the constructor puts a QRPageView in a scroll area, adds a status label
 * and the tool bar, shows the first page and applies the zoom. Paging goes through showPage, which
 * clamps the index, and zooming goes through applyZoom, which viewport resizes rerun in the fitted
 * modes. Printing rebuilds the pages from the report while it exists, and otherwise prints the
 * pages held; loading a file replaces them and drops the report. Commands that can fail run in
 * guarded, which turns errors into message boxes. Preview waits in a local event loop until the
 * window closes.
 */
#include "report/QRPreview.h"

#include "core/Exception.h"
#include "report/QRBands.h"
#include "report/QRFile.h"
#include "report/QROutput.h"
#include "report/QRPageView.h"
#include "report/QRPrintDialogs.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {
const QString kFileFilter = QStringLiteral("Report files (*.kvr);;All files (*)");

// The tool bar's icons, read once: the style reads their pictures from its files each
// time it is asked, a good part of the cost of opening a preview window.
QIcon standardIcon(QStyle::StandardPixmap which)
{
    // Keyed by the pixmap value: the first request for each one asks the application's style and
    // stores the icon, and later requests on this thread reuse it.
    thread_local QHash<int, QIcon> icons;
    auto it = icons.constFind(which);
    if (it == icons.constEnd())
        it = icons.insert(which, QApplication::style()->standardIcon(which));
    return *it;
}
} // namespace

TQRStandardPreview::TQRStandardPreview(TQuickRep *report, QRPages pages, QWidget *parent)
    : QMainWindow(parent), report_(report), pages_(std::move(pages))
{
    setWindowTitle(QStringLiteral("Print Preview"));
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    // Centres the sheet in the viewport when it is smaller, with the dark background around it.
    scroll_->setAlignment(Qt::AlignCenter);
    view_ = new QRPageView(scroll_);
    scroll_->setWidget(view_);
    setCentralWidget(scroll_);
    scroll_->viewport()->installEventFilter(this); // zoom follows the room the view has
    status_ = new QLabel(this);
    statusBar()->addWidget(status_);
    buildToolBar();
    // showPage gives the view its page and paper first, applyZoom then sizes it from the viewport,
    // and placeNormally comes last so sizeHint includes the tool bar.
    showPage(0);
    applyZoom();
    placeNormally();
}

// The window opens maximized; restored, it is still a window to work in: most of the
// screen, centred, and wide enough for the tool bar where the screen is; not the strip
// its contents alone would ask for.
void TQRStandardPreview::placeNormally()
{
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    const QRect area = display->availableGeometry();
    // A 1920 by 1040 available area asks for 1536 by 832, grown to sizeHint where that is larger,
    // then capped at 1888 by 1008.
    const QSize wanted = QSize(area.width() * 4 / 5, area.height() * 4 / 5).expandedTo(sizeHint());
    QRect normal(QPoint(), wanted.boundedTo(area.size() - QSize(32, 32))); // room for the frame
    normal.moveCenter(area.center());
    setGeometry(normal);
}

TQRStandardPreview::~TQRStandardPreview() = default;

void TQRStandardPreview::buildToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("Preview"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](const QString &name, const QString &text, QStyle::StandardPixmap icon,
                         const QKeySequence &key, auto slot) {
        QAction *a = bar->addAction(icon == QStyle::SP_CustomBase ? QIcon() : standardIcon(icon), text);
        a->setObjectName(name);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add("zoomToFit", tr("Whole page"), QStyle::SP_CustomBase, QKeySequence(), [this] { setZoomMode(ZoomToFit); });
    add("zoom100", tr("100 %"), QStyle::SP_CustomBase, QKeySequence(), [this] { setZoomMode(Zoom100); });
    add("zoomToWidth", tr("Page width"), QStyle::SP_CustomBase, QKeySequence(),
        [this] { setZoomMode(ZoomToWidth); });
    bar->addSeparator();
    add("firstPage", tr("First page"), QStyle::SP_MediaSkipBackward, QKeySequence(Qt::CTRL | Qt::Key_Home),
        [this] { showPage(0); });
    // showPage clamps the index, so Previous on the first page and Next on the last stay where
    // they are.
    add("priorPage", tr("Previous page"), QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_PageUp),
        [this] { showPage(current_ - 1); });
    add("nextPage", tr("Next page"), QStyle::SP_MediaSeekForward, QKeySequence(Qt::Key_PageDown),
        [this] { showPage(current_ + 1); });
    add("lastPage", tr("Last page"), QStyle::SP_MediaSkipForward, QKeySequence(Qt::CTRL | Qt::Key_End),
        [this] { showPage(pageCount() - 1); });
    bar->addSeparator();
    add("printerSetup", tr("Printer setup"), QStyle::SP_FileDialogDetailedView, QKeySequence(),
        [this] { printerSetup(); });
    add("print", tr("Print"), QStyle::SP_DialogApplyButton, QKeySequence::Print, [this] { print(); });
    add("save", tr("Save report"), QStyle::SP_DialogSaveButton, QKeySequence::Save, [this] { save(); });
    add("load", tr("Open report"), QStyle::SP_DialogOpenButton, QKeySequence::Open, [this] { load(); });
    bar->addSeparator();
    add("close", tr("Close"), QStyle::SP_DialogCloseButton, QKeySequence(Qt::Key_Escape), [this] { close(); });
}

QAction *TQRStandardPreview::action(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TQRStandardPreview::showPage(int index)
{
    // With no pages the view gets a null page and paints only the white sheet; current_ goes back
    // to 0.
    if (pages_.pages.empty()) {
        current_ = 0;
        view_->setPage(nullptr, pages_.paperSize);
        status_->setText(tr("No pages"));
        return;
    }
    current_ = qBound(0, index, pageCount() - 1);
    view_->setPage(&pages_.pages[size_t(current_)], pages_.paperSize);
    status_->setText(tr("Page %1 of %2").arg(current_ + 1).arg(pageCount()));
}

void TQRStandardPreview::setZoomMode(ZoomMode mode)
{
    zoom_ = mode;
    applyZoom();
}

double TQRStandardPreview::pixelsPerMm() const
{
    return view_->pixelsPerMm();
}

void TQRStandardPreview::applyZoom()
{
    const QSizeF paper = pages_.paperSize;
    const int gap = 16; // the grey border round the sheet
    const QSize room = scroll_->viewport()->size() - QSize(gap, gap);
    // A viewport of 1016 by 716 leaves 1000 by 700; for 420 by 297 mm paper that is 2.381 by width
    // and 2.357 by height, and Whole page takes 2.357.
    const double byWidth = room.width() / paper.width();
    const double byHeight = room.height() / paper.height();
    // Zoom100 keeps this value: the screen's logical dots per inch over 25.4, so 96 dpi gives
    // about 3.78 pixels per millimetre.
    double ppm = logicalDpiX() / 25.4;
    if (zoom_ == ZoomToFit)
        ppm = qMin(byWidth, byHeight);
    else if (zoom_ == ZoomToWidth)
        ppm = (room.width() - scroll_->verticalScrollBar()->sizeHint().width()) / paper.width();
    // The floor keeps a viewport smaller than the gap from giving a zero or negative zoom.
    view_->setPixelsPerMm(qMax(0.2, ppm));
}

bool TQRStandardPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Only the fitted modes follow resizes; at 100 % the scroll bars take up the difference.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && zoom_ != Zoom100)
        applyZoom();
    return QMainWindow::eventFilter(watched, event);
}

void TQRStandardPreview::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Emitted only for an accepted close, so Preview's loop ends only when the window really
    // closes.
    if (event->isAccepted())
        emit closed();
}

// The dialogs show the report's paper until the operator chooses another.
QPrinter &TQRStandardPreview::printer()
{
    // Made once and kept, so the operator's choices in the dialogs hold for later prints; full
    // page puts the origin at the paper's corner.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setFullPage(true);
        printer_->setPageLayout(QROutput::pageLayout(pages_));
    }
    return *printer_;
}

QString TQRStandardPreview::jobTitle() const
{
    // report_ is a QPointer: once the report object is destroyed it reads null and the loaded
    // file's name is used.
    return report_ ? report_->printJobTitle() : loadedTitle_;
}

void TQRStandardPreview::printTo(QPrinter &target)
{
    // The data may have changed since these pages were built: print it as it stands.
    const QRPages fresh = report_ ? report_->buildPages() : pages_;
    target.setDocName(jobTitle());
    QROutput::print(target, fresh);
}

void TQRStandardPreview::saveTo(const QString &path) const
{
    QRFile::save(path, pages_);
}

void TQRStandardPreview::loadFrom(const QString &path)
{
    // Loaded into a local first: when QRFile::load raises, the pages, report link and title are
    // left as they were.
    QRPages loaded = QRFile::load(path);
    pages_ = std::move(loaded);
    report_ = nullptr;
    loadedTitle_ = QFileInfo(path).completeBaseName();
    // An existing printer follows the loaded paper; a printer made later takes it from pages_ in
    // printer().
    if (printer_)
        printer_->setPageLayout(QROutput::pageLayout(pages_));
    showPage(0);
    applyZoom();
}

// The window's own commands end here: a failure is shown and the window stays usable.
void TQRStandardPreview::guarded(const std::function<void()> &command)
{
    // An Exception shows its Message and a std::exception its what() in a critical box; anything
    // else thrown passes on.
    try {
        command();
    } catch (const Exception &e) {
        QMessageBox::critical(this, windowTitle(), e.Message());
    } catch (const std::exception &e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

void TQRStandardPreview::print()
{
    QPrinter &p = printer();
    // Cancelling the dialog prints nothing.
    if (!QRPrintDialogs::print(p, pageCount(), this))
        return;
    guarded([&] {
        printTo(p);
        // When the dialog chose a PDF file as the output, the operator is told its absolute path,
        // with the platform's separators.
        if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty())
            QMessageBox::information(this, windowTitle(),
                                     tr("The report was printed to the file %1")
                                         .arg(QDir::toNativeSeparators(QFileInfo(p.outputFileName()).absoluteFilePath())));
    });
}

void TQRStandardPreview::printerSetup()
{
    QRPrintDialogs::pageSetup(printer(), this);
}

void TQRStandardPreview::save()
{
    // A name typed without a suffix gets ".kvr", so the file shows in the open dialog.
    QFileDialog dialog(this, tr("Save report"), QString(), kFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kvr"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    guarded([&] { saveTo(path); });
}

void TQRStandardPreview::load()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open report"), QString(), kFileFilter);
    if (!path.isEmpty())
        guarded([&] { loadFrom(path); });
}

std::unique_ptr<TQRStandardPreview> TQuickRep::ShowPreview()
{
    // The window keeps this report to rebuild pages from when printing; the caller owns the
    // window.
    auto window = std::make_unique<TQRStandardPreview>(this, buildPages());
    window->showMaximized();
    return window;
}

void TQuickRep::Preview()
{
    // While the application is closing down, no window opens and no loop runs.
    if (QCoreApplication::closingDown())
        return;
    const std::unique_ptr<TQRStandardPreview> window = ShowPreview();
    QEventLoop loop;
    // Connected before exec, so a close during the loop reaches quit.
    QObject::connect(window.get(), &TQRStandardPreview::closed, &loop, &QEventLoop::quit);
    // Ends when the window closes; QCoreApplication::exit() ends it at once as well.
    loop.exec();
}
