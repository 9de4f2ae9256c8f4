#pragma once
// The bridge room on the scene tests' fake services: a Game in the bridge
// room with seeded draws, the message boxes' captions noted and answered
// from a queue, saved games kept in memory, and helpers that set up an
// auction or drive the person's calls and cards.
#include <string>
#include <vector>

#include "BridgeTestSupport.h"
#include "FakeServices.h"
#include "MemorySave.h"
#include "TableFixture.h"
#include "games/bridge/BridgeComputer.h"
#include "games/bridge/BridgeDialogs.h"
#include "games/bridge/BridgeGame.h"
#include "games/bridge/RoomBridge.h"
#include "os/Win.h"
#include "platform/Random.h"
#include "table/BoardSave.h"
#include "table/TableHooks.h"

namespace bridge_room_test {

using namespace bridge_test;

// Seeded draws, and the captions of the message boxes.
class BridgeServices : public FakeServices {
public:
    Random random;
    std::vector<std::string> captions;
    std::vector<int> answers;   // answers in turn, then messageBoxAnswer
    int RandomBelow(int n) override { return static_cast<int>(random.Below(static_cast<uint32_t>(n))); }
    int MessageBox(const char* text, const char* caption, uint32_t flags) override {
        captions.push_back(caption ? caption : "");
        FakeServices::MessageBox(text, caption, flags);
        if (!answers.empty()) {
            const int a = answers.front();
            answers.erase(answers.begin());
            return a;
        }
        return messageBoxAnswer;
    }
};

class BridgeRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.random.Seed(23);
        for (int k = 0; k < 10; ++k) {
            RecordSpec spec;
            spec.face = 6000 + 10 * k;
            spec.mouth = 6100 + 10 * k;
            spec.syncBase = 10000;
            spec.name = "Char" + std::to_string(k);
            fake.AddData(5, k + 1, RecordBytes(spec));
            for (int set = 0; set < 3; ++set) {
                fake.AddSprite(spec.face + set, {{Cel(100, 84)}});
                fake.AddSprite(spec.mouth + set, {{Cel(40, 20)}});
            }
        }
        for (int pic : {25201, 25202, 25211, 27657, 25203, 1428, 2385, 1038})
            fake.AddSprite(pic, {{Cel(98, 42)}});
        for (int face = 2800; face < 2852; ++face)
            fake.AddSprite(face, {{Cel(56, 80)}});
        fake.AddSprite(27001, {{Cel(56, 80)}});
        fake.AddSprite(25241, {{Cel(44, 14), Cel(44, 14), Cel(44, 14), Cel(44, 14)}});
        const std::vector<FakeCel> button = {Cel(35, 19), Cel(35, 19), Cel(35, 19), Cel(35, 19)};
        fake.AddSprite(27639, {button});
        const std::vector<FakeCel> wide = {Cel(74, 24), Cel(74, 24), Cel(74, 24), Cel(74, 24)};
        fake.AddSprite(25009, {wide});
        fake.AddSprite(25010, {wide});
        TableServices().makeBoardSave = [] { return static_cast<BoardSave*>(new MemorySave); };
        MemorySave::Stored().clear();
        InstallBridge();
        InstallSession();
        fake.ini["Room"] = kRoomBridge;
        game = new Game;
        game->Record().SetName("Tester");
        game->Record().SetI32(urec::kSpeed, 0);
        Game::InitGameBlock(&game->Record(), kBridgeGameNumber);
        Pass();
        room = CurrentBridgeRoom();
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(Until([&] { return room->GetGame() != nullptr; }, 100));
        bridge = room->GetGame();
    }
    // The network session the room's game finds (none: a game on this
    // machine alone, as the glue gives outside network games).
    virtual void InstallSession() {}
    void TearDown() override {
        delete game;
        RegisterGameRoom(kRoomBridge, nullptr);
        TableServices().makeBoardSave = nullptr;
    }
    void Pass() {
        ++fake.ticks;
        fake.ms += 17;
        game->Update();
    }
    template <class F>
    bool Until(F done, int limit = 20000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Pass();
        }
        return done();
    }
    uint8_t* Block() { return game->Record().Block(kBridgeGameNumber); }
    BridgeCallDialog* Box() { return bridge->BiddingBox(0); }
    bool PersonToCall() { return Box() && Box()->IsShown(); }
    BridgeGameStep Step() { return bridge->History().Step(); }

    // The history set by hand at the first call of the deal of a seed, the
    // rubber's first dealer given, the calls made; the box shown.
    void AtCall(uint32_t seed, BridgeSeat dealer, const std::string& calls) {
        DealHistory& h = bridge->History();
        h.Clear();
        h.Advance();
        h.StartSimplifiedRubber(dealer);
        h.Advance();
        h.Advance();
        h.DealFromSeed(seed);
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
        bridge->ShowBiddingBox(1);
    }
    // Passes, making the person's calls and cards as the stand-in would,
    // until the condition holds.
    template <class F>
    bool Drive(F done, int limit = 60000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            const DealHistory& h = bridge->History();
            if (PersonToCall() && h.CurrentAuction() && h.CurrentDeal()) {
                BridgeStandInPlayer standIn;
                const BridgeAuction& a = *h.CurrentAuction();
                Box()->ClickCall(BridgeBidCode(standIn.ChooseCall(h.CurrentDeal()->HandOf(a.NextCaller()), a,
                                                                  *h.CurrentRubber())));
            } else if (bridge->AcceptsPlayerCard() && h.CurrentPlay()) {
                const BridgePlay& p = *h.CurrentPlay();
                const BridgeHand& hand = p.HandOf(p.PlayerToPlay());
                for (int k = 1; k <= hand.HeldCount(); ++k)
                    if (p.IsLegal(hand.HeldCard(k))) {
                        bridge->PlayCardFromHand(bridge->SpriteOfCard(hand.HeldCard(k)));
                        break;
                    }
            }
            Pass();
        }
        return done();
    }
    bool Enabled(int code) { return Box()->Button(code)->IsEnabled(); }
    bool Visible(int code) { return Box()->Button(code)->IsVisible(); }

    BridgeServices fake;
    Game* game = nullptr;
    RoomBridge* room = nullptr;
    BridgeGame* bridge = nullptr;
};

}  // namespace bridge_room_test
