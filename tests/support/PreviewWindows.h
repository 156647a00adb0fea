#pragma once
// Answers the report preview windows that a command opens while it waits on them, as the
// operator would: once a window has painted its first page, `look` sees it, and then it
// is closed unless `look` keeps it open; what each window showed is kept. A command that
// still waits on windows after 20 seconds without a new one is stuck: they are closed,
// so that a faulty wait fails its test rather than hanging it.

#include "report/QRPreview.h"
#include "report/QRPreviewWatch.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class PreviewWindows
{
public:
    enum Answer { Close, KeepOpen };
    // The window and its place among the windows seen, from 0.
    using Look = std::function<Answer(TQRStandardPreview *window, int index)>;

    struct Seen
    {
        QString jobTitle;
        QRPages pages;
        int openWindows = 0; // preview windows visible when it was seen, itself included
    };

    explicit PreviewWindows(Look look = {}) : look_(std::move(look))
    {
        watchdog_.setSingleShot(true);
        watchdog_.setInterval(20'000);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            stuck_ = true;
            for (TQRStandardPreview *window : open())
                window->close();
        });
        watchdog_.start();
    }

    const std::vector<Seen> &seen() const { return seen_; }
    bool stuck() const { return stuck_; }

    static std::vector<TQRStandardPreview *> open()
    {
        std::vector<TQRStandardPreview *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<TQRStandardPreview *>(w); preview && preview->isVisible())
                windows.push_back(preview);
        return windows;
    }

private:
    void answer(TQRStandardPreview *window)
    {
        watchdog_.start();
        seen_.push_back({window->jobTitle(), window->pages(), int(open().size())});
        const QPointer<TQRStandardPreview> w(window);
        const Answer answer = look_ ? look_(window, int(seen_.size()) - 1) : Close;
        if (answer == Close && w)
            w->close();
    }

    Look look_;
    std::vector<Seen> seen_;
    QTimer watchdog_;
    bool stuck_ = false;
    QRPreviewWatch watch_{[this](TQRStandardPreview *window) { answer(window); }};
};
