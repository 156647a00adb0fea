// The expense statement has no handlers: only its form reference lives here.
#include "application/Unit6.h"

TForm6 *Form6 = nullptr;
