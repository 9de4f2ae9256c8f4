/*
 * Puts the pieces of the poker table on screen: the card sprites, the talking characters, and the
 * texts, panel and winner marker beside each seat. A seat takes its place from a fixed table;
 * Setup then derives the positions from the character's plaque and creates the pieces hidden, and
 * later calls show, hide or refill them. The hand name and the action lines share one panel, so
 * showing either hides the other. Card flights and remarks can carry a calling script, which is
 * set going again at once when there is nothing to say.
 */
#include "games/poker/PokerPieces.h"

#include <cstdio>

#include "games/poker/PokerTable.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"
#include "table/CardMotion.h"
#include "table/ZevraCard.h"

using namespace poker;

namespace {

constexpr int kTextFont = 2;
constexpr int kNarrowTextFont = 15;
// The hand's name is centred on the panel's body, the panel without its tip
// toward the character (86 of the left panel's 93 pixels from its left
// edge, 89 of the right panel's 96 from x 6), 2 pixels inside it.
constexpr int kHandNameWidth = 82;
// The lines stay one above the panel they are written on, and the winner marker above both.
constexpr int kPanelPriority = 400;
constexpr int kLinePriority = 401;
constexpr int kMarkerPriority = 500;

// Indexed by seat + 1, so seat 0 is at (14, 10) and seat 7 at (14, 150). Seats 2 to 5 have the
// last field set, which puts their cards and panel to the left of the character.
const PokerSeatPlace kPlaces[9] = {
    {119, 268, false},                                                    // the spare
    {14, 10, false},   {218, 10, false}, {530, 10, true}, {530, 150, true},
    {530, 290, true},  {321, 290, true}, {14, 290, false}, {14, 150, false},
};

// The text starts empty and hidden, and the seat that asked for it deletes it.
kelText* NewText(int width, int height, int x, int y, int priority) {
    auto* t = new kelText;
    if (!t)
        return nullptr;
    t->Setup(kTextFont, "", width, height, x, y, priority, ALIGN_HCENTER | ALIGN_VCENTER);
    t->Hide();
    return t;
}

kelView* NewView(int picture, int x, int y, int priority) {
    auto* v = new kelView;
    if (!v)
        return nullptr;
    v->InitAt(picture, x, y, priority);
    v->Hide();
    return v;
}

}  // namespace

void ShowFeature(kelFeature* f, bool shown) {
    if (!f)
        return;
    if (shown)
        f->Show();
    else
        f->Hide();
}

// Seat -1 and any number outside 0..7 get the spare place, so the index stays within the nine
// entries.
PokerSeatPlace PokerPlace(int seat) { return seat >= -1 && seat <= 7 ? kPlaces[seat + 1] : kPlaces[0]; }

// ---- PokerCardActor --------------------------------------------------------------------

PokerCardActor::PokerCardActor(uint8_t code) : code_(code) {
    UpdatePicture();
    kelProp::Init();
    Hide();
}

// A card claims no event itself; it passes on whether the event was already claimed, and a null
// event counts as unclaimed.
int PokerCardActor::HandleEvent(kelEvent* event) { return event ? event->claimed : 0; }

void PokerCardActor::UpdatePicture() {
    facePicture_ = static_cast<int16_t>(FacePicture(CurrentCardFaces(), code_));
}

void PokerCardActor::ShowFace() {
    // Looked up again at each showing, so a change of card faces since the last one is picked up.
    UpdatePicture();
    SetView(facePicture_);
    SetCel(0);
    Show();
    faceUp_ = 1;
}

void PokerCardActor::ShowBack() {
    SetView(CurrentCardBack());
    SetCel(0);
    Show();
    faceUp_ = 0;
}

void PokerCardActor::FlyTo(int x, int y, bool fast, kelScript* caller) {
    SetMoveSpeed(1);
    // A fast flight covers twice the distance per step, 60 against 30, at the same move speed.
    SetStepSize(fast ? 60 : 30);
    if (auto* glide = new CardMotion(caller)) {
        glide->SetTarget(x, y);
        SetMotion(glide);
    } else {
        // Without a motion the card is put there, and the caller goes on.
        SetPosition(x, y);
        if (caller)
            caller->SetTimer(0);
    }
}

