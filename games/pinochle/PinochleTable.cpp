// The pinochle table's seats, texts, pictures and dialogs.
#include "games/pinochle/PinochleTable.h"

#include <cstdio>
#include <cstring>

#include "games/pinochle/PinochleCards.h"
#include "games/pinochle/PinochleDialogs.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleMeldPanel.h"
#include "games/pinochle/PinochleSetup.h"
#include "games/pinochle/PinochleStandings.h"
#include "network/SeatGlue.h"
#include "network/TREL.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/kelPlane.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/Character.h"
#include "table/PartnerNames.h"
#include "table/ZevraCard.h"

namespace pinochle {

namespace {

constexpr int kStatusFont = 4;

// PlaceOf indexes these rows by display position, so their order decides which edge of the screen
// a seat lands on.
const SeatPlace kPlaces[4] = {
    {245, 310, false, 185, 285, 1, 300, 200, 320, 250, 4},
    {10, 145, false, 90, 115, 0, 230, 155, 85, 85, 4},
    {165, 0, false, 240, 5, 1, 300, 110, 240, -35, 4},
    {530, 145, true, 500, 115, 0, 370, 155, 325, 85, 1},
};

}  // namespace

// Gives a copy of the row, so the double pack's shift of the bottom hand never changes the shared
// table. The mask keeps the index in 0..3 for a position of 4 or more too.
SeatPlace PlaceOf(int displayPosition, bool doublePack) {
    SeatPlace p = kPlaces[displayPosition & 3];
    if (doublePack && (displayPosition & 3) == SOUTH) {
        p.handX = 215;
        p.handY = 275;
        p.trickY = 195;
    }
    return p;
}

PinochleTable::PinochleTable(BoardRoom* room) : room_(room) {}

// The pieces the table owns outright are deleted, while the dialogs planes are sent off through
// Dispose.
PinochleTable::~PinochleTable() {
    delete cards_;
    for (SeatView& s : seats_) {
        delete s.status;
        delete s.score;
        delete s.plate;
        delete s.character;
    }
    delete trumpView_;
    delete stockPile_;
    delete stockCard_;
    delete waitingText_;
    delete waitingPanel_;
    for (kelText* t : scoreTexts_)
        delete t;
    delete scorePanel_;
    delete meldPanel_;
    delete dixOffer_;
    for (kelPlane* p : {static_cast<kelPlane*>(bidding_), static_cast<kelPlane*>(trumpDialog_),
                        static_cast<kelPlane*>(standings_), static_cast<kelPlane*>(fourHand_),
                        static_cast<kelPlane*>(setup_)})
        if (p)
            p->Dispose();
    // OpenTrump and OpenStandings gave these dialogs the address of the table's own pointers as
    // their slot. Those addresses end with the table, so a dialog that is still pointed to has to
    // let go of its slot here.
    if (trumpDialog_)
        trumpDialog_->SetSlot(nullptr);
    if (standings_)
        standings_->SetSlot(nullptr);
    if (fourHand_)
        fourHand_->SetSlot(nullptr);
}

// ---- building --------------------------------------------------------------------------

void PinochleTable::Build() {
    // cards_ doubles as the mark that the table is built: a second call returns at once and makes
    // no second set of views. A call before the game is set does nothing and can be repeated
    // later.
    if (!game_ || cards_)
        return;
    cards_ = new PinochleCardSet(game_);
    trumpView_ = new kelView;
    if (trumpView_) {
        trumpView_->InitAt(TrumpPicture(SPADES), 0, 85, 1000);
        trumpView_->Hide();
    }
    // The meld panel takes the card set in its constructor, so cards_ has to exist before this
    // line.
    meldPanel_ = new PinMeldDialog(game_, cards_);
    if (meldPanel_) {
        meldPanel_->InitAt(PinMeldDialog::kView, PinMeldDialog::kX, PinMeldDialog::kY, 1000);
        meldPanel_->Hide();
    }
    dixOffer_ = new PinochleDixOffer(game_);
    stockPile_ = new kelView;
    if (stockPile_) {
        stockPile_->InitAt(kStockPictures[0], 520, 190, 199);
        stockPile_->Hide();
    }
    stockCard_ = new kelView;
    if (stockCard_) {
        stockCard_->InitAt(CurrentCardBack(), 530, 190, 200);
        stockCard_->Hide();
    }
    waitingText_ = new kelText;
    if (waitingText_) {
        waitingText_->Setup(2, "Waiting for master to start game...", 350, 15, 0, 0, 1001, ALIGN_HCENTER | ALIGN_VCENTER);
        waitingText_->CenterInPlane();
        waitingText_->Hide();
    }
    waitingPanel_ = new kelView;
    if (waitingPanel_) {
        waitingPanel_->InitAt(kWaitPanel, 0, 0, 1000);
        waitingPanel_->CenterInPlane();
        waitingPanel_->Hide();
    }
    scorePanel_ = new kelView;
    if (scorePanel_) {
        scorePanel_->InitAt(kScorePanel, 3, 3, 1);
        RefreshScorePanel();
        scorePanel_->Hide();
    }
    // The names' two lines in the regular face are 30 high.
    static const int kTexts[4][4] = {{11, 9, 90, 30}, {108, 9, 35, 25}, {11, 49, 90, 30}, {108, 49, 35, 25}};
    // Even texts hold a team's names and odd ones its score, which ShowScores relies on. Each row
    // is x, y, width, height while Setup wants the size first: row 1 becomes a 35 by 25 text at
    // (108, 9).
    for (int i = 0; i < 4; ++i) {
        scoreTexts_[i] = new kelText;
        if (!scoreTexts_[i])
            continue;
        scoreTexts_[i]->Setup(kScoreFont, "", kTexts[i][2], kTexts[i][3], kTexts[i][0], kTexts[i][1], 10,
                              ALIGN_LEFT | ALIGN_TOP);
        scoreTexts_[i]->SetLineHeight(12);
        scoreTexts_[i]->Hide();
    }
    if (room_)
        room_->IdleChatter(1);
}

// Goes from seat to table position to screen position, because the game may turn the table for the
// viewer. Without a game the seat number itself serves as the position.
int PinochleTable::Display(int seat) const {
    return game_ ? game_->ScreenPosition(game_->State().seats[seat & 3].position) : seat & 3;
}

int PinochleTable::BasePriority(int seat) const { return Display(seat) == SOUTH ? kBottomHandPriority : 0; }

// Can be called again for a seat that is already built: only missing pieces are made, the status
// line is emptied and ArrangeSeat places everything. The character's kind and name count only when
// the character is first made, while the seat's kind in the state is written each time. There must
// be a game, since it is used without a test.
void PinochleTable::BuildSeat(int seat, int kind, int characterKind, const char* name) {
    SeatView& v = seats_[seat];
    game_->State().seats[seat].kind = static_cast<int16_t>(kind);
    SeatPlace p = PlaceOf(Display(seat), game_->State().type == PGT_DOUBLEPACK);
    if (!v.character) {
        bool network = game_->Session() != nullptr;
        v.character = new BoardCharacter(p.characterX, p.characterY, seat, characterKind, p.altViews ? CHAR_ALT_VIEWS : 0,
                                         network ? 0 : 1, name && *name ? name : nullptr);
        if (v.character)
            v.character->Show();
    }
    // Without a plaque the status line falls back on figures taken from the character's place: one
    // pixel right, 84 down and 98 wide.
    Plaque* plaque = v.character ? v.character->GetPlaque() : nullptr;
    int px = plaque ? plaque->PlateX() : p.characterX + 1, py = plaque ? plaque->PlateY() : p.characterY + 84;
    int pw = plaque ? plaque->GetWidth() : 98;
    // The plate and the score start hidden at 0, 0; ArrangeSeat gives them their real place once
    // the plaque's position is known.
    if (!v.plate && (v.plate = new kelView)) {
        v.plate->InitAt(kNamePlate, 0, 0, 198);
        v.plate->Hide();
    }
    if (!v.score && (v.score = new kelText)) {
        v.score->Setup(10, "0", 33, 15, 0, 0, 199, ALIGN_HCENTER | ALIGN_VCENTER);
        v.score->Hide();
    }
    if (v.status) {
        v.status->SetText("");
    } else if ((v.status = new kelText)) {
        v.status->Setup(kStatusFont, "", pw - 12, 15, px + 8, py + 23, 201, ALIGN_HCENTER | ALIGN_VCENTER);
        v.status->Show();
    }
    ArrangeSeat(seat);
}

// Moves everything that belongs to a seat to its present display position, so it has to run again
// when the seats' positions or the game type change. Seats outside the type, such as 2 and 3 in
// Two-Hand, are left where they are.
void PinochleTable::ArrangeSeat(int seat) {
    SeatView& v = seats_[seat];
    if (!game_ || !game_->State().TakesPart(seat))
        return;
    SeatPlace p = PlaceOf(Display(seat), game_->State().type == PGT_DOUBLEPACK);
    if (BoardCharacter* c = v.character) {
        if (p.altViews)
            c->UseAltViews();
        else
            c->UseMainViews();
        c->SetPosition(p.characterX, p.characterY);
        if (!c->IsHuman() && !c->IsEmpty())
            c->SetKind(c->GetKind(), 1);
        c->Show();
        if (Plaque* plaque = c->GetPlaque()) {
            int px = plaque->PlateX(), py = plaque->PlateY();
            // Centres the plate on the plaque, two pixels to the left, with its lower edge on the
            // plaque's top. With a plaque 98 wide and a plate 60 wide the offset is (98 - 60) / 2
            // - 2 = 17.
            if (v.plate)
                v.plate->SetPosition(px + (plaque->GetWidth() - v.plate->GetWidth()) / 2 - 2, py - v.plate->GetHeight());
            if (v.score && v.plate)
                v.score->SetPosition(v.plate->GetX() + 22, v.plate->GetY() + 6);
            if (v.status)
                v.status->SetPosition(px + 8, py + 23);
        }
    }
    // LayOutHand is given only the seat and a layout, no coordinates, so the new place has to be
    // stored in the seat's view before the call.
    v.handX = p.handX;
    v.handY = p.handY;
    v.spread = p.spread;
    v.trickX = p.trickX;
    v.trickY = p.trickY;
    LayOutHand(seat, LAYOUT_NORMAL);
    if (TREL* session = game_->Session())
        session->SetChatBalloon(seat, p.balloonX, p.balloonY, p.balloonKind);
}

// Fills the four seats in one of two ways. A network game takes its people from the session, sends
// the player info and returns early; a local game puts the person at seat 0 and computer players
// at the others, then hides the seats the type doesn't use.
void PinochleTable::SetUpSeats() {
    if (!game_)
        return;
    PinochleState& st = game_->State();
    if (TREL* session = game_->Session()) {
        session->OpenChatLog(100, 300, 5);
        for (int i = 0; i < kSeats; ++i) {
            // The session's players fill the seats from 0 up. With two players, seats 0 and 1 get
            // kind 0 and their names, while seats 2 and 3 get the computer's kind 3 and no name.
            bool person = session->PlayerCount() > i;
            BuildSeat(i, person ? 0 : 3, KIND_HUMAN, person ? session->PlayerName(i) : "");
        }
        game_->SendPlayerInfo();
        return;
    }
    BuildSeat(0, 0, KIND_HUMAN, nullptr);
    for (int i = 1; i < kSeats; ++i) {
        BuildSeat(i, 3, KIND_RANDOM, nullptr);
        SeatView& v = seats_[i];
        // Seat 1 plays in every type, so only seats 2 and 3 may have to be emptied or filled
        // again.
        if (!v.character || i < 2)
            continue;
        if (st.TakesPart(i)) {
            // A seat that comes back into play gets the character it had before it was emptied; -1
            // says that nothing is waiting to be put back.
            if (v.rememberedKind >= 0) {
                v.character->SetKind(v.rememberedKind, 0);
                v.rememberedKind = -1;
            }
            v.character->Show();
            // BuildSeat arranged this seat while its character could still be the empty one, for
            // which ArrangeSeat skips setting the kind. Arranging once more covers the character
            // just put back.
            ArrangeSeat(i);
        } else {
            // The kind is noted before the character is emptied, and only while none is noted yet.
            // A second call during the same Two-Hand game therefore can't replace it with the
            // empty kind.
            if (v.rememberedKind < 0 && v.character->IsComputer())
                v.rememberedKind = v.character->GetKind();
            v.character->SetKind(KIND_EMPTY, 0);
            v.character->Hide(1);
            if (v.status)
                v.status->SetText("");
        }
    }
    PlaceTrumpView();
}

void PinochleTable::ArrangeSeats() {
    for (int i = 0; i < kSeats; ++i)
        ArrangeSeat(i);
}

void PinochleTable::SeatComputerCharacter(int seat, int kind) {
    if (BoardCharacter* c = Character(seat)) {
        c->SetKind(kind, 0);
        c->Show();
    }
}

// The text is emptied first, so the caller gets a valid empty string even when there is no session
// to replace a leaver in.
void PinochleTable::ReplaceLeaver(int seat, char* text) {
    text[0] = 0;
    TREL* session = game_ ? game_->Session() : nullptr;
    if (!session)
        return;
    // The shared seat code wants the characters of all seats beside the leaver's own; entries of
    // seats without a character stay null.
    BoardCharacter* all[kSeats] = {};
    for (int i = 0; i < kSeats; ++i)
        all[i] = Character(i);
    seats::ReplaceLeaver(session, seat, all[seat], all, text);
}

void PinochleTable::Greet(int seat) {
    if (BoardCharacter* c = Character(seat))
        c->Say(seats::kGreeting, nullptr);
}

void PinochleTable::SetSeatPicture(int seat, int picture) {
    if (BoardCharacter* c = Character(seat))
        c->SetPicture(picture);
}

// ---- the seats' characters -------------------------------------------------------------

bool PinochleTable::IsHumanCharacter(int seat) {
    BoardCharacter* c = Character(seat);
    return c && c->IsHuman();
}

const char* PinochleTable::CharacterName(int seat) {
    BoardCharacter* c = Character(seat);
    return c ? c->GetName() : "";
}

// Gives -1 for a seat without a character, so callers must not use the result as an index
// untested.
int PinochleTable::CharacterSkill(int seat) {
    BoardCharacter* c = Character(seat);
    return c ? c->GetSkill() : -1;
}

// Only computer characters speak. On false the line was not started and the caller script was not
// passed on, so a script that waits for the end of the line has to go on by itself.
bool PinochleTable::Speak(int seat, int g, int n, double c, double i, kelScript* caller, int ticks) {
    BoardCharacter* ch = Character(seat);
    if (!ch || ch->IsHuman() || ch->IsEmpty())
        return false;
    ch->DoLipSyncComplete(g, n, c, i, caller, ticks);
    return true;
}

void PinochleTable::StopSpeech() {
    for (SeatView& s : seats_)
        if (s.character)
            s.character->StopSpeech();
}

void PinochleTable::AnnounceTurn(kelScript* script, int seat) {
    if (room_)
        room_->AnnounceTurn(script, CharacterName(seat));
}

// Counts for the person at the SOUTH position only, in the game block kept with that character. A
// victory is counted only together with a played game: victory without played changes no figure.
void PinochleTable::CountGame(bool played, bool victory) {
    if (!game_)
        return;
    BoardCharacter* c = Character(game_->State().SeatAtPosition(SOUTH));
    if (!c || !c->IsHuman())
        return;
    uint8_t* block = c->GameBlock();
    if (!block)
        return;
    auto bump = [block](int offset) {
        int32_t v = rec::GetI32(block + offset);
        // The count stops at INT32_MAX, since adding one more would overflow a signed number.
        if (v < INT32_MAX)
            rec::SetI32(block + offset, v + 1);
    };
    if (played) {
        bump(kBlockGamesPlayed);
        if (victory)
            bump(kBlockVictories);
    }
    c->SaveGameBlock();
}

// ---- texts and pictures ----------------------------------------------------------------

void PinochleTable::SetStatus(int seat, const char* text) {
    SeatView& v = seats_[seat & 3];
    if (!v.status)
        return;
    v.status->SetText(text);
    if (game_ && game_->State().TakesPart(seat))
        v.status->Show();
}

// Never gives null: a missing status line or one without text reads as an empty string.
const char* PinochleTable::StatusText(int seat) const {
    kelText* t = seats_[seat & 3].status;
    return t && t->GetText() ? t->GetText() : "";
}

const char* PinochleTable::ScoreText(int i) const {
    kelText* t = i >= 0 && i < 4 ? scoreTexts_[i] : nullptr;
    return t && t->GetText() ? t->GetText() : "";
}

// Partnership types show the score panel with two teams; the other types hide it and write each
// seat's score into its status line, replacing what stood there.
void PinochleTable::ShowScores() {
    if (!game_)
        return;
    const PinochleState& st = game_->State();
    bool panel = st.IsPartnership();
    if (scorePanel_) {
        if (panel)
            scorePanel_->Show();
        else
            scorePanel_->Hide();
    }
    for (kelText* t : scoreTexts_)
        if (t) {
            if (panel)
                t->Show();
            else
                t->Hide();
        }
    PlaceTrumpView();
    if (!panel) {
        for (int i = 0; i < st.SeatCount(); ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "Score: %hd", static_cast<short>(st.seats[i].gameScore));
            SetStatus(i, text);
        }
        return;
    }
    // Team 0 is south with north and team 1 is east with west. The seats are looked up by
    // position, so the teams stay right wherever the seats are placed.
    static const int kFirst[2] = {SOUTH, EAST}, kSecond[2] = {NORTH, WEST};
    kelText* const names[2] = {scoreTexts_[0], scoreTexts_[2]};
    const char* partners[2][2];
    for (int team = 0; team < 2; ++team) {
        partners[team][0] = CharacterName(st.SeatAtPosition(kFirst[team]));
        partners[team][1] = CharacterName(st.SeatAtPosition(kSecond[team]));
    }
    ShowPartnerNames(names, partners, kScoreFont, kNarrowScoreFont);
    for (int team = 0; team < 2; ++team)
        if (kelText* score = scoreTexts_[2 * team + 1]) {
            // The first partner's gameScore stands for the whole team, so both partners' scores
            // have to be kept equal in the state. Team 1 writes to text 2 * 1 + 1 = 3.
            char text[16];
            std::snprintf(text, sizeof text, "%hd", static_cast<short>(st.seats[st.SeatAtPosition(kFirst[team])].gameScore));
            score->SetText(text);
        }
}

