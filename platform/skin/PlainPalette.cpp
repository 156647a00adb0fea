/*
 * Copies a palette into itself role by role so that every role is marked as set; a widget given
 * the result then inherits no colours from its parent.
 */
#include "skin/PlainPalette.h"

#include <QApplication>

namespace PlainPalette {

QPalette resolvedAll(const QPalette &source)
{
    QPalette p = source;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            p.setBrush(group, role, source.brush(group, role));
        }
    return p;
}

QPalette get()
{
    return resolvedAll(QApplication::palette());
}

} // namespace PlainPalette
