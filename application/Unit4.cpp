// The about box's handlers: none yet.
#include "application/Unit4.h"

TForm4 *Form4 = nullptr;
