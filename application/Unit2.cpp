// The establishment settings dialog's handlers: none yet.
#include "application/Unit2.h"

TForm2 *Form2 = nullptr;
