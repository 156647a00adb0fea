// The password dialog's handlers: none yet.
#include "application/Unit10.h"

TForm10 *Form10 = nullptr;
