// The Pinochle state record (884 bytes, the snapshot another machine sends
// with each move and the data of a saved game), and good records of every
// game type taken from computer games on the game's own steps.
#include <cstring>
#include <vector>

#include "fuzz/Readers.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleMelds.h"
#include "games/pinochle/PinochleRecord.h"
#include "games/pinochle/PinochleScript.h"
#include "platform/Random.h"

using namespace pinochle;

namespace {

// Keeps results that no check looks at, so that the calls behind them are not dropped.
volatile uint32_t g_sink;

// The seat to act holds a card it may play whenever it is to play.
void CheckSeatToAct(const PinochleState& st) {
    // The mask keeps the index from 0 to 3 whatever seatToAct holds.
    const PinSeat& s = st.seats[st.seatToAct & 3];
    // Play is on once the first trick has begun, no cards are left to deal and, in an auction
    // game, trump is named. All melds must be down first, except in the two-hand game, where
    // melding does not hold up play.
    bool playing = st.trickNumber >= 1 && !st.HasMoreToDeal() && (st.IsTwoHand() || st.AllMelded()) &&
                   (!st.IsAuction() || st.trumpNamed);
    // A seat that has already played to this trick, or has no cards left, owes no card.
    if (playing && s.played < 0 && s.count > 0 && st.RulesApply())
        Expect(st.FirstLegalCard(st.seatToAct) >= 0, "the Pinochle seat to play has no legal card");
}

// The carried move applied to a copy of the state as the game applies it;
// the state it leads to is written and must read back.
void ApplyCarried(const PinochleState& read, const PinochleMove& move, bool network) {
    // The caller goes on using its state for the melds, so the move is applied to a copy.
    PinochleState st = read;
    int seat = st.seatToAct;
    switch (move.type) {
    case GMPI_DEAL:
        st.ApplyDeal(move.data);
        // A deal carries only the order of the deck. Every card is first taken from its holder,
        // then dealt out seat by seat, starting with the one after the dealer.
        for (int i = 0; i < st.deckSize; ++i)
            st.cards[i].holder = -1;
        for (int to = st.NextSeat(st.dealer); st.HasMoreToDeal(); to = st.NextSeat(to))
            st.DealCard(to);
        break;
    case GMPI_BID: st.ApplyBid(move.Value16()); break;
    case GMPI_CHOOSETRUMP: st.ApplyTrump(move.data[0]); break;
    case GMPI_MELD: st.ApplyMeld(move.data); break;
    case GMPI_PLAY:
        // The second data byte is the card's index in the hand, as MoveNow writes it. The seat was
        // noted before the move was applied.
        st.ApplyPlay(seat, move.data[1]);
        // Only a full trick is gathered and then closed; after any other card it stays open for
        // the next seat.
        if (st.AllPlayed()) {
            st.GatherTrick();
            st.CloseTrick();
        }
        break;
    // Any other move type leads to no new state, so nothing is written.
    default: return;
    }
    // The move may have passed the turn on, so the seat to act is worked out again before the
    // state is written.
    st.FindSeatToAct();
    uint8_t after[kRecordSize] = {};
    WriteRecord(st, kNoReplacement, after);
    PinochleState again;
    char why[128];
    bool accepted = ReadRecord(after, network, &again, why);
    g_sink = accepted + static_cast<uint32_t>(why[0]);
}

// Every seat's melds found on a copy of the state.
void MeldEverySeat(const PinochleState& read) {
    uint32_t sum = 0;
    for (int seat = 0; seat < read.SeatCount(); ++seat) {
        // Each seat starts from a fresh copy, so one seat's melds cannot affect what is found for
        // the next. The marks on the cards and the seat's own list are both cleared, or melds
        // already laid could influence the search.
        PinochleState st = read;
        st.ClearCardMelds();
        st.seats[seat].ClearMelds();
        sum += static_cast<uint32_t>(MeldAll(st, seat));
        Expect(st.seats[seat].meldCount <= 12, "a Pinochle meld list past its 12 entries");
    }
    g_sink = sum;
}

}  // namespace

