// The scenario runner's side of a Hearts game: the person's decisions while
// autoplay is on, and the state lines.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsCodes.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsTable.h"
#include "scene/kelGame.h"
#include "table/BoardRoom.h"

using namespace hearts;

// ---- the scenario runner -------------------------------------------------------------

void HeartsGame::SetAutoplay(bool on) {
    autoplay_ = on;
    autoplayWait_ = -1;
    SkillsToAI();
}

// Meant to be called again and again: the first call that finds a decision due starts a delay, and
// a later one acts when it is over.
void HeartsGame::AutoplayStep() {
    // Whenever the person may not act the delay is dropped, so the next decision waits its full
    // time.
    if (!autoplay_ || !ai_ || !HumanMayAct()) {
        autoplayWait_ = -1;
        return;
    }
    int local = LocalSeat();
    const HeartsSeat& s = state_.seats[local];
    bool passing = !state_.AllPassed();
    // A pass needs the tray on show and the seat not yet passed. A play needs passing finished,
    // the turn here and no card of this seat on the trick.
    bool pass = passing && TrayShown() && !s.passed;
    bool play = !passing && state_.actingSeat == local && s.played == kNoCard && s.count > 0;
    if (!pass && !play) {
        autoplayWait_ = -1;
        return;
    }
    int now = GameTick();
    if (autoplayWait_ == -1) {
        autoplayWait_ = TickAfter(now, BoardRoom::SpeedDelay(1));
        return;
    }
    if (TickDiff(now, autoplayWait_) < 0)
        return;
    // Cleared before acting, so that the next decision gets a delay of its own even if this call
    // returns early below.
    autoplayWait_ = -1;
    SkillsToAI();
    HeartsPlayer* p = seats_[local];
    if (!p || !deck_)
        return;
    if (pass) {
        // Takes back whatever was already selected, since toggling one of those cards again would
        // deselect it. Going from the last slot down keeps a removal from shifting the slots still
        // to be visited.
        for (int i = 2; i >= 0; --i)
            if (HeartsCard* c = p->Selected(i))
                p->TogglePassCard(c);
        uint8_t codes[3];
        ai_->ChoosePass(state_, local, codes);
        for (uint8_t code : codes)
            p->TogglePassCard(deck_->FindCode(code));
        // The pass goes through the same button as a person's click, and only if the selection has
        // enabled it.
        if (HeartsOKButton* ok = tray_ ? tray_->GetButton() : nullptr)
            if (ok->IsEnabled())
                ok->Click();
        return;
    }
    uint8_t code = ai_->ChoosePlay(state_, local);
    int reason;
    // The chosen card may be kNoCard or against the rules, so the state has the last word and
    // supplies a legal card instead.
    if (!state_.CheckPlay(local, code, &reason))
        code = state_.FirstLegalCard(local);
    HumanPlay(deck_->FindCode(code));
}

namespace {
void Append(char* out, int size, int* n, const char* format, ...) __attribute__((format(printf, 4, 5)));
void Append(char* out, int size, int* n, const char* format, ...) {
    // n is the length written so far. Once the buffer is full, further calls do nothing.
    if (*n >= size - 1)
        return;
    va_list args;
    va_start(args, format);
    int w = std::vsnprintf(out + *n, static_cast<size_t>(size - *n), format, args);
    va_end(args);
    if (w > 0)
        *n += w;
    // vsnprintf returns the length it wanted, not what it wrote. With size 100 and n at 90, a text
    // of 30 would give 120, which is cut back to 99, the place of the final zero.
    if (*n > size - 1)
        *n = size - 1;
}

// Does no bounds check: the caller must provide four characters a card, as Describe does with 13 *
// 4 + 2 for a full hand.
void CardList(const uint8_t* cards, int count, char* out) {
    out[0] = 0;
    for (int k = 0; k < count; ++k) {
        char t[4];
        CardText(cards[k], t);
        if (k)
            std::strcat(out, " ");
        std::strcat(out, t);
    }
    if (!out[0])
        std::strcpy(out, "-");
}
}  // namespace

// Returns the length written, or -1 without a usable buffer. Text that does not fit is cut off
// silently.
int HeartsGame::Describe(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    out[0] = 0;
    int n = 0;
    static const char* const kPass[4] = {"left", "right", "across", "none"};
    auto name = [this](int seat) { return seat >= 0 && seat < 4 ? PositionName(state_.seats[seat].position) : "-"; };
    Append(out, size, &n, "hearts: hand %d, trick %d, dealer %s, leader %s, acting %s, passing %s\n",
           state_.handNumber, state_.trickNumber, name(state_.dealer), name(state_.leader), name(state_.actingSeat),
           state_.IsPassingHand() ? kPass[state_.PassDirectionNow() & 3] : "none");
    const HeartsOptions& o = state_.options;
    Append(out, size, &n,
           "hearts: options queenBreaks = %d, heartsFirst = %d, passAlternates = %d, passLeft = %d, twoLeads = %d\n",
           o.queenBreaks, o.heartsFirst, o.passAlternates, o.passLeft, o.twoLeads);
    for (int i = 0; i < kSeats; ++i) {
        const HeartsSeat& s = state_.seats[i];
        char hand[13 * 4 + 2], selection[3 * 4 + 2], trick[4] = "-", voids[5] = "";
        CardList(s.hand, s.count, hand);
        CardList(s.selection, s.selected, selection);
        if (s.played != kNoCard)
            CardText(s.played, trick);
        static const char kSuits[] = "?DCHS";
        int v = 0;
        // Collects a letter for each void suit, so a seat void in diamonds and spades shows "DS",
        // and one with no voids shows "-".
        for (int suit = 1; suit <= 4; ++suit)
            if (s.voids[suit])
                voids[v++] = kSuits[suit];
        voids[v] = 0;
        Append(out, size, &n, "hearts: %s (%s): total %d, points %d, passed %d, trick %s, voids %s, hand %s, selection %s\n",
               PositionName(s.position), s.type == 0 ? "person" : "computer", s.total, s.handPoints, s.passed, trick,
               v ? voids : "-", hand, selection);
    }
    Append(out, size, &n, "hearts: pile %d cards\n", state_.pileCount);
    for (int i = 0; i < moveLogCount_; ++i)
        Append(out, size, &n, "hearts: move %d: %s\n", i + 1, moveLog_[i]);
    return n;
}
