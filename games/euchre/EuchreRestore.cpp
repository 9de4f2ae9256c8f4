// A table rebuilt from a snapshot (a network record or an opened saved
// game), the saved game's block, and the game's account of itself.
#include <cstdio>
#include <cstring>
#include <string>

#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreStandings.h"
#include "games/euchre/EuchreTable.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "scene/kelScript.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace euchre;

namespace {
constexpr int kTrickPriority = 10;
}  // namespace

// Without a computer player the discard suit is -1, which is stored as 255 and accepted by the
// check as no suit.
void Euchre_Game::PackState() { PackSaveBlock(state_, ai_ ? ai_->GetDiscardSuit() : -1, saveBuffer_); }

// Tests a block without touching the table or the save buffer; a refusal only leaves its reason in
// the debug output.
bool Euchre_Game::CheckSavedState(const uint8_t* block) const {
    char why[96] = "";
    if (CheckSaveBlock(block, why))
        return true;
    DebugPrintf("Euchre: refused the saved game: %s\n", why);
    return false;
}

bool Euchre_Game::UnpackSavedState() {
    char why[96] = "";
    // Checked before the options are written below, so a refused game changes neither the player's
    // record nor the table.
    if (!CheckSaveBlock(saveBuffer_, why)) {
        DebugPrintf("Euchre: refused the saved game: %s\n", why);
        ShowMessageBox(nullptr, "Unable to open the game.", "Open Game", MB_OK | MB_TASKMODAL);
        // The buffer still holds the refused bytes, so it is filled again from the table that
        // stays in play.
        PackState();
        return false;
    }
    // The options of the saved game become the player's.
    if (Game* game = TheGame()) {
        uint8_t block[euchre_block::kSize] = {};
        // The whole block is read first and only three bytes are replaced, so that the statistics
        // kept in the same block survive the write.
        Game::ReadGameBlock(euchre_block::kGame, &game->Record(), block, euchre_block::kSize);
        block[euchre_block::kTarget] = saveBuffer_[123];
        block[euchre_block::kSortMode] = saveBuffer_[124];
        block[euchre_block::kStickTheDealer] = saveBuffer_[125];
        Game::WriteGameBlock(euchre_block::kGame, &game->Record(), block, euchre_block::kSize);
        game->SaveUserRecord();
    }
    return UnpackState(saveBuffer_, true);
}