void PinochleTable::RefreshScorePanel() {
    if (scorePanel_)
        scorePanel_->SetView(BoardRoom::IsHomeSpace() ? kScorePanelSpace : kScorePanel);
}

// In partnership types the score panel takes the upper left corner, so the trump picture goes
// below it at y 85; otherwise the corner is free.
void PinochleTable::PlaceTrumpView() {
    if (!trumpView_ || !game_)
        return;
    if (game_->State().IsPartnership())
        trumpView_->SetPosition(0, 85);
    else
        trumpView_->SetPosition(5, 5);
}

// A suit outside DIAMONDS..SPADES, as before trump is named, changes nothing: a picture already on
// show stays until HideTrump.
void PinochleTable::ShowTrump(int suit) {
    if (!trumpView_ || suit < DIAMONDS || suit > SPADES)
        return;
    trumpView_->SetView(TrumpPicture(suit));
    trumpView_->SetCel(0);
    PlaceTrumpView();
    trumpView_->Show();
}

void PinochleTable::HideTrump() {
    if (trumpView_)
        trumpView_->Hide();
}

void PinochleTable::ShowWaiting(const char* master) {
    if (waitingText_) {
        // A name too wide for the line takes the narrow face, else is cut.
        waitingText_->SetNameToFit("Waiting for ", master, " to start game...", 2, 15);
        waitingText_->Show();
    }
    if (waitingPanel_)
        waitingPanel_->Show();
}