// ---- PokerCharacter --------------------------------------------------------------------

PokerCharacter::PokerCharacter(int x, int y, int seat, int kind, int flags, int changeable, const char* netName)
    : BoardCharacter(x, y, seat, kind, flags, changeable, netName) {
    SetSeat(seat);
}

void PokerCharacter::Talk(kelScript* caller, const Remark& r) {
    // With no remark to speak, the caller's timer is set to 0 so that a script waiting for the
    // speech still goes on. Otherwise the caller is handed to the lip sync.
    if (!r.Any()) {
        if (caller)
            caller->SetTimer(0);
        return;
    }
    DoLipSyncComplete(r.situation, r.generic, r.chance, r.importance, caller, 0);
}

// ---- PokerPlayer -----------------------------------------------------------------------

PokerPlayer::PokerPlayer(int seat) : seat_(seat) {
    PokerSeatPlace place = PokerPlace(seat);
    seatX_ = place.x;
    seatY_ = place.y;
    flags_ = static_cast<int16_t>(place.left ? CHAR_ALT_VIEWS : 0);
}

// The seat owns its character and all its pieces.
PokerPlayer::~PokerPlayer() {
    delete character_;
    delete bankrollText_;
    delete actionLine1_;
    delete actionLine2_;
    delete panel_;
    delete handName_;
    delete winnerMarker_;
}

void PokerPlayer::Setup(int characterKind) {
    // A later call replaces the character, while texts and views that already exist are kept where
    // they were first placed.
    delete character_;
    character_ = new PokerCharacter(seatX_, seatY_, seat_, characterKind, flags_, 1, nullptr);
    // The plaque lies at (seat x + 1, seat y + 84); everything else from it.
    int l = seatX_ + 1, t = seatY_ + 84;
    if (character_ && character_->GetPlaque()) {
        l = character_->GetPlaque()->PlateX();
        t = character_->GetPlaque()->PlateY();
    }
    bool left = IsLeftSide();
    // Worked for seat 0 at (14, 10): the plate is at l = 15, t = 94, so the cards start at (101,
    // 15) and the text at (117, 100). For seat 2 at (530, 10), on the left side, l = 531 gives
    // cards at x 456 and text at x 442.
    cardX_ = left ? l - 75 : l + 86;
    cardY_ = t - 79;
    textX_ = left ? l - 89 : l + 102;
    textY_ = t + 6;
    // The marker stands on the plate's upper corner, above the name (which a
    // long name takes up to the plate's edges).
    markerX_ = left ? l - 5 : l + 90;
    markerY_ = t - 18;
    // The bankroll goes one above the plaque it is written on; 200 stands in when there is no
    // plaque.
    int plaquePriority = character_ && character_->GetPlaque() ? character_->GetPlaque()->GetPriority() : 200;
    if (!bankrollText_)
        bankrollText_ = NewText(96, 20, seatX_ + 2, t + 21, plaquePriority + 1);
    // This sits on the same row and at the same priority as the first action line, so the two must
    // not be visible together.
    if (!handName_)
        handName_ = NewText(kHandNameWidth, 20, left ? textX_ - 2 : textX_ + 10, textY_ - 4, kLinePriority);
    if (!winnerMarker_)
        winnerMarker_ = NewView(kWinnerMarker, markerX_, markerY_, kMarkerPriority);
    if (!panel_)
        panel_ = left ? NewView(kLeftPanel, textX_ - 5, textY_ - 6, kPanelPriority)
                      : NewView(kRightPanel, textX_, textY_ - 6, kPanelPriority);
    if (!actionLine1_)
        actionLine1_ = NewText(83, 20, textX_, textY_ - 4, kLinePriority);
    if (!actionLine2_)
        actionLine2_ = NewText(80, 20, textX_, textY_ + 15, kLinePriority);
}

