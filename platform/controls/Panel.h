#pragma once
// A plain panel: a raised bevel around its controls. What lies behind it shows through
// (its parent's background, skinned or not).

#include <QFrame>

class TPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent);
};
