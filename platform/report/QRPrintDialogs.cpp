#include "report/QRPrintDialogs.h"

#include <QChildEvent>
#include <QComboBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

namespace QRPrintDialogs {

namespace {

// Chooses `layout`'s paper and orientation in the page settings that Qt's dialogs hold
// (the widgets of its page set-up form, by their names there).
void choosePaper(QWidget *dialog, const QPageLayout &layout)
{
    const auto combos = dialog->findChildren<QComboBox *>(QStringLiteral("pageSizeCombo"));
    for (QComboBox *combo : combos) {
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemData(i).value<QPageSize>().isEquivalentTo(layout.pageSize())) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    }
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    const auto buttons =
        dialog->findChildren<QRadioButton *>(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    for (QRadioButton *button : buttons)
        if (!button->isChecked())
            button->click();
}

// The print dialog makes its page settings dialog when the operator opens it: this
// sets the printer's paper there before it shows, and tells whether the operator
// accepted a paper in it.
class PageSettingsWatch : public QObject
{
public:
    PageSettingsWatch(QPrintDialog &dialog, const QPageLayout &layout) : layout_(layout)
    {
        dialog.installEventFilter(this);
    }

    bool paperChosen() const { return settings_ && settings_->result() == QDialog::Accepted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            auto *settings = qobject_cast<QDialog *>(static_cast<QChildEvent *>(event)->child());
            if (settings && settings != settings_ && settings->parent() == watched) {
                settings_ = settings;
                choosePaper(settings, layout_);
            }
        }
        return false;
    }

private:
    QPageLayout layout_;
    QPointer<QDialog> settings_;
};

} // namespace

bool print(QPrinter &printer, int pageCount, QWidget *parent)
{
    const QPageLayout paper = printer.pageLayout();
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, qMax(1, pageCount));
    const PageSettingsWatch watch(dialog, paper);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!watch.paperChosen())
        printer.setPageLayout(paper);
    return true;
}

bool pageSetup(QPrinter &printer, QWidget *parent)
{
    QPageSetupDialog dialog(&printer, parent);
    choosePaper(&dialog, printer.pageLayout());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace QRPrintDialogs