void PinochleTable::HideWaiting() {
    if (waitingText_)
        waitingText_->Hide();
    if (waitingPanel_)
        waitingPanel_->Hide();
}

// Gives the text only while it is on show, so an empty string also means that nobody is being
// waited for on screen.
const char* PinochleTable::WaitingText() const {
    return waitingText_ && waitingText_->IsVisible() && waitingText_->GetText() ? waitingText_->GetText() : "";
}

// Marks the seat to act only while tricks are played and its card isn't in the trick yet;
// otherwise the room gets null.
void PinochleTable::UpdateTurnMarker() {
    if (!room_ || !game_)
        return;
    const PinochleState& st = game_->State();
    // The limit itself is excluded, so the marker can show in tricks 1 to 21 of Double Pack and 1
    // to 13 of the other types. Two-Hand has no upper limit here.
    int limit = st.type == PGT_DOUBLEPACK ? 22 : 14;
    int seat = st.seatToAct;
    bool turn = st.seats[seat].played < 0 && st.trickNumber > 0 && (st.IsTwoHand() || st.trickNumber < limit);
    room_->SetTurnCharacter(turn ? Character(seat) : nullptr);
}

// ---- dialogs and panels ----------------------------------------------------------------

void PinochleTable::OpenBidding() {
    if (!bidding_)
        bidding_ = new PinHumanBiddingDialog(game_);
    if (!bidding_)
        return;
    bidding_->SetPicture(PinHumanBiddingDialog::kPicture);
    bidding_->Build();
    bidding_->MoveTo(195, 155);
    bidding_->Show();
}

