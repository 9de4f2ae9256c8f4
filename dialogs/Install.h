#pragma once

// Puts the preference and rules dialogs into the program: the menu
// commands and the start room's button open them, the game rooms' start
// opens Getting Started, and the scenario commands reach them.
void InstallDialogs();

// The scenario commands of the dialogs.
void RegisterDialogScriptCommands();
