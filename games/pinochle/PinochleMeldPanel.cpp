/*
 * Builds and drives the panel where the local person puts melds together and then looks over the
 * melds of the seats, and the small box that offers the dix trade. The controls are created
 * hidden, and showing or hiding the panel switches them. A button knows its task from its position
 * and calls the panel or the offer, which passes the decision to PinochleGame and redraws from the
 * game's state. The game's meld phase decides what the mouse does: only in the review does
 * pointing light cards or change the seat shown. Lighting a meld uses the same selected flags as
 * choosing cards, so they are cleared before each new use.
 */
#include "games/pinochle/PinochleMeldPanel.h"

#include <cstdio>
#include <cstring>

#include "games/pinochle/PinochleCards.h"
#include "games/pinochle/PinochleGame.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"

namespace pinochle {

namespace {

constexpr int kButtonView = 25009;
constexpr int kTextPriority = 1001;
constexpr int kTitleFont = 2, kNarrowTitleFont = 15;
constexpr const char* kMeldText = "Meld:  Select a meld in your hand and click Add.  Point to tiles to see scores.";
constexpr const char* kTwoHandText = "Meld:  Select a meld in your hand and click Done.";
constexpr const char* kReviewText = "Review:  Point to players' cards to see their melds.  Point to tiles to see scores.";

// Suit overlay cels: clubs 0, diamonds 1, hearts 2, spades 3.
int SuitCel(int suit) {
    // Suits count from 1 and in another order than the cels: suit 2, clubs, gives cel 0. A suit
    // outside 1 to 4 also gives 0 and so looks like clubs.
    static const int kCels[5] = {0, 1, 0, 2, 3};
    return suit >= 1 && suit <= 4 ? kCels[suit] : 0;
}

// The button type must have a constructor that takes the panel. The button comes back hidden, and
// Show() decides which ones appear.
template <class Button>
Button* MakeButton(PinMeldDialog* panel, const char* label, int x, int y) {
    auto* b = new Button(panel);
    if (!b)
        return nullptr;
    b->InitLabeled(2, label, kButtonView, x, y, kTextPriority);
    b->SetLabelFonts(2, 3, 8);
    b->InitButton(0, 0);
    b->Hide();
    return b;
}

kelText* MakeText(int font, const char* text, int width, int height, int x, int y, int alignment) {
    auto* t = new kelText;
    if (!t)
        return nullptr;
    t->Setup(font, text, width, height, x, y, kTextPriority, alignment);
    t->Hide();
    return t;
}

}  // namespace

int MeldTileCel(int type) {
    static const int kCels[kMeldTypes] = {12, 12, 12, 11, 10, 10, 10, 10, 9, 9, 8, 0};
    return type >= 0 && type < kMeldTypes ? kCels[type] : 12;
}

// A pinochle spans two suits and gets no overlay, and a dix takes the trump suit. The arounds use
// their type number as the cel, so renumbering those types would change their pictures.
int MeldSuitCel(int type, int suit, int trump) {
    if (type == MELD_PINOCHLE)
        return -1;
    if (type == MELD_DIX)
        return SuitCel(trump);
    if (type >= MELD_ACES && type <= MELD_JACKS)
        return type;   // the arounds: cels 4 to 7
    return SuitCel(suit);
}

void PinMeldTile::Init() {
    kelView::Init();
    SetCel(0);
}

// ---- the panel -------------------------------------------------------------------------

PinMeldDialog::~PinMeldDialog() {
    // The panel owns its controls. Those not yet made are null, which delete accepts, so a panel
    // that never went through Init() can be destroyed too.
    delete add_;
    delete done_;
    delete ok_;
    delete twoHandDone_;
    delete title_;
    delete instructions_;
    delete score_;
    for (int i = 0; i < kSlots; ++i) {
        delete tiles_[i];
        delete suits_[i];
        delete multipliers_[i];
    }
}

void PinMeldDialog::Init() {
    kelView::Init();
    int x = kX, y = kY;
    // PinochleHumanMeldingButton::Click() tells these buttons apart by their offsets from kY, 93
    // and 118, so a move here needs the same change there. Add and OK share one place and must not
    // be visible together.
    add_ = MakeButton<PinochleHumanMeldingButton>(this, "Add", x + 222, y + 93);
    done_ = MakeButton<PinochleHumanMeldingButton>(this, "Done", x + 222, y + 118);
    ok_ = MakeButton<PinochleHumanMeldingButton>(this, "OK", x + 222, y + 93);
    // Stays disabled until EnableOK() is called.
    if (ok_)
        ok_->Disable();
    twoHandDone_ = MakeButton<PinochleHumanMeldingTwoHandButton>(this, "Done", x + 222, y + 118);
    // 300 stands in while the view has no width of its own.
    int width = GetWidth() > 0 ? GetWidth() : 300;
    title_ = MakeText(kTitleFont, "TBD", width, 25, x, y + 5, ALIGN_HCENTER | ALIGN_VCENTER);
    // The instructions keep inside the dark band behind them, which ends
    // short of the buttons.
    instructions_ = MakeText(22, kMeldText, 200, 35, x + 10, y + 108, ALIGN_LEFT | ALIGN_TOP);
    if (instructions_)
        instructions_->SetLineHeight(12);
    score_ = MakeText(4, "", 212, 25, x + 10, y + 87, ALIGN_LEFT | ALIGN_TOP);
    for (int i = 0; i < kSlots; ++i) {
        // Two rows of six, 48 apart, the second 28 lower: slot 7 lies at x + 48, y + 28.
        int tx = x + 48 * (i % 6), ty = y + (i < 6 ? 0 : 28);
        // Three views share each slot. Their priorities 1001, 1002 and 1003 put the suit above the
        // tile and the multiplier above both.
        PinMeldTile** rows[3] = {&tiles_[i], &suits_[i], &multipliers_[i]};
        for (int k = 0; k < 3; ++k) {
            PinMeldTile* t = new PinMeldTile;
            *rows[k] = t;
            if (!t)
                continue;
            t->InitAt(PinMeldTile::kView, tx, ty, 1001 + k);
            t->SetCel(k == 0 ? 8 : 0);
            t->Hide();
        }
    }
}

void PinMeldDialog::Show() {
    kelView::Show();
    bool twoHand = game_->State().IsTwoHand();
    int seat = game_->State().seatToAct;
    if (twoHand) {
        if (twoHandDone_)
            twoHandDone_->Show();
        if (instructions_)
            instructions_->SetText(kTwoHandText);
    } else {
        if (add_)
            add_->Show();
        if (done_)
            done_->Show();
        if (ok_) {
            // The last review may have left the OK visible and enabled in the place where Add now
            // appears.
            ok_->Hide();
            ok_->Disable();
        }
        if (instructions_)
            instructions_->SetText(kMeldText);
    }
    RefreshTitle(seat);
    for (kelText* t : {title_, instructions_, score_})
        if (t)
            t->Show();
    // Two-Hand melding shows no tiles, only the title and the instructions.
    if (!twoHand)
        ShowMelds(seat);
}

void PinMeldDialog::Hide() {
    kelView::Hide();
    // The casts give the braced list one element type, which the loop needs.
    for (kelButton* b : {static_cast<kelButton*>(add_), static_cast<kelButton*>(done_), static_cast<kelButton*>(ok_),
                         static_cast<kelButton*>(twoHandDone_)})
        if (b)
            b->Hide();
    for (kelText* t : {title_, instructions_, score_})
        if (t)
            t->Hide();
    // Emptied so that the next Show() does not bring back an old description.
    if (score_)
        score_->SetText("");
    HideTiles();
}

void PinMeldDialog::HideTiles() {
    for (int i = 0; i < kSlots; ++i)
        for (PinMeldTile* t : {tiles_[i], suits_[i], multipliers_[i]})
            if (t) {
                t->Hide();
                // With -1 a tile stands for no meld, and DescribeMeld() answers it with an empty
                // text.
                t->entry = -1;
            }
}

void PinMeldDialog::ShowMelds(int seat) {
    // Comes before the seat is checked, so an invalid seat leaves an empty panel and not the tiles
    // of the seat before.
    HideTiles();
    if (seat < 0 || seat >= kSeats)
        return;
    const PinochleState& st = game_->State();
    const PinSeat& s = st.seats[seat];
    // A seat whose meld has not come yet shows none: its list may still hold
    // what the computer player tried while it bid.
    int count = game_->MeldPhaseNow() == MELD_PHASE_REVIEW && !s.melded ? 0 : s.meldCount;
    int slot = 0;
    // Slots are filled without gaps while j counts through the seat's list, so each tile keeps its
    // own j. With entries 0 and 2 in use and 1 empty, slots 0 and 1 hold entries 0 and 2.
    for (int j = 0; j < count && j < kMaxMelds && slot < kSlots; ++j) {
        const MeldEntry& e = s.melds[j];
        if (e.type == MELD_EMPTY)
            continue;
        if (PinMeldTile* t = tiles_[slot]) {
            t->entry = j;
            t->SetCel(MeldTileCel(e.type));
            t->Show();
        }
        int suitCel = MeldSuitCel(e.type, e.suit, st.trumpSuit);
        if (suitCel >= 0 && suits_[slot]) {
            suits_[slot]->SetCel(suitCel);
            suits_[slot]->Show();
        }
        if (e.multiplier > 1 && multipliers_[slot]) {
            // A double meld takes cel 13; a single one gets no multiplier picture at all.
            multipliers_[slot]->SetCel(e.multiplier + 11);
            multipliers_[slot]->Show();
        }
        ++slot;
    }
    RefreshTitle(seat);
}

void PinMeldDialog::RefreshTitle(int seat) {
    if (!title_ || seat < 0)
        return;
    char text[96];
    game_->MeldTitle(seat, text, sizeof text);
    // A title too wide for the panel takes the narrow face, then cuts the
    // seat's name with "...", keeping "'s Meld" and the points whole.
    const char* name = game_->View().CharacterName(seat);
    size_t n = name ? std::strlen(name) : 0;
    // The name can be fitted apart from the rest only if the title begins with it; otherwise the
    // whole text is set unshortened.
    if (n > 0 && std::strncmp(text, name, n) == 0)
        title_->SetNameToFit("", name, text + n, kTitleFont, kNarrowTitleFont);
    else
        title_->SetText(text);
}

void PinMeldDialog::EnableOK() {
    if (ok_)
        ok_->Enable();
}

// This and the two readers below return an empty string, not null, when the control or its text is
// missing.
const char* PinMeldDialog::TitleText() const { return title_ && title_->GetText() ? title_->GetText() : ""; }
const char* PinMeldDialog::InstructionText() const {
    return instructions_ && instructions_->GetText() ? instructions_->GetText() : "";
}
const char* PinMeldDialog::ScoreText() const { return score_ && score_->GetText() ? score_->GetText() : ""; }

// ---- describing and lighting melds -----------------------------------------------------

void PinMeldDialog::Unselect(int seat) {
    if (seat < 0)
        return;
    // The flags are cleared first, then the card pictures are brought in line with them.
    game_->State().SetAllSelected(seat, false);
    if (cards_)
        cards_->SyncHighlights(seat);
}

void PinMeldDialog::HighlightMeld(int seat, int type, int suit, int multiplier) {
    Unselect(seat);
    PinochleState& st = game_->State();
    int trump = st.trumpSuit;
    // Takes the first card in the hand that fits and is not yet selected. The flag it sets keeps
    // the next call from taking the same card, which is how a multiplier of 2 reaches both copies.
    // A card without the mark of that kind of meld is passed over.
    auto pick = [&](int rank, int s, int kind, bool show) {
        const PinSeat& h = st.seats[seat];
        for (int i = 0; i < h.count; ++i) {
            PinCard& c = st.cards[h.hand[i]];
            if (c.rank == rank && c.suit == s && !c.selected && c.Marked(kind)) {
                c.selected = 1;
                if (show && cards_)
                    if (PinochleCard* actor = cards_->At(h.hand[i]))
                        actor->ShowHighlight(true);
                return;
            }
        }
    };
    for (int m = 0; m < multiplier; ++m) {
        switch (type) {
        case MELD_DIX: pick(NINE, trump, MARK_SPECIAL, true); break;
        case MELD_PINOCHLE:
            pick(JACK, DIAMONDS, MARK_SPECIAL, true);
            pick(QUEEN, SPADES, MARK_SPECIAL, true);
            break;
        case MELD_ACES:
        case MELD_KINGS:
        case MELD_QUEENS:
        case MELD_JACKS:
            // Counts on the four suits having consecutive numbers from DIAMONDS to SPADES.
            for (int s = DIAMONDS; s <= SPADES; ++s)
                pick(AroundRank(type), s, MARK_GROUP, true);
            break;
        case MELD_MARRIAGE:
            pick(KING, suit, MARK_SEQUENCE, true);
            pick(QUEEN, suit, MARK_SEQUENCE, true);
            break;
        case MELD_ROYAL_MARRIAGE: {
            int index = -1;
            // A run holds a king and queen of trump as well. They are selected first without being
            // lit, so that the next two picks find the other pair: with a run and a royal marriage
            // in the hand, only the marriage's own cards light up. Done in the first round only,
            // to set aside one pair.
            if (m == 0 && st.seats[seat].FindMeldEntry(MELD_RUN, trump, &index) > 0) {
                pick(KING, suit, MARK_SEQUENCE, false);
                pick(QUEEN, suit, MARK_SEQUENCE, false);
            }
            pick(KING, suit, MARK_SEQUENCE, true);
            pick(QUEEN, suit, MARK_SEQUENCE, true);
            break;
        }
        case MELD_RUN:
            for (int rank : {ACE, TEN, KING, QUEEN, JACK})
                pick(rank, trump, MARK_SEQUENCE, true);
            break;
        default: break;
        }
    }
}

void PinMeldDialog::DescribeMeld(int seat, int entry, char* out, int size) {
    const PinSeat& s = game_->State().seats[seat & 3];
    if (entry < 0 || entry >= kMaxMelds) {
        out[0] = 0;
        return;
    }
    const MeldEntry& e = s.melds[entry];
    // Cards are lit only in the review; while melding, the selected flags hold the person's own
    // choice.
    if (game_->MeldPhaseNow() == MELD_PHASE_REVIEW)
        HighlightMeld(seat, e.type, e.suit, e.multiplier);
    // The qualified name reaches the free function; without it the name would mean this method.
    pinochle::DescribeMeld(e.type, e.multiplier, e.suit, out, size);
}

void PinMeldDialog::ClearDescription() {
    if (score_)
        score_->SetText("");
    // Outside the review the selection belongs to the person and has to survive a mouse move.
    if (game_->MeldPhaseNow() == MELD_PHASE_REVIEW)
        Unselect(game_->ReviewedSeat());
}

void PinMeldDialog::ReviewSeatAt(int x, int y) {
    const PinochleState& st = game_->State();
    for (int seat = 0; seat < st.SeatCount(); ++seat) {
        const PinSeat& s = st.seats[seat];
        for (int i = 0; i < s.count && i < st.HandSize(); ++i) {
            PinochleCard* c = cards_ ? cards_->At(s.hand[i]) : nullptr;
            if (!c || !c->HitTest(x, y))
                continue;
            // Moving within the hand already under review changes nothing; only another seat's
            // card rebuilds the tiles. The search ends at the first card hit, in seat and hand
            // order.
            if (seat != game_->ReviewedSeat()) {
                HideTiles();
                game_->SetReviewedSeat(seat);
                if (IsVisible())
                    ShowMelds(seat);
            }
            return;
        }
    }
}

int PinMeldDialog::HandleEvent(kelEvent* event) {
    if (event->claimed || event->type != EVT_MOUSE_MOVE)
        return 0;
    // Two-Hand melding has no tiles or review to point at, so the event is left to others.
    if (game_->MeldPhaseNow() == MELD_PHASE_NONE || game_->State().IsTwoHand() || !IsVisible())
        return 0;
    int reviewed = game_->ReviewedSeat();
    if (HitTest(event->x, event->y)) {
        bool found = false;
        const PinSeat* s = reviewed >= 0 ? &game_->State().seats[reviewed] : nullptr;
        // Slots are filled from 0 without gaps, so a seat never uses more of them than it has
        // melds.
        for (int i = 0; s && i < s->meldCount && i < kSlots; ++i) {
            PinMeldTile* t = tiles_[i];
            if (t && t->IsVisible() && t->HitTest(event->x, event->y)) {
                char text[96];
                DescribeMeld(reviewed, t->entry, text, sizeof text);
                if (score_)
                    score_->SetText(text);
                found = true;
                break;
            }
        }
        if (!found)
            ClearDescription();
    } else {
        // The old seat's cards are unselected before ReviewSeatAt() may change the reviewed seat.
        // The other way round, the new seat would be cleared and the old one's cards would stay
        // lit.
        ClearDescription();
        if (game_->MeldPhaseNow() == MELD_PHASE_REVIEW)
            ReviewSeatAt(event->x, event->y);
    }
    // While a meld phase is on and the panel is visible, every unclaimed mouse move is taken here,
    // even one that hits nothing.
    event->claimed = 1;
    return 1;
}

// ---- the buttons -----------------------------------------------------------------------

void PinMeldDialog::AddMeld() {
    int seat = game_->State().seatToAct;
    // The game reads the selected cards to find the meld, so they may be cleared only after this
    // call.
    game_->HumanAddMeld();
    Unselect(seat);
    ShowMelds(seat);
}

void PinMeldDialog::FinishMelding() {
    int seat = game_->State().seatToAct;
    // Cards chosen but not added are dropped here and form no meld.
    Unselect(seat);
    if (done_) {
        done_->SetButtonState(BUTTON_NORMAL);
        done_->Hide();
    }
    if (add_)
        add_->Hide();
    if (ok_) {
        // Disabled before the game is told, so that an EnableOK() during HumanFinishMelding() is
        // not undone. The title is refreshed after that call because its text depends on the phase
        // set there.
        ok_->Disable();
        ok_->Show();
    }
    game_->HumanFinishMelding();
    RefreshTitle(seat);
    if (instructions_)
        instructions_->SetText(kReviewText);
}

void PinMeldDialog::CloseReview() {
    game_->EndMelding();
    game_->View().IdleChatter();
}

void PinMeldDialog::TwoHandDone() {
    int seat = game_->State().seatToAct;
    if (twoHandDone_)
        twoHandDone_->SetButtonState(BUTTON_NORMAL);
    // False means the chosen cards made no meld: their highlights go and the panel stays for
    // another try. On true the game has already ended the melding.
    if (!game_->HumanTwoHandDone())
        Unselect(seat);
}

void PinochleHumanMeldingButton::Click() {
    if (!panel_)
        return;
    int d = GetY() - PinMeldDialog::kY;
    if (d == 93) {
        // Add and OK stand at the same height, so what a click there means depends on whether Add
        // is still visible.
        PinochleHumanMeldingButton* add = panel_->AddMeldButton();
        if (add && add->IsVisible())
            panel_->AddMeld();
        else
            panel_->CloseReview();
    } else if (d == 118) {
        panel_->FinishMelding();
    }
}

void PinochleHumanMeldingTwoHandButton::Click() {
    if (panel_ && GetX() - PinMeldDialog::kX == 222)
        panel_->TwoHandDone();
}

// ---- the dix offer ---------------------------------------------------------------------

PinochleDixOffer::PinochleDixOffer(PinochleGame* game) : game_(game) {
    picture_ = new kelView;
    if (picture_) {
        // The picture is centred before its position is read, since the buttons and the question
        // are placed from it.
        picture_->InitAt(kView, 0, 0, 1000);
        picture_->CenterInPlane();
        picture_->Hide();
    }
    int x = X(), y = picture_ ? picture_->GetY() : 0;
    auto button = [&](const char* label, int dx) {
        auto* b = new PinochleHumanTradingDixButton(this);
        if (!b)
            return b;
        b->InitLabeled(2, label, kButtonView, x + dx, y + 58, 1001);
        b->SetLabelFonts(2, 3, -1);
        b->Hide();
        return b;
    };
    // PinochleHumanTradingDixButton::Click() recognises Yes and No by these distances, 60 and 150
    // from X(), so both places must change together.
    yes_ = button("Yes", 60);
    no_ = button("No", 150);
    question_ = new kelText;
    if (question_) {
        question_->Setup(2, "Do you want to trade your dix for the trump card?", 250, 40, x + 5, y + 8, 1001,
                         ALIGN_HCENTER | ALIGN_VCENTER);
        question_->Hide();
    }
}

PinochleDixOffer::~PinochleDixOffer() {
    delete yes_;
    delete no_;
    delete question_;
    delete picture_;
}

int PinochleDixOffer::X() const { return picture_ ? picture_->GetX() : 0; }

void PinochleDixOffer::Show() {
    if (picture_)
        picture_->Show();
    for (kelFeature* f : {static_cast<kelFeature*>(yes_), static_cast<kelFeature*>(no_), static_cast<kelFeature*>(question_)})
        if (f)
            f->Show();
}

void PinochleDixOffer::Hide() {
    if (picture_)
        picture_->Hide();
    for (kelFeature* f : {static_cast<kelFeature*>(yes_), static_cast<kelFeature*>(no_), static_cast<kelFeature*>(question_)})
        if (f)
            f->Hide();
}

bool PinochleDixOffer::IsShown() const { return picture_ && picture_->IsVisible(); }

void PinochleHumanTradingDixButton::Click() {
    if (!offer_)
        return;
    // The button is released and the offer hidden before the answer goes to the game, which cues
    // the next step or makes the trade. A distance other than 60 or 150 only closes the offer.
    SetButtonState(BUTTON_NORMAL);
    PinochleGame* game = offer_->Game();
    int d = GetX() - offer_->X();
    offer_->Hide();
    if (game && d == 60)
        game->HumanTradesDix(true);
    else if (game && d == 150)
        game->HumanTradesDix(false);
}

}  // namespace pinochle
