#pragma once
// Room 14: one computer character large on the table, with buttons that step
// through the characters, situations and lines and play any line in lip
// sync, so that lines and mouth frames can be checked one by one.
#include <cstdint>

#include "table/BoardRoom.h"

class BoardCharacter;
class kelButton;
class kelText;

class RoomChar : public BoardRoom {
public:
    static constexpr int kBackground = 4021;
    static constexpr int kButtons = 10;
    // The buttons in the order of their table.
    enum Button : int {
        CHAR_UP,
        CHAR_DOWN,
        GROUP_UP_100,
        GROUP_DOWN_100,
        GROUP_UP,
        GROUP_DOWN,
        LINE_UP_CHAR,
        LINE_UP,
        LINE_DOWN,
        PLAY,
    };

    RoomChar();
    ~RoomChar() override;
    void Init() override;

    // What the buttons do.
    void NextCharacter(int step);
    void StepSituation(int step);
    void NextLineOrCharacter();
    void NextLineOrSituation();
    void PreviousLine();
    void Play();
    void ShowNumbers();

    BoardCharacter* GetCharacter() const { return character_; }
    kelButton* GetButton(int which) const { return which >= 0 && which < kButtons ? buttons_[which] : nullptr; }
    int GetSituation() const { return situation_; }
    int GetLine() const { return line_; }
    kelText* GetSituationText() const { return situationText_; }
    kelText* GetLineText() const { return lineText_; }

private:
    BoardCharacter* character_ = nullptr;
    kelButton* buttons_[kButtons] = {};
    kelText* situationText_ = nullptr;
    kelText* lineText_ = nullptr;
    int32_t situation_ = 0;
    int32_t line_ = 0;
};

// The current tuning room, null while none exists.
RoomChar* CurrentRoomChar();

// Puts the table into the program: room 14 joins the room factory.
void InstallTable();
