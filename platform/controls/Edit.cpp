/*
 * Constructs the edit; all text handling is QLineEdit's own.
 */
#include "controls/Edit.h"

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {}
