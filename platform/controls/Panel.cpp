/*
 * Gives the frame a raised, one-pixel panel bevel around its children.
 */
#include "controls/Panel.h"

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}
