// The bridge game in a network game, on a session of the test's making:
// the seating of SEEDAI, the acting player, the records a move sends, and
// players who leave.
#include <cstring>
#include <string>
#include <vector>

#include "BridgeFakeSession.h"
#include "BridgeTestSupport.h"
#include "games/bridge/BridgeGame.h"
#include "games/bridge/BridgeTable.h"
#include "shell/UserRecord.h"

using namespace bridge_test;

namespace {

// A network game without a room: its seats, its history and its moves.
struct NetGame {
    FakeSession session;
    BridgeGame game;
    explicit NetGame(int local, int players = 2) {
        session.local = local;
        session.players = players;
        for (int i = 0; i < 8; ++i)
            session.playing[i] = i < players;
        game.SetNetSession(&session);
        game.Start();
    }
};

}  // namespace

TEST(BridgeNetwork, SeatingFromSeedAI) {
    // Before SEEDAI each machine sits its player at the bottom.
    NetGame north(2, 4);
    EXPECT_EQ(north.game.Orientation(), 0);
    EXPECT_EQ(north.game.Player(2)->Place(), 0);
    EXPECT_EQ(north.game.Player(0)->Place(), 2);
    const uint8_t chars[4] = {5, 6, 7, 8}, seats[4] = {0, 1, 2, 3};
    north.game.ApplyMove(BridgeMove::SeedAI(chars, seats, 1, 2));
    // Player 2 at seat code 2 (North): rotation 0; its partner (seat code 0)
    // sits at position 2; the scoring and first dealer are kept.
    EXPECT_EQ(north.game.Orientation(), 0);
    EXPECT_EQ(north.game.SeatAt(0), BridgeSeat::Seat4);
    EXPECT_EQ(north.game.Player(0)->Place(), 2);
    EXPECT_EQ(north.game.Player(2)->Place(), 0);
    EXPECT_EQ(north.game.Player(1)->Place(), 3);
    EXPECT_EQ(north.game.RubberForm(), 1);
    EXPECT_EQ(north.game.FirstDealerIndex(), 2);
    EXPECT_EQ(north.session.ReplacementIndex(), 8);

    // Seats rearranged in the setup dialog: player 0 North, player 2 South.
    NetGame south(0, 4);
    const uint8_t moved[4] = {2, 1, 0, 3};
    south.game.ApplyMove(BridgeMove::SeedAI(chars, moved, 0, 0));
    EXPECT_EQ(south.game.Orientation(), 0);
    EXPECT_EQ(south.game.Player(0)->Place(), 0);
    EXPECT_EQ(south.game.Player(2)->Place(), 2);
    EXPECT_EQ(south.game.Player(3)->Place(), 1);
    EXPECT_EQ(south.game.Player(1)->Place(), 3);
    // Offline the person holds seat 2 at the bottom.
    BridgeGame offline;
    offline.Start();
    EXPECT_EQ(offline.Orientation(), 2);
    EXPECT_EQ(offline.SeatAt(0), BridgeSeat::Seat2);
    EXPECT_EQ(offline.Player(0)->Kind(), 0);
    EXPECT_EQ(offline.Player(3)->Kind(), 1);
}

TEST(BridgeNetwork, MovesTravelAsStateRecords) {
    NetGame g(0, 2);
    EXPECT_EQ(g.game.Player(0)->Kind(), 0);
    EXPECT_EQ(g.game.Player(1)->Kind(), 0);
    EXPECT_EQ(g.game.Player(2)->Kind(), 1);
    g.game.SetReadyForMessages(true);
    EXPECT_TRUE(g.game.ReadyForMessages());
    ASSERT_FALSE(g.session.log.empty());
    EXPECT_EQ(g.session.log.back(), "BRIDGE: ready for messages\n");
    const uint8_t chars[4] = {0, 1, 2, 3}, seats[4] = {0, 1, 2, 3};
    g.game.SendMove(BridgeMove::SeedAI(chars, seats, 0, 0));
    ASSERT_EQ(g.session.sent.size(), 1u);
    const std::vector<uint8_t>& r = g.session.sent[0];
    EXPECT_EQ(r[0], 41);                   // the session's header
    EXPECT_EQ(r[12], 255);                 // no replacement index before SEEDAI
    EXPECT_EQ(r[16], kBridgeMoveSeedAI);   // the move at 16
    EXPECT_EQ(r[16 + 20], 0);
    EXPECT_EQ(r[40], 255);                 // no deal yet
    EXPECT_FALSE(g.game.ReadyForMessages());   // applied here too
    EXPECT_EQ(g.session.log.back(), "BRIDGE: NOT ready for messages\n");
    EXPECT_EQ(g.session.ReplacementIndex(), 3);

    // A rubber and a deal: the DEAL move deals from its seed on every machine.
    DealHistory& h = g.game.History();
    h.Clear();
    h.Advance();
    h.StartSimplifiedRubber(BridgeSeat::Seat4);
    h.Advance();
    h.Advance();
    g.game.SendMove(BridgeMove::Deal(99));
    ASSERT_EQ(g.session.sent.size(), 2u);
    EXPECT_EQ(g.session.sent[1][12], 3);
    EXPECT_EQ(rec::GetI32(g.session.sent[1].data() + 16 + 4), 99);
    EXPECT_EQ(g.game.DealSeed(), 99u);
    EXPECT_TRUE(*h.CurrentDeal() == BridgeDealCode::OfSeed(99));
    // Each snapshot is the sender's game before its move: equal records
    // compare equal, the move bytes aside.
    uint8_t a[kBridgeStateSize], b[kBridgeStateSize];
    g.game.BuildStateWithMove(BridgeMove::Bid(0), a);
    g.game.BuildStateWithMove(BridgeMove::Bid(7), b);
    EXPECT_EQ(BridgeGame::CompareNetState(a, b), 1);
    char text[64];
    g.game.DescribeMove(BridgeMove::Bid(7), text, sizeof text);
    EXPECT_STREQ(text, "BID: Error: 7");   // no player to act yet
}

