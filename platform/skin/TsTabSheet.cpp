#include "TsPageControl.h"

#include "SkinPaint.h"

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
    return pc ? static_cast<int>(pc->pages_.indexOf(this)) : -1;
}

void TsTabSheet::paintEvent(QPaintEvent *)
{
    // A page without a section of its own shows the page control's background.
    if (SkinSection().isEmpty())
        return;
    if (const SectionStyle *s = skinStyle()) {
        QPainter p(this);
        SkinPaint::fill(p, rect(), s->normal);
    }
}
