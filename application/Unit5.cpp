// The month's mission table's handlers: none yet.
#include "application/Unit5.h"

TForm5 *Form5 = nullptr;
