#pragma once
// TDBNavigator: ten buttons that move and change the table of a data source: first,
// prior, next, last, insert, delete, edit, post, cancel and refresh, side by side in that
// order from the reading start, sharing the navigator's width. The buttons take no focus,
// so a grid keeps its cell while they act on its table; they show no hints.
//
// Enabling follows the table: first and prior unless it stands on its first row, next and
// last unless on its last row; insert and refresh while it can be modified; delete while
// it can be modified and is not empty; edit while it can be modified and no change is
// pending; post and cancel while one is (edit or insert mode). A closed table disables all.
//
// Delete asks "Delete record?" through DbControls::confirm when ConfirmDelete is on (the
// default) and deletes only on OK. Refusals of the table go to DbControls::reportError.
// Drawn in the skin section "TABBOTTOM" once a form names a skin manager.

#include "dbcontrols/SkinnableControl.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QAbstractButton;
class NavigatorButton;
class TDataSource;
class TTable;

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };

class TDBNavigator : public QWidget, public SkinnableControl
{
    Q_OBJECT
public:
    static constexpr int ButtonCount = nbRefresh + 1;

    explicit TDBNavigator(QWidget *parent = nullptr);
    ~TDBNavigator() override;

    TDataSource *DataSource() const;
    void setDataSource(TDataSource *source);
    bool ConfirmDelete() const { return confirmDelete_; }
    void setConfirmDelete(bool confirm) { confirmDelete_ = confirm; }

    QAbstractButton *Button(TNavigateBtn button) const;
    // What a click on the button does.
    void BtnClick(TNavigateBtn button);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void skinApplied() override;

private:
    friend class NavigatorButton;
    TTable *table() const;
    void updateButtons();
    void layoutButtons();
    void act(TNavigateBtn button, TTable *t);

    QPointer<TDataSource> source_;
    bool confirmDelete_ = true;
    std::array<NavigatorButton *, ButtonCount> buttons_{};
};
