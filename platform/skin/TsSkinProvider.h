#pragma once
// Gives a top-level window its own frame (section "FORM"), title bar and system menu, drawn
// by its manager (nullptr = the default manager). The window becomes frameless; its
// content goes on clientArea(), which keeps exactly the client size asked for. The close
// box, Alt+F4 and the menu's close command all close the window through close(), so the
// window's close handler runs. With MakeSkinMenu the menu starts with "Available styles":
// the default manager's skins that load, the current one ticked, 20 to a column; none while
// the default manager has no skin. The default manager draws the menus (SkinMenu): items
// in "MENUITEM", the icon column in "EXTRALINE". The window asks the window manager for no
// decorations at all.

#include "skin/SkinClient.h"
#include "skin/TsTitleBar.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include "skin/SkinMenu.h"
#include "skin/SkinMenuGrid.h"

class TsSkinProvider : public QObject
{
    Q_OBJECT

public:
    explicit TsSkinProvider(QWidget *form);
    ~TsSkinProvider() override;

    TsSkinManager *SkinManager() const;
    void setSkinManager(TsSkinManager *manager);
    TsTitleBar *TitleBar() const { return titleBar_; }
    void setTitleBar(TsTitleBar *titleBar); // takes it into the window
    bool MakeSkinMenu() const { return makeSkinMenu_; }
    void setMakeSkinMenu(bool make) { makeSkinMenu_ = make; }
    int SnapBuffer() const { return titleBar_->SnapBuffer(); }
    void setSnapBuffer(int pixels) { titleBar_->setSnapBuffer(pixels); }
    static constexpr int skinsPerColumn = 20;

    QWidget *clientArea() const { return client_; }
    void setClientSize(const QSize &size); // resizes the window around it
    int borderWidth() const { return border_; }

    SkinMenu *systemMenu() const { return menu_; }
    QAction *closeAction() const { return closeAction_; }
    SkinMenu *skinsMenu() const { return skinsMenu_; }        // null while no skins are offered
    SkinMenuGrid *skinsGrid() const { return skinsGrid_; } // the radio items
    // Opens the menu hanging from the point towards the window's reading end.
    void popupSystemMenu(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutParts();
    void rebuildSkinMenu();
    void chooseSkin(const QString &name);

    QWidget *form_;
    QWidget *frame_;
    TsTitleBar *titleBar_;
    QWidget *client_;
    SkinMenu *menu_;
    QAction *closeAction_;
    QPointer<SkinMenu> skinsMenu_;
    QPointer<SkinMenuGrid> skinsGrid_;
    QPointer<QAction> skinsSeparator_;
    bool makeSkinMenu_ = true;
    bool built_ = false; // the menu about to show was built already
    int border_ = 4;
};
