// The Gin Rummy record under the sanitizers: a snapshot, a move and a saved
// game's data checked, read, written again and played on from.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/Readers.h"
#include "games/gin/GinComputer.h"
#include "games/gin/GinRecord.h"
#include "platform/Random.h"

namespace {

// Checks a Gin Rummy record and, once it is accepted, puts its state through the game code.
// ReadGinRecord and GinSavedAccepted both call CheckState first and PlayOn after it, the one for
// network bytes, the other for the part of a saved game. PlayOn reads the state, tests with
// SameTable that it writes back to the same table, applies a valid network move, and goes on to a
// discard and a knock. GinRecords plays the start of a hand to make good records.
volatile uint32_t g_ginSink;

// Aborting makes a broken rule end the run like a crash, so the input that caused it stands out.
void Holds(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

// The bytes a record gives a meaning to, from 70 on, equal (the hands as
// sets: a reader may sort them; the seats' computer flags are the table's,
// not the reader's).
bool SameTable(const uint8_t* a, const uint8_t* b) {
    for (int o = 70; o < gin::kRecordSeats; ++o)
        if (a[o] != b[o] && o != 185 && o != 189)
            return false;
    for (int seat = 0; seat < gin::kSeats; ++seat) {
        const uint8_t* x = a + gin::kRecordSeats + gin::kSeatBlockSize * seat;
        const uint8_t* y = b + gin::kRecordSeats + gin::kSeatBlockSize * seat;
        for (int o = 0; o < 14; ++o)
            if (x[o] != y[o] && o != 0 && o != 1 && o != 7)
                return false;
        // Each byte value counts up for one hand and down for the other, so equal hands in any
        // order leave zeros. The cards 5 5 3 against 5 3 3 leave +1 at 5 and -1 at 3.
        int in[256] = {};
        for (int k = 0; k < gin::kHandCapacity; ++k) {
            ++in[x[14 + k]];
            --in[y[14 + k]];
        }
        for (int v : in)
            if (v)
                return false;
    }
    return true;
}

// Everything the table does with an accepted record: the move applied, the
// hands evaluated, grouped and laid out, the computer's choices, a knock
// resolved and scored.
void PlayOn(const uint8_t* record, bool saved) {
    gin::GinState s;
    // The options and the network flag are set before ReadState fills in the rest of the state.
    s.options = gin::RecordOptions(record);
    s.network = !saved;
    gin::ReadState(record, &s);
    uint8_t again[gin::kRecordSize];
    // The copy starts as the whole record, so bytes that WriteState leaves alone compare equal and
    // only those it writes differently show.
    std::memcpy(again, record, gin::kRecordSize);
    gin::WriteState(s, again);
    Holds(SameTable(record, again), "an accepted Gin Rummy record is another table written again");
    char why[96], text[96];
    gin::GinMove move = gin::RecordMove(record);
    gin::DescribeMove(move, text, sizeof text);
    g_ginSink = static_cast<uint32_t>(text[0]) + gin::StatesEqual(record, again);
    // A saved game's move is not applied. A network move that fails its check is passed over, and
    // the state is played on as it stood.
    if (!saved && gin::CheckMove(s, move, why)) {
        switch (move.type) {
        case gin::MOVE_DEAL:
            s.ApplyDeal(move.data);
            s.DealAll();
            s.TurnUpCard();
            break;
        case gin::MOVE_PASS:
            s.Pass();
            break;
        case gin::MOVE_GETCARD:
            g_ginSink = move.Source() == gin::FROM_STOCK ? s.DrawFromStock() : s.TakeFromPile();
            break;
        case gin::MOVE_DISCARD:
            Holds(s.Discard(move.Code()), "a checked discard is not in the hand");
            break;
        default:
            break;
        }
    }
    for (gin::Seat& seat : s.seats) {
        seat.hand.Evaluate(nullptr);
        seat.hand.GroupMelds();
        uint8_t codes[gin::kHandCapacity];
        int steps[gin::kHandCapacity];
        Holds(seat.hand.ShowMeldsOrder(codes, steps) == seat.hand.Count(), "the end of a hand leaves a card out");
    }
    gin::GinComputer computer(s, s.current, 2);
    // A full hand has drawn and owes a discard; with fewer cards the question is whether to take
    // the up card.
    if (s.CurrentSeat().hand.Count() == gin::kHandCapacity) {
        gin::DiscardChoice d = computer.PickDiscard();
        Holds(s.CurrentSeat().hand.IndexOf(d.card) >= 0, "the computer discards a card it does not hold");
        s.Discard(d.card);
    } else {
        g_ginSink = computer.WantsUpCard();
    }
    s.Knock();
    // Only a knock that resolves is evaluated and scored.
    if (s.ResolveKnock()) {
        s.EvaluateBothHands();
        gin::HandOutcome o = s.ScoreHand();
        g_ginSink = static_cast<uint32_t>(o.winner + s.HandRemark(o).situation);
    }
}

}  // namespace

void ReadGinRecord(const uint8_t* data, size_t size) {
    if (size < static_cast<size_t>(gin::kRecordSize))
        return;
    char why[96];
    if (gin::CheckState(data, why))
        PlayOn(data, false);
}

bool GinSavedAccepted(const uint8_t* part) {
    char why[96];
    if (!gin::CheckState(part, why))
        return false;
    // An accepted part is played on before true is returned, so a fault in the play ends the run
    // here.
    PlayOn(part, true);
    return true;
}

// The hand is deterministic, and each record is written before its move is applied.
std::vector<std::vector<uint8_t>> GinRecords() {
    std::vector<std::vector<uint8_t>> out;
    Random random;
    random.Seed(17);
    gin::GinState s;
    gin::Options oklahoma;
    oklahoma.gameType = gin::OKLAHOMA_GIN;
    s.StartMatch(oklahoma, true);
    s.StartHand();
    auto write = [&](const gin::GinMove& move) {
        std::vector<uint8_t> r(gin::kRecordSize, 0);
        r[gin::kRecordReplacement] = gin::kNoNetworkReplacement;
        gin::WriteState(s, r.data());
        gin::PutMove(move, r.data());
        out.push_back(r);
    };
    uint8_t deck[gin::kDeckSize];
    std::memcpy(deck, s.deck, gin::kDeckSize);
    // A Fisher-Yates shuffle: the card at i changes places with one from 0 to i, itself included,
    // which is why Below gets i + 1.
    for (int i = gin::kDeckSize - 1; i > 0; --i) {
        int j = static_cast<int>(random.Below(static_cast<uint32_t>(i + 1)));
        uint8_t t = deck[i];
        deck[i] = deck[j];
        deck[j] = t;
    }
    write(gin::GinMove::Deal(deck));
    s.ApplyDeal(deck);
    s.DealAll();
    s.TurnUpCard();
    s.NextPlayer();
    // The flow must be set before the record is written, because the pass is checked against the
    // state stored with it.
    s.flow = gin::FLOW_OFFER;
    write(gin::GinMove::Pass());
    s.Pass();
    write(gin::GinMove::GetCard(gin::FROM_PILE));
    s.TakeFromPile();
    write(gin::GinMove::Discard(s.CurrentSeat().hand.At(3).code, false));
    return out;
}
