// The accounting settings dialog's handlers: none yet.
#include "application/Unit7.h"

TForm7 *Form7 = nullptr;
