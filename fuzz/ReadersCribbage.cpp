// The Cribbage block and network record under the sanitizers: a saved
// block, and a snapshot with the move it carries, checked, read, written
// again, the move applied, and the hand played on to its show by two
// computer seats whose every move passes the move check.
#include <cstdio>
#include <cstring>

#include "fuzz/Readers.h"
#include "games/cribbage/CribbageAI.h"
#include "games/cribbage/CribbageRecord.h"
#include "platform/Random.h"

namespace {

// Feeds outside bytes to the Cribbage block and record code and tests what comes back with Expect.
// Both entry points read a CribState, write it out and read it again through ReadsBackToItself,
// then hand it to PlayOn, which finishes the hand with the game's own choosers and passes their
// moves through Check. The record reader also applies the move it carries before playing on. The
// functions at the end make the good inputs: CribbageRecords plays one scripted hand and writes a
// record before each move, and CribbageBlocks cuts the blocks out of those records.
volatile uint32_t g_cribSink;

// Every deck position in at most one of the hands and the crib, the starter
// in none of them, the played cards held by the seats.
void EveryCardInOnePlace(const crib::CribState& s) {
    int places[crib::kDeckSize] = {};
    for (const crib::SeatState& seat : s.seats) {
        Expect(seat.count >= 0 && seat.count <= crib::kDealt, "a Cribbage hand holds more than six cards");
        for (int i = 0; i < seat.count; ++i) {
            // The position is tested before it serves as an index into places.
            Expect(seat.hand[i] < crib::kDeckSize, "a Cribbage hand holds a position past the deck");
            ++places[seat.hand[i]];
        }
    }
    Expect(s.cribCount >= 0 && s.cribCount <= crib::kKept, "the crib holds more than four cards");
    for (int i = 0; i < s.cribCount; ++i) {
        Expect(s.crib[i] < crib::kDeckSize, "the crib holds a position past the deck");
        ++places[s.crib[i]];
    }
    // The starter is negative until it is cut, so an uncut one counts nowhere.
    if (s.starter >= 0)
        ++places[s.starter];
    for (int p = 0; p < crib::kDeckSize; ++p)
        Expect(places[p] <= 1, "a Cribbage card lies in two places");
    // Two seats keep four cards each, so the play can't hold more than eight. Played cards stay in
    // their hands and are therefore not added to places, where each would count twice.
    Expect(s.playedCount >= 0 && s.playedCount <= 8, "more than eight cards are played");
    for (int i = 0; i < s.playedCount; ++i)
        Expect(s.HolderOf(s.played[i]) >= 0, "a played card is in no hand");
}

void Check(const crib::CribState& s, const crib::CribMove& move, bool network, const char* what) {
    char why[128] = "";
    Expect(crib::CheckMove(s, move, network, why), what);
}

// A score went on the board: the peg moves; true when the game is won.
bool Pegged(crib::CribState& s, int seat) {
    // The peg moves before HasWon is asked. The mask keeps the index within the two seats.
    s.MovePeg(seat);
    return s.seats[seat & 1].HasWon();
}

// The rest of the hand from the state, as the table's steps play it.
void PlayOn(crib::CribState& s, bool network) {
    EveryCardInOnePlace(s);
    Random choices;
    // A fixed seed makes the same input play the same way each time, so a failure can be repeated.
    choices.Seed(5);
    for (int seat = 0; seat < crib::kSeats; ++seat) {
        // Only a seat still holding all six cards has its lay-away to make; one that has already
        // laid away is left alone.
        if (s.seats[seat].count != crib::kDealt)
            continue;
        // The person's cards come back out of the tray first.
        s.trayCount = 0;
        s.seats[seat].discard[0] = s.seats[seat].discard[1] = -1;
        crib::DiscardChoice c = crib::ChooseCribCards(s, seat, 2);
        Check(s, crib::CribMove::Discard(seat, c.first, c.second), network, "the computer's lay-away is refused");
        Expect(s.ApplyDiscard(seat, c.first, c.second, nullptr), "a checked lay-away is not taken");
    }
    // Without a full crib there is no play to go on to. A state taken before or during the deal
    // ends here.
    if (s.cribCount != crib::kKept)
        return;
    // A starter already in the state is not cut again. When the cut scores, the points belong to
    // Other(), and a win by them ends the hand at once.
    if (s.starter < 0 && s.CutStarter() && Pegged(s, s.Other()))
        return;
    EveryCardInOnePlace(s);
    // Each turn plays a card or says Go; a hand takes far fewer.
    for (int turns = 0; turns < 64 && !s.AllPlayed(); ++turns) {
        // The seat is noted before the card goes down, so that the points and the peg go to the
        // one who played it.
        int seat = s.current;
        int index = crib::ChoosePegCard(s, 2, choices);
        // A negative index from the chooser means the seat has no card to play and must say Go.
        if (index < 0) {
            Check(s, crib::CribMove::Go(), network, "the computer's Go is refused");
            crib::GoOutcome go = s.ApplyGo();
            // The win is looked for before the turn passes, since nothing may be played after it.
            if (go.scorer >= 0 && Pegged(s, go.scorer))
                return;
            if (go.endsTurn)
                s.SwitchTurn();
            continue;
        }
        Check(s, crib::CribMove::Peg(index), network, "the computer's card is refused");
        Expect(s.PlayCard(index), "a checked card is not played");
        crib::PegScore score = s.ScorePlay();
        Expect(score.points >= 0 && score.points <= 29, "a pegging play scores out of range");
        if (score.points > 0) {
            s.AddScore(seat, score.points);
            if (Pegged(s, seat))
                return;
        }
        // The next turn is asked for only while cards are left; after the last card the loop ends
        // and the show follows.
        if (!s.AllPlayed()) {
            crib::GoOutcome next = s.NextPegTurn();
            if (next.scorer >= 0 && Pegged(s, next.scorer))
                return;
        }
    }
    // The limit of 64 turns makes a play that never finishes fail here instead of hanging the run.
    Expect(s.AllPlayed(), "the pegging of a hand does not end");
    // Steps 0 and 1 count the hands of seats 0 and 1, step 2 the crib. The totals are not added to
    // the score, so no win can cut the show short.
    for (int step = 0; step < 3; ++step) {
        int seat = step < 2 ? step : s.Dealer();
        crib::HandBreakdown b = step < 2 ? s.CountHandOf(seat) : s.CountCrib();
        // The best hand is three fives and a jack with the fourth five as starter in the jack's
        // suit: 16 for fifteens, 12 for pairs and 1 for the jack make 29.
        Expect(b.Total() >= 0 && b.Total() <= 29, "a show counts out of range");
        // Writing to a volatile keeps the compiler from dropping the count as unused.
        g_cribSink = g_cribSink + static_cast<uint32_t>(b.Total());
    }
    // The hand's end is a snapshot the network takes.
    uint8_t block[crib::kBlockSize];
    crib::WriteBlock(s, block);
    char why[128] = "";
    // The reason is printed first because the message given to Expect is fixed and can't say which
    // rule failed.
    if (!crib::CheckBlock(block, true, why))
        std::fprintf(stderr, "fuzz: %s\n", why);
    Expect(why[0] == 0, "a hand played on writes a block the check refuses");
    crib::CribMove seed = crib::CribMove::Seed(crib::CribOptions{0, 0, 0, 0, 1, 1}, 3);
    Check(s, seed, true, "the seeding after the show is refused");
}

// An accepted block read, written again and read again gives itself.
void ReadsBackToItself(const crib::CribState& s, bool network) {
    uint8_t once[crib::kBlockSize], twice[crib::kBlockSize];
    // The comparison is between two written blocks, not with the input, so input bytes that the
    // reader passes over can't cause a false alarm.
    crib::WriteBlock(s, once);
    crib::CribState again;
    char why[128] = "";
    Expect(crib::ReadBlock(once, network, &again, why), "an accepted Cribbage block is refused written again");
    crib::WriteBlock(again, twice);
    Expect(std::memcmp(once, twice, crib::kBlockSize) == 0, "a Cribbage block reads back to another");
    Expect(again.pile.count == s.pile.count, "a Cribbage block reads back to another count");
}

}  // namespace

