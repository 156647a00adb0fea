/*
 * A row of buttons that drives the table behind a data source. Each click runs the matching table
 * call and passes any Exception to DbControls::reportError, then works out again which buttons are
 * enabled. Enabled states are also recomputed whenever the connected source emits dataSetChanged
 * or stateChanged. The buttons are placed by hand across the full width and mirrored for
 * right-to-left. Each one paints with the skin's section style when skinStyle returns one,
 * otherwise with a push-button bevel, and then draws its glyph from NavigatorGlyphs on top.
 */
#include "dbcontrols/TDBNavigator.h"

#include "dbcontrols/ControlBoxes.h"
#include "dbcontrols/ControlErrors.h"
#include "dbcontrols/NavigatorGlyphs.h"
#include "skin/SectionStyle.h"
#include "skin/SkinPaint.h"
#include "data/TDataSource.h"
#include "data/TTable.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

// One button: the skin's look when a manager draws the navigator, else a push button's.
class NavigatorButton : public QAbstractButton
{
public:
    // No focus policy, so a click leaves keyboard focus where it was; WA_Hover turns on the hover
    // events that event() uses to repaint.
    NavigatorButton(TDBNavigator *navigator, TNavigateBtn kind) : QAbstractButton(navigator), navigator_(navigator), kind_(kind)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor ink;
        // The hot look is asked for only while the mouse is over an enabled button, so a disabled
        // button never lights up.
        if (const SectionStyle *skin = navigator_->skinStyle()) {
            const SkinLook &look = skin->look(underMouse() && isEnabled(), isDown());
            SkinPaint::background(painter, rect(), *skin, look);
            ink = isEnabled() ? look.text : skin->disabledText;
        } else {
            QStyleOptionButton option;
            option.initFrom(this);
            option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
            ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        }
        NavigatorGlyphs::paint(painter, kind_, QRectF(rect()), ink, layoutDirection() == Qt::RightToLeft);
    }

    bool event(QEvent *event) override
    {
        // Hover enter and leave change no button state, so without this update the hot look would
        // not follow the mouse until some other repaint.
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
            update();
        return QAbstractButton::event(event);
    }

private:
    TDBNavigator *navigator_;
    TNavigateBtn kind_;
};

TDBNavigator::TDBNavigator(QWidget *parent) : QWidget(parent), SkinnableControl(this, QStringLiteral("TABBOTTOM"))
{
    // Button i is made with kind TNavigateBtn(i), so buttons_, the enabled array in updateButtons
    // and the enum all share one index order.
    for (int i = 0; i < ButtonCount; ++i) {
        const auto kind = TNavigateBtn(i);
        buttons_[size_t(i)] = new NavigatorButton(this, kind);
        connect(buttons_[size_t(i)], &QAbstractButton::clicked, this, [this, kind] { BtnClick(kind); });
    }
    updateButtons();
}

TDBNavigator::~TDBNavigator() = default;

TDataSource *TDBNavigator::DataSource() const { return source_; }

void TDBNavigator::setDataSource(TDataSource *source)
{
    // Setting the same source again returns here, so its signals are never connected twice.
    if (source_ == source)
        return;
    // Drops every connection from the old source to this navigator before switching.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source) {
        connect(source, &TDataSource::dataSetChanged, this, &TDBNavigator::updateButtons);
        connect(source, &TDataSource::stateChanged, this, &TDBNavigator::updateButtons);
    }
    updateButtons();
}

QAbstractButton *TDBNavigator::Button(TNavigateBtn button) const { return buttons_[size_t(button)]; }

TTable *TDBNavigator::table() const { return source_ ? source_->DataSet() : nullptr; }

// With no table a click does nothing. When there is one, updateButtons runs even after a reported
// error, so the buttons show whatever state the table was left in.
void TDBNavigator::BtnClick(TNavigateBtn button)
{
    TTable *t = table();
    if (t == nullptr)
        return;
    try {
        act(button, t);
    } catch (const Exception &error) {
        DbControls::reportError(error);
    }
    updateButtons();
}

void TDBNavigator::act(TNavigateBtn button, TTable *t)
{
    switch (button) {
    case nbFirst: t->First(); break;
    case nbPrior: t->Prior(); break;
    case nbNext: t->Next(); break;
    case nbLast: t->Last(); break;
    case nbInsert: t->Insert(); break;
    case nbDelete:
        // Delete asks first only while confirmDelete_ is set; declining leaves the record alone.
        if (!confirmDelete_ || DbControls::confirm(QStringLiteral("Delete record?")))
            t->Delete();
        break;
    case nbEdit: t->Edit(); break;
    case nbPost: t->Post(); break;
    case nbCancel: t->Cancel(); break;
    case nbRefresh: t->Refresh(); break;
    }
}

void TDBNavigator::updateButtons()
{
    const TTable *t = table();
    const bool active = t != nullptr && t->Active();
    // A pending change means the table is in edit or insert state; this gates the post and cancel
    // entries and disables the edit entry.
    const bool pending = active && (t->State() == dsEdit || t->State() == dsInsert);
    const bool canModify = active && t->CanModify();
    const int count = active ? t->RecordCount() : 0;
    const int recNo = active ? t->RecNo() : 0;
    // Movement uses RecNo counted from 1. With 5 records, record 1 disables the first two entries
    // and record 5 the next two; an empty or inactive table disables all four.
    const bool up = count > 0 && recNo > 1;
    const bool down = count > 0 && recNo < count;
    const bool enabled[ButtonCount] = {
        up, up, down, down, canModify, canModify && !t->IsEmpty(), canModify && !pending, pending, pending, canModify,
    };
    for (int i = 0; i < ButtonCount; ++i)
        buttons_[size_t(i)]->setEnabled(enabled[i]);
}

// The buttons share the width; the pixels left over widen the first ones.
void TDBNavigator::layoutButtons()
{
    // With a width of 103 and a ButtonCount of 10, base is 10 and extra is 3, so the first three
    // buttons are 11 wide and the rest 10, filling all 103 pixels.
    const int base = width() / ButtonCount;
    const int extra = width() % ButtonCount;
    int x = 0;
    for (int i = 0; i < ButtonCount; ++i) {
        const int w = base + (i < extra ? 1 : 0);
        // In right-to-left layout x is measured from the right edge, so the first button sits at
        // the right.
        const int left = layoutDirection() == Qt::RightToLeft ? width() - x - w : x;
        buttons_[size_t(i)]->setGeometry(left, 0, w, height());
        x += w;
    }
}

void TDBNavigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The buttons are sized by hand, so every resize has to place them again.
    layoutButtons();
}

void TDBNavigator::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A change of layout direction mirrors the button order without a resize, so the buttons are
    // placed again here.
    if (event->type() == QEvent::LayoutDirectionChange)
        layoutButtons();
}

void TDBNavigator::skinApplied()
{
    // The buttons read the skin only when they paint, so a newly applied skin appears only after
    // each one repaints.
    for (NavigatorButton *button : buttons_)
        button->update();
}
