#pragma once

// Puts the players layer into the program: the sign-in, Player Setup and
// statistics dialogs and the checks of player files, through the shell's
// hooks.
void InstallPlayers();

// The scenario runner's commands of the players layer ("players-sign-in").
void RegisterPlayerScriptCommands();