void PokerPlayer::ShowSeat(int32_t bankroll, int32_t kind) {
    if (character_)
        character_->Show();
    // Comes after the character is shown, because the bankroll stays blank while the face is
    // hidden.
    RefreshBankroll(bankroll, kind);
    ShowFeature(panel_, true);
}

void PokerPlayer::HideSeat() {
    if (character_)
        character_->Hide(1);
    ShowFeature(bankrollText_, false);
    ClearAction();
    HideHandName();
    HideWinnerMarker();
    ShowFeature(panel_, false);
}

void PokerPlayer::RefreshBankroll(int32_t bankroll, int32_t kind) {
    if (!bankrollText_)
        return;
    // A missing character or face prop counts as hidden. A custom face overrides that and keeps
    // the money visible, but an empty seat shows none in either case.
    bool faceHidden = !character_ || !character_->GetFaceProp() || character_->GetFaceProp()->IsHidden();
    if (kind == SEAT_EMPTY || (faceHidden && !(character_ && character_->GetCustomFace()))) {
        bankrollText_->SetText("");
        bankrollText_->Hide();
        return;
    }
    char money[32];
    FormatMoney(bankroll, money, sizeof money);
    bankrollText_->SetText(money);
    bankrollText_->Show();
}

void PokerPlayer::ShowAction(int code, int32_t amount) {
    const char* one = nullptr;
    char two[32] = "";
    switch (code) {
    case 1: one = "Open :"; break;
    case 2: one = "Raise :"; break;
    case 3: one = "Call"; break;
    case 4: one = "Fold"; break;
    case 5: one = "Check"; break;
    case 9: one = "All-In"; break;
    case 99: one = "Thinking..."; break;
    case 100: one = "Stand Pat"; break;
    case 101: one = "Draw 1"; break;
    case 102: one = "Draw 2"; break;
    case 103: one = "Draw 3"; break;
    // An unknown code returns before anything is touched, so the panel keeps what it showed.
    default: return;
    }
    // Just an opening bet and a raise carry an amount. For the other codes the second line is set
    // to an empty text, which wipes the amount of an earlier action.
    if (code == 1 || code == 2)
        FormatMoney(amount, two, sizeof two);
    HideHandName();
    if (actionLine1_) {
        actionLine1_->SetText(one);
        actionLine1_->Show();
    }
    if (actionLine2_) {
        actionLine2_->SetText(two);
        actionLine2_->Show();
    }
}

void PokerPlayer::ClearAction() {
    ShowFeature(actionLine1_, false);
    ShowFeature(actionLine2_, false);
}

void PokerPlayer::ShowHandName(HandCategory category) {
    if (!handName_)
        return;
    if (const char* name = HandCategoryName(category)) {
        handName_->SetText(name);
        handName_->SetFontToFit(kTextFont, kNarrowTextFont);
    }
    // Frees the row for the name, as ShowAction does the other way round.
    ClearAction();
    handName_->Show();
}

void PokerPlayer::HideHandName() { ShowFeature(handName_, false); }

void PokerPlayer::ShowWinnerMarker() { ShowFeature(winnerMarker_, true); }

void PokerPlayer::HideWinnerMarker() { ShowFeature(winnerMarker_, false); }

// Clears what belongs to one hand; the character, bankroll and panel stay as they are.
void PokerPlayer::ClearTableTexts() {
    HideHandName();
    ClearAction();
    HideWinnerMarker();
}

const char* PokerPlayer::ActionLine(int line) const {
    kelText* t = line == 1 ? actionLine1_ : actionLine2_;
    return t && t->IsVisible() ? t->GetText() : "";
}

const char* PokerPlayer::HandNameText() const { return handName_ && handName_->IsVisible() ? handName_->GetText() : ""; }

const char* PokerPlayer::BankrollText() const {
    return bankrollText_ && bankrollText_->IsVisible() ? bankrollText_->GetText() : "";
}

bool PokerPlayer::WinnerMarkerShown() const { return winnerMarker_ && winnerMarker_->IsVisible(); }