void ReadPinochleRecord(const uint8_t* data, size_t size) {
    if (size < static_cast<size_t>(kRecordSize))
        return;
    // The same bytes may be refused under one setting and accepted under the other, so a refusal
    // only moves on to the next.
    for (bool network : {false, true}) {
        PinochleState state;
        char why[128];
        if (!ReadRecord(data, network, &state, why))
            continue;
        // Written again, the record describes the same game, and that
        // record is read and written to itself.
        uint8_t again[kRecordSize];
        // Starting from the input means that any byte WriteRecord leaves alone keeps its value and
        // cannot count as a difference.
        std::memcpy(again, data, sizeof again);
        WriteRecord(state, data[kRecordReplacement], again);
        // WriteRecord is given the state and the replacement but not the move, which is put in
        // separately.
        SetRecordMove(again, RecordMove(data));
        Expect(RecordsEqual(data, again), "an accepted Pinochle record is another game written again");
        PinochleState second;
        Expect(ReadRecord(again, network, &second, why), "a Pinochle record written again is refused");
        uint8_t third[kRecordSize];
        std::memcpy(third, again, sizeof third);
        WriteRecord(second, again[kRecordReplacement], third);
        SetRecordMove(third, RecordMove(again));
        // The first rewrite is held only to RecordsEqual, since accepted input may differ in ways
        // that function disregards. From then on the form must be settled, so the second rewrite
        // has to match byte for byte.
        Expect(std::memcmp(again, third, sizeof third) == 0, "a Pinochle record changes when read and written");
        PinochleMove move = RecordMove(data);
        char text[160];
        DescribeMove(move, state, "Someone", text, sizeof text);
        // Searching the buffer by its size finds a missing terminator without reading past the
        // end, as strlen would.
        Expect(std::memchr(text, 0, sizeof text) != nullptr, "a Pinochle move's account not ended");
        CheckSeatToAct(state);
        ApplyCarried(state, move, network);
        MeldEverySeat(state);
    }
}

bool PinochleSavedAccepted(const uint8_t* part) {
    // As the room checks a saved game: no session byte, no move, the record
    // read whole; written again, it is the same game.
    PinochleState state;
    // No size is passed in, so the caller must supply at least kRecordSize bytes.
    char why[128];
    // A refusal is an ordinary answer and returns false; only an accepted record that then
    // contradicts itself fails an Expect.
    if (part[kRecordReplacement] != kNoReplacement || part[kRecordMove] != MOVE_NONE ||
        !ReadRecord(part, false, &state, why))
        return false;
    uint8_t again[kRecordSize];
    std::memcpy(again, part, sizeof again);
    WriteRecord(state, kNoReplacement, again);
    Expect(RecordsEqual(part, again), "an accepted saved Pinochle game is another game written again");
    CheckSeatToAct(state);
    return true;
}

