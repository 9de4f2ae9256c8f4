// The scenario runner's side of a Bridge game: the person's calls and cards
// while autoplay is on, and the state lines.
#include "games/bridge/BridgeGame.h"

#include <cstdio>
#include <cstring>

#include "games/bridge/BridgeComputer.h"
#include "games/bridge/BridgeDialogs.h"
#include "games/bridge/BridgeSaveDialog.h"
#include "games/bridge/BridgeTable.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "scene/SceneServices.h"
#include "platform/Random.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/CardCode.h"
#include "table/Character.h"
#include "table/ZevraCard.h"

// ---- the scenario runner --------------------------------------------------------------------

void BridgeGame::AutoplayStep() {
    // Makes at most one move a step: closing the score sheet, making a call or playing a card.
    if (!autoplay_ || !room_)
        return;
    kelScript* script = Script();
    // Waits while the script object still reports a script, so that no move is made in the middle
    // of it.
    if (script && script->GetScript())
        return;
    if (scoreSheet_ && scoreSheet_->IsShown()) {
        // The tick was last set by a step that found no sheet on show, and it stands still while
        // the sheet is up. The sheet therefore closes once 30 ticks have passed since that step.
        if (TickDiff(GameTick(), autoplayTick_) >= 30)
            scoreSheet_->Close();
        return;
    }
    autoplayTick_ = GameTick();
    // If both boxes are shown, the first one is used.
    BridgeCallDialog* box = biddingBox_ && biddingBox_->IsShown()     ? biddingBox_
                            : biddingBox2_ && biddingBox2_->IsShown() ? biddingBox2_
                                                                      : nullptr;
    const BridgeRubber* r = history_.CurrentRubber();
    if (box && r && history_.CurrentAuction() && history_.CurrentDeal()) {
        const BridgeAuction& a = *history_.CurrentAuction();
        // A computer player is made afresh for the step and chooses for the seat due to call, from
        // that seat's dealt hand, the auction and the rubber. If none can be made, the call is a
        // pass.
        auto player = MakeBridgeComputerPlayer(3);
        const BridgeCall call = player ? ChooseCheckedCall(*player, history_.CurrentDeal()->HandOf(a.NextCaller()), a, *r)
                                       : BridgeCall(BridgeCallKind::Pass);
        // The call goes through the dialog as a click, not straight into the auction. The return
        // keeps a card from being played in the same step.
        box->ClickCall(BridgeBidCode(call));
        return;
    }
    const BridgePlay* p = history_.CurrentPlay();
    const BridgeAuction* a = history_.CurrentAuction();
    if (AcceptsPlayerCard() && p && a && r) {
        auto player = MakeBridgeComputerPlayer(3);
        BridgeCard card;
        // In the kReady phase the card is a lead, chosen from the hand of the player to play
        // together with the auction. In other phases the choice works from the whole play.
        if (player && p->Phase() == BridgePlay::kReady)
            card = ChooseCheckedLead(*player, p->HandOf(p->PlayerToPlay()), *a, *r);
        else if (player)
            card = ChooseCheckedCard(*player, *p, *a, *r);
        // With no computer player the card keeps its default value. A card without a sprite on the
        // table plays nothing, and a later step tries again.
        if (BridgeCardActor* sprite = SpriteOfCard(card))
            PlayCardFromHand(sprite);
    }
}

// loggedEntries_ remembers how many entries are already in the log, so repeated calls write only
// the new ones.
void BridgeGame::LogScoreEntries() {
    const BridgeRubber* r = history_.CurrentRubber();
    if (!r)
        return;
    // A shorter list than was logged means entries have gone, so logging starts over. With 7
    // logged and 4 left, all 4 are written again.
    if (loggedEntries_ > r->EntryCount())
        loggedEntries_ = 0;
    static const char* const kCategories[8] = {"?",      "trick score", "overtricks", "undertricks",
                                               "honours", "doubled",     "slam",       "bonus"};
    for (; loggedEntries_ < r->EntryCount(); ++loggedEntries_) {
        // The low 12 bits hold the deal, the next 3 the category, bit 15 the side and the upper 16
        // the points. 0x00649003 logs as deal 3, side 1, trick score, 100. The 3-bit mask keeps
        // the category inside the table of 8 names.
        const uint32_t e = r->Entry(loggedEntries_);
        char line[96];
        std::snprintf(line, sizeof line, "score deal %u side %u %s %u", unsigned(e & 0xFFF), unsigned(e >> 15 & 1),
                      kCategories[e >> 12 & 7], unsigned(e >> 16));
        Log(line);
    }
}

