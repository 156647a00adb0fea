#pragma once
// Previews reports one after the other: each opens when the window of the one before has
// closed, and the call waits until the last window closes or the application ends. The
// windows are not modal, so the same command may run again meanwhile with windows of its
// own; a run goes on as soon as its own window closes, whichever run waits innermost.

#include <initializer_list>

class TQuickRep;

// The first report's pages are built before anything shows: an error there raises. An
// error building a later report is shown in the error box and ends the run.
void previewInTurn(std::initializer_list<TQuickRep *> reports);
