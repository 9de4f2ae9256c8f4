// The readers of what other machines send: launch files and invitations,
// bridge moves, the session's messages once a frame is read, and the
// broker's topics with their retained payloads.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/Readers.h"
#include "games/bridge/BridgeMoves.h"
#include "network/Launch.h"
#include "network/ServiceTopics.h"
#include "network/TREL.h"
#include "tests/network/FakeService.h"

namespace {

// Lengths and comparison results that no check needs end here, so that the work behind them is
// still done.
volatile uint32_t g_sink;

// The name and the seat count are left out of the comparison. The strings are compared up to their
// terminators, so bytes behind those do not matter.
bool SameLaunch(const net::Launch& a, const net::Launch& b) {
    return std::strcmp(a.host, b.host) == 0 && a.port == b.port && a.tls == b.tls &&
           std::strcmp(a.game, b.game) == 0 && a.player == b.player && std::strcmp(a.password, b.password) == 0;
}

// Both ways of reading a launch end here, so a launch text and an invitation answer to the same
// limits.
void CheckLaunch(const net::Launch& l) {
    Expect(l.port >= 1 && l.port <= 65535, "launch port out of range");
    Expect(l.player >= 0 && l.player < net::kMaxSeats, "launch seat out of range");
    Expect(net::IsToken(l.game, net::kGameIdMax) && net::IsToken(l.password, net::kPasswordMax),
           "launch game or password not a token");
    // An invitation cut short by this buffer would show below, as a line that fails to parse or
    // gives a different launch.
    char line[400];
    net::FormatInvitation(l, line, sizeof line);
    net::Launch again;
    Expect(net::ParseInvitation(line, &again) && SameLaunch(l, again), "an invitation that does not read back");
}

// Takes the history on to the next step at which it waits for a move.
void Settle(DealHistory& h, bool fourDeal) {
    // The bound keeps a history that never comes to rest from hanging the run.
    for (int i = 0; i < 200; ++i) {
        // A new rubber has to be started from here. The loop then looks at the step again before
        // it advances, as the start may have changed it.
        if (h.Step() == BridgeGameStep::kNewRubber) {
            if (fourDeal)
                h.StartSimplifiedFourDealRubber(BridgeSeat::Seat4);
            else
                h.StartSimplifiedRubber(BridgeSeat::Seat4);
            continue;
        }
        // kEmpty means there was nothing to advance, so the history now waits for a move.
        if (h.Advance() == BridgeGameStep::kEmpty)
            return;
    }
}

}  // namespace

void ReadLaunchText(const uint8_t* data, size_t size) {
    net::Launch l;
    if (net::ParseLaunchText(reinterpret_cast<const char*>(data), size, &l)) {
        CheckLaunch(l);
        Expect(std::strlen(l.name) > 0 && std::strlen(l.name) < sizeof l.name, "launch name empty or too long");
        // Where char is signed, bytes from 128 up are negative and would fail the test against 32.
        // The cast turns such a byte into its true value, 233 for 0xE9, which passes.
        for (const char* c = l.name; *c; ++c)
            Expect(static_cast<unsigned char>(*c) >= 32 && *c != 127, "a control byte in the launch's name");
        Expect(l.seats == 0 || (l.seats >= 2 && l.seats <= 8), "launch seats out of range");
    }
    // ParseInvitation takes a C string, and the input need not end in a zero, so a terminated copy
    // is made. A zero inside the input ends the text early.
    std::string text(reinterpret_cast<const char*>(data), size);
    net::Launch invited;
    if (net::ParseInvitation(text.c_str(), &invited))
        CheckLaunch(invited);
}

