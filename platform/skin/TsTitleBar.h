#pragma once
// The title bar a skin provider draws for its window (section "FORM"): the window's icon,
// which opens the system menu, its items (menu-style buttons after the icon and a centred
// caption, section "FORMTITLE" unless told otherwise) and the close box. Dragging the bar
// moves the window, snapping to the screen's edges. Right to left mirrors it whole.

#include "skin/SkinClient.h"

#include <QFont>
#include <QWidget>
#include <memory>
#include <vector>

struct TsTitleItem
{
    enum class Kind { MenuButton, Caption };
    Kind kind = Kind::MenuButton;
    QString Caption;
    int Width = 60;
    int Height = 22;
    QFont Font;
    bool hasFont = false;
    QString SkinSection; // empty: "FORMTITLE" for a caption, "MENUITEM" for a button
    bool Visible = true;

    void setFont(const QFont &font) { Font = font; hasFont = true; }
};

class TsTitleBar : public QWidget, public SkinClient
{
    Q_OBJECT

public:
    explicit TsTitleBar(QWidget *parent = nullptr);
    ~TsTitleBar() override;

    TsTitleItem *addItem(TsTitleItem::Kind kind, const QString &caption, int width, int height);
    int itemCount() const { return static_cast<int>(items_.size()); }
    TsTitleItem *item(int index) const { return items_.at(static_cast<size_t>(index)).get(); }

    int SnapBuffer() const { return snapBuffer_; }
    void setSnapBuffer(int pixels) { snapBuffer_ = pixels; }

    // Absolute places within the bar.
    QRect iconRect() const;
    QRect closeBoxRect() const;
    QRect itemRect(int index) const;
    // Where the system menu hangs from, on the screen: just below the icon's corner at the
    // reading-start side.
    QPoint menuAnchor() const;

signals:
    void closeClicked();
    void systemMenuRequested(const QPoint &globalPos);
    void itemClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Part { None, Icon, Close, Item, Bar };
    Part partAt(const QPoint &pos, int *index = nullptr) const;
    QRect logical(const QRect &r) const;
    void paintItem(QPainter &painter, int index);
    void paintCloseBox(QPainter &painter);

    std::vector<std::unique_ptr<TsTitleItem>> items_;
    int snapBuffer_ = 20;
    Part pressed_ = Part::None;
    Part hot_ = Part::None;
    int hotItem_ = -1;
    QPoint pressGlobal_;
    QPoint windowAtPress_;
};
