#pragma once

// Puts network play into the program: the session seen from the main loop,
// the waiting room in the room factory, the chat menu, the remarks, the
// ejection and the chat of the table, through the lower layers' hooks.
void InstallNetwork();
