// The expense statement's handlers: none yet.
#include "application/Unit6.h"

TForm6 *Form6 = nullptr;
