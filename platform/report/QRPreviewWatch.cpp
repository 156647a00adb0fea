#include "report/QRPreviewWatch.h"

#include "report/QRPageView.h"
#include "report/QRPreview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {
// Set on a window once it has been seen; a window later made at the same address is not.
constexpr const char *kSeen = "seenByQRPreviewWatch";
} // namespace

QRPreviewWatch::QRPreviewWatch(std::function<void(TQRStandardPreview *)> seen) : seen_(std::move(seen))
{
    QCoreApplication::instance()->installEventFilter(this);
}

QRPreviewWatch::~QRPreviewWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool QRPreviewWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    const auto *view = dynamic_cast<QRPageView *>(watched);
    auto *window = view ? qobject_cast<TQRStandardPreview *>(view->window()) : nullptr;
    if (!window || window->property(kSeen).toBool())
        return false;
    window->setProperty(kSeen, true);
    // Once the paint is done.
    QTimer::singleShot(0, this, [this, w = QPointer<TQRStandardPreview>(window)] {
        TQRStandardPreview *shown = w.data();
        if (shown && !shown->isHidden())
            seen_(shown);
    });
    return false;
}
