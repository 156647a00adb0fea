// The month's mission table has no handlers: only its form reference lives here.
#include "application/Unit5.h"

TForm5 *Form5 = nullptr;