void ReadCribbageBlock(const uint8_t* data, size_t size) {
    if (size < static_cast<size_t>(crib::kBlockSize))
        return;
    // The same bytes are tried as a saved game and as a network snapshot. Each pass starts from a
    // new state because PlayOn changes the one it gets.
    for (bool network : {false, true}) {
        crib::CribState s;
        char why[128] = "";
        bool checked = crib::CheckBlock(data, network, why);
        bool read = crib::ReadBlock(data, network, &s, why);
        Expect(checked == read, "the check and the reader of a Cribbage block disagree");
        if (!read)
            continue;
        ReadsBackToItself(s, network);
        PlayOn(s, network);
    }
}

void ReadCribbageRecord(const uint8_t* data, size_t size) {
    if (size < static_cast<size_t>(crib::kRecordSize))
        return;
    crib::CribState s;
    char why[128] = "";
    if (!crib::ReadBlock(data + crib::kRecordBlock, true, &s, why))
        return;
    Expect(crib::RecordsEqual(data, data), "a Cribbage record differs from itself");
    // The move is decoded and described before it is checked, so DescribeMove also meets moves
    // that CheckMove would refuse.
    crib::CribMove move = crib::RecordMove(data);
    char text[96];
    crib::DescribeMove(move, text, sizeof text);
    g_cribSink = static_cast<uint32_t>(text[0]);
    ReadsBackToItself(s, true);
    if (!crib::CheckMove(s, move, true, why))
        return;
    const uint8_t* m = move.bytes;
    switch (m[0]) {
    case crib::MOVE_SEEDAI: {
        // These two options are set to constants; the move carries only the other four and the
        // seed byte.
        s.options.muggins = 0;
        s.options.sevenGameMatch = 1;
        s.options.rankOrder = m[1];
        s.options.pegColour = m[2];
        s.options.track = m[3];
        s.options.firstDealer = m[4];
        s.NewHand();
        s.ChooseDealer(m[5] & 1);
        uint8_t codes[crib::kDeckSize];
        crib::BuiltDeck(codes);
        Check(s, crib::CribMove::Deal(codes), true, "the deal after a seeding is refused");
        // The deal is checked but not applied, so there are no cards to play on with.
        return;
    }
    case crib::MOVE_DEAL:
        // The deck codes start right after the type byte.
        s.ApplyDeal(m + 1);
        while (s.DealNext() >= 0) {
        }
        Expect(s.seats[0].count == crib::kDealt && s.seats[1].count == crib::kDealt, "a deal leaves a hand short");
        break;
    case crib::MOVE_PLAY:
        if (m[1] == crib::PLAY_CRIB) {
            int moved[2];
            // The seat lies last in the move, after the two cards, but comes first in the call.
            Expect(s.ApplyDiscard(m[4], m[2], m[3], moved), "a checked lay-away is not taken");
        } else if (m[1] == crib::PLAY_PEG) {
            Expect(s.PlayCard(m[2]), "a checked card is not played");
            // The points are added while current is still the seat that played; NextPegTurn may
            // pass the turn on.
            s.AddScore(s.current, s.ScorePlay().points);
            if (!s.AllPlayed())
                s.NextPegTurn();
        } else {
            crib::GoOutcome go = s.ApplyGo();
            if (go.endsTurn)
                s.SwitchTurn();
        }
        break;
    default:
        Expect(false, "a Cribbage move of an unknown type passes the check");
    }
    PlayOn(s, true);
}

