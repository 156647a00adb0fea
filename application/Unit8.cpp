// The reference-data editor's handlers: none yet.
#include "application/Unit8.h"

TForm8 *Form8 = nullptr;
