#pragma once
// The items of the "Available styles" submenu: one radio item per skin, laid out in columns
// of `rows` items (a menu cannot start a new column itself). Each item is a checkable
// action of one exclusive group; clicking an item triggers its action. With a skinned default
// manager every column of items has its own icon column ("EXTRALINE").
//
// The keyboard works as in any menu: Up and Down move the highlight, the key towards the
// reading end (Left, right to left) goes to the next column and the other key to the
// previous one, or back to the parent menu from the first column; Enter or Space chooses
// the highlighted item. Other keys (Esc) go to the menu.

#include <QActionGroup>
#include <QWidget>

class SkinMenuGrid : public QWidget
{
    Q_OBJECT

public:
    SkinMenuGrid(const QStringList &names, const QString &current, int rows, QWidget *parent = nullptr);

    QList<QAction *> actions() const { return group_->actions(); }
    QRect itemRect(int index) const;
    QRect iconColumnRect(int column) const; // the strip beside a column of items
    QSize sizeHint() const override;
    int highlighted() const { return hot_; } // -1: none

signals:
    void chosen(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int itemAt(const QPoint &pos) const;
    void highlight(int index);

    QActionGroup *group_;
    int rows_;
    int hot_ = -1;
    QSize cell_;
};