bool CribbageRecordTaken(const uint8_t* record) {
    crib::CribState s;
    char why[128] = "";
    // The move is checked only against a state that was read, and why then holds the reason of
    // whichever step refused.
    bool taken = crib::ReadBlock(record + crib::kRecordBlock, true, &s, why) &&
                 crib::CheckMove(s, crib::RecordMove(record), true, why);
    if (!taken)
        std::fprintf(stderr, "fuzz: the Cribbage record is refused: %s\n", why);
    return taken;
}

std::vector<std::vector<uint8_t>> CribbageBlocks() {
    std::vector<std::vector<uint8_t>> out;
    // The block runs to the end of the record, so cutting from kRecordBlock drops the header and
    // the move.
    for (const std::vector<uint8_t>& record : CribbageRecords())
        out.emplace_back(record.begin() + crib::kRecordBlock, record.end());
    return out;
}

std::vector<std::vector<uint8_t>> CribbageRecords() {
    std::vector<std::vector<uint8_t>> out;
    crib::CribState s;
    // Each record pairs the state before a move with that move, so write must be called before the
    // move is applied.
    auto write = [&](const crib::CribMove& move) {
        std::vector<uint8_t> r(crib::kRecordSize, 0);
        crib::WriteRecord(s, 4, r.data());
        crib::PutMove(move, r.data());
        out.push_back(r);
    };
    crib::CribOptions network{0, 0, 2, 0, 1, 1};
    write(crib::CribMove::Seed(network, 4));
    s.options = network;
    for (int seat = 0; seat < crib::kSeats; ++seat) {
        // The seats get opposite tracks: seat 1 has 1 minus the track of seat 0.
        s.seats[seat].track = seat == 0 ? network.track : 1 - network.track;
        s.PlacePegs(seat);
    }
    s.NewHand();
    s.ChooseDealer(0);
    Random deck, choices;
    deck.Seed(21);
    choices.Seed(8);
    uint8_t codes[crib::kDeckSize];
    crib::BuiltDeck(codes);
    crib::ShuffleCodes(codes, deck);
    write(crib::CribMove::Deal(codes));
    s.ApplyDeal(codes);
    while (s.DealNext() >= 0) {
    }
    for (int seat = 0; seat < crib::kSeats; ++seat) {
        // The chooser works on a copy, so nothing it changes gets into the record written next.
        crib::CribState choosing = s;
        crib::DiscardChoice c = crib::ChooseCribCards(choosing, seat, 1);
        write(crib::CribMove::Discard(seat, c.first, c.second));
        s.ApplyDiscard(seat, c.first, c.second, nullptr);
    }
    s.CutStarter();
    for (int turns = 0; turns < 64 && !s.AllPlayed(); ++turns) {
        // As the table shows it: the Go button for a seat that can't play.
        s.goButton = !s.CanPlay(s.current);
        int index = crib::ChoosePegCard(s, 1, choices);
        if (index < 0) {
            write(crib::CribMove::Go());
            if (s.ApplyGo().endsTurn)
                s.SwitchTurn();
            continue;
        }
        write(crib::CribMove::Peg(index));
        s.PlayCard(index);
        s.AddScore(s.current, s.ScorePlay().points);
        if (!s.AllPlayed())
            s.NextPegTurn();
    }
    // The last record is a seeding after the hand, when no Go is on offer.
    s.goButton = 0;
    write(crib::CribMove::Seed(network, 9));
    return out;
}
