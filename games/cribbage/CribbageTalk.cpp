// What the Cribbage table tells the player of the scores: the characters'
// remarks on each scoring event, the bubble that lists a pegging play, the
// itemised count and the muggins entry of the show, and the standings; the
// computer's play of the person's seat for the scenario runner, and the
// description of the game.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "games/cribbage/CribbageAI.h"
#include "games/cribbage/CribbageDialogs.h"
#include "games/cribbage/CribbageGame.h"
#include "games/cribbage/CribbagePlayer.h"
#include "games/cribbage/CribbageStandings.h"
#include "games/cribbage/CribbageTable.h"
#include "games/cribbage/RoomCrib.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/Character.h"
#include "table/SpeechSituations.h"

using namespace crib;

namespace {

// The situations and log text of each scoring event 1..16.
struct EventTalk {
    // The situation the character speaks; log is the text for the debug output.
    int situation;
    const char* log;
};
// Indexed directly by event number, so the rows must keep the order of the events. Row 0 is a
// filler that puts the heels at index 1.
const EventTalk kEventTalk[17] = {
    {SAY_NONE, nullptr},
    {SAY_CRIB_HEELS, "Two for heels!"},
    {SAY_CRIB_FIFTEEN, "Fifteen for 2!"},
    {SAY_CRIB_PAIR, "Pair for 2!"},
    {SAY_CRIB_PAIR_ROYAL, "Triple for 6!"},
    {SAY_CRIB_DOUBLE_PAIR_ROYAL, "Four for 12!"},
    {SAY_CRIB_RUN_3, "Run of 3 for 3!"},
    {SAY_CRIB_RUN_4, "Run of 4 for 4!"},
    {SAY_CRIB_RUN_5, "Run of 5 for 5!"},
    {SAY_CRIB_RUN_6, "Run of 6 for 6!"},
    {SAY_CRIB_RUN_7, "Run of 7 for 7!"},
    {SAY_CRIB_THIRTY_ONE, "Thirty-One for 2!"},
    {SAY_CRIB_GO, "Go dammit!"},
    {SAY_CRIB_LAST_CARD, "Last card for 1!"},
    {SAY_CRIB_SKUNK_MINE, "Skunk! Game counts 2!"},
    {SAY_CRIB_DOUBLE_SKUNK_MINE, "Double Skunk! Game counts 3!"},
    {SAY_CRIB_MUGGINS, "Muggins!"},
};

}  // namespace

void Cribbage_Game::Log(const char* line) const {
    if (ScriptLogActive())
        ScriptLog(line);
}

// ---- the scoring events --------------------------------------------------------------

void Cribbage_Game::QueueScoreEvent(const PegScore& score) {
    // Queues events for a computer's play while it is being scored; a person's play leaves the
    // queue as it was.
    if (ScriptState() != CS_SCORE_PLAY || !Current() || Current()->IsHuman())
        return;
    // The queue has two slots, and further events of the same play are dropped.
    for (int i = 0; i < score.eventCount && eventCount_ < 2; ++i)
        eventQueue_[eventCount_++] = score.events[i];
}

void Cribbage_Game::ClearScoreEvents() {
    eventQueue_[0] = eventQueue_[1] = -1;
    eventCount_ = 0;
}

