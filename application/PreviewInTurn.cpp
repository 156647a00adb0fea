#include "application/PreviewInTurn.h"

#include "app/Application.h"
#include "report/QRBands.h"
#include "report/QRPreview.h"

#include <QEventLoop>
#include <memory>
#include <vector>

namespace {

// One run: the reports still to show and the window now open. Going on is tied to that
// window's closing, not to the return of a wait, so that a run whose window closes while
// another run waits nested inside it does not have to wait for that one to end.
class Run : public QObject
{
    Q_OBJECT
public:
    explicit Run(std::initializer_list<TQuickRep *> reports) : reports_(reports) {}

    // Shows the next report, or says the run is over.
    void next()
    {
        window_.reset();
        if (shown_ == reports_.size()) {
            emit finished();
            return;
        }
        window_ = reports_[shown_++]->ShowPreview();
        // Queued: the window finishes closing before the next one is built and shown.
        connect(window_.get(), &TQRStandardPreview::closed, this, &Run::windowClosed, Qt::QueuedConnection);
    }

    bool over() const { return !window_; }

signals:
    void finished();

private:
    void windowClosed()
    {
        bool shown = false;
        ErrorGuard::run([&] {
            next();
            shown = true;
        });
        if (!shown) {
            window_.reset();
            emit finished();
        }
    }

    std::vector<TQuickRep *> reports_;
    std::size_t shown_ = 0;
    std::unique_ptr<TQRStandardPreview> window_;
};

} // namespace

void previewInTurn(std::initializer_list<TQuickRep *> reports)
{
    if (Application && Application->Terminated())
        return;
    Run run(reports);
    run.next();
    if (run.over())
        return;
    QEventLoop loop;
    QObject::connect(&run, &Run::finished, &loop, &QEventLoop::quit);
    // Ends when the run is over; when the application ends it ends at once, and the run's
    // window goes with it, without showing the next report.
    loop.exec();
}

#include "PreviewInTurn.moc"
