#pragma once
// The items of the "Available styles" submenu: one radio item per skin, laid out in columns
// of `rows` items (a menu cannot start a new column itself). Each item is a checkable
// action of one exclusive group; clicking an item triggers its action. With a skinned default
// manager every column of items has its own icon column ("EXTRALINE").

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

signals:
    void chosen(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int itemAt(const QPoint &pos) const;

    QActionGroup *group_;
    int rows_;
    int hot_ = -1;
    QSize cell_;
};
