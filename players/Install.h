#pragma once

// Puts the players layer into the program: the sign-in, Player Setup and
// statistics dialogs, the checks of player files, the saved games of the card
// tables and the face maker, through the shell's and the table's hooks.
void InstallPlayers();

// The scenario runner's commands of the players layer ("players-sign-in").
void RegisterPlayerScriptCommands();