void ReadBridgeMoves(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    // The first byte sets the scene: bit 0 for set up, bits 1 and 2 for the computer seats, bit 3
    // for a four-deal rubber. The 0x04 of GoodBridgeMoves gives not set up, (4 >> 1) & 3 = 2
    // computer seats and an ordinary rubber.
    bool setUp = (data[0] & 1) != 0;
    const int computerSeats = (data[0] >> 1) & 3;
    const bool fourDeal = (data[0] & 8) != 0;
    DealHistory h;
    h.Clear();
    Settle(h, fourDeal);
    char why[96], text[96];
    // A tail shorter than one move is ignored.
    for (size_t at = 1; at + kBridgeMoveSize <= size; at += kBridgeMoveSize) {
        BridgeMove move;
        std::memcpy(move.bytes, data + at, kBridgeMoveSize);
        // The description comes before the check, so that it also has to cope with moves that are
        // then refused.
        DescribeBridgeMove(move, "SOUTH", text, sizeof text);
        g_sink = static_cast<uint32_t>(std::strlen(text));
        // Cleared for each move, or the reason for an earlier refusal could pass for this one's.
        why[0] = 0;
        if (!CheckReceivedBridgeMove(move, h, setUp, computerSeats, why)) {
            Expect(why[0] != 0, "a refused bridge move without a reason");
            continue;
        }
        switch (move.Type()) {
        case kBridgeMoveSeedAI:
            // The check takes setUp as an argument, so this changes how later moves are judged.
            setUp = true;
            break;
        case kBridgeMoveDeal:
            Expect(h.DealFromSeed(static_cast<uint32_t>(move.Seed())), "an accepted deal that does not deal");
            break;
        case kBridgeMoveBid: {
            // The count is taken before the call is recorded, and the auction is fetched again
            // afterwards, so the test sees the history's own state.
            const int calls = h.CurrentAuction()->Count();
            h.RecordCall(BridgeCallOfBidCode(move.BidCode()));
            Expect(h.CurrentAuction()->Count() == calls + 1, "an accepted call that was not recorded");
            break;
        }
        case kBridgeMovePlay: {
            const BridgePlay* p = h.CurrentPlay();
            // The seat is kept because the turn can pass on once the card is recorded. It is this
            // seat's hand that must shrink by one, from 13 to 12 on its first card.
            const BridgeSeat seat = p->PlayerToPlay();
            const int held = p->HandOf(seat).HeldCount();
            h.RecordCard(BridgeCardOfCodes(move.RankCode(), move.SuitCode()));
            Expect(h.CurrentPlay()->HandOf(seat).HeldCount() == held - 1, "an accepted card that was not played");
            break;
        }
        default:
            Expect(false, "an accepted move of no known type");
        }
        // The next move is then checked against a history that waits for one. A refused move skips
        // this, having changed nothing here.
        Settle(h, fourDeal);
    }
    // The bytes already read as moves are used once more, as a raw snapshot. Arbitrary bytes need
    // not equal themselves under the comparison, so that result only goes to the sink; the
    // snapshot written from the history must equal itself, and the order of the two must not
    // matter.
    if (size >= 1 + kBridgeStateSize) {
        std::vector<uint8_t> a(data + 1, data + 1 + kBridgeStateSize), b(kBridgeStateSize, 0);
        BridgeNetPlayer players[4];
        WriteBridgeSnapshot(h, players, 255, b.data());
        Expect(CompareBridgeSnapshots(b.data(), b.data()) == 1, "a snapshot unlike itself");
        Expect(CompareBridgeSnapshots(a.data(), b.data()) == CompareBridgeSnapshots(b.data(), a.data()),
               "snapshots compared one way and not the other");
        g_sink = static_cast<uint32_t>(CompareBridgeSnapshots(a.data(), a.data()));
    }
}

void ReadSessionMessages(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    fake::TestEnvironment environment;
    fake::Service& service = fake::TheService();
    service.present[2] = service.present[3] = true;
    // Bit 0 of the first byte makes this player 1 or 2, bit 1 allows the remote log, bits 2 and 3
    // give the acting player and bit 4 the shared flag. So 0x02 is player 1, log allowed, player 0
    // to act, not shared.
    service.me = 1 + (data[0] & 1);
    if (data[0] & 2)
        environment.clock.ini["AllowRemoteLog"] = 1;
    auto* session = new TREL("ZevraCard2", " -startNetGame");
    auto* game = new fake::Game(session);
    game->acting = (data[0] >> 2) & 3;
    game->shared = (data[0] >> 4) & 1;
    session->SetGameTREL(game);
    session->RefreshPlayers();
    environment.clock.Advance(5000);
    session->ResetTimers();
    size_t at = 1;
    // Each message is a sender, a type, a length and then its payload. A length past the end is
    // cut to what is left: with 10 bytes in all, a first message claiming 200 gets the 6 from
    // offset 4.
    while (at + 3 <= size) {
        const int sender = data[at] & 7;
        const int type = data[at + 1];
        size_t n = data[at + 2];
        at += 3;
        n = n < size - at ? n : size - at;
        service.Deliver(sender, type, std::vector<uint8_t>(data + at, data + at + n));
        at += n;
    }
    // Taken before the first Update, as the floor the state number may not fall below.
    const int32_t first = session->StateNumber();
    // The clock is moved by hand, so nothing really waits. Steps of 700 and 150 take turns, 34000
    // in all, to give timers both long and short gaps.
    for (int i = 0; i < 80; ++i) {
        environment.clock.Advance(i % 2 ? 150 : 700);
        session->Update();
    }
    Expect(session->StateNumber() >= first, "the state number went back");
    Expect(session->FutureStateCount() <= 256, "the future states grew past their bound");
    // The session goes before the environment, whose destructor runs only at the end of this
    // function.
    delete session;
}

