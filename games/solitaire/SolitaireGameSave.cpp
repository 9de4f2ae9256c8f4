// A solitaire game packed into its save buffer and unpacked from it.
#include "games/solitaire/SolitaireGame.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "games/solitaire/SolButtons.h"
#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolKindTable.h"
#include "games/solitaire/SolStandings.h"
#include "games/solitaire/SolStock.h"
#include "os/Os.h"
#include "platform/Debug.h"
#include "platform/Rect.h"
#include "platform/Util.h"
#include "scene/SceneServices.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/CardCode.h"
#include "table/Character.h"

// ---- saving ---------------------------------------------------------------------------

void Solitaire_Game::WriteSaveSeats() {
    // With no room or no save there is nowhere to write the seats, so the call does nothing.
    BoardSave* save = room_ ? room_->GetSave() : nullptr;
    if (!save)
        return;
    save->SetSeat(0, characters_[0]);
    // Seats 1 to 3 matter only in a sol::kBowling game, and only where a human sits; any other
    // seat is left in the save as it was.
    if (kind_ == sol::kBowling)
        for (int i = 1; i < 4; ++i)
            if (characters_[i] && characters_[i]->IsHuman())
                save->SetSeat(i, characters_[i]);
}

// Fills the record shared by all kinds, with per-card data indexed by deck position. The clearing
// comes first, so a deck position without a card reads back as zeros.
void Solitaire_Game::PackCommon(uint8_t* r) {
    std::memset(r, 0, sol::kCommonSize);
    r[sol::common::kKind] = static_cast<uint8_t>(kind_);
    ClockMark(0);
    int32_t elapsed = ElapsedTicks();
    r[sol::common::kPreGame] = IsPreGame() ? 1 : 0;
    // The count goes through int8_t so that a negative value survives in one byte: -1 is stored as
    // 255 and UnpackCommon's cast turns it into -1 again. The deck top below works the same way,
    // with -1 for no deck.
    r[sol::common::kScore] = static_cast<uint8_t>(static_cast<int8_t>(foundationCount_));
    r[sol::common::kTop] = static_cast<uint8_t>(static_cast<int8_t>(deck_ ? deck_->GetTop() : -1));
    r[sol::common::kStockCount] = static_cast<uint8_t>(stock_ ? stock_->GetCount() : 0);
    r[sol::common::kOptions] = static_cast<uint8_t>(gameOptions_);
    for (int i = 0; i < sol::kDeckSize; ++i) {
        SolCard* c = Card(i);
        if (!c)
            continue;
        r[sol::common::kCodes + i] = c->GetCode().value;
        r[sol::common::kShown + i] = c->IsVisible() ? 1 : 0;
        r[sol::common::kFaceUp + i] = c->IsFaceUp() ? 1 : 0;
        // Each card takes 8 bytes, x then y: card 3 has x at 24 and y at 28 from kPositions.
        rec::SetI32(r + sol::common::kPositions + 8 * i, c->GetX());
        rec::SetI32(r + sol::common::kPositions + 8 * i + 4, c->GetY());
        r[sol::common::kPlaced + i] = c->IsPlaced() ? 1 : 0;
    }
    rec::SetI32(r + sol::common::kElapsed, elapsed);
}

// Reads back what PackCommon wrote. The cards get their codes, spots and faces here, but no pile
// holds them until UnpackPiles has run.
void Solitaire_Game::UnpackCommon(const uint8_t* r) {
    // The options must be written and read before the stock is touched, because ReadOptions is
    // what sets stockTurnCount for the saved game.
    WriteOptionByte(r[sol::common::kOptions]);
    ReadOptions();
    gameOptions_ = r[sol::common::kOptions];
    preGameFlag = r[sol::common::kPreGame];
    carriedTicks_ = rec::GetI32(r + sol::common::kElapsed);
    foundationCount_ = static_cast<int8_t>(r[sol::common::kScore]);
    if (deck_) {
        deck_->SetMoveCounter(0);
        deck_->SetTop(static_cast<int8_t>(r[sol::common::kTop]));
    }
    if (stock_) {
        // The saved game's option decides how many cards a click turns.
        stock_->SetTurnCount(stockTurnCount);
        stock_->SetCount(r[sol::common::kStockCount]);
        stock_->Redraw();
    }
    for (int i = 0; i < sol::kDeckSize; ++i) {
        SolCard* c = Card(i);
        if (!c)
            continue;
        c->SetCode(ZevraCardCode(r[sol::common::kCodes + i]));
        c->SetPosition(rec::GetI32(r + sol::common::kPositions + 8 * i),
                       rec::GetI32(r + sol::common::kPositions + 8 * i + 4));
        c->SetPlaced(r[sol::common::kPlaced + i] != 0);
        // A card saved as not shown gets no face here; RestoreFaces settles its side later.
        if (r[sol::common::kShown + i]) {
            if (r[sol::common::kFaceUp + i])
                c->ShowFace();
            else
                c->ShowBack();
        }
        // Moves made before the load can't be undone, so each card's history is emptied and the
        // undo menu is turned off below.
        c->ClearHistory();
    }
    EnableUndoMenu(false);
}