// Unlike the bidding dialog, this one is made afresh each time. The old one is closed first,
// because its pointer is overwritten on the next line.
void PinochleTable::OpenTrump(const char* message) {
    if (trumpDialog_)
        trumpDialog_->Close();
    trumpDialog_ = new PinTrumpDialog(game_);
    if (!trumpDialog_)
        return;
    trumpDialog_->SetSlot(&trumpDialog_);
    // The hook is a plain function without captures, so the table travels beside it as an untyped
    // pointer. It lets AutoplayStep run from the dialog's own updates.
    trumpDialog_->SetUpdateHook([](void* table) { static_cast<PinochleTable*>(table)->AutoplayStep(); }, this);
    trumpDialog_->SetPicture(PinTrumpDialog::kPicture);
    trumpDialog_->Build();
    trumpDialog_->MoveTo(235, 30);
    trumpDialog_->Show();
    trumpDialog_->SetMessage(message);
}

void PinochleTable::OfferDix() {
    if (dixOffer_)
        dixOffer_->Show();
}

void PinochleTable::OpenMeldPanel(int seat) {
    if (!meldPanel_)
        return;
    meldPanel_->Show();
    if (cards_)
        cards_->SyncHighlights(seat);
}

void PinochleTable::RefreshMeldPanel() {
    if (!meldPanel_ || !meldPanel_->IsVisible() || !game_)
        return;
    // A seat under review goes before the seat to act; a ReviewedSeat below 0 means that no review
    // is going on.
    int seat = game_->ReviewedSeat() >= 0 ? game_->ReviewedSeat() : game_->State().seatToAct;
    if (!game_->State().IsTwoHand())
        meldPanel_->ShowMelds(seat);
    meldPanel_->RefreshTitle(seat);
    if (cards_)
        cards_->SyncHighlights(game_->State().seatToAct);
}