bool Euchre_Game::UnpackState(const uint8_t* snapshot, bool savedGame) {
    EuchreState read = state_;
    // Byte 124 lies just past the snapshot and exists only in a saved game's block. A network
    // snapshot ends before it, so there the current sort mode stays.
    if (savedGame)
        read.sortMode = snapshot[124] <= 2 ? snapshot[124] : 1;
    int discardSuit = -1;
    char why[96] = "";
    // Reads into a copy and comes before the table is disturbed, so a refused snapshot leaves the
    // game running as it was.
    if (!ReadSnapshot(snapshot, &read, &discardSuit, why)) {
        DebugPrintf("Euchre: refused a snapshot: %s\n", why);
        return false;
    }
    // From here on the snapshot is accepted. Speech, labels, card movement, the script and the
    // dialogs of the old position are stopped before the new state goes in.
    if (room_)
        room_->SilenceCharacters();
    HideLabels();
    StopCards();
    if (kelScript* script = Script())
        script->SetScript(nullptr);
    CloseBidDialogs();
    if (discardTray_)
        discardTray_->Hide();
    if (deckView_)
        deckView_->Hide();
    if (scoreBoard_)
        scoreBoard_->Hide();
    if (ai_) {
        ai_->BuildStrengthTable();
        ai_->SetDiscardSuit(discardSuit);
    }
    if (savedGame)
        for (int s = 0; s < kSeats; ++s)
            if (BoardCharacter* c = SeatCharacter(s))
                c->RestoreFromSave(s, 1);
    for (int s = 0; s < kSeats; ++s) {
        EuchrePlayer* p = players_[s];
        // Kind and skill come from the players now seated, not from the snapshot. A seat without a
        // player counts as a computer of skill 2.
        read.seats[s].computer = p && p->IsComputer() == 0 ? 0 : 1;
        read.seats[s].skill = static_cast<int8_t>(p ? p->GetSkill() : 2);
    }
    // Held across ReadRules and put back after it, so the sort mode chosen above stands whatever
    // the rules contain.
    int sortMode = read.sortMode;
    state_ = read;
    ReadRules();
    state_.sortMode = sortMode;
    // The snapshot has no byte for this, so the old table's value would otherwise remain although
    // StopCards has ended the movement.
    state_.cardMoving = 0;
    selectedCard_ = nullptr;
    // Each card object stands for a deck position and takes the code now at that position. This
    // comes before the hands and the trick are laid out with those cards.
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (EuchreCard* c = deck_->Card(i))
            c->SetCode(ZevraCardCode(state_.deck[i]));
    LayOutHands();
    for (int i = 0; i < state_.trick.count; ++i) {
        EuchreCard* c = Card(state_.trick.cards[i]);
        // The seats were worked out by PlaceRestoredTrick, as the snapshot lists only the cards.
        // The mask keeps the index within the four players.
        EuchrePlayer* p = players_[state_.trick.seats[i] & 3];
        if (!c || !p)
            continue;
        // Takes the card out of any hand before it is moved to its player's place in the trick and
        // turned face up.
        c->SetHand(-1);
        c->SetPosition(p->GetTrickX(), p->GetTrickY());
        c->SetPriority(kTrickPriority);
        c->ShowFace();
    }
    if (room_)
        room_->ShowTurnMarker(SeatCharacter(state_.dealer));
    if (ai_) {
        // Trump is passed on only when it is a suit, while the left bower is passed in either case
        // and is kNoCard without trump.
        if (IsSuit(state_.Trump()))
            ai_->SetTrump(state_.Trump());
        ai_->SetLeftBower(state_.leftBower);
    }
    PlaceScoreBoard();
    // Play starts only now, when the state, the cards and the computer player all agree with the
    // snapshot.
    StartPlay();
    if (kelScript* script = Script())
        script->SetTimer(0);
    return true;
}

// ---- the state for the scenario runner -----------------------------------------------------