// Picks the computer seat as speaker, turns the event into a situation and has the character say
// it. Each path must cue the caller or hand it on, since a script may be waiting for the remark to
// end.
void Cribbage_Game::AnnounceScore(int event, kelScript* caller) {
    // With persons in all seats no character can speak, so the caller goes on at once.
    if (AllHuman()) {
        if (caller)
            caller->SetTimer(0);
        return;
    }
    // The computer speaks whoever scored: the current seat if it is not a person, else the other
    // one.
    CribPlayer* speaker = Current() && !Current()->IsHuman() ? Current() : Other();
    // EVENT_NONE asks for the next queued event. The first is taken and the second moves up, so
    // two queued events need two calls; with an empty queue both situations stay SAY_NONE.
    if (event == EVENT_NONE && eventCount_ > 0) {
        event = eventQueue_[0];
        eventQueue_[0] = eventQueue_[1];
        eventQueue_[1] = -1;
        --eventCount_;
    }
    const SeatState& cur = state_.Current();
    const SeatState& oth = state_.OtherSeat();
    bool currentHuman = Current() && Current()->IsHuman();
    int game = SAY_NONE, generic = SAY_NONE;
    if (event >= EVENT_HEELS && event <= EVENT_MUGGINS) {
        game = kEventTalk[event].situation;
        if (event == EVENT_SKUNK || event == EVENT_DOUBLE_SKUNK) {
            // The winner is read from the scores, as the winning seat need not be the current one.
            // The increment below relies on each skunk situation being followed directly by its
            // version for a person's win.
            int winner = cur.HasWon() ? state_.current : state_.Other();
            // A person's win: the skunk said to the person.
            if (players_[winner] && players_[winner]->IsHuman())
                ++game;
        }
        char text[80];
        std::snprintf(text, sizeof text, "\n*****\n%s\n*****\n", kEventTalk[event].log);
        DebugPrintf("%s", text);
        // With speech off the bubble stands in for the spoken Go. Side -1 makes it read "Go",
        // without a point.
        if (event == EVENT_GO) {
            Game* shell = TheGame();
            if (shell && !shell->SpeechOn())
                ShowScoreBubble(0, 1, -1);
        }
    } else if (event == EVENT_NEAR_WIN) {
        generic = state_.seats[0].score < kGameHole ? SAY_I_LEAD_CLOSELY : SAY_YOU_LEAD_CLOSELY;
    } else if (event == EVENT_BIG_PEG) {
        generic = SAY_GOOD_TURN;
    } else if (event == EVENT_ZERO) {
        generic = SAY_BAD_TURN;
    } else if (event == EVENT_WIN) {
        // Seat 0 is the "you" of these remarks: below kGameHole it has lost, so the speaker claims
        // the win.
        generic = state_.seats[0].score < kGameHole ? SAY_I_WON_THE_GAME : SAY_YOU_WON_THE_GAME;
    } else if (event == EVENT_AHEAD) {
        bool ahead = cur.score > oth.score;
        // The comparison is from the current seat, the wording from the person's. With the
        // computer current at 60 against 90, ahead is false and the remark is that the person is
        // far ahead; at 90 against 60 the computer speaks of its own lead.
        generic = (ahead && currentHuman) || (!ahead && !currentHuman) ? SAY_YOU_FAR_AHEAD : SAY_FAR_AHEAD_AGAIN;
    } else if (event == EVENT_BEHIND) {
        bool behind = cur.score < oth.score;
        // The same turn of view: the computer current at 90 against 60 is not behind, so the
        // person is told of being far behind.
        generic = (behind && currentHuman) || (!behind && !currentHuman) ? SAY_YOU_FAR_BEHIND : SAY_FAR_BEHIND;
    }
    char line[48];
    std::snprintf(line, sizeof line, "cribbage: event %d", event);
    Log(line);
    BoardCharacter* c = speaker ? speaker->GetCharacter() : nullptr;
    if (c && c->IsComputer()) {
        // The caller goes along with the speech, so this returns before the direct cue below,
        // which would be a second one.
        c->DoLipSyncComplete(game, generic, 0.5, 1.0, caller, 0);
        return;
    }
    if (caller)
        caller->SetTimer(0);
}

// ---- the score bubble ----------------------------------------------------------------

