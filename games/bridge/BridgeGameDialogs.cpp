// The Bridge game's dialogs: the auction, the score sheets, the deal's
// choices, opened, shown and closed.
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

// ---- dialogs --------------------------------------------------------------------------------

namespace {

// Builds a dialog the first time it is wanted and stores it in the caller's member through the
// slot reference. Later calls return the same object untouched, so position, picture and title
// count only the first time. A new dialog comes back hidden; the caller fills and shows it.
template <typename D>
D* Made(D*& slot, bool modal, int x, int y, int picture, const char* title) {
    if (!slot) {
        slot = new D(0, modal);
        if (!slot)
            return nullptr;
        slot->MoveTo(x, y);
        slot->SetPicture(picture);
        slot->Build();
        slot->Hide();
        slot->SetTitle(title, 2);
    }
    return slot;
}

}  // namespace

// Hiding keeps the dialog object for the next showing and does nothing if none was made yet. The
// room test stands before Made, so a game without a room constructs no dialog; the other Show
// methods that use Made keep the same order.
void BridgeGame::ShowAuction(int show) {
    if (!show) {
        if (auction_)
            auction_->Hide();
        return;
    }
    if (room_ && Made(auction_, false, 225, 135, kPictureAuction, "Auction"))
        auction_->Refresh();
}

void BridgeGame::ShowAuctionReview(int show) {
    if (!show) {
        if (auctionReview_)
            auctionReview_->Hide();
        return;
    }
    if (room_ && Made(auctionReview_, true, 225, 80, kPictureAuctionReview, "Auction"))
        auctionReview_->Refresh();
}

void BridgeGame::ShowPlaySummary(int show) {
    if (!show) {
        if (playSummary_)
            playSummary_->Hide();
        return;
    }
    if (room_ && Made(playSummary_, false, 3, 3, kPicturePlaySummary, "Contract"))
        playSummary_->ShowSummary();
}

void BridgeGame::ShowRubberScore(int show) {
    if (!show) {
        // A sheet that is already off the screen is not closed a second time; the modal sheet
        // below is closed whenever it exists.
        if (scoreSheet_ && scoreSheet_->IsShown())
            scoreSheet_->Close();
        return;
    }
    if (room_ && Made(scoreSheet_, false, 217, 37, kPictureScoreSheet, "Rubber Score")) {
        // The scores are brought up to date before the sheet is shown, since the object may date
        // from an earlier deal.
        scoreSheet_->UpdateSheet();
        scoreSheet_->ShowSheet(true);
    }
}

void BridgeGame::ShowRubberScoreModal(int show) {
    if (!show) {
        if (scoreSheetModal_)
            scoreSheetModal_->Close();
        return;
    }
    if (room_ && Made(scoreSheetModal_, true, 217, 37, kPictureScoreSheet, "Rubber Score")) {
        scoreSheetModal_->UpdateSheet();
        scoreSheetModal_->ShowSheet(false);
    }
}

void BridgeGame::ShowBiddingBox(int show) {
    if (!show) {
        if (biddingBox_)
            biddingBox_->Hide();
        return;
    }
    if (room_ && Made(biddingBox_, false, 3, 3, kPictureBiddingBox, "Select Call"))
        biddingBox_->ShowBox();
}

// Both bidding boxes use the same picture and title but are separate objects at different
// positions, so hiding one leaves the other as it is.
void BridgeGame::ShowBiddingBox2(int show) {
    if (!show) {
        if (biddingBox2_)
            biddingBox2_->Hide();
        return;
    }
    if (room_ && Made(biddingBox2_, false, 417, 163, kPictureBiddingBox, "Select Call"))
        biddingBox2_->ShowBox();
}

// Works only on a summary that was already made; an update does not create one.
void BridgeGame::UpdatePlaySummary() {
    if (playSummary_)
        playSummary_->Refresh();
}

void BridgeGame::UpdateRubberScores() {
    if (scoreSheet_)
        scoreSheet_->UpdateSheet();
    if (scoreSheetModal_)
        scoreSheetModal_->UpdateSheet();
}

// Needs 8 bytes at out; the longest labels take 5 characters and the terminating zero. Whatever is
// not a pass, double or redouble is read as a bid, so the call must be a real one.
void BridgeGame::CallLabel(BridgeCall call, char* out) {
    const BridgeCallKind kind = call.Kind();
    if (kind == BridgeCallKind::Pass)
        std::snprintf(out, 8, "PASS");
    else if (kind == BridgeCallKind::Double)
        std::snprintf(out, 8, "DBL");
    else if (kind == BridgeCallKind::Redouble)
        std::snprintf(out, 8, "REDBL");
    else if (call.Bid().Strain() == BridgeStrain::NoTrump)
        std::snprintf(out, 8, "%d NT", call.Bid().Level().Number());
    else
        std::snprintf(out, 8, "%d    ", call.Bid().Level().Number());
}

void BridgeGame::ShowCall(BridgeCall call, kelText* text, kelView* suit) const {
    char label[8];
    CallLabel(call, label);
    if (suit) {
        if (call.IsBid() && call.Bid().Strain() != BridgeStrain::NoTrump) {
            // Strain numbers start at 1 for clubs, so 1 is taken off: spades, number 4, gives
            // 27641 + 4 - 1 = 27644.
            suit->SetView(kSuitSymbol + call.Bid().Strain().Number() - 1);
            suit->Show();
        } else {
            // Hidden so that a line used again for a pass or a no-trump bid does not keep an
            // earlier suit symbol.
            suit->Hide();
        }
    }
    if (text) {
        text->SetText(label);
        text->Show();
    }
}

void BridgeGame::ShowMessage(const char* text, const char* caption) {
    scene::MessageBox(text, caption, MB_OK | MB_TASKMODAL);
}