int Euchre_Game::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    int n = 0;
    out[0] = 0;
    auto put = [&](const char* text) {
        int len = static_cast<int>(std::strlen(text));
        // One byte is kept for the closing zero: with size 10 and 7 characters written, 2 more
        // fit. When the buffer is full, further text is dropped and n stays put.
        if (len > size - 1 - n)
            len = size - 1 - n;
        std::memcpy(out + n, text, static_cast<size_t>(len));
        n += len;
        out[n] = 0;
    };
    const EuchreState& s = state_;
    auto where = [&s](int seat) { return seat >= 0 ? PositionName(s.seats[seat & 3].position) : "none"; };
    char line[256];
    char up[4] = "-";
    if (s.upCard != kNoCard)
        CardName(s.Code(s.upCard), up);
    std::snprintf(line, sizeof line, "euchre dealer %s current %s round %d up %s trump %s maker %s%s state %d\n",
                  where(s.dealer), where(s.current), s.round, up, SuitName(s.Trump()), where(s.maker),
                  s.alone ? " alone" : "", ScriptState());
    put(line);
    // Partners share a score, so the south seat speaks for north and south, and the west seat for
    // east and west.
    std::snprintf(line, sizeof line, "euchre points NS %d EW %d of %d, tricks NS %d EW %d, sort %d, stick %d\n",
                  s.Points(s.SouthSeat()), s.Points(s.WestSeat()), s.target, s.TeamTricks(s.SouthSeat()),
                  s.TeamTricks(s.WestSeat()), s.sortMode, s.stickTheDealer);
    put(line);
    for (int seat = 0; seat < kSeats; ++seat) {
        const EuchreSeat& p = s.seats[seat];
        std::snprintf(line, sizeof line, "euchre %s %s %s:", PositionName(p.position), p.computer ? "computer" : "person",
                      SeatName(seat));
        put(line);
        for (int i = 0; i < p.count; ++i) {
            char name[4];
            CardName(s.Code(p.hand[i]), name);
            put(" ");
            put(name);
        }
        std::snprintf(line, sizeof line, " | tricks %d\n", p.tricks);
        put(line);
    }
    // The cards of the seat at the bottom that an overlapping picture of its
    // character covers.
    for (int seat = 0; seat < kSeats; ++seat) {
        EuchrePlayer* p = players_[seat];
        BoardCharacter* c = p ? p->GetCharacter() : nullptr;
        if (!c || !p->GetHand() || LocalPosition(seat) != SOUTH)
            continue;
        const kelFeature* pictures[2] = {c->GetFaceProp(), c->GetPlaque()};
        std::string covered;
        for (int i = 0; i < p->GetHand()->Count(); ++i) {
            EuchreCard* card = p->GetHand()->Card(i);
            if (!card || card->IsHidden())
                continue;
            for (const kelFeature* f : pictures)
                if (f && f->IsVisible() && card->GetPriority() <= f->GetPriority() &&
                    card->GetLeft() < f->GetRight() && f->GetLeft() < card->GetRight() &&
                    card->GetTop() < f->GetBottom() && f->GetTop() < card->GetBottom()) {
                    char name[4];
                    CardName(s.Code(card->GetDeckPosition()), name);
                    covered += std::string(" ") + name;
                    // One covering picture is enough, so a card behind both is named once.
                    break;
                }
        }
        put(covered.empty() ? "euchre SOUTH hand in front of its player\n" : "euchre SOUTH hand behind its player:");
        if (!covered.empty()) {
            put(covered.c_str());
            put("\n");
        }
    }
    put("euchre trick:");
    for (int i = 0; i < s.trick.count; ++i) {
        char name[4];
        CardName(s.Code(s.trick.cards[i]), name);
        std::snprintf(line, sizeof line, " %s %s", where(s.trick.seats[i]), name);
        put(line);
    }
    // The leading line break ends the trick line, which is written without one.
    std::snprintf(line, sizeof line, "\neuchre played %d cards\n", s.playedCount);
    put(line);
    if (discardTray_ && discardTray_->IsVisible()) {
        put("euchre tray:");
        // The index doubles as the deck position, so the card's code can be looked up in the state
        // directly.
        for (int i = 0; deck_ && i < deck_->Count(); ++i)
            if (EuchreCard* c = deck_->Card(i))
                if (c->GetDiscardMark()) {
                    char name[4];
                    CardName(s.Code(static_cast<uint8_t>(i)), name);
                    put(" ");
                    put(name);
                }
        // A tray without an OK button is reported the same way as a grayed one.
        put(discardTray_->GetOK() && discardTray_->GetOK()->IsEnabled() ? " | OK\n" : " | OK grayed\n");
    }
    for (const char* move : moveLog_) {
        if (!*move)
            continue;
        std::snprintf(line, sizeof line, "euchre move %s\n", move);
        put(line);
    }
    BoardCharacter* c = SeatCharacter(0);
    if (c && c->IsHuman() && c->GameBlock()) {
        const uint8_t* b = c->GameBlock();
        std::snprintf(line, sizeof line, "euchre statistics of %s: games %d won %d\n", c->GetName(),
                      rec::GetI32(b + euchre_block::kGamesPlayed), rec::GetI32(b + euchre_block::kGamesWon));
        put(line);
    }
    // The length without the closing zero; a missing or empty buffer gives -1 instead.
    return n;
}
