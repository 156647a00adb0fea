/*
 * Keeps a list of tab sheets, shows only the active one, and paints the tab strip itself, either
 * across the top (mirrored in right-to-left) or as a column down the right. Painting, mouse hit
 * tests and page layout all take their places from tabRect, closeButtonRect and pageRect, so a
 * change in one of these is seen by all three. Changing the active page hides the others, may
 * start a fade from a grab of the leaving page, and emits OnChange.
 */
#include "skin/TsPageControl.h"

#include "skin/ButtonContent.h"
#include "skin/PageFade.h"
#include "skin/SkinPaint.h"
#include "skin/TsAlphaImageList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Side of the square close button; tabExtent adds it plus a 4-pixel gap to each tab.
constexpr int closeSize = 14;
// Pages sit one pixel inside their area; paintEvent grows pageRect back by this much to paint the
// frame around them.
constexpr int pageInset = 1;

} // namespace

TsPageControl::TsPageControl(QWidget *parent) : QWidget(parent), SkinClient(this, QStringLiteral("PAGECONTROL"))
{
    setMouseTracking(true);
    applySkin();
}

TsPageControl::~TsPageControl()
{
    // The pages are deleted with us as children; they must not call back into a half-gone control.
    for (TsTabSheet *page : pages_)
        page->pageControl_ = nullptr;
}

TsTabSheet *TsPageControl::Pages(int index) const
{
    // Any out-of-range index, including -1 for no active page, gives nullptr.
    return index >= 0 && index < PageCount() ? pages_.at(index) : nullptr;
}

void TsPageControl::setActivePage(TsTabSheet *page)
{
    setActivePageIndex(static_cast<int>(pages_.indexOf(page)));
}

void TsPageControl::setActivePageIndex(int index)
{
    // -1 is accepted and clears the active page; the current index again does nothing and emits no
    // OnChange.
    if (index < -1 || index >= PageCount() || index == active_)
        return;
    // The leaving page is grabbed for the fade before the loop below hides it.
    fadeFrom(ActivePage());
    active_ = index;
    for (int i = 0; i < PageCount(); ++i)
        pages_[i]->setVisible(i == active_);
    update();
    emit OnChange();
}

void TsPageControl::fadeFrom(TsTabSheet *leaving)
{
    const TsSkinManager *m = drawingManager();
    // There is no fade without a leaving page, a skinned manager and a nonzero PageChangeTime, or
    // while the control is hidden.
    if (!leaving || !m || !m->isSkinned() || m->PageChangeTime() == 0 || !isVisible())
        return;
    // The fade is not stored here; it is given this control, the leaving page's place and its
    // grabbed picture.
    new PageFade(this, leaving->geometry(), leaving->grab(), m->PageChangeTime());
}

// Height, width and side move the pages, so they relayout; padding, close buttons, images and
// section change only the drawing.
void TsPageControl::setTabHeight(int pixels) { tabHeight_ = pixels; layoutPages(); }
void TsPageControl::setTabWidth(int pixels) { tabWidth_ = pixels; layoutPages(); }
void TsPageControl::setTabPadding(int pixels) { tabPadding_ = pixels; update(); }
void TsPageControl::setTabPosition(TabSide side) { side_ = side; layoutPages(); }
void TsPageControl::setShowCloseBtns(bool show) { showClose_ = show; update(); }
void TsPageControl::setImages(TsAlphaImageList *images) { images_ = images; update(); }
void TsPageControl::setTabSection(const QString &section) { tabSection_ = section; update(); }

void TsPageControl::applySkin()
{
    // Pages that name no manager are drawn by the page control's.
    for (TsTabSheet *page : pages_)
        if (page->SkinManager() != SkinManager())
            page->setSkinManager(SkinManager());
    SkinClient::applySkin();
}

void TsPageControl::addPage(TsTabSheet *page)
{
    pages_.append(page);
    // New pages start hidden; the first one added becomes active through setActivePageIndex, which
    // shows it.
    page->setVisible(false);
    layoutPages();
    if (active_ < 0)
        setActivePageIndex(0);
}

void TsPageControl::removePage(TsTabSheet *page)
{
    const int index = static_cast<int>(pages_.indexOf(page));
    if (index < 0)
        return;
    pages_.removeAt(index);
    // Indices shift on removal, so the hot tab is forgotten until the mouse moves again.
    hot_ = -1;
    // Examples: with pages 0 to 3 and page 3 active, removing page 3 makes 2 active; removing page
    // 1 also makes 2 active; removing the only page leaves -1.
    if (index < active_ || (index == active_ && active_ == PageCount()))
        --active_;
    // Removal can slide a hidden page into the active index, so it is shown.
    if (active_ >= 0)
        pages_[active_]->setVisible(true);
    update();
    // With page 2 active, removing page 5 emits nothing, since 5 is above 3.
    if (index <= active_ + 1)
        emit OnChange();
}

void TsPageControl::closePage(int index)
{
    if (TsTabSheet *page = Pages(index)) {
        removePage(page);
        page->pageControl_ = nullptr; // gone from us already; its deferred deletion must not call back
        page->hide();
        page->deleteLater();
    }
}

int TsPageControl::tabExtent(int index) const
{
    // A fixed TabWidth wins; otherwise the tab fits a bold caption, the way the active tab is
    // drawn. Example: padding 4, a 60-pixel caption, 16-pixel images and close buttons give
    // 8+60+20+18 = 106.
    if (tabWidth_ > 0)
        return tabWidth_;
    QFont bold = font();
    bold.setBold(true);
    const TsTabSheet *page = pages_.at(index);
    int w = 2 * tabPadding_ + QFontMetrics(bold).horizontalAdvance(page->Caption());
    if (const TsAlphaImageList *images = images_.data(); images && page->ImageIndex() >= 0)
        w += images->Width() + 4;
    if (showClose_)
        w += closeSize + 4;
    return w;
}

