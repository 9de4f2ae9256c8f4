/*
 * Checks how a table's characters are made and filled in: from a character record, from the game's
 * seats, from a random draw or from a saved game. Most tests put resources, favourites or seats in
 * place first and then seat a character, which takes up its data as it is built; the save tests
 * instead overwrite characters already seated. The record parser is also tested alone, on cut and
 * damaged bytes. HeldSave stands for the saved game and lets a test write its seats directly.
 */
#include <set>
#include <string>

#include "TableFixture.h"
#include "scene/kelSound.h"
#include "table/BoardSave.h"
#include "table/CharacterRecord.h"

TEST_F(TableTest, VoiceFollowsTheSeat) {
    TestTable* room = Table();
    BoardCharacter* c = room->Sit(150, 20, 1);
    EXPECT_EQ(c->GetVoice()->GetPan(), BoardCharacter::kCentrePan);
    struct Case {
        int x, pan;
    } cases[] = {{149, 10922}, {150, 32768}, {400, 32768}, {401, 54612}};
    // The pan has three steps and no slide between them: x below 150 is left, 150 to 400 is centre
    // with both ends included, and 401 onwards is right.
    for (const Case& k : cases) {
        c->SetPosition(k.x, 20);
        EXPECT_EQ(c->GetVoice()->GetPan(), k.pan) << k.x;
    }
}

TEST_F(TableTest, FavouritesAreNotDrawnTwice) {
    for (int i = 0; i < 10; ++i)
        game->Record().bytes[urec::kFavourites + i] = 1;
    // Each draw names the first remaining favourite, so without the seat
    // check the same character would come back.
    TestTable* room = Table();
    // A set drops repeats, so three seats give three kinds only when no character was drawn twice.
    std::set<int> kinds;
    for (int seat = 0; seat < 3; ++seat)
        kinds.insert(room->Sit(100 * seat, 0, KIND_RANDOM)->GetKind());
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(room->Computers().Count(), 3);
}

TEST_F(TableTest, RecordGivesViewsNameAndMouthPlace) {
    RecordSpec spec;
    spec.face = 7000;
    spec.mouth = 7100;
    spec.mouthX = 31;
    spec.mouthY = 47;
    spec.syncBase = 12000;
    spec.blinkGroup = 1300;
    spec.blinkView = 7200;
    spec.habits = 2;
    spec.habitViews = {7300, 7301};
    spec.habitGroups = {1310, 1311};
    spec.name = "Elayne";
    // The record and its sprites must be in place before Sit, which reads them while the character
    // is being made.
    AddRecord(1, spec);
    fake.AddSprite(7000, {{Cel(100, 84)}});
    fake.AddSprite(7100, {{Cel(40, 20)}});
    TestTable* room = Table();
    BoardCharacter* c = room->Sit(200, 60, 1);
    c->Show();
    EXPECT_STREQ(c->GetName(), "Elayne");
    EXPECT_EQ(c->GetFaceView(), 7000);
    EXPECT_EQ(c->GetMouthView(), 7100);
    EXPECT_EQ(c->GetSyncBase(), 12000);
    EXPECT_EQ(c->GetBlinkGroup(), 1300);
    EXPECT_EQ(c->GetBlinkView(), 7200);
    EXPECT_EQ(c->GetHabitCount(), 2);
    EXPECT_EQ(c->GetHabitView(1), 7301);
    // The record's mouth place is relative to the character: 200 + 31 = 231 across and 60 + 47 =
    // 107 down.
    EXPECT_EQ(c->GetMouthProp()->GetX(), 231);
    EXPECT_EQ(c->GetMouthProp()->GetY(), 107);
    EXPECT_TRUE(c->GetFaceProp()->IsVisible());
    EXPECT_NE(c->GetScript(), nullptr);
    // The alternate view set has its own face.
    BoardCharacter* alt = room->Sit(400, 60, 2, CHAR_ALT_VIEWS);
    EXPECT_EQ(alt->GetFaceView(), 6021);
}