void Cribbage_Game::ShowScoreBubble(int heels, int go, int goSide) {
    char lines[5][32];
    // pegBreakdown_ describes a card play, so it is not read for heels or a Go. A play that scored
    // nothing leaves the bubble as it is.
    int n = heels || go ? 0 : PegLines(pegBreakdown_, lines);
    if (n == 0 && !heels && !go)
        return;
    if (heels) {
        std::snprintf(lines[0], 32, "Heels for 2");
        n = 1;
    } else if (go) {
        std::snprintf(lines[0], 32, goSide == -1 ? "Go" : "Go for 1");
        n = 1;
    }
    // There are three text rows, so a play with more lines shows its first three.
    if (n > 3)
        n = 3;
    // 265 places the bubble by the bottom seat, 165 by the top one. Heels go to the dealer, who is
    // the other seat because the cut has made the non-dealer current. A Go that scores follows
    // goSide, and the rest the current seat.
    int y;
    if (heels)
        y = Other() && Other()->IsBottom() ? 265 : 165;
    else if (go && goSide != -1)
        y = goSide == 1 ? 265 : 165;
    else
        y = Current() && Current()->IsBottom() ? 265 : 165;
    // Made on first use and kept; later calls just change its picture and place.
    if (!scoreBubble_ && (scoreBubble_ = new kelView))
        scoreBubble_->InitAt(kBubblePictures[0], 228, y, 50);
    if (!scoreBubble_)
        return;
    // One picture per number of lines; n is 1 to 3 here, so the index stays within 0 to 2.
    scoreBubble_->SetView(kBubblePictures[n - 1]);
    scoreBubble_->SetPosition(228, y);
    scoreBubble_->SetPriority(50);
    scoreBubble_->Show();
    for (int i = 0; i < 3; ++i) {
        if (!bubbleText_[i] && (bubbleText_[i] = new kelText))
            bubbleText_[i]->Setup(2, "", 150, 15, 0, 0, 51, ALIGN_LEFT | ALIGN_TOP);
        if (!bubbleText_[i])
            continue;
        // A longer earlier bubble may have left text in this row, which would show below the new
        // lines.
        if (i >= n) {
            bubbleText_[i]->Hide();
            continue;
        }
        bubbleText_[i]->SetText(lines[i]);
        bubbleText_[i]->SetFont(2);
        // The rows are 18 apart: with y 265 they stand at 273, 291 and 309.
        bubbleText_[i]->SetPosition(228 + 15, y + 8 + 18 * i);
        bubbleText_[i]->SetPriority(51);
        bubbleText_[i]->Show();
        char line[64];
        std::snprintf(line, sizeof line, "cribbage: bubble %.40s", lines[i]);
        Log(line);
    }
}

void Cribbage_Game::HideScoreBubble() {
    if (scoreBubble_)
        scoreBubble_->Hide();
    for (kelText* t : bubbleText_)
        if (t)
            t->Hide();
}

// ---- the show's dialogs --------------------------------------------------------------

void Cribbage_Game::ShowCount(int isCrib) {
    // A count already open stays as it is; CountDialogClosed clears the pointer and so allows the
    // next one.
    if (handScoreDialog_)
        return;
    int lines = CountLines(handBreakdown_);
    int picture = CribHandScoreDialog::kSmall, y = 146;
    bool dealerBottom = state_.Dealer() == 0;
    // The picture grows with the lines: up to 4 small, 5 to 7 medium, 8 or more large. The two
    // larger ones also move with the dealer, so 6 lines stand at y 91 when seat 0 deals and at 109
    // otherwise, while the small one stays at 146.
    if (lines >= 8) {
        picture = CribHandScoreDialog::kLarge;
        y = dealerBottom ? 10 : 109;
    } else if (lines >= 5) {
        picture = CribHandScoreDialog::kMedium;
        y = dealerBottom ? 91 : 109;
    }
    handScoreDialog_ = new CribHandScoreDialog;
    if (!handScoreDialog_)
        return;
    handScoreDialog_->SetPicture(picture);
    handScoreDialog_->Fill(lines, isCrib);
    handScoreDialog_->MoveTo(350, y);
    handScoreDialog_->Show();
}

void Cribbage_Game::ShowMugginsEntry(int points, int isCrib) {
    // One entry at a time; a second request leaves the open dialog and its points alone.
    if (mugginsDialog_)
        return;
    mugginsDialog_ = new MugginsScoreDialog;
    if (!mugginsDialog_)
        return;
    mugginsDialog_->SetPicture(MugginsScoreDialog::kPicture);
    mugginsDialog_->Fill(points, isCrib);
    mugginsDialog_->MoveTo(350, 209);
    mugginsDialog_->Show();
}

