#pragma once
// What the pinochle game asks of its table: the cards' flights, the hands'
// layouts, the seats' characters and texts, the pictures, dialogs and
// message boxes. The table (PinochleTable) answers for the room; this base
// answers for a game without a table (the tests, the benchmark): nothing is
// shown, nobody talks, and every flight has ended at once (the calls that
// start one say false, so the game cues its script itself).
#include <cstdint>

class kelScript;

namespace pinochle {

struct DealtCard;

// How a hand is laid out.
enum HandLayout : int {
    LAYOUT_NORMAL = 0,        // the cards in hand order, turned as the seat sees them
    LAYOUT_MELDS = 1,         // the meld groups only (four-seat games)
    LAYOUT_MELDS_TWOHAND = 2, // the meld groups, then the other cards
};

class PinochleView {
public:
    virtual ~PinochleView() = default;

    // The table's pictures, texts and panels made (the game is built).
    virtual void Build() {}

    // ---- the seats ----
    // The seat's character is a person (kind 100).
    virtual bool IsHumanCharacter(int) { return false; }
    virtual const char* CharacterName(int) { return ""; }
    // 0..2 from the seat's character; -1 when there is none.
    virtual int CharacterSkill(int) { return -1; }
    virtual void SetStatus(int, const char*) {}
    virtual void ShowScores() {}
    // The seats placed and built again (the type, or the network seating).
    virtual void SetUpSeats() {}
    virtual void ArrangeSeats() {}
    // A network seat's character becomes computer character kind.
    virtual void SeatComputerCharacter(int, int) {}
    // A network player left: the seat's character becomes the next
    // replacement; the box text goes to text (200 bytes).
    virtual void ReplaceLeaver(int, char* text) { text[0] = 0; }
    // The seat's newcomer says hello.
    virtual void Greet(int) {}
    virtual void SetSeatPicture(int, int) {}
    // The seat's character speaks: situations g and n (n with chance c),
    // importance i; caller cued when done. False: nobody speaks there.
    virtual bool Speak(int, int, int, double, double, kelScript*, int) { return false; }
    virtual void StopSpeech() {}
    virtual void AnnounceTurn(kelScript*, int) {}
    virtual void CountGame(bool, bool) {}

    // ---- cards ----
    // A new deck of the type's size was made.
    virtual void DeckChanged() {}
    // Every card stops and is put away.
    virtual void ClearTable() {}
    // The dealer's card flies to its place; true when the script is cued on
    // arrival.
    virtual bool DealFlight(const DealtCard&, kelScript*) { return false; }
    // The deal begins: the turn marker at the dealer, the cards put away.
    virtual void DealStarting() {}
    // The deal is over: the human's hand face up.
    virtual void DealDone() {}
    virtual void LayOutHand(int, int) {}
    virtual bool PlayFlight(int, int, kelScript*) { return false; }
    virtual bool GatherFlight(int, kelScript*) { return false; }
    // The trick's cards are put away (the deck indices given).
    virtual void TrickClosed(const int16_t*, int) {}
    // A card drawn from the stock (or the turned-up one) flies to the seat.
    virtual bool DrawFlight(int, int, bool, kelScript*) { return false; }
    virtual bool CardsMoving() { return false; }
    virtual void UpdateStock() {}
    // The dix exchange: the card into the seat's hand, the nine (or none)
    // to the turned-up place.
    virtual bool DixFlight(int, int, int, kelScript*) { return false; }

    // ---- pictures, dialogs, menus ----
    virtual void ShowTrump(int) {}
    virtual void HideTrump() {}
    // "Waiting for ... to start game..." with the name of the game's starter.
    virtual void ShowWaiting(const char*) {}
    virtual void HideWaiting() {}
    virtual void OpenBidding() {}
    virtual void OpenTrump(const char*) {}
    virtual void OfferDix() {}
    // The meld panel for the seat (Two-Hand form in Two-Hand games).
    virtual void OpenMeldPanel(int) {}
    virtual void RefreshMeldPanel() {}
    virtual void MeldsAllReceived() {}
    virtual void CloseMeldPanel() {}
    virtual bool OpenStandings(bool) { return false; }
    virtual void OpenSetup() {}
    virtual void CloseSetup() {}
    // Every dialog and panel of a hand put away (a new game, an opened game).
    virtual void HideDialogs() {}
    virtual void EnableSave(bool) {}
    virtual void ClearRevert() {}
    virtual void IdleChatter() {}
    virtual void Redraw() {}
    // A message box; the button pressed (6 for Yes).
    virtual int Message(const char*, const char*, unsigned) { return 6; }
    // A line for the scenario log.
    virtual void Log(const char*) {}
};

}  // namespace pinochle
