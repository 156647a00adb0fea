#pragma once
// Finding printed texts on built pages.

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
