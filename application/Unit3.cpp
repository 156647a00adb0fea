// The worker dialog's handlers: none yet.
#include "application/Unit3.h"

TForm3 *Form3 = nullptr;
