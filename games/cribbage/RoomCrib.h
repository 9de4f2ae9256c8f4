#pragma once
// Room 1: the Cribbage table. The room owns its game and runs the hand flow
// from its script; it answers the table operations of the menus and dialogs
// (saving and opening games, card pictures, settings, standings), and shows
// and edits the two seat options, peg colour and track, on the Player Setup
// dialog and the player settings page.
#include <cstdint>

#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class Cribbage_Game;
class PieceButton;
class kelButtonGroup;
class kelGroupBox;
class kelRadioButton;
class kelText;
class kelView;

// What the room shows of a seat while the player dialogs are open; the
// seat's colour and track are bytes 0 and 1 of its seat record's own area.
struct CribSeatExtras {
    kelView* picture = nullptr;
    kelText* caption = nullptr;
    kelButtonGroup* trackGroup = nullptr;
    kelRadioButton* trackButtons[2] = {};
    kelGroupBox* trackBox = nullptr;
    PieceButton* colourButtons[2] = {};
    kelGroupBox* colourBox = nullptr;
};

class RoomCrib : public BoardRoom {
public:
    static constexpr int kMenu = 112;

    RoomCrib();
    ~RoomCrib() override;

    void Init() override;
    void Update() override;
    int CanIdleChatter() override;
    void CardBackChanged(int backPicture) override;
    void CardFacesChanged(int faceBase) override;
    void SaveGameDialog(int mode) override;
    void WriteSaveSeats() override;
    void PackGameState() override;
    void UnpackGameState() override;
    bool CheckSavedGame(const uint8_t* data, int size) override;
    void ShowStandings() override;
    void SettingsChanged() override;
    void NewGame() override;
    void RecordSeats() override;
    void ShowSeatExtras(int index) override;
    void CommitSeats() override;
    void RemoveSeatExtras() override;
    void PrepareSeatOptions(int index) override;
    void ApplySeatOptions(int index) override;
    void RemoveSeatOptions(int index) override;
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override;
    int DescribeState(char* out, int size) override;

    Cribbage_Game* GetGame() const { return game_; }
    // The room script makes the game in its first state.
    void SetGame(Cribbage_Game* game) { game_ = game; }
    const CribSeatExtras& Extras(int seat) const { return extras_[seat & 1]; }
    int SeatColour(int seat) { return Seat(seat & 1).area[0]; }
    int SeatTrack(int seat) { return Seat(seat & 1).area[1]; }

private:
    void DeleteSeatOptions(int index);

    Cribbage_Game* game_ = nullptr;
    bool autoplay_ = false;
    CribSeatExtras extras_[2];
    // The player settings page that shows the seat options.
    const void* optionsPage_ = nullptr;
};

// The hand flow: states 0 to 17 call the game's steps.
class RoomCribScript : public kelScript {
public:
    explicit RoomCribScript(RoomCrib* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomCrib* room_;
};

// Deals six cards to each seat, the non-dealer first, a sound before each.
class CribDealScript : public kelScript {
public:
    void SetState(int state) override;

private:
    int receiver_ = 0;
};

// The current Cribbage room, null while none exists.
RoomCrib* CurrentRoomCrib();

// Room 1 joins the room factory; Cribbage joins the network games.
void InstallCribbage();