// Builds the whole buffer: pile contents and next-card spots where the layout puts them, and the
// common record in the last kCommonSize bytes.
void Solitaire_Game::PackState() {
    const sol::SaveLayout* layout = SaveLayout();
    int size = SaveSize();
    // The size must leave room for more than the common record and still fit in save_. Otherwise
    // save_ keeps its old contents.
    if (!layout || size <= sol::kCommonSize || size > kMaxSaveSize)
        return;
    std::memset(save_, 0, static_cast<size_t>(size));
    PackCommon(save_ + size - sol::kCommonSize);
    for (int g = 0; g < layout->groupCount; ++g) {
        const sol::SaveGroup& group = layout->groups[g];
        for (int k = 0; k < group.piles; ++k) {
            SolHand* pile = Pile(group.firstPile + k);
            // Each pile has one row of stride bytes, one byte a place. With a stride of 25, pile 2
            // of a group starts 50 bytes after the group's offset.
            uint8_t* places = save_ + group.offset + group.stride * k;
            for (int j = 0; j < group.stride; ++j) {
                SolCard* c = pile ? pile->CardAt(j) : nullptr;
                // A place holds the card's deck position, not its code, since the codes are stored
                // by deck position in the common record. Places without a card get kNoCard, which
                // ends the row when it is read.
                places[j] = c ? static_cast<uint8_t>(DeckPositionOf(c)) : sol::kNoCard;
            }
        }
    }
    for (int i = 0; i < layout->pileCount; ++i) {
        SolHand* pile = Pile(i);
        rec::SetI32(save_ + layout->nextX + 4 * i, pile ? pile->GetNextX() : 0);
        rec::SetI32(save_ + layout->nextY + 4 * i, pile ? pile->GetNextY() : 0);
    }
    // A negative baseRank means the layout stores none; the upper limit keeps the byte from
    // landing in the common record.
    if (layout->baseRank >= 0 && layout->baseRank < size - sol::kCommonSize)
        save_[layout->baseRank] = static_cast<uint8_t>(FoundationBaseRank());
}

// Clears the game in play before a saved one is loaded: the script is detached, the cards are
// reset, the piles are created afresh, and move flags and pending automatic moves are dropped.
void Solitaire_Game::ResetForUnpack() {
    if (script_)
        script_->SetScript(nullptr);
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (SolCard* c = Card(i))
            c->ResetCard();
    CreatePiles();
    busy = batchMove = gameOver = undoing = undoAgain = compoundMove = 0;
    autoCard_ = nullptr;
    autoTarget_ = nullptr;
    resultRecorded_ = false;
}

void Solitaire_Game::UnpackPiles(const uint8_t* buffer) {
    const sol::SaveLayout* layout = SaveLayout();
    if (!layout)
        return;
    // dealing is raised only while cards are added and must drop back to 0 before play resumes.
    dealing = 1;
    for (int g = 0; g < layout->groupCount; ++g) {
        const sol::SaveGroup& group = layout->groups[g];
        for (int k = 0; k < group.piles; ++k) {
            SolHand* pile = Pile(group.firstPile + k);
            const uint8_t* places = buffer + group.offset + group.stride * k;
            // Reading stops at the first kNoCard, so a row must have no gaps. Cards are added from
            // the bottom up, in the order they were packed.
            for (int j = 0; pile && j < group.stride && places[j] != sol::kNoCard; ++j)
                pile->Add(Card(places[j]));
        }
    }
    dealing = 0;
    // The saved next-card spots go in after the adds, so they replace whatever the adds left
    // there.
    for (int i = 0; i < layout->pileCount; ++i)
        if (SolHand* pile = Pile(i))
            pile->SetNext(rec::GetI32(buffer + layout->nextX + 4 * i), rec::GetI32(buffer + layout->nextY + 4 * i));
    for (int i = 0; i < PileCount(); ++i)
        if (SolHand* pile = Pile(i))
            if (pile->LiftsAlone())
                pile->KeepSpots();
    if (layout->baseRank >= 0)
        SetFoundationBaseRank(buffer[layout->baseRank]);
}

// Sets every card's side again once the piles are filled. Unlike UnpackCommon it also gives hidden
// cards their side, and it hides them last so that showing a side can't leave them visible.
void Solitaire_Game::RestoreFaces(const uint8_t* r) {
    for (int i = 0; i < sol::kDeckSize; ++i) {
        SolCard* c = Card(i);
        if (!c)
            continue;
        if (r[sol::common::kFaceUp + i])
            c->ShowFace();
        else
            c->ShowBack();
        if (!r[sol::common::kShown + i])
            c->Hide();
    }
}

bool Solitaire_Game::UnpackState() {
    // The check precedes any reset, so a refused save leaves the game in play as it was.
    if (!SaveLayout() || !CheckSaveBuffer(save_)) {
        DebugPrintf("Solitaire: the saved game of kind %d was refused.\n", kind_);
        scene::MessageBox("Unable to open the game.", "Open Game", MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
        return false;
    }
    // The order matters: reset, common record, piles under the saved options, pile contents, then
    // faces. UnpackPiles adds cards by deck position, so their codes must already be in place.
    ResetForUnpack();
    UnpackCommon(save_ + SaveSize() - sol::kCommonSize);
    // The piles take the saved game's options.
    CreatePiles();
    if (characters_[0])
        characters_[0]->RestoreFromSave(0, 1);
    UnpackPiles(save_);
    RestoreFaces(save_ + SaveSize() - sol::kCommonSize);
    AfterUnpack();
    dealDone = 1;
    ClockMark(1);
    GoTo(SOL_PLAY);
    return true;
}
