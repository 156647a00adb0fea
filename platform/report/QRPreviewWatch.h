#pragma once
// Watches the application for report preview windows: for programs that drive a preview
// from outside, as an operator would (the snapshot command, tests, benchmarks). A command
// that previews waits until its window closes; the watch sees each new window once it
// has painted its first page, from the event loop the command waits in, so the window can
// be looked at and closed there.

#include <QObject>
#include <functional>

class TQRStandardPreview;

class QRPreviewWatch : public QObject
{
public:
    // `seen` runs once for every preview window, after its first page is painted; the
    // window may close or be deleted meanwhile, and is then passed over.
    explicit QRPreviewWatch(std::function<void(TQRStandardPreview *window)> seen);
    ~QRPreviewWatch() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(TQRStandardPreview *)> seen_;
};
