#pragma once

// The scenario commands of the card-table games, for every game room:
//   autoplay on|off   the human seat's decisions are made by the game's
//                     computer player
//   state             the game's description of its state to the log
void InstallTableHarness();
