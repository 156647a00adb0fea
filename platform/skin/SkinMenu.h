#pragma once
// A popup menu drawn by the default skin manager (SkinMenuStyle): items in "MENUITEM", the
// icon column in "EXTRALINE". It takes the manager's look afresh each time it opens; a
// manager without a skin leaves it the plain look.

#include <QMenu>
#include <memory>

class SkinMenuStyle;

class SkinMenu : public QMenu
{
    Q_OBJECT

public:
    explicit SkinMenu(QWidget *parent = nullptr);
    SkinMenu(const QString &title, QWidget *parent);
    ~SkinMenu() override;

    // Takes the current look: palette, and sizes that may differ with or without a skin.
    void applyLook();
    bool isSkinned() const;
    // The icon column across the menu's inside; empty while the menu keeps the plain look.
    QRect iconColumnRect() const;

private:
    std::unique_ptr<SkinMenuStyle> style_;
};
