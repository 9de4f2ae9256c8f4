/*
 * Drives the character room through its buttons and checks which character, situation and line it
 * ends up on. The fixture starts the game in that room with two lines in situation 0 and one in
 * situation 1, so two presses are enough to run past the end of a situation. Each press is
 * followed by a few game passes, after which the tests read the room's state and the debug log,
 * whose loading message tells which sync was started. Longer runs of passes between presses let
 * one line end before the next is asked for.
 */
#include "TableFixture.h"
#include "controls/kelButton.h"
#include "scene/kelText.h"
#include "table/RoomChar.h"

class RoomCharTest : public TableTest {
protected:
    // Set in the constructor because the base SetUp writes roomNumber into the ini before it
    // creates the game. The base also insists on a TestTable only when the number is kRoom.
    RoomCharTest() { roomNumber = kRoomLipSync; }
    void SetUp() override {
        InstallTable();
        // Picks the character the room opens with. This and the lines must be set before the base
        // SetUp, which already runs the room's first pass.
        fake.ini["RoomChar"] = 0;
        AddLines(0, {8, 8});
        AddLines(1, {8});
        TableTest::SetUp();
        room = CurrentRoomChar();
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->GetCharacter(), nullptr);
    }
    void Press(int button) {
        room->GetButton(button)->Click();
        // The face script takes the line up on the next passes.
        Passes(3);
    }
    // Situation 1's group lies 20 after the sync base.
    std::string Loaded(int group) { return "Loading sync " + std::to_string(group) + "\n"; }
    RoomChar* room = nullptr;
};

TEST_F(RoomCharTest, ShowsTheChosenCharacterLargeWithTheButtons) {
    BoardCharacter* c = room->GetCharacter();
    EXPECT_EQ(c->GetKind(), 0);
    EXPECT_EQ(c->GetFlags(), CHAR_BIG_PORTRAIT | CHAR_NO_PLATE);
    // RecordBytes stores three faces per character, each one higher than the last. The large
    // portrait is the third, so character 0 gives 6000 + 2.
    EXPECT_EQ(c->GetFaceView(), 6002);   // the big portrait of the record
    EXPECT_EQ(c->GetPlaque(), nullptr);
    EXPECT_EQ(room->GetPicture(), 4021);
    // The ten buttons: label, place and picture.
    const struct {
        int button;
        const char* label;
        int x, y, picture;
    } buttons[10] = {
        {RoomChar::CHAR_UP, "Char U", 550, 275, 25010},       {RoomChar::CHAR_DOWN, "Char D", 550, 300, 25010},
        {RoomChar::GROUP_UP_100, "SGU100", 10, 275, 25010},   {RoomChar::GROUP_DOWN_100, "SGD100", 10, 300, 25010},
        {RoomChar::GROUP_UP, "SGU", 10, 375, 25010},          {RoomChar::GROUP_DOWN, "SGD", 10, 400, 25010},
        {RoomChar::LINE_UP_CHAR, "SU Char", 100, 350, 25010}, {RoomChar::LINE_UP, "SU", 100, 375, 25010},
        {RoomChar::LINE_DOWN, "SD", 100, 400, 25010},         {RoomChar::PLAY, "Play", 190, 375, 25009},
    };
    for (const auto& b : buttons) {
        kelButton* button = room->GetButton(b.button);
        EXPECT_TRUE(button->IsVisible()) << b.label;
        EXPECT_STREQ(button->GetLabelText(), b.label);
        EXPECT_EQ(button->GetX(), b.x) << b.label;
        EXPECT_EQ(button->GetY(), b.y) << b.label;
        EXPECT_EQ(button->GetView(), b.picture) << b.label;
    }
    EXPECT_STREQ(room->GetSituationText()->GetText(), "0");
    EXPECT_STREQ(room->GetLineText()->GetText(), "0");
}

TEST_F(RoomCharTest, SituationStaysAtZeroGoingDown) {
    Press(RoomChar::GROUP_DOWN);
    EXPECT_EQ(room->GetSituation(), 0);
    EXPECT_EQ(room->GetLine(), 0);
    EXPECT_EQ(CountDebug(Loaded(kSyncBase)), 1);
    Press(RoomChar::GROUP_DOWN_100);
    EXPECT_EQ(room->GetSituation(), 0);
}

TEST_F(RoomCharTest, NextLineRunsIntoTheNextSituation) {
    Press(RoomChar::LINE_UP);
    EXPECT_EQ(room->GetLine(), 1);
    EXPECT_STREQ(room->GetLineText()->GetText(), "1");
    // The logged number is the group plus the line, here 10000 + 1. Situation 1 later gives 10000
    // + 20 + 0.
    EXPECT_EQ(CountDebug(Loaded(kSyncBase + 1)), 1);
    Passes(20);
    Press(RoomChar::LINE_UP);
    EXPECT_EQ(room->GetSituation(), 1);
    EXPECT_EQ(room->GetLine(), 0);
    EXPECT_STREQ(room->GetSituationText()->GetText(), "1");
    EXPECT_EQ(CountDebug(Loaded(kSyncBase + 20)), 1);
    // "SD" stops at line 0 and plays it.
    Passes(20);
    Press(RoomChar::LINE_DOWN);
    EXPECT_EQ(room->GetLine(), 0);
    EXPECT_EQ(CountDebug(Loaded(kSyncBase + 20)), 2);
}

TEST_F(RoomCharTest, CharactersWrapAround) {
    Press(RoomChar::CHAR_DOWN);
    EXPECT_EQ(room->GetCharacter()->GetKind(), 9);
    // Going down from 0 wraps to 9, whose large portrait is 6000 + 10 * 9 + 2.
    EXPECT_EQ(room->GetCharacter()->GetFaceView(), 6092);
    Press(RoomChar::CHAR_UP);
    EXPECT_EQ(room->GetCharacter()->GetKind(), 0);
    // "SU Char" past the last line: the next character, same situation, line 0.
    Press(RoomChar::LINE_UP_CHAR);
    Passes(20);
    Press(RoomChar::LINE_UP_CHAR);
    EXPECT_EQ(room->GetCharacter()->GetKind(), 1);
    EXPECT_EQ(room->GetSituation(), 0);
    EXPECT_EQ(room->GetLine(), 0);
}

TEST_F(RoomCharTest, SituationWithoutLinesPlaysNothing) {
    // Taken before the press, so a sound started at any point in the passes that follow would show
    // as a larger count.
    size_t sounds = fake.sounds.size();
    Press(RoomChar::GROUP_UP_100);
    EXPECT_EQ(room->GetSituation(), 100);
    Passes(10);
    EXPECT_FALSE(room->GetCharacter()->IsTalking());
    EXPECT_EQ(fake.sounds.size(), sounds);
    // The hotkeys: Space is "SU", "p" and Enter are "Play".
    EXPECT_EQ(room->GetButton(RoomChar::LINE_UP)->GetHotkey(), ' ');
    EXPECT_EQ(room->GetButton(RoomChar::PLAY)->GetHotkey(), 'p');
}