void PinochleTable::MeldsAllReceived() {
    if (meldPanel_)
        meldPanel_->EnableOK();
}

// After a review the seat's cards lose their selection and highlights. The game must still name
// the reviewed seat when this runs, or its cards would stay selected.
void PinochleTable::CloseMeldPanel() {
    if (meldPanel_)
        meldPanel_->Hide();
    if (cards_ && game_ && game_->ReviewedSeat() >= 0) {
        game_->State().SetAllSelected(game_->ReviewedSeat(), false);
        cards_->SyncHighlights(game_->ReviewedSeat());
    }
}

// At most one standings dialog is open at a time. When one is already up, the end of a hand gets
// true and the command false; otherwise true means that a new dialog was opened.
bool PinochleTable::OpenStandings(bool endOfHand) {
    if (!game_ || standings_ || fourHand_)
        return endOfHand && (standings_ || fourHand_);
    bool four = game_->State().type == PGT_FOURHANDPINOCHLE;
    PinochleStandingsBase* d = four ? static_cast<PinochleStandingsBase*>(new PinochleFourHandStandingDialog(game_, endOfHand))
                                    : static_cast<PinochleStandingsBase*>(new PinochleStandingsDialog(game_, endOfHand));
    if (!d)
        return false;
    if (four) {
        // The slot has to be the same member that holds the dialog, since both members are tested
        // before another one may open.
        fourHand_ = d;
        d->SetSlot(&fourHand_);
    } else {
        standings_ = d;
        d->SetSlot(&standings_);
    }
    // The partnership dialog's own picture from the command too: its rows
    // need the 300 by 354 of the end-of-hand picture.
    d->SetPicture(four ? 15053 : 25209);
    d->Center();
    d->Build();
    d->Show();
    d->SetAutoClose(autoplay_);
    char line[192];
    std::snprintf(line, sizeof line, "standings \"%s\"", d->TitleText());
    game_->LogLine(line);
    return true;
}

