#pragma once

// Connects the program's layers: the game factory, the in-game message box
// and the other hooks the higher layers fill. Called once before the
// application runs, by the program and by the harness alike.
void InstallProgramParts();
