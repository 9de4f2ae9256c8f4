#pragma once
// Room 0: the solitaire table. It holds one game of the current solitaire
// kind and replaces it in place when another kind is chosen; its script runs
// the game's states (start, deal, play, automatic move, end), and it answers
// the table operations of the menus and dialogs (saving and opening, card
// pictures, settings, standings, seats, new game).
#include <cstdint>

#include "scene/kelScript.h"
#include "table/BoardRoom.h"

class SolAutoplay;
class Solitaire_Game;

class RoomSol : public BoardRoom {
public:
    static constexpr int kMenu = 123;

    RoomSol();
    ~RoomSol() override;

    void Init() override;
    void Update() override;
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
    void CommitSeats() override;
    void PrepareSeatOptions(int index) override;
    int IsPreGame() override;
    bool SetAutoplay(bool on) override;
    bool GetAutoplay() const override;
    int DescribeState(char* out, int size) override;

    // The current kind's game in place of the running one (a kind without a
    // class plays Four Free); the window title and the menu follow.
    void CreateGame(int kind);
    Solitaire_Game* GetGame() const { return game_; }
    SolAutoplay* GetAutoplayer() const { return autoplay_; }

    static int CurrentKind();
    static const char* KindName();

private:
    Solitaire_Game* game_ = nullptr;
    SolAutoplay* autoplay_ = nullptr;
};

// Runs the game's states 0 to 6.
class RoomSolScript : public kelScript {
public:
    explicit RoomSolScript(RoomSol* room) : room_(room) {}
    void SetState(int state) override;

private:
    RoomSol* room_;
};

// The deal, one card at a time, as the game's deal order says; run as the
// room script's sub-script.
class SolDealScript : public kelScript {
public:
    explicit SolDealScript(Solitaire_Game* game) : game_(game) {}
    void SetState(int state) override;

private:
    Solitaire_Game* game_;
    int current_ = 0;
};

// The current solitaire room, null while none exists.
RoomSol* CurrentRoomSol();

// Room 0 joins the room factory, with the solitaire menu commands.
void InstallSolitaire();
