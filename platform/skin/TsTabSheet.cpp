/*
 * A page of a TsPageControl: construction takes the control's skin manager and registers the page
 * through addPage, and destruction unregisters it. Caption and image changes repaint the page
 * control rather than the page. The page paints its own section's fill only when it names one,
 * then a frame of borderWidth_ pixels.
 */
#include "skin/TsPageControl.h"

#include "skin/SkinPaint.h"

#include <QPainter>

TsTabSheet::TsTabSheet(TsPageControl *pageControl)
    : QWidget(pageControl), SkinClient(this, QString()), pageControl_(pageControl)
{
    if (pageControl) {
        setSkinManager(pageControl->SkinManager());
        pageControl->addPage(this);
    }
}

TsTabSheet::~TsTabSheet()
{
    // If the page control was destroyed first, the QPointer is null and nothing is removed.
    if (TsPageControl *pc = pageControl_.data())
        pc->removePage(this);
}

void TsTabSheet::setCaption(const QString &caption)
{
    caption_ = caption;
    if (TsPageControl *pc = pageControl_.data())
        pc->update();
}

void TsTabSheet::setImageIndex(int index)
{
    imageIndex_ = index;
    if (TsPageControl *pc = pageControl_.data())
        pc->update();
}

int TsTabSheet::PageIndex() const
{
    const TsPageControl *pc = pageControl_.data();
    // -1 both without a page control and when the page is not in its list.
    return pc ? static_cast<int>(pc->pages_.indexOf(this)) : -1;
}

void TsTabSheet::setBorderWidth(int pixels)
{
    borderWidth_ = qMax(0, pixels);
    update();
}

void TsTabSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A page without a section of its own shows the page control's background.
    if (const SectionStyle *s = skinStyle(); s && !SkinSection().isEmpty())
        SkinPaint::fill(p, rect(), s->normal);
    if (borderWidth_ == 0)
        return;
    const TsPageControl *pc = pageControl_.data();
    const TsSkinManager *m = drawingManager();
    // The border colour comes from the page control's section, not the page's; without it the
    // palette's Mid colour is used.
    const SectionStyle *own = pc && m ? m->section(pc->SkinSection()) : nullptr;
    const QColor colour = own ? own->normal.border : palette().color(QPalette::Mid);
    SkinPaint::frame(p, rect(), borderWidth_, colour);
}
