/*
 * Loads a named skin from a directory, recolours it by hue offset and saturation, and pushes it to
 * each registered control whose drawing manager is this one. reload discards everything and starts
 * over, while UpdateSkin reapplies the current skin and recolours it only when the colour settings
 * have changed. Managers are kept in creation order in a process-wide list whose first entry is
 * the default. Palettes are built per section on demand and cached until the skin or its colouring
 * changes.
 */
#include "skin/TsSkinManager.h"

#include "skin/PlainPalette.h"
#include "skin/Recolour.h"
#include "skin/SkinClient.h"
#include "skin/SkinError.h"
#include "skin/SkinLocator.h"
#include "skin/SkinPrefetch.h"

#include <QWidget>
#include <algorithm>

namespace {

// Managers in the order they were created; the first is the default.
QList<TsSkinManager *> &managers()
{
    // A function-local static, so the list exists before any manager is constructed.
    static QList<TsSkinManager *> list;
    return list;
}

} // namespace

TsSkinManager::TsSkinManager(QObject *parent) : QObject(parent)
{
    managers().append(this);
}

TsSkinManager::~TsSkinManager()
{
    // Read before removal, because removal changes which manager is first.
    const bool wasDefault = isDefault();
    managers().removeOne(this);
    // Controls this manager drew fall back to the default manager (the next one created,
    // when this was the default).
    for (SkinClient *client : SkinClient::registry()) {
        // Clients bound to this manager are unbound; clients with no manager of their own refresh
        // when the default is going away, so they pick up the next one.
        if (client->SkinManager() == this)
            client->setSkinManager(nullptr);
        else if (wasDefault && !client->SkinManager())
            client->applySkin();
    }
}

TsSkinManager *TsSkinManager::defaultManager()
{
    // With no manager left there is no default, and nullptr is returned.
    return managers().isEmpty() ? nullptr : managers().first();
}

void TsSkinManager::setSkinName(const QString &name)
{
    skinName_ = name;
    reload();
}

void TsSkinManager::setSkinDirectory(const QString &directory)
{
    skinDirectory_ = directory;
    reload();
}

void TsSkinManager::setHueOffset(int degrees)
{
    // Clamped to 0..360: 400 becomes 360 and -10 becomes 0. Nothing is recoloured until
    // UpdateSkin.
    hueOffset_ = std::clamp(degrees, 0, 360);
}

void TsSkinManager::setSaturation(int percent)
{
    // Clamped to -100..100; like the hue, it takes effect on the next UpdateSkin.
    saturation_ = std::clamp(percent, -100, 100);
}

void TsSkinManager::setActive(bool active)
{
    // An unchanged state skips the reload.
    if (active_ == active)
        return;
    active_ = active;
    reload();
}

void TsSkinManager::reload()
{
    // Everything drawn from the old skin is dropped first, so an inactive manager or an empty name
    // leaves nothing skinned.
    original_.reset();
    current_.reset();
    palettes_.clear();
    lastError_.clear();
    if (active_ && !skinName_.isEmpty()) {
        // Nothing a skin holds may end the program: whatever fails, the manager draws nothing.
        try {
            // A skin prefetched for this directory and name is taken instead of being loaded
            // again.
            if (auto ready = SkinPrefetch::take(skinDirectory_, skinName_))
                original_ = std::move(ready);
            else
                original_ = SkinLocator::load(skinDirectory_, skinName_);
            recolour();
        } catch (const ESkinError &e) {
            lastError_ = e.Message();
        } catch (const std::exception &e) {
            lastError_ = QStringLiteral("Skin error: %1").arg(QString::fromLocal8Bit(e.what()));
        }
        // On any failure both copies are cleared so a half-built skin is never drawn; the message
        // stays in lastError_.
        if (!lastError_.isEmpty()) {
            original_.reset();
            current_.reset();
        }
    }
    // Controls are refreshed whether loading succeeded or not.
    applyToControls();
}

void TsSkinManager::recolour()
{
    current_ = Recolour::skin(*original_, hueOffset_, saturation_);
    // Remembered so that UpdateSkin can tell whether the settings have moved since.
    colouredWith_ = {hueOffset_, saturation_};
}

void TsSkinManager::UpdateSkin()
{
    if (!isSkinned())
        return;
    // The skin's pictures are recoloured only when the hue or saturation changed.
    if (colouredWith_ != std::pair{hueOffset_, saturation_}) {
        recolour();
        // Cached palettes still hold the old colours.
        palettes_.clear();
    }
    applyToControls();
}

void TsSkinManager::applyToControls()
{
    for (SkinClient *client : SkinClient::registry())
        if (client->drawingManager() == this)
            client->applySkin();
    emit skinApplied();
}

QStringList TsSkinManager::SkinListFromDirectory() const
{
    return SkinLocator::list(skinDirectory_);
}

const SectionStyle *TsSkinManager::section(const QString &name) const
{
    return isSkinned() ? current_->section(name) : nullptr;
}

const QPalette &TsSkinManager::palette(const QString &sectionName) const
{
    auto it = palettes_.find(sectionName);
    // A palette is built the first time its section is asked for and kept until reload or
    // recolouring clears the cache.
    if (it == palettes_.end())
        it = palettes_.insert(sectionName, buildPalette(sectionName));
    return it.value();
}

QPalette TsSkinManager::buildPalette(const QString &sectionName) const
{
    QPalette p = PlainPalette::get();
    // Unskinned, every section gets the plain palette.
    if (!isSkinned())
        return p;
    const SkinData &skin = *current_;
    const SectionStyle *own = skin.section(sectionName);
    const SectionStyle &panel = *skin.section(QStringLiteral("PANEL"));
    // A section the skin lacks takes PANEL's window colours.
    const SectionStyle &base = own ? *own : panel;
    // EDIT, and any section whose name contains COMBOBOX, uses its own colours for text fields;
    // other sections use EDIT's.
    const bool isEdit = own && (sectionName == QLatin1String("EDIT") || sectionName.contains(QLatin1String("COMBOBOX")));
    const SectionStyle &edit = isEdit ? *own : *skin.section(QStringLiteral("EDIT"));
    const SectionStyle &item = *skin.section(QStringLiteral("MENUITEM"));
    const SectionStyle &button = *skin.section(QStringLiteral("BUTTON"));

    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Disabled changes only the text colours; backgrounds are the same in all three groups.
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, base.normal.color);
        p.setColor(group, QPalette::WindowText, off ? base.disabledText : base.normal.text);
        p.setColor(group, QPalette::Button, button.normal.color);
        p.setColor(group, QPalette::ButtonText, off ? button.disabledText : button.normal.text);
        p.setColor(group, QPalette::Base, edit.normal.color);
        p.setColor(group, QPalette::AlternateBase, edit.normal.color2);
        p.setColor(group, QPalette::Text, off ? edit.disabledText : edit.normal.text);
        // Selection colours come from a hot menu item.
        p.setColor(group, QPalette::Highlight, item.hot.color);
        p.setColor(group, QPalette::HighlightedText, item.hot.text);
        p.setColor(group, QPalette::Mid, base.normal.border);
        p.setColor(group, QPalette::Shadow, base.normal.border);
    }
    return p;
}
