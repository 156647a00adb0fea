/*
 * Creates the SkinClient hook only once a manager or a section is set, so until then a control has
 * no skin manager and no skin style; Hook passes each skin application on to the control's
 * skinApplied.
 */
#include "dbcontrols/SkinnableControl.h"

#include "skin/SkinClient.h"

#include <QWidget>

class SkinnableControl::Hook : public SkinClient
{
public:
    Hook(SkinnableControl *control, QWidget *self, QString section)
        : SkinClient(self, std::move(section)), control_(control)
    {
    }

    void applySkin() override
    {
        SkinClient::applySkin();
        // The base applies the palette first, so skinApplied sees the new one.
        control_->skinApplied();
    }

private:
    SkinnableControl *control_;
};

SkinnableControl::SkinnableControl(QWidget *self, QString section) : self_(self), section_(std::move(section)) {}

SkinnableControl::~SkinnableControl() = default;

SkinnableControl::Hook &SkinnableControl::hook()
{
    if (!hook_)
        hook_ = std::make_unique<Hook>(this, self_, section_);
    return *hook_;
}

TsSkinManager *SkinnableControl::SkinManager() const { return hook_ ? hook_->SkinManager() : nullptr; }

void SkinnableControl::setSkinManager(TsSkinManager *manager) { hook().setSkinManager(manager); }

// Before the hook exists, this is the section given to the constructor.
QString SkinnableControl::SkinSection() const { return hook_ ? hook_->SkinSection() : section_; }

void SkinnableControl::setSkinSection(const QString &section) { hook().setSkinSection(section); }

const SectionStyle *SkinnableControl::skinStyle() const { return hook_ ? hook_->skinStyle() : nullptr; }