// Opens only in a network game and only once. The choices are reset before the dialog is
// constructed, so it doesn't start from those of an earlier setup.
void PinochleTable::OpenSetup() {
    if (!game_ || setup_ || !game_->Session())
        return;
    PinochleSetupDialog::ResetChoices();
    setup_ = new PinochleSetupDialog(game_);
    if (!setup_)
        return;
    setup_->SetPicture(PinochleSetupDialog::kPicture);
    setup_->Build();
    setup_->Center();
    setup_->Show();
    game_->LogLine("network game setup");
}

// OpenSetup gives this dialog no slot, so the pointer is cleared here by hand; until then
// OpenSetup refuses to open another.
void PinochleTable::CloseSetup() {
    if (setup_)
        setup_->Dispose();
    setup_ = nullptr;
}

// Clears the play area of a hand's dialogs and stock pictures. The trump dialog is closed because
// it is made anew each time, the rest are hidden for reuse, and the standings and setup dialogs
// are left alone.
void PinochleTable::HideDialogs() {
    if (bidding_)
        bidding_->Hide();
    if (trumpDialog_)
        trumpDialog_->Close();
    if (dixOffer_)
        dixOffer_->Hide();
    if (stockPile_)
        stockPile_->Hide();
    if (stockCard_)
        stockCard_->Hide();
    if (meldPanel_)
        meldPanel_->Hide();
}

void PinochleTable::EnableSave(bool on) { BoardRoom::EnableSaveMenu(on ? 1 : 0); }

void PinochleTable::ClearRevert() {
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
}

void PinochleTable::IdleChatter() {
    if (room_)
        room_->IdleChatter(1);
}

// Marks every plane of the room as needing to be drawn, not just the table's own pieces; empty
// places in the list are skipped.
void PinochleTable::Redraw() {
    if (!room_)
        return;
    for (int i = 0; i < room_->Planes().Count(); ++i)
        if (kelPlane* p = room_->Planes().Get<kelPlane>(i))
            p->InvalidateAll();
}

int PinochleTable::Message(const char* text, const char* caption, unsigned flags) {
    return ShowMessageBox(nullptr, text, caption, flags);
}

void PinochleTable::Log(const char* text) {
    if (ScriptLogActive())
        ScriptLog(text);
}

// Without a room or its sound object the call is silently dropped, so the game can ask for sounds
// at any time.
void PinochleTable::PlaySound(int number) {
    kelSound* sound = room_ ? room_->GetSoundB() : nullptr;
    if (sound)
        sound->Play(number, -1, nullptr);
}

}  // namespace pinochle
