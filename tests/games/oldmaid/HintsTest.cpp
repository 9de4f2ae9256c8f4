// The Old Maid table on the card table's fixture: the hints blink and step
// on the millisecond clock whatever the game speed, and the save commands
// stay grayed while a hand holds fifteen cards.
#include <vector>

#include "TableFixture.h"
#include "games/oldmaid/OldMaidTable.h"
#include "games/oldmaid/RoomOldMaid.h"
#include "os/Os.h"

using namespace oldmaid;

namespace {

class OldMaidHints : public TableTest {
protected:
    void SetUp() override {
        for (int s : {OldMaidFlashSwitch::kPicture})
            fake.AddSprite(s, {std::vector<FakeCel>(4, Cel(40, 76))});
        fake.AddSprite(27628, {{Cel(56, 80)}});
        fake.AddSprite(OldMaidPlayer::kMarkPicture, {{Cel(36, 30)}});
        TableTest::SetUp();
        // The table room gives way to an Old Maid room.
        Maker() = [] { return new RoomOldMaid; };
        game->RequestRoom(kRoom);
        Passes(3);
    }
    RoomOldMaid* Room() { return dynamic_cast<RoomOldMaid*>(game->GetRoom()); }
    static FakeCel Cel(int w, int h) {
        FakeCel c;
        c.width = w;
        c.height = h;
        return c;
    }
    // The flow stopped; seat 0 to play with a pair of sevens among three
    // cards, seat 3 (its source) with the cards given.
    OldMaidTable* Stage(int sourceCards) {
        RoomOldMaid* room = Room();
        OldMaidTable* table = room ? room->GetTable() : nullptr;
        if (!table)
            return nullptr;
        room->SetScript(new kelScript);
        OldMaidRules& r = table->Rules();
        for (int s = 0; s < kSeats; ++s)
            r.Seat(s).hand.Clear();
        for (uint8_t c : {CardCode(7, 0), CardCode(9, 1), CardCode(7, 2)})
            r.Seat(0).hand.Append(c);
        for (int i = 0; i < sourceCards; ++i)
            r.Seat(3).hand.Append(CardCode(2 + i, 3));
        for (int i = 0; i < kFullDeck; ++i)
            if (OldMaidCard* c = table->Deck()->AnyCard(i))
                c->SetHighlight(0);
        r.SetCurrent(0);
        r.SetHints(1);
        r.Seat(0).human = 1;
        for (int s = 0; s < kSeats; ++s) {
            table->SyncHand(s);
            if (table->Seat(s))
                table->Seat(s)->ArrangeHand();
        }
        return table;
    }
    void SetSpeed(int speed) { game->Record().SetI32(urec::kSpeed, speed); }
};

}  // namespace

// Each pass is a tick of 17 ms: the highlight of the hint pair turns every
// 500 ms (the first turn within 500 ms), at every speed.
TEST_F(OldMaidHints, ThePairBlinksEvery500MsAtEveryGameSpeed) {
    ASSERT_NE(Room(), nullptr);
    for (int speed : {0, 4, 10}) {
        SetSpeed(speed);
        OldMaidTable* table = Stage(2);
        ASSERT_NE(table, nullptr);
        table->SetPlayerMayRemove(1);
        OldMaidPlayer* me = table->Seat(0);
        std::vector<uint32_t> turns;
        bool lit = me->CardAt(0)->Highlighted();
        for (int pass = 0; pass < 150; ++pass) {
            Pass();
            EXPECT_EQ(me->CardAt(0)->Highlighted(), me->CardAt(2)->Highlighted());
            EXPECT_FALSE(me->CardAt(1)->Highlighted());
            if (me->CardAt(0)->Highlighted() != lit) {
                lit = !lit;
                turns.push_back(fake.ms);
            }
        }
        ASSERT_GE(turns.size(), 4u) << speed;
        for (size_t i = 1; i < turns.size(); ++i) {
            EXPECT_GE(turns[i] - turns[i - 1], 500u) << speed;
            EXPECT_LT(turns[i] - turns[i - 1], 517u) << speed;
        }
        table->SetPlayerMayRemove(0);
    }
}

// The pick cursor: one card of the source lit at a time, the next one every
// 200 ms, round the hand, at every speed.
TEST_F(OldMaidHints, ThePickCursorStepsEvery200MsAtEveryGameSpeed) {
    ASSERT_NE(Room(), nullptr);
    for (int speed : {0, 10}) {
        SetSpeed(speed);
        OldMaidTable* table = Stage(3);
        ASSERT_NE(table, nullptr);
        table->Rules().Seat(0).mayPick = 1;
        table->Seat(0)->pickCursor = -1;
        OldMaidPlayer* source = table->Seat(3);
        std::vector<uint32_t> steps;
        std::vector<int> order;
        int last = -1;
        for (int pass = 0; pass < 100; ++pass) {
            Pass();
            int at = -1, lit = 0;
            for (int i = 0; i < source->Count(); ++i)
                if (source->CardAt(i)->Highlighted()) {
                    at = i;
                    ++lit;
                }
            EXPECT_LE(lit, 1);
            if (at >= 0 && at != last) {
                steps.push_back(fake.ms);
                order.push_back(at);
                last = at;
            }
        }
        ASSERT_GE(order.size(), 5u) << speed;
        for (size_t i = 1; i < order.size(); ++i) {
            EXPECT_EQ(order[i], (order[i - 1] + 1) % 3) << speed;
            EXPECT_GE(steps[i] - steps[i - 1], 200u) << speed;
            EXPECT_LT(steps[i] - steps[i - 1], 217u) << speed;
        }
        table->Rules().Seat(0).mayPick = 0;
    }
}

TEST_F(OldMaidHints, FifteenCardsInAHandGrayTheSaveCommands) {
    OldMaidTable* table = Stage(2);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(OldMaidTable::MaySave(table->Rules()));
    for (int i = 0; i < 12; ++i)
        table->Rules().Seat(0).hand.Append(CardCode(2 + i % 12, 1 + i / 12));
    ASSERT_EQ(table->Rules().HandCount(0), 15);
    EXPECT_FALSE(OldMaidTable::MaySave(table->Rules()));
    table->EnableSaving(1);
    uint32_t state = 0;
    if (os::Menu bar = os::GetMenu())
        state = os::GetMenuState(bar, 40054, MF_BYCOMMAND);
    EXPECT_TRUE(state & MF_GRAYED);
}
