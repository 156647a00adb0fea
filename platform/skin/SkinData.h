#pragma once
// A loaded skin: its name and its sections by section name.

#include "skin/SectionStyle.h"

#include <QHash>
#include <QStringList>

class SkinData
{
public:
    QString name;
    QHash<QString, SectionStyle> sections;

    const SectionStyle *section(const QString &sectionName) const
    {
        auto it = sections.constFind(sectionName);
        return it == sections.constEnd() ? nullptr : &it.value();
    }

    // Every skin of ours covers these sections; a skin lacking one is refused on load.
    static const QStringList &requiredSections();
};
