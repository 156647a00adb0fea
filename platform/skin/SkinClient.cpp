/*
 * Holds the skinning state every skinned control shares. Each instance adds itself to a
 * process-wide list when constructed and removes itself when destroyed, so registry() holds only
 * live clients. Every setter stores its value and calls applySkin at once. applySkin rebuilds the
 * palette from the drawing manager, or uses the plain palette when that manager is not skinned,
 * then lays the form's own colours over it.
 */
#include "skin/SkinClient.h"

#include "skin/PlainPalette.h"
#include "skin/TsSkinManager.h"

#include <QWidget>

namespace {

// A function-local static, so the list exists on first use whatever the order of static
// initialisation.
QList<SkinClient *> &clients()
{
    static QList<SkinClient *> list;
    return list;
}

} // namespace

SkinClient::SkinClient(QWidget *self, QString section) : self_(self), section_(std::move(section))
{
    clients().append(this);
}

SkinClient::~SkinClient()
{
    clients().removeOne(this);
}

const QList<SkinClient *> &SkinClient::registry()
{
    return clients();
}

void SkinClient::setSkinManager(TsSkinManager *manager)
{
    manager_ = manager;
    applySkin();
}

void SkinClient::setSkinSection(const QString &section)
{
    section_ = section;
    applySkin();
}

void SkinClient::setFontColor(const QColor &colour)
{
    fontColor_ = colour;
    applySkin();
}

void SkinClient::setColor(const QColor &colour)
{
    color_ = colour;
    applySkin();
}

TsSkinManager *SkinClient::drawingManager() const
{
    // manager_ is a QPointer, so a manager that has been destroyed reads as null here and the
    // control falls back to the default manager.
    return manager_ ? manager_.data() : TsSkinManager::defaultManager();
}

const SectionStyle *SkinClient::skinStyle() const
{
    const TsSkinManager *m = drawingManager();
    return m ? m->section(section_) : nullptr;
}

void SkinClient::applySkin()
{
    const TsSkinManager *m = drawingManager();
    // The form's colours are applied after the skin palette so they win; an invalid QColor means
    // the form has set none.
    QPalette p = m && m->isSkinned() ? m->palette(section_) : PlainPalette::get();
    if (fontColor_.isValid())
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(role, fontColor_);
    if (color_.isValid())
        for (auto role : {QPalette::Window, QPalette::Base})
            p.setColor(role, color_);
    self_->setPalette(p);
    self_->update();
}
