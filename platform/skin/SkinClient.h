#pragma once
// What every skinned control shares: the manager that draws it (nullptr = the default
// manager), its skin section, and the re-apply that gives it that manager's palette and
// repaints it. All skinned controls are registered so a manager can reach the ones it draws.

#include "skin/SectionStyle.h"
#include "skin/TsSkinManager.h"

#include <QList>
#include <QPointer>

class QWidget;


class SkinClient
{
public:
    SkinClient(QWidget *self, QString section);
    virtual ~SkinClient();
    SkinClient(const SkinClient &) = delete;
    SkinClient &operator=(const SkinClient &) = delete;

    TsSkinManager *SkinManager() const { return manager_; }
    void setSkinManager(TsSkinManager *manager);
    QString SkinSection() const { return section_; }
    void setSkinSection(const QString &section);

    // A colour the form gives (a maroon caption, a combo's background) wins over the skin's.
    QColor FontColor() const { return fontColor_; }
    void setFontColor(const QColor &colour);
    QColor Color() const { return color_; }
    void setColor(const QColor &colour);

    TsSkinManager *drawingManager() const;  // the named manager, else the default one
    const SectionStyle *skinStyle() const;  // nullptr when the control keeps the plain look
    QWidget *skinWidget() const { return self_; }

    // Takes the drawing manager's palette (or the plain one) and repaints.
    virtual void applySkin();

    static const QList<SkinClient *> &registry();

protected:
    // The text colour of a skinned state: the form's own font colour, else the skin's.
    QColor textColour(const SkinLook &look) const { return fontColor_.isValid() ? fontColor_ : look.text; }

private:
    QWidget *self_;
    QPointer<TsSkinManager> manager_;
    QString section_;
    QColor fontColor_;
    QColor color_;
};