TEST_F(TableTest, DamagedRecordsLeaveAnEmptyCharacter) {
    TestTable* room = Table();
    std::vector<uint8_t> good = RecordBytes(RecordSpec{7000, 7100, 1, 1, 10000, 0, 0, 0, {}, {}, "Gax"});
    std::vector<std::vector<uint8_t>> bad = {
        {},
        std::vector<uint8_t>(good.begin(), good.begin() + 200),
        std::vector<uint8_t>(good.begin(), good.end() - 1),   // the name runs past the end
    };
    std::vector<uint8_t> habits = good;
    // Offset 96 holds the habit count. 21 is one more than the largest count accepted, as a record
    // with 20 still parses.
    Put32(habits, 96, 21);
    bad.push_back(habits);
    // A mouth or accessory placed past any screen.
    for (size_t offset : {8u, 12u, 24u, 44u}) {
        std::vector<uint8_t> far = good;
        // These values lie within 50 of the limits of a 32-bit int, so adding even a small seat
        // position to one that got through could overflow. Offset 12 tries the negative end.
        Put32(far, offset, offset == 12u ? -2147483600 : 2147483600);
        bad.push_back(far);
    }
    for (const auto& bytes : bad) {
        // Each damaged record replaces the one that character 2 reads, so a new character has to
        // be seated every time.
        fake.AddData(5, 3, bytes);
        BoardCharacter* c = room->Sit(0, 0, 2);
        EXPECT_EQ(c->GetFaceView(), 0);
        EXPECT_STREQ(c->GetName(), "");
        EXPECT_EQ(c->GetHabitCount(), 0);
        // A character left without views must still stand being shown.
        c->Show();
    }
    CharacterRecord record;
    // The undamaged bytes parse, so the refusals above come from the damage and not from a bad
    // starting record.
    EXPECT_TRUE(ParseCharacterRecord(good.data(), good.size(), &record));
    EXPECT_STREQ(record.name, "Gax");
}

TEST_F(TableTest, NetworkNameIsCutToFifteen) {
    TestTable* room = Table();
    // Built directly, as Sit takes no name, and therefore added to the table's list by hand. Of
    // the 20 letters, the first 15 are kept.
    auto* c = new BoardCharacter(10, 10, 0, KIND_HUMAN, 0, 0, "Abcdefghijklmnopqrst");
    room->owned.push_back(c);
    EXPECT_STREQ(c->GetName(), "Abcdefghijklmno");
}

TEST_F(TableTest, HumansBlinkWithTheirPicture) {
    TestTable* room = Table();
    BoardCharacter* c = room->Sit(10, 10, KIND_HUMAN);
    fake.AddSprite(Game::PlayerPictureView(15, 1, 0), {{Cel(100, 84), Cel(100, 84), Cel(100, 84)}});
    c->SetPicture(5);
    // The cast also checks the script's type, and the assertion stops the test before a null
    // pointer is used.
    auto* blink = dynamic_cast<ShadowBlinkScript*>(c->GetMouthProp()->GetScript());
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->GetGroup(), 1293);
    // The face shows its last cel, the eyes drawn by the mouth prop under it.
    EXPECT_EQ(c->GetFaceProp()->GetCel(), 2);
    EXPECT_EQ(c->GetMouthView(), c->GetFaceView());
    c->SetPicture(0);
    // Fetched again, since a change of picture may put another script on the prop. A picture
    // without a blink keeps a script of this type, with group 0.
    blink = dynamic_cast<ShadowBlinkScript*>(c->GetMouthProp()->GetScript());
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->GetGroup(), 0);
    EXPECT_EQ(PictureBlinkGroup(14), 0);
}

