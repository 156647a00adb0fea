#include "skin/TsSkinProvider.h"

#include "skin/SkinMenu.h"
#include "skin/SkinMenuGrid.h"
#include "skin/SkinLocator.h"
#include "skin/SkinPaint.h"

#include <QEvent>
#include <QPainter>
#include <QShortcut>
#include <QWidgetAction>

namespace {

// The window's frame: the skin's "FORM" look all round, under the title bar and the client.
class FormFrame : public QWidget, public SkinClient
{
public:
    explicit FormFrame(QWidget *parent) : QWidget(parent), SkinClient(this, QStringLiteral("FORM"))
    {
        applySkin();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (const SectionStyle *s = skinStyle()) {
            SkinPaint::fill(p, rect(), s->normal);
            p.setPen(s->normal.border);
        } else {
            p.fillRect(rect(), palette().color(QPalette::Highlight));
            p.setPen(palette().color(QPalette::Shadow));
        }
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

TsSkinProvider::TsSkinProvider(QWidget *form)
    : QObject(form), form_(form), frame_(new FormFrame(form)), titleBar_(new TsTitleBar(form)),
      client_(new QWidget(form)), menu_(new SkinMenu(form)), closeAction_(nullptr)
{
    // No decorations of the window manager's: the frame, title bar and menu are ours. Only
    // the frameless hint, as for a window without border: any title or button hint beside
    // it still asks the manager for a title bar of its own.
    form_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    frame_->lower();
    closeAction_ = menu_->addAction(QStringLiteral("&Close"), form_, &QWidget::close);
    closeAction_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    closeAction_->setShortcutVisibleInContextMenu(true);
    connect(menu_, &QMenu::aboutToShow, this, &TsSkinProvider::rebuildSkinMenu);

    auto *altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), form_);
    connect(altF4, &QShortcut::activated, form_, &QWidget::close);
    auto *altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), form_);
    connect(altSpace, &QShortcut::activated, this, [this] { popupSystemMenu(titleBar_->menuAnchor()); });
    setTitleBar(titleBar_);
    form_->installEventFilter(this);
    layoutParts();
}

TsSkinProvider::~TsSkinProvider() = default;

TsSkinManager *TsSkinProvider::SkinManager() const
{
    return titleBar_->SkinManager();
}

void TsSkinProvider::setSkinManager(TsSkinManager *manager)
{
    static_cast<FormFrame *>(frame_)->setSkinManager(manager);
    titleBar_->setSkinManager(manager);
}

void TsSkinProvider::setTitleBar(TsTitleBar *titleBar)
{
    if (titleBar != titleBar_) {
        TsTitleBar *old = titleBar_;
        titleBar->setSnapBuffer(old ? old->SnapBuffer() : 20);
        titleBar->setSkinManager(old ? old->SkinManager() : nullptr);
        titleBar_ = titleBar;
        if (old)
            old->deleteLater();
    }
    titleBar->setParent(form_);
    titleBar->show();
    connect(titleBar, &TsTitleBar::closeClicked, form_, &QWidget::close, Qt::UniqueConnection);
    connect(titleBar, &TsTitleBar::systemMenuRequested, this, &TsSkinProvider::popupSystemMenu, Qt::UniqueConnection);
    layoutParts();
}

void TsSkinProvider::setClientSize(const QSize &size)
{
    form_->setFixedSize(size.width() + 2 * border_, size.height() + titleBar_->height() + 2 * border_);
    layoutParts();
}

void TsSkinProvider::layoutParts()
{
    const int w = form_->width();
    const int h = form_->height();
    const int titleHeight = titleBar_->height();
    frame_->setGeometry(0, 0, w, h);
    titleBar_->setGeometry(border_, border_, w - 2 * border_, titleHeight);
    client_->setGeometry(border_, border_ + titleHeight, w - 2 * border_, h - titleHeight - 2 * border_);
}

bool TsSkinProvider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form_ && event->type() == QEvent::Resize)
        layoutParts();
    return QObject::eventFilter(watched, event);
}

// The menu hangs from the point towards the window's reading end: right to left, its right
// edge stands at the point, so from the icon at the window's right end it opens inwards.
void TsSkinProvider::popupSystemMenu(const QPoint &globalPos)
{
    rebuildSkinMenu();
    menu_->applyLook(); // its size with the skin it is drawn in now
    built_ = true;      // for this showing; aboutToShow builds it for any other
    QPoint at = globalPos;
    if (menu_->layoutDirection() == Qt::RightToLeft)
        at.rx() -= menu_->sizeHint().width() - 1;
    menu_->popup(at);
    built_ = false;
}

void TsSkinProvider::rebuildSkinMenu()
{
    if (built_)
        return;
    TsSkinManager *dm = TsSkinManager::defaultManager();
    menu_->setLayoutDirection(form_->layoutDirection());
    if (SkinMenu *old = skinsMenu_.data()) {
        menu_->removeAction(old->menuAction());
        old->deleteLater();
    }
    if (QAction *separator = skinsSeparator_.data()) {
        menu_->removeAction(separator);
        separator->deleteLater();
    }
    // A default manager without a skin offers none; the others only the skins that load.
    QStringList names;
    if (makeSkinMenu_ && dm && dm->isSkinned())
        for (const QString &name : dm->SkinListFromDirectory())
            if (SkinLocator::loads(dm->SkinDirectory(), name))
                names.append(name);
    if (names.isEmpty())
        return;
    auto *skins = new SkinMenu(QStringLiteral("Available styles"), menu_);
    auto *grid = new SkinMenuGrid(names, dm->SkinName(), skinsPerColumn);
    grid->setPalette(menu_->palette());
    connect(grid, &SkinMenuGrid::chosen, this, &TsSkinProvider::chooseSkin);
    auto *holder = new QWidgetAction(skins);
    holder->setDefaultWidget(grid);
    skins->addAction(holder);
    // Opened from the keyboard, the menu makes its one item active: the keys go to the grid.
    connect(skins, &QMenu::hovered, grid, [grid, holder](QAction *action) {
        if (action == holder)
            grid->setFocus(Qt::TabFocusReason);
    });
    QAction *first = menu_->actions().value(0);
    menu_->insertMenu(first, skins);
    skinsSeparator_ = menu_->insertSeparator(first);
    skinsMenu_ = skins;
    skinsGrid_ = grid;
}

void TsSkinProvider::chooseSkin(const QString &name)
{
    if (SkinMenu *skins = skinsMenu_.data())
        skins->close();
    menu_->close();
    if (TsSkinManager *dm = TsSkinManager::defaultManager())
        dm->setSkinName(name);
}