// Returns the number of characters written, not counting the final zero, or -1 when there is no
// buffer. Text that does not fit is cut off, and the result is then the cut length.
int BridgeGame::DescribeState(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    int n = 0;
    out[0] = 0;
    auto put = [&](const char* text) {
        int len = int(std::strlen(text));
        // One byte is held back for the final zero. With size 10 and 6 characters written, 3 more
        // fit; once the buffer is full, further text adds nothing.
        if (len > size - 1 - n)
            len = size - 1 - n;
        std::memcpy(out + n, text, size_t(len));
        n += len;
        out[n] = 0;
    };
    char line[256];
    const BridgeRubber* r = history_.CurrentRubber();
    std::snprintf(line, sizeof line, "bridge step %02X deals %d seed %u rubbers %d kind %d\n",
                  unsigned(history_.Step()), history_.DealCount(), unsigned(dealSeed_), history_.RubberCount(),
                  int(history_.CurrentRubberKind()));
    put(line);
    if (r) {
        // Side 0 is printed as NS and side 1 as EW. When both are vulnerable the two names run
        // together as NSEW.
        std::snprintf(line, sizeof line,
                      "bridge rubber deal %d dealer %s NS %d EW %d games %d-%d vulnerable %s%s%s\n", r->DealNumber(),
                      PositionName(PlayerOf(r->Dealer())), r->TotalScore(BridgeSide::Side0),
                      r->TotalScore(BridgeSide::Side1), r->GameCount(BridgeSide::Side0), r->GameCount(BridgeSide::Side1),
                      r->IsVulnerable(BridgeSide::Side0) ? "NS" : "", r->IsVulnerable(BridgeSide::Side1) ? "EW" : "",
                      r->IsOver() ? " over" : "");
        put(line);
    }
    if (const BridgeAuction* a = history_.CurrentAuction()) {
        put("bridge auction");
        // Call counts from 1, so the loop runs up to and including Count.
        for (int i = 1; i <= a->Count(); ++i) {
            char call[8];
            BridgeCallText(a->Call(i), call);
            put(" ");
            put(call);
        }
        put(a->IsOpen() ? " (open)\n" : "\n");
    }
    if (const BridgePlay* p = history_.CurrentPlay()) {
        // Tricks are kept by seat, so each side's figure adds the two partners: 2 and 4 for NS, 1
        // and 3 for EW.
        std::snprintf(line, sizeof line, "bridge play trick %d place %d tricks NS %d EW %d\n", p->TrickNumber(),
                      p->PlaceInTrick(), p->TricksTaken(BridgeSeat::Seat2) + p->TricksTaken(BridgeSeat::Seat4),
                      p->TricksTaken(BridgeSeat::Seat1) + p->TricksTaken(BridgeSeat::Seat3));
        put(line);
    }
    for (int place = 0; place < 4; ++place) {
        // The loop goes by place at the table, and IndexAt turns a place into a player index.
        // Places with no player are left out.
        const BridgePlayer* p = Player(IndexAt(place));
        if (!p)
            continue;
        std::snprintf(line, sizeof line, "bridge %s %s%s:", SeatPositionName(place), p->IsComputer() ? "computer" : "person",
                      p->IsDummy() ? " dummy" : "");
        put(line);
        const BridgeHandList* hand = p->HandList();
        // A player without a hand list still gets a line, with no cards after the colon.
        for (int k = 0; hand && k < hand->Count(); ++k) {
            char card[8];
            BridgeCardText(hand->RankCodeAt(k), hand->SuitCodeAt(k), card);
            put(" ");
            put(card);
        }
        put("\n");
    }
    // The statistics line is left out when there is no block to read.
    if (const uint8_t* b = BottomBlock()) {
        std::snprintf(line, sizeof line, "bridge statistics: rubbers won %d lost %d points %d\n",
                      rec::GetI32(b + bridge_block::kRubbersWon), rec::GetI32(b + bridge_block::kRubbersLost),
                      rec::GetI32(b + bridge_block::kNetPoints));
        put(line);
    }
    return n;
}
