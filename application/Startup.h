#pragma once

#include <QStringList>
// Starting the program's platform and creating the ten forms in their fixed order, as
// the main block does; the tests and the snapshot command build the program the same way.

// Before the platform starts: unless told otherwise, fontconfig reads the fonts file
// shipped beside the program, which maps the layouts' Windows families to the fonts
// installed here and lets Arabic fall back to a font that has it.
void useProgramFonts();

// Fontconfig's set-up (its files read, its font caches opened) on a helper thread while
// the platform connects; the forms wait for it before the first of them lays out a text.
// Before the platform starts, after useProgramFonts.
void readFontSetUpAhead();

// The run-time start of the layers below the forms: the embedded pictures, and errors
// that data-aware controls meet inside event handling shown in the error box.
void initPlatform();

void createForms();

// The table files the forms open, from the data folder, in the order they open them.
QStringList tableFilesOfTheForms();

// The main block's steps before its event loop: the application object initialised,
// its title set, and the ten forms created.
void startProgram();

// Waits for what start-up put on other threads (fontconfig's set-up, and the skins, table
// files and login's pictures that creating the forms reads ahead) to end. The main block
// calls it before the platform goes: when start-up fails early, that work may still be
// running.
void finishWorkAhead();