TEST(CharacterRecordTest, EveryShortenedRecordIsRefused) {
    RecordSpec spec;
    spec.face = 7000;
    spec.habits = 20;
    spec.name = "Roswell";
    std::vector<uint8_t> good = RecordBytes(spec);
    CharacterRecord record;
    // Every length from 0 to one byte short is tried, so each field and the name's end get cut at
    // least once.
    for (size_t n = 0; n < good.size(); ++n) {
        // An exact-size copy, so a read past the end is a read past the block.
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
        EXPECT_FALSE(ParseCharacterRecord(cut.data(), cut.size(), &record)) << n;
        // Longer cuts do contain the face 7000, so a zero here shows that a refused record leaves
        // nothing half-filled.
        EXPECT_EQ(record.views[0].face, 0);
    }
    ASSERT_TRUE(ParseCharacterRecord(good.data(), good.size(), &record));
    EXPECT_EQ(record.habitCount, 20);
    AccessoryView views[3];
    // The three accessory views take 48 bytes together; one byte less refuses them all.
    EXPECT_FALSE(ParseAccessoryRecord(good.data(), 47, views));
    EXPECT_TRUE(ParseAccessoryRecord(good.data(), 48, views));
    EXPECT_EQ(views[0].view, 0);
}

TEST_F(TableTest, GameSeatsFillTheTableInOrder) {
    SeatRecord& ada = game->Seat(0);
    ada.kind = kSeatHuman;
    ada.picture = 3;
    ada.SetName("Ada");
    ada.SetFaceName("");
    TestTable* room = Table();
    // Without a kind, each new character takes the game's next seat, so the order of these two
    // lines decides who is Ada.
    auto* first = new BoardCharacter(245, 310, 0, nullptr);
    auto* second = new BoardCharacter(10, 155, 0, nullptr);
    room->owned.push_back(first);
    room->owned.push_back(second);
    EXPECT_TRUE(first->IsHuman());
    EXPECT_STREQ(first->GetOccupantName(), "Ada");
    EXPECT_EQ(first->GetPicture(), 3);
    EXPECT_TRUE(second->IsComputer());
    EXPECT_EQ(room->Humans().Count(), 1);
    EXPECT_EQ(room->Computers().Count(), 1);
    // A person gets skill 1, while a computer character takes the skill the game holds for its
    // kind.
    EXPECT_EQ(first->GetSkill(), 1);
    EXPECT_EQ(second->GetSkill(), game->CharacterSkill(second->GetKind()));
}

namespace {
// A saved-game header held in memory.
class HeldSave : public BoardSave {
public:
    SavedSeat seats[10];
    void ClearSeats() override {
        for (SavedSeat& s : seats)
            s = SavedSeat();
    }
    void SetSeat(int, BoardCharacter*) override {}
    // Only 0 to 9 are seats. Any other index returns false and leaves *out as it was.
    bool GetSeat(int i, SavedSeat* out) override {
        if (i < 0 || i > 9)
            return false;
        *out = seats[i];
        return true;
    }
    void ClearRevert() override {}
    void SaveRestore(void*, int, int) override {}
};
}  // namespace

TEST_F(TableTest, RestoredSeatsOfPlayersAndCharacters) {
    TestTable* room = Table();
    auto* save = new HeldSave;
    // The table must have the save before RestoreFromSave is called, as the characters find their
    // saved seats through it.
    room->SetSave(save);
    save->seats[0].type = SavedSeat::COMPUTER;
    save->seats[0].character = 8;
    save->seats[0].skill = 0;
    save->seats[1].type = SavedSeat::PLAYER;
    save->seats[1].picture = 4;
    std::strcpy(save->seats[1].name, "Nobody Here");
    BoardCharacter* a = room->Sit(10, 10, 1);
    BoardCharacter* b = room->Sit(300, 10, 2);
    // The first argument picks the saved seat. Kind 1 gives way to character 8, and the saved
    // skill is written into the game's record for this room.
    a->RestoreFromSave(0, 1);
    EXPECT_EQ(a->GetKind(), 8);
    EXPECT_EQ(game->Record().Skill(kRoom, 8), 0);
    EXPECT_TRUE(a->GetFaceProp()->IsVisible());
    // The player has no file any more: Hearts seats a computer character.
    b->RestoreFromSave(1, 1);
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0],
              "Nobody Here, who was a player in this saved game, is no longer registered and will be replaced with "
              "a computer player.");
    EXPECT_TRUE(b->IsComputer());
    // Character 8 already sits in the first seat, so the replacement has to be someone else. This
    // is why that seat is restored first.
    EXPECT_NE(b->GetKind(), 8);
}
