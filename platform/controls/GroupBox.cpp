/*
 * Constructs the group box; its caption maps onto QGroupBox's title.
 */
#include "controls/GroupBox.h"

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent) {}
