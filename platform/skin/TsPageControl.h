#pragma once
// A skinned page control (section "PAGECONTROL", tabs in TabSection, "TABBOTTOM" unless told
// otherwise) with its pages (TsTabSheet). Tabs run along the top (from the right in
// right-to-left reading) or stand in one column down the right side. The tab under the mouse
// is drawn hot, the active tab pressed with a bold caption; an optional close button on
// each tab removes its page.

#include "skin/SkinClient.h"

#include <QPointer>
#include <QWidget>

#include "skin/TsAlphaImageList.h"
class TsPageControl;

class TsTabSheet : public QWidget, public SkinClient
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)

public:
    explicit TsTabSheet(TsPageControl *pageControl); // becomes its last page
    ~TsTabSheet() override;

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int index);
    TsPageControl *PageControl() const { return pageControl_; }
    int PageIndex() const;
    // A frame this many pixels wide inside the page's edge, in the page control's border
    // colour; drawn below whatever lies on the page, which keeps its places. 0: none.
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend class TsPageControl;
    QPointer<TsPageControl> pageControl_;
    QString caption_;
    int imageIndex_ = -1;
    int borderWidth_ = 0;
};

class TsPageControl : public QWidget, public SkinClient
{
    Q_OBJECT

public:
    enum class TabSide { Top, Right };

    explicit TsPageControl(QWidget *parent = nullptr);
    ~TsPageControl() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TsTabSheet *Pages(int index) const;
    TsTabSheet *ActivePage() const { return Pages(active_); }
    void setActivePage(TsTabSheet *page);
    int ActivePageIndex() const { return active_; }
    void setActivePageIndex(int index);

    int TabHeight() const { return tabHeight_; }
    void setTabHeight(int pixels);
    int TabWidth() const { return tabWidth_; } // 0: as wide as the caption needs
    void setTabWidth(int pixels);
    int TabPadding() const { return tabPadding_; }
    void setTabPadding(int pixels);
    TabSide TabPosition() const { return side_; }
    void setTabPosition(TabSide side);
    bool ShowCloseBtns() const { return showClose_; }
    void setShowCloseBtns(bool show);
    TsAlphaImageList *Images() const { return images_; }
    void setImages(TsAlphaImageList *images);
    QString TabSection() const { return tabSection_; }
    void setTabSection(const QString &section);

    // Absolute places, for drawing and for tests driving the control with the mouse.
    QRect tabRect(int index) const;
    QRect closeButtonRect(int index) const;
    QRect pageRect() const;
    int tabAt(const QPoint &pos) const;

    void closePage(int index); // removes the page and everything on it

    void applySkin() override;

signals:
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TsTabSheet;
    void addPage(TsTabSheet *page);
    void removePage(TsTabSheet *page);
    void layoutPages();
    void fadeFrom(TsTabSheet *leaving);
    int tabExtent(int index) const;
    void paintTab(QPainter &painter, int index);

    QList<TsTabSheet *> pages_;
    int active_ = -1;
    int hot_ = -1;
    int tabHeight_ = 22;
    int tabWidth_ = 0;
    int tabPadding_ = 4;
    TabSide side_ = TabSide::Top;
    bool showClose_ = false;
    QPointer<TsAlphaImageList> images_;
    QString tabSection_ = QStringLiteral("TABBOTTOM");
};
