#pragma once
// The editor of a grid's cell: a TDBEdit bound to the current column's field, so a cell
// takes input, asks to edit and writes its text exactly as an edit does. The keys that
// move between cells and rows go to the grid; a focus that moves on within the grid
// leaves the writing to the grid, which does it before it moves.

#include "dbcontrols/TDBEdit.h"

class TDBGrid;

class GridCellEdit : public TDBEdit
{
    Q_OBJECT
public:
    explicit GridCellEdit(TDBGrid *grid, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TDBGrid *grid_;
};