void Cribbage_Game::SettleMuggins(int typed, int truePoints) {
    // A wrong claim costs its difference in either direction. With a true count of 8, typing 6
    // credits 6 and gives the other seat 2; typing 10 credits 8 and also gives the other seat 2.
    // An exact claim gives the other seat nothing.
    int d = typed - truePoints;
    int credited = d < 0 ? typed : truePoints;
    state_.AddScore(state_.current, credited);
    state_.mugginsCredited = credited;
    if (d != 0)
        state_.AddScore(state_.Other(), std::abs(d));
    char line[64];
    std::snprintf(line, sizeof line, "cribbage: muggins typed %d of %d", typed, truePoints);
    Log(line);
}

void Cribbage_Game::CountDialogClosed(CribHandScoreDialog* dialog) {
    // The test keeps the closing of an older dialog from clearing the pointer to a newer one.
    if (handScoreDialog_ == dialog)
        handScoreDialog_ = nullptr;
}

void Cribbage_Game::MugginsDialogClosed(MugginsScoreDialog* dialog) {
    if (mugginsDialog_ == dialog)
        mugginsDialog_ = nullptr;
}

void Cribbage_Game::StandingsClosed(CribStandingsDialog* dialog) {
    if (standingsDialog_ == dialog)
        standingsDialog_ = nullptr;
}

void Cribbage_Game::ShowStandings() {
    if (standingsDialog_)
        return;
    standingsDialog_ = new CribStandingsDialog;
    if (!standingsDialog_)
        return;
    standingsDialog_->SetPicture(CribStandingsDialog::kPicture);
    standingsDialog_->Fill();
    standingsDialog_->Center();
    standingsDialog_->Show();
}

// ---- the scenario runner -------------------------------------------------------------

void Cribbage_Game::SetAutoplay(bool on) {
    autoplay_ = on;
    // -1 means that no delay is running, so a change of the setting starts with a fresh one.
    autoplayWait_ = -1;
}