void ReadServiceMessage(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    // The first byte is the topic's length, and the rest is the payload. With 10 bytes and a
    // length of 200, the topic gets all 9 that follow and the payload is empty; a single byte
    // leaves both empty.
    size_t n = data[0] < size - 1 ? data[0] : size - 1;
    const std::string topic(reinterpret_cast<const char*>(data + 1), n);
    const std::string payload(reinterpret_cast<const char*>(data + 1 + n), size - 1 - n);
    int player = -1;
    std::string what;
    net::TopicKind kind = net::ClassifyTopic("zc/g1/", topic, &player, &what);
    if (kind == net::TopicKind::Seat)
        Expect(player >= 0 && player < net::kServicePlayers, "a seat topic of no seat");
    // The payload goes through both parsers whatever kind the topic turned out to be, so neither
    // depends on a matching topic.
    net::GameInfo info = net::ParseGameInfo(payload);
    Expect(info.creator >= -1 && info.creator < net::kServicePlayers, "a creator of no seat");
    Expect(static_cast<int>(info.players.size()) <= net::kServicePlayers, "more starting programs than seats");
    std::string nonce, name;
    if (net::ParsePresence(payload, &nonce, &name))
        Expect(static_cast<int>(name.size()) <= net::kPresenceNameMax, "a presence name past its field");
    g_sink = static_cast<uint32_t>(what.size() + info.game.size() + nonce.size());
}

std::vector<uint8_t> GoodBridgeMoves() {
    std::vector<uint8_t> out = {0x04};   // not set up yet, two computer seats
    auto add = [&out](const BridgeMove& m) { out.insert(out.end(), m.bytes, m.bytes + kBridgeMoveSize); };
    const uint8_t characters[4] = {3, 7, 0, 5}, seats[4] = {2, 0, 1, 3};
    add(BridgeMove::SeedAI(characters, seats, 0, 3));
    add(BridgeMove::Deal(20260101));
    // This history follows the messages step by step, so each move added is one that fits the game
    // at that point. It needs the same seed as the deal message, or the cards played would not be
    // the ones dealt.
    DealHistory h;
    h.Clear();
    Settle(h, false);
    h.DealFromSeed(20260101);
    Settle(h, false);
    for (int code : {3, 0, 0, 0}) {   // 1C, then three passes
        add(BridgeMove::Bid(code));
        h.RecordCall(BridgeCallOfBidCode(code));
        Settle(h, false);
    }
    for (int card = 0; card < 6 && h.CurrentPlay(); ++card) {
        const BridgePlay* p = h.CurrentPlay();
        const BridgeHand& hand = p->HandOf(p->PlayerToPlay());
        // Held cards are numbered from 1. The first legal one is played.
        for (int i = 1; i <= hand.HeldCount(); ++i)
            if (p->IsLegal(hand.HeldCard(i))) {
                // The card goes into the message before RecordCard takes it from the hand;
                // afterwards, HeldCard(i) could name another card.
                add(BridgeMove::Play(BridgeRankCode(hand.HeldCard(i)), BridgeSuitCode(hand.HeldCard(i))));
                h.RecordCard(hand.HeldCard(i));
                break;
            }
        Settle(h, false);
    }
    std::vector<uint8_t> record(kBridgeStateSize, 0);
    BridgeNetPlayer players[4];
    WriteBridgeSnapshot(h, players, 2, record.data());
    // The snapshot shows the finished history but belongs directly behind the first byte, where
    // ReadBridgeMoves looks for it, so it is inserted last.
    out.insert(out.begin() + 1, record.begin(), record.end());
    return out;
}

std::vector<uint8_t> GoodSessionMessages() {
    std::vector<uint8_t> out = {0x02};   // player 1, remote log allowed, player 0 to act
    // Writes the framing that ReadSessionMessages takes apart. The length has one byte, so a
    // payload must stay below 256 bytes.
    auto message = [&out](int sender, int type, const std::vector<uint8_t>& payload) {
        out.push_back(static_cast<uint8_t>(sender));
        out.push_back(static_cast<uint8_t>(type));
        out.push_back(static_cast<uint8_t>(payload.size()));
        out.insert(out.end(), payload.begin(), payload.end());
    };
    // The terminator is added by hand because strlen leaves it out; an empty text becomes a single
    // zero byte.
    auto text = [](const char* s) {
        std::vector<uint8_t> v(s, s + std::strlen(s));
        v.push_back(0);
        return v;
    };
    message(0, 16, fake::Record(1, 0, 0, 1));
    message(0, 16, fake::Record(2, 0, 1, 1));
    message(2, 16, fake::Record(2, 2, 7, 1));
    message(0, 16, fake::Record(5, 0, 9, 0));
    // The literals are split after \x01 because a hex escape takes in every hex digit that
    // follows. Joined up, the 1 here, or the "a" of "a line" below, would become part of the
    // escape.
    message(2, 18, text("PLAYERNUM\x01" "1\x01" "STATENUM\x01" "1"));
    message(0, 17, fake::Record(2, 0, 2, 0));
    message(0, 129, text("GENDER\x01" "4"));
    message(2, 134, text("SOUND\x01" "205"));
    message(0, 132, text("PLAYERNUM\x01" "1"));
    message(3, 133, text("STRING\x01" "a line"));
    message(0, 130, text("PLAYERNUM\x01" "1"));
    message(2, 136, text("PLAYERNUM\x01" "1"));
    message(3, 22, text(""));
    message(0, 135, text("PLAYERNUM\x01" "1\x01" "COUNT\x01" "1"));
    return out;
}
