#pragma once
// The standard preview window: shows built pages, zooms, pages, prints (building the
// report again from its tables as they stand), saves and loads report files.

#include "report/QRPage.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QScrollArea;
class QRPageView;
class TQuickRep;

class TQRStandardPreview : public QMainWindow
{
    Q_OBJECT
public:
    enum ZoomMode { ZoomToFit, Zoom100, ZoomToWidth };

    // `report` may be null (a loaded file); printing then prints the pages shown.
    TQRStandardPreview(TQuickRep *report, QRPages pages, QWidget *parent = nullptr);
    ~TQRStandardPreview() override;

    const QRPages &pages() const { return pages_; }
    int pageCount() const { return int(pages_.pages.size()); }
    int currentPage() const { return current_; } // from 0
    void showPage(int index);

    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return zoom_; }
    double pixelsPerMm() const;

    // Builds the report again (when it still exists) and prints it on the printer's
    // paper, as a job titled jobTitle().
    void printTo(QPrinter &printer);
    QString jobTitle() const; // the report's, or a loaded file's name
    // Raise EQRError on failure; loading replaces the pages and detaches the report.
    void saveTo(const QString &path) const;
    void loadFrom(const QString &path);

    QAction *action(const QString &name) const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void placeNormally();
    void applyZoom();
    void print();
    void printerSetup();
    void save();
    void load();
    QPrinter &printer();
    void guarded(const std::function<void()> &command);

    QPointer<TQuickRep> report_;
    QRPages pages_;
    int current_ = 0;
    ZoomMode zoom_ = ZoomToFit;
    QScrollArea *scroll_ = nullptr;
    QRPageView *view_ = nullptr;
    QLabel *status_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    QString loadedTitle_;
};