// Meant to be called again and again: the first call that finds the person's seat able to act sets
// a deadline, calls before it do nothing, and the first one at or after it acts once.
void Cribbage_Game::AutoplayStep() {
    if (!autoplay_)
        return;
    int state = ScriptState();
    bool discard = state == CS_PROMPT_DISCARD && humanMayAct_ && !busy_ && tray_ && tray_->IsVisible();
    // Unlike a discard or a card, the Go depends on its button alone, not on humanMayAct_ or
    // busy_.
    bool go = state == CS_PEG_TURN && goButton_ && goButton_->IsVisible() && goButton_->IsEnabled();
    bool peg = state == CS_PEG_TURN && humanMayAct_ && !busy_;
    int local = LocalSeat();
    // With a negative local seat any person's turn is played; otherwise just the turn of that
    // seat.
    bool ours = (local < 0 || local == state_.current) && Current() && Current()->IsHuman();
    // When a condition lapses or a script is running the wait is dropped, so the full delay runs
    // again afterwards.
    if (!ours || !(discard || go || peg) || (Script() && Script()->GetScript())) {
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
    // Cleared before acting, so the next action waits out a delay of its own.
    autoplayWait_ = -1;
    if (discard)
        AutoplayDiscard();
    else
        AutoplayPeg();
}

void Cribbage_Game::AutoplayDiscard() {
    CribHand* hand = HandOf(state_.current);
    if (!hand || !tray_)
        return;
    // Cards already in the tray are taken back first, so they do not mix with the two chosen
    // below.
    for (int i = 0; i < hand->Count(); ++i)
        if (CribCard* c = hand->CardAt(i); c && c->inTray)
            tray_->RemoveCard(c);
    CribState scratch = state_;
    DiscardChoice choice = ChooseCribCards(scratch, state_.current, 2);
    // The chosen indexes count in the state's hand but are looked up in the table's, so both lists
    // must be in the same order.
    for (int index : {choice.first, choice.second})
        if (CribCard* c = hand->CardAt(index))
            QuickPlayCard(c);
    if (tray_->GetButton() && tray_->GetButton()->IsEnabled())
        tray_->GetButton()->Click();
}

void Cribbage_Game::AutoplayPeg() {
    // An enabled Go button settles the turn, and no card is looked for.
    if (goButton_ && goButton_->IsEnabled()) {
        goButton_->Click();
        return;
    }
    // The choice on a copy: the person's hand keeps its order.
    CribState scratch = state_;
    Random random;
    // The seed is the current tick, so the same position can lead to another card in another run.
    random.Seed(static_cast<int32_t>(GameTick()));
    int index = ChoosePegCard(scratch, 2, random);
    if (index < 0)
        return;
    // The index counts in the scratch hand, whose order may differ from the real one after the
    // choice. The deck position read from it names the same card in both.
    int position = scratch.seats[state_.current].hand[index];
    CribCard* card = deck_ ? deck_->CardAt(position) : nullptr;
    if (card)
        QuickPlayCard(card);
}

namespace {

void Append(char* out, int size, int* n, const char* format, ...) __attribute__((format(printf, 4, 5)));
// Adds formatted text at *n and moves *n on. The text stays terminated and *n never passes size -
// 1, so calls can follow one another without checks; once the buffer is full they do nothing.
void Append(char* out, int size, int* n, const char* format, ...) {
    if (*n >= size - 1)
        return;
    va_list args;
    va_start(args, format);
    int w = std::vsnprintf(out + *n, static_cast<size_t>(size - *n), format, args);
    va_end(args);
    if (w > 0)
        *n += w;
    // vsnprintf returns the length it wanted, not what fitted. With size 40 and *n at 35, ten more
    // characters would make 45, but four fit, so *n is set back to 39.
    if (*n > size - 1)
        *n = size - 1;
}

// The positions are deck positions, turned into codes through the state's deck. An empty list
// gives "-", so a printed line has no blank field.
void CardList(const CribState& st, const uint8_t* positions, int count, char* out, int size) {
    int n = 0;
    out[0] = 0;
    for (int k = 0; k < count; ++k) {
        char t[4];
        CardText(st.CodeAt(positions[k]), t);
        Append(out, size, &n, "%s%s", k ? " " : "", t);
    }
    if (!count)
        Append(out, size, &n, "-");
}

}  // namespace

// Writes the table as text and gives its length, or -1 without a usable buffer. Text that does not
// fit is cut silently, so a result of size - 1 can mean that the end is missing.
int Cribbage_Game::Describe(char* out, int size) const {
    if (!out || size <= 0)
        return -1;
    int n = 0;
    out[0] = 0;
    const CribState& st = state_;
    char starter[4] = "-";
    if (st.starter >= 0)
        CardText(st.CodeAt(st.starter), starter);
    Append(out, size, &n, "cribbage: game %d, hand %d, dealer %d, current %d, starter %s, count %d\n", st.gameNumber,
           st.handsDealt, st.Dealer(), st.current, starter, st.pile.count);
    const CribOptions& o = st.options;
    Append(out, size, &n,
           "cribbage: options muggins = %d, firstDealer = %d, rankOrder = %d, pegColour = %d, track = %d, "
           "sevenGameMatch = %d\n",
           o.muggins, o.firstDealer, o.rankOrder, o.pegColour, o.track, o.sevenGameMatch);
    for (int i = 0; i < kSeats; ++i) {
        const SeatState& s = st.seats[i];
        char hand[40];
        CardList(st, s.hand, s.count, hand, sizeof hand);
        // Stays empty when the seat has no character, and the line is still printed.
        char name[BoardCharacter::kNameWidth] = "";
        if (BoardCharacter* c = Character(i))
            CopySeatName(c, name);
        Append(out, size, &n, "cribbage: seat %d %s (%s): score %d, game wins %d, pegs %d %d %d, hand %s\n", i, name,
               players_[i] && players_[i]->IsHuman() ? "person" : "computer", s.score, s.gameWins, s.pegHole[0],
               s.pegHole[1], s.pegHole[2], hand);
    }
    // CardList takes at most three characters per card, so eight played cards with seven spaces
    // need 31, which fits in 40.
    char crib[24], played[40];
    CardList(st, st.crib, st.cribCount, crib, sizeof crib);
    CardList(st, st.played, st.playedCount, played, sizeof played);
    Append(out, size, &n, "cribbage: crib %s, played %s\n", crib, played);
    return n;
}