QRect TsPageControl::tabRect(int index) const
{
    if (index < 0 || index >= PageCount())
        return {};
    if (side_ == TabSide::Right) {
        // On the right side, tabs stack downward at TabWidth, or 120 pixels when that is 0, one
        // TabHeight per page.
        const int w = tabWidth_ > 0 ? tabWidth_ : 120;
        return {width() - w, index * tabHeight_, w, tabHeight_};
    }
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += tabExtent(i);
    // Top tabs are placed left to right by summing the extents before them, then mirrored for
    // right-to-left.
    return QStyle::visualRect(layoutDirection(), rect(), QRect(x, 0, tabExtent(index), tabHeight_));
}

QRect TsPageControl::closeButtonRect(int index) const
{
    // With close buttons off the rect is empty, so a click never hits one.
    if (!showClose_ || index < 0 || index >= PageCount())
        return {};
    const QRect tab = tabRect(index);
    const int y = tab.top() + (tab.height() - closeSize) / 2;
    // The close button stands at the tab's trailing end.
    return layoutDirection() == Qt::RightToLeft ? QRect(tab.left() + 4, y, closeSize, closeSize)
                                                : QRect(tab.right() - 3 - closeSize, y, closeSize, closeSize);
}

QRect TsPageControl::pageRect() const
{
    QRect r = rect();
    // The page area loses the tab column at the right, or the tab strip's height at the top.
    if (side_ == TabSide::Right)
        r.setRight(width() - (tabWidth_ > 0 ? tabWidth_ : 120) - 1);
    else
        r.setTop(tabHeight_);
    return r.adjusted(pageInset, pageInset, -pageInset, -pageInset);
}

int TsPageControl::tabAt(const QPoint &pos) const
{
    for (int i = 0; i < PageCount(); ++i)
        if (tabRect(i).contains(pos))
            return i;
    return -1;
}

void TsPageControl::layoutPages()
{
    // All pages share one rect; only their visibility sets them apart.
    for (TsTabSheet *page : pages_)
        page->setGeometry(pageRect());
    update();
}

void TsPageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

void TsPageControl::mouseMoveEvent(QMouseEvent *event)
{
    const int hot = tabAt(event->position().toPoint());
    // Mouse tracking sends moves continuously, so a repaint happens only when the hot tab changes.
    if (hot != hot_) {
        hot_ = hot;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TsPageControl::leaveEvent(QEvent *event)
{
    hot_ = -1;
    update();
    QWidget::leaveEvent(event);
}

void TsPageControl::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int index = tabAt(pos);
    // Clicks off the tabs, or with other buttons, pass on to QWidget.
    if (event->button() != Qt::LeftButton || index < 0)
        return QWidget::mousePressEvent(event);
    // The close button lies inside its tab, so it is tested before the tab itself.
    if (closeButtonRect(index).contains(pos))
        closePage(index);
    else
        setActivePageIndex(index);
}

void TsPageControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect page = pageRect().adjusted(-pageInset, -pageInset, pageInset, pageInset);
    if (const SectionStyle *s = skinStyle()) {
        SkinPaint::background(p, page, *s, s->normal);
    } else {
        p.fillRect(page, palette().window());
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(page.adjusted(0, 0, -1, -1));
    }
    for (int i = 0; i < PageCount(); ++i)
        paintTab(p, i);
}

void TsPageControl::paintTab(QPainter &p, int index)
{
    const QRect tab = tabRect(index);
    const bool active = index == active_;
    const bool hot = index == hot_;
    const TsSkinManager *m = drawingManager();
    // Tabs use their own section, TabSection, and are drawn plainly when the control is unskinned
    // or that section is missing.
    const SectionStyle *s = skinStyle() && m ? m->section(tabSection_) : nullptr;
    ButtonContent content;
    content.bold = active;
    content.caption = pages_[index]->Caption();
    const TsAlphaImageList *images = images_.data();
    content.picture = images ? images->pixmap(pages_[index]->ImageIndex()) : QPixmap();
    content.enabled = isEnabled();
    if (s) {
        const SkinLook &look = s->look(hot, active);
        SkinPaint::background(p, tab, *s, look);
        content.textColour = textColour(look);
    } else {
        p.fillRect(tab.adjusted(0, 0, -1, 0), active ? palette().window() : (hot ? palette().light() : palette().button()));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(tab.adjusted(0, 0, -1, -1));
        content.textColour = palette().color(QPalette::ButtonText);
    }
    QRect inside = tab.adjusted(tabPadding_, 0, -tabPadding_, 0);
    if (showClose_) {
        const QRect close = closeButtonRect(index);
        // The close button's width and a 4-pixel gap come off the trailing end, which is the left
        // in right-to-left.
        inside = layoutDirection() == Qt::RightToLeft ? inside.adjusted(close.width() + 4, 0, 0, 0)
                                                      : inside.adjusted(0, 0, -close.width() - 4, 0);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(content.textColour, 1.6));
        // The cross is drawn 4 pixels inside the 14-pixel button, in a 6-pixel square.
        const QRect x = close.adjusted(4, 4, -4, -4);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
        p.restore();
    }
    // ButtonContent lays out in reading order; hand it the logical rect.
    content.draw(p, *this, QStyle::visualRect(layoutDirection(), rect(), inside));
}
