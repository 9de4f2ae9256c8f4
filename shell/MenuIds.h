#pragma once
// Command ids of the menus that more than one place needs.
#include <cstdint>

constexpr uint32_t kLeaveGameCommand = 40153;
constexpr uint32_t kFillScreenCommand = 40206;

// The command of a solitaire kind 100..129 (0 for others) and back (-1).
uint32_t SolitaireKindCommand(int kind);
int SolitaireKindOfCommand(uint32_t command);
// The game number a game-choice command enters, -1 for others.
int GameOfCommand(uint32_t command);
// The "About" help command of a game's menu (0 for none) and the help topic
// of such a command (-1 for others).
uint32_t AboutGameCommand(int game);
int HelpTopicOfCommand(uint32_t command);
