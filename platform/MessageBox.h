#pragma once
// Every question and notice of the program. While a room is on screen (and
// it is not the intro room) the in-game box shows it; otherwise the
// system's box does. Flags and results are the system's (os/Win.h).
#include <cstdint>

#include "os/Win.h"

int ShowMessageBox(void* owner, const char* text, const char* caption, uint32_t flags);
int ShowMessage(const char* text, const char* caption, uint32_t flags);

// The in-game box (filled by the controls library): runs the dialog until a
// button is clicked and returns its value.
using InGameMessageBox = int (*)(const char* text, const char* caption, uint32_t flags);
void SetInGameMessageBox(InGameMessageBox box);

// Sees every box before it is shown and may answer it instead (the harness
// scripts answers this way); returns true with *answer set to answer it.
using MessageBoxObserver = bool (*)(const char* text, const char* caption, uint32_t flags, int* answer);
void SetMessageBoxObserver(MessageBoxObserver observer);
// Told of every box once it returned, with the answer.
using MessageBoxResultObserver = void (*)(const char* text, const char* caption, uint32_t flags, int answer);
void SetMessageBoxResultObserver(MessageBoxResultObserver observer);