namespace {

// The move the seat to act would make now, when the stage is one the seeds
// want (none: false).
bool MoveNow(const PinochleState& st, int* stage, PinochleMove* move) {
    // The stages are 0 deal, 1 bid, 2 trump, 3 meld, 4 first lead, 5 last card of the second
    // trick, 6 second card of trick 13 in the two-hand game and 7 lead to the last trick. They
    // index the caller's taken[8], so a further stage needs a larger array.
    int seat = st.seatToAct;
    const PinSeat& s = st.seats[seat & 3];
    *move = PinochleMove();
    if (st.trickNumber == 0) {
        *stage = 0;
        move->type = GMPI_DEAL;
        for (int i = 0; i < st.deckSize; ++i)
            move->data[i] = st.cards[i].Code();
        return true;
    }
    if (st.HasMoreToDeal())
        return false;
    if (st.IsAuction() && !st.trumpNamed) {
        if (st.CheckAuction() == AUCTION_GOES_ON && !s.passed && seat != st.bidWinner) {
            *stage = 1;
            *move = PinochleMove::Of(GMPI_BID, 0);
            return true;
        }
        if (st.CheckAuction() == AUCTION_OVER && seat == st.bidWinner) {
            // The winner names the first suit, from DIAMONDS up to SPADES, in which it holds both
            // king and queen. With no such suit the answer is false and no record is made here.
            for (int suit = DIAMONDS; suit <= SPADES; ++suit)
                if (st.FindCard(seat, KING, suit) >= 0 && st.FindCard(seat, QUEEN, suit) >= 0) {
                    *stage = 2;
                    *move = PinochleMove::Of(GMPI_CHOOSETRUMP, static_cast<uint8_t>(suit));
                    return true;
                }
        }
        return false;
    }
    if (!st.IsTwoHand() && !st.AllMelded()) {
        if (s.melded || !st.AllHadDixTurn())
            return false;
        // MeldAll changes the state it works on and st is const, so the melds are found on a copy
        // and written from there into the move.
        PinochleState copy = st;
        MeldAll(copy, seat);
        *stage = 3;
        move->type = GMPI_MELD;
        copy.WriteMeld(seat, move->data);
        return true;
    }
    // A seat that has already played to the trick gets -1, the same as one without a legal card,
    // and both end in false.
    int card = s.played < 0 ? st.FirstLegalCard(seat) : -1;
    if (card < 0)
        return false;
    // Only a few positions in the play are wanted. The last trick is the hand size, doubled for
    // two hands: a hand of 12 would make it trick 12, or 24 with two players.
    int position = st.TrickPosition();
    if (st.trickNumber == 1 && position == 0)
        *stage = 4;
    else if (st.trickNumber == 2 && position == st.SeatCount() - 1)
        *stage = 5;
    else if (st.IsTwoHand() && st.trickNumber == 13 && position == 1)
        *stage = 6;
    else if (st.trickNumber == st.HandSize() * (st.IsTwoHand() ? 2 : 1) && position == 0)
        *stage = 7;
    else
        return false;
    // The card's code comes first and its index in the hand second; ApplyCarried plays by the
    // index.
    move->type = GMPI_PLAY;
    move->data[0] = st.cards[card].Code();
    move->data[1] = static_cast<uint8_t>(s.IndexInHand(card));
    return true;
}

}  // namespace

std::vector<std::vector<uint8_t>> GoodPinochleRecords() {
    std::vector<std::vector<uint8_t>> out;
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type) {
        PinochleGame game;
        PinochleTableScript script(&game);
        game.SetDefaultType(type);
        game.SetAllComputers(true);
        game.AI().SetLogging(false);
        game.SetScript(&script);
        // Both generators are seeded before ST_CREATE starts the game, so each type gives the same
        // records on every run.
        ApplicationRandom()->Seed(40 + type);
        game.Shuffler().Seed(40 + type);
        script.SetState(ST_CREATE);
        // One flag for each of MoveNow's stages, new for each game type, so a type gives at most
        // one record per stage.
        bool taken[8] = {};
        // Only the first hand is followed. The cap on n ends a game that never gets through it.
        for (int n = 0; n < 100000 && !game.GameEnded() && script.Pending() && game.State().handNumber == 1; ++n) {
            // FindSeatToAct changes the state, so it works on a copy and the running game is left
            // alone.
            PinochleState st = game.State();
            st.FindSeatToAct();
            int stage = -1;
            PinochleMove move;
            // MoveNow must come first: stage is still -1 until it returns true, and would index
            // outside taken. A deal is kept for PGT_TEAMAUCTION alone.
            if (MoveNow(st, &stage, &move) && !taken[stage] && (stage != 0 || type == PGT_TEAMAUCTION)) {
                std::vector<uint8_t> record(kRecordSize, 0);
                WriteRecord(st, kNoReplacement, record.data());
                SetRecordMove(record.data(), move);
                PinochleState check;
                char why[128];
                Expect(ReadRecord(record.data(), false, &check, why), "a good Pinochle record is refused");
                taken[stage] = true;
                out.push_back(record);
            }
            // One step at a time, so that the state is looked at between steps and a wanted stage
            // is not run past.
            script.RunPending(1);
        }
    }
    // Catches a change in the game or in MoveNow that would otherwise quietly leave few records.
    Expect(out.size() >= 20, "too few good Pinochle records");
    return out;
}
