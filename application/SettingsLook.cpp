/*
 * Builds the shared parts of the settings dialogs on top of FormKit, tied to the main window. The
 * record edits bind to Form1's DataSource1 and the buttons to its sSkinManager2, so Form1 must
 * exist before either is made. Captions get their final place at the dialog's first show.
 */
#include "application/SettingsLook.h"

#include "application/FormKit.h"
#include "application/Unit1.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "dbcontrols/TDBEdit.h"
#include "skin/TsBitBtn.h"
#include "skin/TsLabel.h"
#include "tools/pictures/Pictures.h"

using FormKit::place;

namespace SettingsLook {

TImage *background(QWidget *form, int width, int height)
{
    return FormKit::picture(form, "Image1", {0, 0, width, height}, Pictures::Settings::background, true);
}

TImage *emblem(QWidget *form, QRect r)
{
    return FormKit::picture(form, "Image2", r, Pictures::Settings::emblem);
}

namespace {

// Grown to its text, clear of `edit`, when the dialog is first shown (the edit is the same
// dialog's, so it lives as long as the label).
template <typename Label>
Label *fittedCaption(QWidget *parent, const char *name, QRect r, const QString &text, const QWidget *edit)
{
    auto *label = place<Label>(parent, name, r.x(), r.y(), r.width(), r.height());
    label->setCaption(text);
    // The label owns the deferred work, so if the label is destroyed before its window first
    // shows, the work never runs.
    FormKit::whenFirstShown(parent->window(), label, [label, r, edit] {
        QRect fitted = fittedLabelPlace(*label, r);
        // If the fitted caption reaches the edit, it slides right to start one pixel past it. For
        // example, with an edit ending at x 109 and a caption whose left is 90, the caption's left
        // moves to 110.
        if (edit != nullptr && fitted.left() <= edit->geometry().right())
            fitted.moveLeft(edit->geometry().right() + 1);
        label->setGeometry(fitted);
    });
    return label;
}

} // namespace

TsLabelFX *shadowedCaption(QWidget *parent, const char *name, QRect r, const QString &text)
{
    return fittedCaption<TsLabelFX>(parent, name, r, text, nullptr);
}

TsLabel *caption(QWidget *parent, const char *name, QRect r, const QString &text, const QWidget *edit)
{
    return fittedCaption<TsLabel>(parent, name, r, text, edit);
}

TDBEdit *recordEdit(QWidget *parent, const char *name, QRect r, const char *field)
{
    return FormKit::fieldEdit(parent, name, r, Form1->DataSource1, field);
}

TsBitBtn *button(QWidget *parent, const char *name, QRect r, const QString &caption, const char *glyph)
{
    return FormKit::pictureButton(parent, name, r, caption, glyph, Form1->sSkinManager2);
}

} // namespace SettingsLook