TEST(BridgeNetwork, TheActingPlayer) {
    NetGame g(1, 2);   // people at players 0 and 1, computers at 2 and 3
    const uint8_t chars[4] = {0, 1, 2, 3}, seats[4] = {0, 1, 2, 3};
    g.game.ApplyMove(BridgeMove::SeedAI(chars, seats, 0, 0));
    // Player 0 South (seat 2), 1 West (seat 1), 2 North (4), 3 East (3).
    EXPECT_EQ(g.game.PlayerOf(BridgeSeat::Seat2), g.game.Player(0));
    EXPECT_EQ(g.game.PlayerOf(BridgeSeat::Seat4), g.game.Player(2));
    DealHistory& h = g.game.History();
    auto playTo = [&](const std::string& calls, BridgeSeat dealer) {
        h.Clear();
        h.Advance();
        h.StartSimplifiedRubber(dealer);
        h.Advance();
        h.Advance();
        h.DealFromSeed(5);
        h.Advance();
        h.Advance();
        size_t i = 0;
        while (i < calls.size()) {
            size_t j = calls.find(' ', i);
            if (j == std::string::npos)
                j = calls.size();
            h.RecordCall(CallOfText(calls.substr(i, j - i)));
            h.Advance();
            i = j + 1;
        }
        h.Advance();   // the play set up
    };
    // A computer seat's call: the lowest connected player acts for it.
    g.game.SetSeatToAct(g.game.Player(2));
    EXPECT_EQ(g.game.GetActingPlayer(), 0);
    EXPECT_FALSE(g.game.IsMyTurn());
    // South (a person) declares: the dummy's card is played on South's machine.
    playTo("1NT P P P", BridgeSeat::Seat2);
    ASSERT_NE(h.CurrentPlay(), nullptr);
    ASSERT_EQ(h.CurrentAuction()->Declarer(), BridgeSeat::Seat2);
    g.game.SetSeatToAct(g.game.Player(2));
    EXPECT_EQ(g.game.GetActingPlayer(), 0);
    // North (a computer) declares with South, a person, as dummy: South's
    // machine plays the declarer's cards.
    playTo("1NT P P P", BridgeSeat::Seat4);
    ASSERT_EQ(h.CurrentAuction()->Declarer(), BridgeSeat::Seat4);
    g.game.SetSeatToAct(g.game.Player(2));
    EXPECT_EQ(g.game.GetActingPlayer(), 0);
    g.game.SetSeatToAct(g.game.Player(1));   // a defender, a person
    EXPECT_EQ(g.game.GetActingPlayer(), 1);
    EXPECT_TRUE(g.game.IsMyTurn());
    // The acting player gone: the lowest connected one acts.
    g.session.playing[1] = false;
    EXPECT_EQ(g.game.GetActingPlayer(), 0);
    g.session.playing[0] = false;
    EXPECT_EQ(g.game.GetActingPlayer(), -1);
}

TEST(BridgeNetwork, PlayersWhoLeave) {
    // The creator leaves before the game is set up: seated in player
    // order with the characters 0, 1, 2, rubber scoring, North dealing; the
    // creator's seat gets character 3.
    NetGame g(1, 2);
    g.game.SetSeatToAct(nullptr);
    ASSERT_EQ(g.game.GetActingPlayer(), 0);
    g.game.PlayerLeft(0);
    EXPECT_EQ(g.game.Orientation(), 1);   // player 1 West: rotation 1
    EXPECT_EQ(g.game.Player(0)->Place(), 3);
    EXPECT_EQ(g.game.RubberForm(), 0);
    EXPECT_EQ(g.game.FirstDealerIndex(), 0);
    EXPECT_EQ(g.game.Player(0)->Kind(), 1);
    EXPECT_EQ(g.session.ReplacementIndex(), 4);
    EXPECT_FALSE(g.session.names[0].empty());
    EXPECT_FALSE(g.session.IsPlaying(0));

    // Replacements cycle: after character 9 comes character 0.
    NetGame h(0, 4);
    const uint8_t chars[4] = {0, 1, 2, 9}, seats[4] = {0, 1, 2, 3};
    h.game.ApplyMove(BridgeMove::SeedAI(chars, seats, 0, 0));
    EXPECT_EQ(h.session.ReplacementIndex(), 9);
    h.game.SetSeatToAct(h.game.Player(0));
    h.game.PlayerLeft(3);
    EXPECT_EQ(h.session.ReplacementIndex(), 0);
    EXPECT_EQ(h.game.Player(3)->Kind(), 1);
    h.game.PlayerLeft(2);
    EXPECT_EQ(h.session.ReplacementIndex(), 1);
}
