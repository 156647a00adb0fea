#pragma once
// Finding printed texts on built pages.

#include "report/QRItems.h"
#include "report/QRPage.h"

#include <vector>

inline std::vector<const QRPrimitive *> textsOn(const QRPage &page, const QString &text)
{
    std::vector<const QRPrimitive *> out;
    for (const QRPrimitive &p : page.items)
        if (p.kind == QRPrimitive::Text && p.text == text)
            out.push_back(&p);
    return out;
}

inline bool printedAnywhere(const QRPages &pages, const QString &text)
{
    for (const QRPage &page : pages.pages)
        if (!textsOn(page, text).empty())
            return true;
    return false;
}

// The text an item printed when its band stood at `bandTop` on the paper, the band's left
// edge on the left margin `left`; null when it printed nothing.
inline const QRPrimitive *printedBy(const QRPage &page, const TQRPrintable *item, double bandTop, double left = 10)
{
    const QRectF box = item->box(QPointF(left, bandTop));
    for (const QRPrimitive &p : page.items)
        if (p.kind == QRPrimitive::Text && p.box == box)
            return &p;
    return nullptr;
}

inline QString textPrintedBy(const QRPage &page, const TQRPrintable *item, double bandTop, double left = 10)
{
    const QRPrimitive *p = printedBy(page, item, bandTop, left);
    return p ? p->text : QString();
}
