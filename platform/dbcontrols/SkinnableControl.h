#pragma once
// The skin hook of a data-aware control that forms use both plain and skinned (grids,
// navigators). A control is drawn by a skin manager only once its form names a manager
// or a section; until then it keeps the plain look, whatever the default manager draws.
// Naming a null manager means the default one, as for every skinned control.

#include <QString>

#include <memory>

class QWidget;
struct SectionStyle;
class SkinClient;
class TsSkinManager;

class SkinnableControl
{
public:
    TsSkinManager *SkinManager() const;
    void setSkinManager(TsSkinManager *manager);
    QString SkinSection() const;
    void setSkinSection(const QString &section);

protected:
    SkinnableControl(QWidget *self, QString section);
    ~SkinnableControl();
    SkinnableControl(const SkinnableControl &) = delete;
    SkinnableControl &operator=(const SkinnableControl &) = delete;

    // The section to draw with; nullptr while the control keeps the plain look.
    const SectionStyle *skinStyle() const;
    // Called after the manager gave the control its palette (a re-apply, a new skin).
    virtual void skinApplied() = 0;

private:
    class Hook;
    Hook &hook();

    QWidget *self_;
    QString section_;
    std::unique_ptr<Hook> hook_;
};
