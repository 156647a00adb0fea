#pragma once
// A skin manager: loads one skin by name from its skins folder, holds the hue offset and
// saturation that recolour it, and re-applies it to every skinned control it draws. The
// first manager created is the default one, drawing every control that names no manager.
// A manager without a skin (missing, bad, or not Active) draws nothing.

#include "skin/SkinData.h"

#include <QHash>
#include <QObject>
#include <QPalette>
#include <optional>
#include <utility>

class TsSkinManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString SkinName READ SkinName WRITE setSkinName)
    Q_PROPERTY(QString SkinDirectory READ SkinDirectory WRITE setSkinDirectory)
    Q_PROPERTY(int HueOffset READ HueOffset WRITE setHueOffset)
    Q_PROPERTY(int Saturation READ Saturation WRITE setSaturation)
    Q_PROPERTY(bool Active READ Active WRITE setActive)

public:
    explicit TsSkinManager(QObject *parent = nullptr);
    ~TsSkinManager() override;

    QString SkinName() const { return skinName_; }
    void setSkinName(const QString &name);
    QString SkinDirectory() const { return skinDirectory_; }
    void setSkinDirectory(const QString &directory);
    int HueOffset() const { return hueOffset_; }
    void setHueOffset(int degrees); // 0..360, held until the next re-apply
    int Saturation() const { return saturation_; }
    void setSaturation(int percent); // -100..100, held until the next re-apply
    bool Active() const { return active_; }
    void setActive(bool active);
    // How long the page controls it draws take to fade from one page to the next; 0: at once.
    int PageChangeTime() const { return pageChangeTime_; }
    void setPageChangeTime(int milliseconds) { pageChangeTime_ = qMax(0, milliseconds); }

    // Recolours the skin with the held hue offset and saturation and repaints every control
    // this manager draws, at once and without animation. Does nothing without a skin.
    void UpdateSkin();
    void RepaintForms() { UpdateSkin(); }

    // Skins found in the skins folder, packed and folder ones, for the skin menu.
    QStringList SkinListFromDirectory() const;

    bool isSkinned() const { return active_ && current_.has_value(); }
    QString lastError() const { return lastError_; } // why the skin did not load
    const SectionStyle *section(const QString &name) const; // nullptr when drawing nothing
    const QPalette &palette(const QString &sectionName) const;

    static TsSkinManager *defaultManager();
    bool isDefault() const { return defaultManager() == this; }

signals:
    void skinApplied();

private:
    void reload();
    void recolour();
    void applyToControls();
    QPalette buildPalette(const QString &sectionName) const;

    QString skinName_;
    QString skinDirectory_;
    int hueOffset_ = 0;
    int saturation_ = 0;
    bool active_ = true;
    int pageChangeTime_ = 0;
    QString lastError_;
    std::optional<SkinData> original_;
    std::optional<SkinData> current_;
    std::pair<int, int> colouredWith_; // the hue offset and saturation of current_
    mutable QHash<QString, QPalette> palettes_;
};
