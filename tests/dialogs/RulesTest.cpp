// The Rules dialog: each game's page shows its block, OK writes exactly the
// fields the page owns, the locks and their texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PrefsFixture.h"
#include "controls/EditBox.h"
#include "dialogs/NetworkQueries.h"
#include "dialogs/Rules.h"
#include "games/bridge/BridgeBlock.h"
#include "games/crazy/CrazyRules.h"
#include "games/cribbage/CribbageState.h"
#include "games/euchre/EuchreRules.h"
#include "games/gin/GinState.h"
#include "games/gofish/FishCodes.h"
#include "games/hearts/HeartsSettings.h"
#include "games/memory/MemoryRules.h"
#include "games/oldmaid/OldMaidCodes.h"
#include "games/pinochle/PinochleCodes.h"
#include "games/poker/PokerTable.h"
#include "games/war/WarRules.h"
#include "scene/kelList.h"
#include "shell/ShellHooks.h"

namespace {

class RulesTest : public PrefsTest {
protected:
    // Enters the room only when no game is running, so a test can call Enter(), prepare the stored
    // block and then open the page on it. With a game running the room argument has no effect, so
    // changing rooms takes a new Enter().
    RulesDialog* Open(int room) {
        if (!game)
            Enter(room);
        OnMenuCommand(40165);
        return CurrentRulesDialog();
    }
    // Finds a box of the open page by its caption. A missing one is reported as a failure with its
    // label and returned as null, and the callers test for that so that the run can go on.
    kelCheckBox* Option(const char* label) {
        RulesDialog* d = CurrentRulesDialog();
        kelCheckBox* b = d ? d->FindOption(label) : nullptr;
        EXPECT_NE(b, nullptr) << label;
        return b;
    }
    bool Checked(const char* label) {
        kelCheckBox* b = Option(label);
        return b && b->IsChecked();
    }
    bool Enabled(const char* label) {
        kelCheckBox* b = Option(label);
        return b && b->IsEnabled();
    }
    // As the mouse does: the click operation, then the box toggles (a radio
    // button is checked and the others of its group unchecked).
    void Click(const char* label) {
        kelCheckBox* b = Option(label);
        if (!b)
            return;
        b->Click();
        // Check() doesn't clear the rest of a group, so the others are unchecked here first. A
        // check box simply changes its state.
        if (auto* radio = dynamic_cast<kelRadioButton*>(b)) {
            if (kelList* group = radio->GetGroupList())
                for (int i = 0; i < group->Count(); ++i)
                    if (auto* other = group->Get<kelRadioButton>(i); other && other != radio)
                        other->Uncheck();
            radio->Check();
        } else if (b->IsChecked()) {
            b->Uncheck();
        } else {
            b->Check();
        }
    }
    // The two bracketed answers keep a missing dialog or control apart from a control without
    // help, so a failed comparison says which it was.
    std::string HelpOver(kelFeature* f) {
        RulesDialog* d = CurrentRulesDialog();
        if (!d || !f)
            return "(no control)";
        kelEvent e = Over(f);
        const char* text = d->HelpAt(&e);
        return text ? text : "(none)";
    }
    std::string HelpOver(const char* label) { return HelpOver(Option(label)); }
    void Ok() { CurrentRulesDialog()->GetOkay()->Click(); }
    void Cancel() { CurrentRulesDialog()->GetCancel()->Click(); }
    // Fills a block with a pattern that a page must leave where it owns nothing.
    void Pattern(int g) {
        // The values run from 0xA1 to 0xBD, so no byte is 0 or 1 and every option field holds
        // something out of range. The period of 29 is no multiple of 4, which makes neighbouring
        // fields differ.
        for (int i = 0; i < kGameBlockSize; ++i)
            Block(g)[i] = static_cast<uint8_t>(0xA1 + i % 29);
    }
    // The bytes of the record other than the given offsets of a block.
    std::string Without(int g, std::vector<int> fields) {
        std::string r = Record();
        // Clears four bytes at each offset, so it suits 32-bit fields only. Two such copies, taken
        // before and after OK, are equal exactly when nothing outside the listed fields has
        // changed.
        for (int at : fields)
            for (int k = 0; k < 4; ++k)
                r[static_cast<size_t>(kUserHeaderSize + kGameBlockSize * g + at + k)] = 0;
        return r;
    }
};

TEST_F(RulesTest, TitleTellsWhetherTheGameIsUnderWayAndOnlyOkAndCancelShow) {
    RulesDialog* d = Open(kRoomHearts);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetTitle()->GetText(), "Hearts Settings -- Pre-Game");
    EXPECT_TRUE(d->GetApply()->IsHidden());
    EXPECT_FALSE(d->GetOkay()->IsHidden());
    EXPECT_EQ(d->GetOkay()->GetHotkey(), 13);
    EXPECT_EQ(d->GetCancel()->GetHotkey(), 27);
    // A second opening brings the open dialog forward.
    OnMenuCommand(40165);
    EXPECT_EQ(CurrentRulesDialog(), d);
    Cancel();
    EXPECT_EQ(CurrentRulesDialog(), nullptr);
    // The title is made when the dialog opens, so the state is changed between two openings. The
    // second Open() finds the game still running and doesn't enter the room again.
    g_table.preGame = 0;
    d = Open(kRoomHearts);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetTitle()->GetText(), "Hearts Settings -- Game In Progress");
    // Over the Cancel button (the Apply button lies hidden under it).
    EXPECT_EQ(HelpOver(d->GetCancel()), "Click on this button to discard all changes and close this dialog box.");
}

TEST_F(RulesTest, OpensOnlyInAGameRoom) {
    Enter(kRoomStart);
    OnMenuCommand(40165);
    // The start room has no rules, and the menu command passes without opening anything.
    EXPECT_EQ(CurrentRulesDialog(), nullptr);
}

TEST_F(RulesTest, HeartsPageShowsTheDefaultsOfANewPlayer) {
    Open(kRoomHearts);
    const struct {
        const char* label;
        bool checked;
    } kShown[] = {{"Two of clubs", true},  {"Left of dealer", false},
                  {"Ascending", true},     {"Descending", false},
                  {"Alternates", true},    {"Always left", false},
                  {"Never", false},        {"Queen of spades breaks hearts", true},
                  {"Can break hearts in first trick", false}};
    for (const auto& s : kShown)
        EXPECT_EQ(Checked(s.label), s.checked) << s.label;
    EXPECT_EQ(CurrentRulesDialog()->CountBoxes(), 4);
}

TEST_F(RulesTest, HeartsOkWritesOnlyItsOwnFieldsAndSavesTheFile) {
    Enter(kRoomHearts);
    Pattern(kRoomHearts);
    // Taken before the page opens, so that changes made by opening it would be noticed as well as
    // those made by OK.
    std::string before = Without(kRoomHearts, {0, 4, 8, 12, 16, 20});
    Open(kRoomHearts);
    // "Never" is one button but two fields: it clears both the alternating flag at 12 and the
    // always-left flag at 16.
    Click("Never");
    Click("Descending");
    Click("Left of dealer");
    // This box shows its default, on, for the pattern's bytes, so one click turns it off and
    // offset 0 becomes 0.
    Click("Queen of spades breaks hearts");
    // The pattern's bytes are no 0 or 1: this box shows its default, off.
    Click("Can break hearts in first trick");
    Ok();
    // Pairs of offset and value: queen breaks hearts 0, hearts in the first trick 1, ascending
    // order 0, the two passing flags 0, and two of clubs 0. These are the results of the five
    // clicks above.
    const int kWritten[6][2] = {{0, 0}, {4, 1}, {8, 0}, {12, 0}, {16, 0}, {20, 0}};
    for (const auto& w : kWritten)
        EXPECT_EQ(I32(kRoomHearts, w[0]), w[1]) << "offset " << w[0];
    EXPECT_EQ(Without(kRoomHearts, {0, 4, 8, 12, 16, 20}), before);
    EXPECT_EQ(SavedFile(), Record());
    // The table is told once for the whole page, not once for each field.
    EXPECT_EQ(g_table.settingsChanged, 1);
    EXPECT_EQ(CurrentRulesDialog(), nullptr);
}

TEST_F(RulesTest, CancelWritesNothing) {
    Enter(kRoomHearts);
    // Both the record in memory and the file are kept for comparison, since either could be
    // changed without the other.
    std::string record = Record(), file = SavedFile();
    Open(kRoomHearts);
    Click("Never");
    Click("Descending");
    Cancel();
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(SavedFile(), file);
    EXPECT_EQ(g_table.settingsChanged, 0);
}

TEST_F(RulesTest, AFailedSaveSaysSoAndStillKeepsTheChoiceAndClosesTheDialog) {
    Enter(kRoomSpades);
    std::filesystem::remove("user0.log");
    // A directory with the file's name makes the save fail on purpose, because it can't be opened
    // for writing.
    std::filesystem::create_directory("user0.log");
    Open(kRoomSpades);
    Click("Descending");
    Ok();
    EXPECT_EQ(LastBox(), "Unable to save settings.");
    EXPECT_EQ(fake.boxes.back().caption, "File Error");
    // The record keeps the new order and the table is still told of it, so the choice holds for
    // this session even though the file could not be written.
    EXPECT_EQ(I32(kRoomSpades, 0), 0);
    EXPECT_EQ(g_table.settingsChanged, 1);
    EXPECT_EQ(CurrentRulesDialog(), nullptr);
}

TEST_F(RulesTest, HeartsPassingIsShownFromItsTwoFields) {
    const struct {
        int alternates, left;
        const char* shown;
        int storedAlternates, storedLeft;
    } kCases[] = {{0, 0, "Never", 0, 0}, {1, 1, "Alternates", 1, 0}, {0, 1, "Always left", 0, 1}, {5, 0, "Alternates", 1, 0}};
    Enter(kRoomHearts);
    for (const auto& c : kCases) {
        rec::SetI32(Block(kRoomHearts) + 12, c.alternates);
        rec::SetI32(Block(kRoomHearts) + 16, c.left);
        Open(kRoomHearts);
        EXPECT_TRUE(Checked(c.shown)) << c.alternates << "," << c.left;
        Ok();
        EXPECT_EQ(I32(kRoomHearts, 12), c.storedAlternates);
        EXPECT_EQ(I32(kRoomHearts, 16), c.storedLeft);
    }
}

TEST_F(RulesTest, NetworkHeartsShowsTheNetworkRulesLockedAndStoresOnlyTheHandOrder) {
    Enter(kRoomHearts);
    uint8_t* b = Block(kRoomHearts);
    // The stored rules are set to the opposite of what a network game plays, so a page that showed
    // the record instead would fail each check below.
    for (int at : {0, 12, 16, 20})
        rec::SetI32(b + at, 0);
    rec::SetI32(b + 4, 1);
    SetNetworkSession(true);
    DialogNetworkHooks().gameObjectExists = [](int g) { return g == kRoomHearts; };
    // Leaves out only the hand order at offset 8, the one choice that is the player's own in a
    // network game. The other rules must come through OK with the values set above.
    std::string before = Without(kRoomHearts, {8});
    Open(kRoomHearts);
    for (const char* label : {"Alternates", "Two of clubs", "Queen of spades breaks hearts"})
        EXPECT_TRUE(Checked(label)) << label;
    EXPECT_FALSE(Checked("Can break hearts in first trick"));
    for (const char* label : {"Alternates", "Never", "Two of clubs", "Queen of spades breaks hearts",
                              "Can break hearts in first trick"})
        EXPECT_FALSE(Enabled(label)) << label;
    EXPECT_TRUE(Enabled("Descending"));
    // A locked box explains why it is locked in place of its usual help, while the hand order,
    // which is free, keeps its normal text.
    EXPECT_EQ(HelpOver("Two of clubs"), "This setting is fixed for network play.");
    EXPECT_EQ(HelpOver("Descending"),
              "When this button is selected, the cards in your hand are sorted in descending order, by suit, from "
              "left to right.");
    Click("Descending");
    Ok();
    EXPECT_EQ(I32(kRoomHearts, 8), 0);
    EXPECT_EQ(Without(kRoomHearts, {8}), before);
}

TEST_F(RulesTest, ANetworkSessionWithoutTheGamesObjectStillKeepsTheFixedFields) {
    Enter(kRoomHearts);
    // Passing is stored as off, which differs from the alternating rule of a network game. Should
    // OK write what the page shows, this field would turn to 1.
    rec::SetI32(Block(kRoomHearts) + 12, 0);
    SetNetworkSession(true);
    Open(kRoomHearts);
    Ok();
    EXPECT_EQ(I32(kRoomHearts, 12), 0);
}

TEST_F(RulesTest, GinMatchShowsTheKindAndItsNumber) {
    const struct {
        int kind, games, target;
        const char* shown;
    } kCases[] = {{1, 7, 500, "7 games"},     {1, 3, 500, "3 games"},      {1, 4, 300, "5 games"},
                  {2, 5, 750, "500 points"},  {2, 5, 1000, "1000 points"}, {2, 7, 300, "300 points"},
                  {0, 7, 1000, "1000 points"}};
    Enter(kRoomGinRummy);
    for (const auto& c : kCases) {
        uint8_t* b = Block(kRoomGinRummy);
        b[2] = static_cast<uint8_t>(c.kind);
        b[3] = static_cast<uint8_t>(c.games);
        rec::SetI32(b + 4, c.target);
        Open(kRoomGinRummy);
        EXPECT_TRUE(Checked(c.shown)) << c.kind << " " << c.games << " " << c.target;
        // Cancel leaves the block as this case wrote it, and the next case overwrites all three
        // fields before it opens the page.
        Cancel();
    }
}

TEST_F(RulesTest, GinMatchWritesTheKindAndOnlyItsOwnNumber) {
    Enter(kRoomGinRummy);
    uint8_t* b = Block(kRoomGinRummy);
    b[2] = 1;
    b[3] = 7;
    // 750 is not on offer, but it does no harm while the match is counted in games.
    rec::SetI32(b + 4, 750);
    Open(kRoomGinRummy);
    EXPECT_TRUE(Checked("7 games"));
    Click("1000 points");
    Ok();
    EXPECT_EQ(b[2], 2);
    EXPECT_EQ(I32(kRoomGinRummy, 4), 1000);
    // Choosing points leaves the number of games at 7, so each kind remembers its own number while
    // the other is in force. The next step shows the same for the 1000 points.
    EXPECT_EQ(b[3], 7);
    Open(kRoomGinRummy);
    Click("3 games");
    Ok();
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[3], 3);
    EXPECT_EQ(I32(kRoomGinRummy, 4), 1000);
    // A target the page does not offer reads as 500 and is stored as such.
    rec::SetI32(b + 4, 750);
    b[2] = 2;
    Open(kRoomGinRummy);
    Ok();
    EXPECT_EQ(I32(kRoomGinRummy, 4), 500);
}

TEST_F(RulesTest, GinUnderWayLocksTheVariationButNotTheSorting) {
    // Set before Open(), as the locks are decided when the page is built.
    g_table.preGame = 0;
    Open(kRoomGinRummy);
    EXPECT_EQ(HelpOver("Gin Rummy"), "The game variation can only be changed at the start of a new game.");
    EXPECT_EQ(HelpOver("3 games"), "This setting can only be changed at the start of a new game.");
    EXPECT_FALSE(Enabled("Oklahoma Gin"));
    // Sorting concerns only how the player's own hand is shown, so it stays free during a game.
    EXPECT_TRUE(Enabled("Manual sort"));
    // The whole "Sorting" box explains manual sorting.
    kelGroupBox* sorting = CurrentRulesDialog()->FindBox("Sorting");
    ASSERT_NE(sorting, nullptr);
    // A point well inside the box and away from its corner, where the help must come from the box
    // as a whole and not from one of its buttons.
    kelEvent inside = At(sorting->GetLeft() + 150, sorting->GetTop() + 30);
    EXPECT_EQ(std::string(CurrentRulesDialog()->HelpAt(&inside)).substr(0, 46),
              "When this option is selected, cards may be sor");
}

TEST_F(RulesTest, PyramidOptionBitsAreTheTopByteOfItsWord) {
    SolitaireCurrentKind = 121;
    Enter(kRoomSolitaire);
    // Each kind has a 32-bit word of its own, counted from kind 100, so kind 121 has offset 21 * 4
    // = 84.
    const int at = (121 - 100) * 4;
    // 5 is binary 101, so the first and third options are on and the second and fourth off, in the
    // order the boxes are listed below.
    rec::SetI32(Block(kRoomSolitaire) + at, 5 << 24);
    rec::SetI32(Block(kRoomSolitaire) + at + 4, 1 << 24);
    RulesDialog* d = Open(kRoomSolitaire);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetTitle()->GetText(), "Pyramid Settings -- Pre-Game");
    const struct {
        const char* label;
        bool checked;
    } kBoxes[] = {{"Show covered cards face down", true},
                  {"Play all cards to win", false},
                  {"No reserve", true},
                  {"No waste pile", false}};
    for (const auto& b : kBoxes)
        EXPECT_EQ(Checked(b.label), b.checked) << b.label;
    // Four options make the box 120 high, and one makes it 60 in the test with kind 116, so the
    // box grows with its list.
    EXPECT_EQ(d->FindBox("Options")->GetHeight(), 120);
    Click("Show covered cards face down");
    Ok();
    // Clearing the lowest bit turns 5 into 4, still in the top byte, with the other three bits as
    // they were.
    EXPECT_EQ(I32(kRoomSolitaire, at), 4 << 24);
    // The next kind's word is its own.
    EXPECT_EQ(I32(kRoomSolitaire, at + 4), 1 << 24);
}

TEST_F(RulesTest, SolitaireOptionCountsFollowTheKind) {
    const struct {
        int kind, count;
        const char* first;
    } kKinds[] = {{113, 0, ""}, {123, 0, ""}, {121, 4, "Show covered cards face down"}, {104, 2, "Kings can fill columns"},
                  {116, 1, "Flip one card, no resets"}, {129, 1, "Columns in alternating colors"}, {99, 0, ""},
                  {130, 0, ""}};
    for (const auto& k : kKinds) {
        EXPECT_EQ(RulesDialog::SolitaireOptionCount(k.kind), k.count) << k.kind;
        // A kind without options has no first text, so none is asked for.
        if (k.count > 0) {
            EXPECT_STREQ(RulesDialog::SolitaireOptionText(k.kind, 0), k.first);
        }
    }
}

TEST_F(RulesTest, SolitaireBoxesLockOnceACardHasMoved) {
    SolitaireCurrentKind = 116;
    g_table.preGame = 0;
    Enter(kRoomSolitaire);
    // The word of kind 116 is at (116 - 100) * 4 = 64. Its only option is switched on.
    rec::SetI32(Block(kRoomSolitaire) + 64, 1 << 24);
    Open(kRoomSolitaire);
    EXPECT_FALSE(Enabled("Flip one card, no resets"));
    EXPECT_EQ(CurrentRulesDialog()->FindBox("Options")->GetHeight(), 60);
    EXPECT_EQ(HelpOver("Flip one card, no resets"), "This setting can only be changed at the start of a new game.");
    Ok();
    // OK on a page whose only box is locked must write the stored option back unchanged, not clear
    // it.
    EXPECT_EQ(I32(kRoomSolitaire, 64), 1 << 24);
}

TEST_F(RulesTest, MemoryMatchAlonePeekAndPairsAreLockedWithTheirReasons) {
    Enter(kRoomMemoryMatch);
    // 2 is not a valid peek setting. It is shown as off, and OK stores it as 0 at the end of the
    // test.
    rec::SetI32(Block(kRoomMemoryMatch) + 0, 2);
    Open(kRoomMemoryMatch);
    EXPECT_FALSE(Checked("Peek"));
    EXPECT_FALSE(Enabled("Peek"));
    EXPECT_FALSE(Enabled("40"));
    EXPECT_TRUE(Enabled("Hard"));
    // With one player the reason given is the missing second player. The next test expects another
    // text for the same box once two people sit at the table.
    EXPECT_EQ(HelpOver("Peek"), "The peek option is only available in a two-player game.");
    EXPECT_EQ(HelpOver("60"), "This option is only available in a two-player game.");
    // The deck colour shows in the preview at once.
    kelView* preview = CurrentRulesDialog()->GetDeckPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetView(), 2464);
    EXPECT_FALSE(preview->IsHidden());
    Click("Yellow");
    // The preview changes on the click itself, without waiting for OK. Yellow is cel 6 in the
    // preview but is stored as colour 3.
    EXPECT_EQ(preview->GetCel(), 6);
    Ok();
    EXPECT_EQ(I32(kRoomMemoryMatch, 8), 3);
    EXPECT_EQ(I32(kRoomMemoryMatch, 0), 0);
}

TEST_F(RulesTest, MemoryMatchUnderWayOnlyTheColourMayChange) {
    Enter(kRoomMemoryMatch);
    // A second human player rules out the locks for playing alone, so what is locked below is
    // locked because the game has begun. The deck colour changes only the look and stays free.
    game->Seat(1).kind = kSeatHuman;
    game->Seat(1).SetName("Bob");
    g_table.preGame = 0;
    Open(kRoomMemoryMatch);
    for (const char* label : {"Peek", "20", "6 x 6", "Brain strain"})
        EXPECT_FALSE(Enabled(label)) << label;
    EXPECT_TRUE(Enabled("Blue"));
    EXPECT_EQ(HelpOver("Peek"), "The peek option can only be selected at the start of a new two-player game.");
    EXPECT_EQ(HelpOver("20"), "Winning pairs can only be selected at the start of a new two player game.");
}

TEST_F(RulesTest, FamilyPagesShowAndStoreTheirFields) {
    Enter(kRoomGoFish);
    // A value other than 0 or 1 counts as on, and OK writes it back as a plain 1.
    rec::SetI32(Block(kRoomGoFish) + 4, 7);
    Open(kRoomGoFish);
    EXPECT_TRUE(Checked("Use fish cards"));
    Ok();
    EXPECT_EQ(I32(kRoomGoFish, 4), 1);
    Open(kRoomGoFish);
    Click("Use regular cards");
    Ok();
    EXPECT_EQ(I32(kRoomGoFish, 4), 0);
}

TEST_F(RulesTest, OldMaidWarAndPokerShowTheirStoredChoices) {
    const struct {
        int room, at, value;
        const char* shown;
    } kCases[] = {{kRoomOldMaid, 0, 2, "Standard plus troll"}, {kRoomOldMaid, 0, 1, "Standard"},
                  {kRoomWar, 16, 2, "9-war game"},           {kRoomWar, 8, 1, "Rocky terrain"},
                  {kRoomEuchre, 0, 2, "10 points"},         {kRoomBridge, 20, 1, "Four-deal bridge"},
                  {kRoomBridge, 20, 2, "Rubber bridge"},    {kRoomCribbage, 1, 2, "Random"}};
    for (const auto& c : kCases) {
        Enter(c.room);
        uint8_t* b = Block(c.room);
        // These two games keep their options in single bytes. A 32-bit write would also clear the
        // three options that follow, and the page would then show something other than the stored
        // choice.
        if (c.room == kRoomEuchre || c.room == kRoomCribbage)
            b[c.at] = static_cast<uint8_t>(c.value);
        else
            rec::SetI32(b + c.at, c.value);
        Open(c.room);
        EXPECT_TRUE(Checked(c.shown)) << c.shown;
        Cancel();
        // Open() enters nothing while a game runs, and each row has a room of its own, so the game
        // is removed before the next row.
        delete game;
        game = nullptr;
    }
    Enter(kRoomPoker);
    // Poker keeps this field in 16 bits, so it is set apart from the rows above.
    rec::SetI16(Block(kRoomPoker) + 2, 2);
    Open(kRoomPoker);
    EXPECT_TRUE(Checked("After 50 hands"));
    EXPECT_TRUE(Enabled("Win it all"));
}

TEST_F(RulesTest, WarUnderWayKeepsTheLengthAndStoresTheRest) {
    g_table.preGame = 0;
    Enter(kRoomWar);
    rec::SetI32(Block(kRoomWar) + 16, 1);
    Open(kRoomWar);
    EXPECT_FALSE(Enabled("9-war game"));
    EXPECT_TRUE(Enabled("Desert markings"));
    Click("Desert markings");
    // The helicopter is on for a new player, so the click turns it off.
    Click("Helicopter");
    Ok();
    EXPECT_EQ(I32(kRoomWar, 4), 1);
    EXPECT_EQ(I32(kRoomWar, 12), 0);
    // The locked length keeps its stored 1, although OK wrote the fields around it.
    EXPECT_EQ(I32(kRoomWar, 16), 1);
}

TEST_F(RulesTest, CrazyEightsScoreOutsideTheChoicesShowsTheScorePlayedAndLocksSayWhy) {
    Enter(kRoomCrazyEights);
    // 250 is none of the four scores on offer. The game plays to 400 in that case, and the page
    // shows that score instead of leaving all the buttons empty.
    rec::SetI16(Block(kRoomCrazyEights) + 10, 250);
    RulesDialog* d = Open(kRoomCrazyEights);
    for (const char* label : {"100", "200", "300"})
        EXPECT_FALSE(Checked(label)) << label;
    EXPECT_TRUE(Checked("400"));
    // The tall help pane of Crazy Eights.
    EXPECT_EQ(d->GetHelpBox()->GetTop(), 51);
    EXPECT_EQ(d->GetHelpBox()->GetHeight(), 249);
    Ok();
    EXPECT_EQ(I16(kRoomCrazyEights, 10), 400);
    g_table.preGame = 0;
    Open(kRoomCrazyEights);
    // The text for 100 has no full stop at its end and the one for 400 has. They are compared
    // letter by letter, so the difference matters.
    EXPECT_EQ(HelpOver("100"), "The winning score can only be selected at the start of a new game");
    EXPECT_EQ(HelpOver("400"), "The winning score can only be selected at the start of a new game.");
    EXPECT_EQ(HelpOver("Automatic"), "Select this button if you want the computer to draw cards for you.");
}

// One stored value of an option field: what the game plays for it, which of
// the page's controls shows that (a radio button checked, a check box checked
// or not), and what OK writes back.
struct OptionCase {
    int room;
    // The field's byte offset in the game's block, its width of 1, 2 or 4 bytes, and the raw value
    // put there, which may be out of range.
    int at, width, stored;
    // The valid value that stands for the stored one. The game must read it, and OK must write it,
    // so the page and the table can't disagree.
    int inForce;
    // May be null, as for Spades, where only the page and the value that OK writes are checked.
    int (*gameReads)(const uint8_t* block);
    const char* shown;   // none: the field is not on the page
    bool checked;
};

// What each game reads from its block.
crib::CribOptions Crib(const uint8_t* b) { return crib::OptionsOfBlock(b); }
// Euchre has no separate options type: the rules are read into a game state, and the helpers below
// take their values from that.
euchre::EuchreState EuchreRules(const uint8_t* b) {
    euchre::EuchreState e;
    e.ReadRules(b, false);
    return e;
}
gin::Options Gin(const uint8_t* b) { return gin::Options::FromBlock(b); }
crazy::CrazyOptions Crazy(const uint8_t* b) { return crazy::CrazyOptions::Read(b); }
war::WarOptions War(const uint8_t* b) { return war::WarOptions::Read(b); }
memory::MemorySettings Memory(const uint8_t* b) { return memory::MemorySettings::Read(b); }
oldmaid::OldMaidOptions OldMaid(const uint8_t* b) { return oldmaid::OldMaidOptions::Read(b); }
fish::FishOptions Fish(const uint8_t* b) { return fish::FishOptions::Read(b); }

// These small functions give each option the same form, a block in and an int out, because the
// table below holds plain function pointers.
int CribMuggins(const uint8_t* b) { return Crib(b).muggins; }
int CribSevenGames(const uint8_t* b) { return Crib(b).sevenGameMatch; }
int CribRankOrder(const uint8_t* b) { return Crib(b).rankOrder; }
int CribFirstDealer(const uint8_t* b) { return Crib(b).firstDealer; }
int CribPegColour(const uint8_t* b) { return Crib(b).pegColour; }
int CribTrack(const uint8_t* b) { return Crib(b).track; }
int StickTheDealer(const uint8_t* b) { return EuchreRules(b).stickTheDealer; }
// The game keeps its target in points, while the block holds the number of the choice. The points
// are turned back into that number so that they can be compared with what OK writes.
int EuchreTarget(const uint8_t* b) { return euchre::ChoiceOfTarget(EuchreRules(b).target); }
int EuchreSort(const uint8_t* b) { return EuchreRules(b).sortMode; }
int HeartsFirst(const uint8_t* b) { return hearts::ReadOptions(b).heartsFirst; }
int QueenBreaks(const uint8_t* b) { return hearts::ReadOptions(b).queenBreaks; }
int PassLeft(const uint8_t* b) { return hearts::ReadOptions(b).passLeft; }
int HeartsAscending(const uint8_t* b) { return hearts::AscendingOrder(b) ? 1 : 0; }
int GinManualSort(const uint8_t* b) { return Gin(b).manualSort; }
int GinType(const uint8_t* b) { return Gin(b).gameType; }
int CrazyVariant(const uint8_t* b) { return Crazy(b).variant; }
int CrazyDrawMode(const uint8_t* b) { return Crazy(b).drawMode; }
int CrazyScore(const uint8_t* b) { return Crazy(b).winningScore; }
int CrazyPlayers(const uint8_t* b) { return Crazy(b).players; }
int WarTanks(const uint8_t* b) { return War(b).tanks; }
int WarBackground(const uint8_t* b) { return War(b).background; }
int WarHelicopter(const uint8_t* b) { return War(b).helicopter; }
int WarWinning(const uint8_t* b) { return War(b).winning; }
int MemoryGrid(const uint8_t* b) { return Memory(b).grid; }
int MemoryColour(const uint8_t* b) { return Memory(b).colour; }
int MemoryDifficulty(const uint8_t* b) { return Memory(b).difficulty; }
int MemoryPairs(const uint8_t* b) { return Memory(b).pairs; }
int MemoryPeek(const uint8_t* b) { return Memory(b).peek; }
int OldMaidDeck(const uint8_t* b) { return OldMaid(b).deck; }
int OldMaidHints(const uint8_t* b) { return OldMaid(b).hints; }
int FishCards(const uint8_t* b) { return Fish(b).fishCards; }
int FishBalloons(const uint8_t* b) { return Fish(b).balloons; }
int FishPlayers(const uint8_t* b) { return Fish(b).players; }

// Out-of-range values don't all fall the same way, so each field has rows of its own. In Cribbage
// a 2 for "Muggins" means off, but in Go Fish a 7 for the fish cards means on. The Old Maid rows
// 257 and 513 have 1 as their lowest byte and must still not be read as choice 1: the whole field
// counts. Rows without a label are options that the page doesn't show.
const OptionCase kStoredOptions[] = {
    {kRoomCribbage, 0, 1, 1, 1, CribMuggins, "Muggins", true},
    {kRoomCribbage, 0, 1, 2, 0, CribMuggins, "Muggins", false},
    {kRoomCribbage, 0, 1, -1, 0, CribMuggins, "Muggins", false},
    {kRoomCribbage, 5, 1, 2, 0, CribSevenGames, "Seven game match", false},
    {kRoomCribbage, 5, 1, -1, 0, CribSevenGames, "Seven game match", false},
    {kRoomCribbage, 2, 1, 2, 2, CribRankOrder, "Descending", true},
    {kRoomCribbage, 2, 1, 3, 1, CribRankOrder, "Ascending", true},
    {kRoomCribbage, 1, 1, 3, 0, CribFirstDealer, "You", true},
    {kRoomCribbage, 3, 1, 2, 0, CribPegColour, nullptr, false},
    {kRoomCribbage, 4, 1, 2, 1, CribTrack, nullptr, false},
    {kRoomEuchre, 2, 1, 1, 1, StickTheDealer, "Stick the dealer", true},
    {kRoomEuchre, 2, 1, 2, 0, StickTheDealer, "Stick the dealer", false},
    {kRoomEuchre, 2, 1, -1, 0, StickTheDealer, "Stick the dealer", false},
    {kRoomEuchre, 0, 1, 2, 2, EuchreTarget, "10 points", true},
    {kRoomEuchre, 0, 1, 3, 0, EuchreTarget, "5 points", true},
    {kRoomEuchre, 1, 1, 3, 1, EuchreSort, "Ascending", true},
    {kRoomHearts, 4, 4, 1, 1, HeartsFirst, "Can break hearts in first trick", true},
    {kRoomHearts, 4, 4, 2, 0, HeartsFirst, "Can break hearts in first trick", false},
    {kRoomHearts, 0, 4, 2, 1, QueenBreaks, "Queen of spades breaks hearts", true},
    {kRoomHearts, 16, 4, 2, 0, PassLeft, "Alternates", true},
    {kRoomHearts, 8, 4, 2, 1, HeartsAscending, "Ascending", true},
    {kRoomSpades, 0, 4, 2, 1, nullptr, "Ascending", true},
    {kRoomGinRummy, 1, 1, 1, 1, GinManualSort, "Manual sort", true},
    {kRoomGinRummy, 1, 1, 2, 0, GinManualSort, "Manual sort", false},
    {kRoomGinRummy, 0, 1, 3, 1, GinType, "Gin Rummy", true},
    {kRoomCrazyEights, 0, 4, 1, 1, CrazyVariant, "Very Crazy Eights", true},
    {kRoomCrazyEights, 0, 4, 2, 0, CrazyVariant, "Normal Crazy Eights", true},
    {kRoomCrazyEights, 0, 4, -1, 0, CrazyVariant, "Normal Crazy Eights", true},
    {kRoomCrazyEights, 4, 4, 2, 0, CrazyDrawMode, "Manual", true},
    {kRoomCrazyEights, 10, 2, 250, 400, CrazyScore, "400", true},
    {kRoomCrazyEights, 8, 2, 5, 4, CrazyPlayers, nullptr, false},
    {kRoomWar, 4, 4, 2, 0, WarTanks, "Jungle markings", true},
    {kRoomWar, 8, 4, 3, 0, WarBackground, "Desert terrain", true},
    {kRoomWar, 12, 4, 0, 0, WarHelicopter, "Helicopter", false},
    {kRoomWar, 12, 4, 5, 1, WarHelicopter, "Helicopter", true},
    {kRoomWar, 16, 4, 7, 2, WarWinning, "9-war game", true},
    {kRoomWar, 16, 4, -1, 2, WarWinning, "9-war game", true},
    {kRoomPoker, 2, 2, 2, 2, poker::LengthModeOfBlock, "After 50 hands", true},
    {kRoomPoker, 2, 2, 3, 2, poker::LengthModeOfBlock, "After 50 hands", true},
    {kRoomPoker, 2, 2, -1, 2, poker::LengthModeOfBlock, "After 50 hands", true},
    {kRoomPoker, 0, 2, 9, 8, poker::PlayersOfBlock, nullptr, false},
    {kRoomBridge, 4, 2, 3, 0, bridge_block::DummyOption, "Never dummy", true},
    {kRoomBridge, 20, 4, 2, 0, bridge_block::GameOption, "Rubber bridge", true},
    {kRoomPinochle, 4, 2, 5, 5, pinochle::GameTypeOfBlock, "Two-Handed Pinochle", true},
    {kRoomPinochle, 4, 2, 6, 1, pinochle::GameTypeOfBlock, "Partnership Auction Pinochle", true},
    {kRoomPinochle, 4, 2, 0, 1, pinochle::GameTypeOfBlock, "Partnership Auction Pinochle", true},
    {kRoomMemoryMatch, 4, 4, 2, 2, MemoryGrid, "6 x 6", true},
    {kRoomMemoryMatch, 4, 4, 3, 1, MemoryGrid, "6 x 4", true},
    {kRoomMemoryMatch, 4, 4, -1, 1, MemoryGrid, "6 x 4", true},
    {kRoomMemoryMatch, 8, 4, 4, 0, MemoryColour, "Red", true},
    {kRoomMemoryMatch, 12, 4, 4, 1, MemoryDifficulty, "Medium", true},
    {kRoomMemoryMatch, 16, 4, 3, 0, MemoryPairs, "20", true},
    {kRoomMemoryMatch, 0, 4, 2, 0, MemoryPeek, "Peek", false},
    {kRoomOldMaid, 0, 4, 1, 1, OldMaidDeck, "Standard", true},
    {kRoomOldMaid, 0, 4, 257, 2, OldMaidDeck, "Standard plus troll", true},
    {kRoomOldMaid, 0, 4, 513, 2, OldMaidDeck, "Standard plus troll", true},
    {kRoomOldMaid, 0, 4, 0, 2, OldMaidDeck, "Standard plus troll", true},
    {kRoomOldMaid, 4, 4, 2, 1, OldMaidHints, nullptr, false},
    {kRoomOldMaid, 4, 4, 0, 0, OldMaidHints, nullptr, false},
    {kRoomGoFish, 4, 4, 7, 1, FishCards, "Use fish cards", true},
    {kRoomGoFish, 8, 4, 2, 1, FishBalloons, "Always show balloons", true},
    {kRoomGoFish, 0, 2, 5, 4, FishPlayers, nullptr, false},
};

// Writes the lowest byte first, so 250 in two bytes becomes FA 00. The value is made unsigned
// before it is shifted, which gives -1 as FF in every byte whatever the width.
void Put(uint8_t* block, int at, int width, int value) {
    for (int i = 0; i < width; ++i)
        block[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// The reverse of Put(), for widths of 1 to 4 bytes, with the sign kept.
int Get(const uint8_t* block, int at, int width) {
    uint32_t u = 0;
    for (int i = 0; i < width; ++i)
        u |= static_cast<uint32_t>(block[at + i]) << (8 * i);
    // Moves the field's top bit into the sign bit and back, so that the sign fills the upper bits.
    // For one byte FF the shift is 24: 255 becomes FF000000 and then -1. With four bytes the shift
    // is 0 and nothing changes.
    int unused = 32 - 8 * width;
    return static_cast<int32_t>(u << unused) >> unused;
}

// Takes each row through three stages: the game reads the raw value, the page shows it, and OK
// writes it back. For the Crazy Eights score a stored 250 is played as 400, checks the button
// "400" and is in the block as 400 after OK.
TEST_F(RulesTest, EveryOptionFieldAtAndBeyondItsRangeIsPlayedShownAndStoredAsTheValueInForce) {
    for (const OptionCase& c : kStoredOptions) {
        std::string what = std::to_string(c.room) + " @" + std::to_string(c.at) + " = " + std::to_string(c.stored);
        Enter(c.room);
        // Written after Enter(), whose sign-in provides the record, and before Open(), which reads
        // it. The other fields keep a new player's defaults, and some rows depend on them: Hearts
        // shows "Alternates" for a bad always-left value because alternating is on by default.
        Put(Block(c.room), c.at, c.width, c.stored);
        if (c.gameReads) {
            // Checked before the page opens, while the raw value is still in the block. After OK
            // the game would be given a value that has already been put right.
            EXPECT_EQ(c.gameReads(Block(c.room)), c.inForce) << what;
        }
        if (c.shown) {
            Open(c.room);
            EXPECT_EQ(Checked(c.shown), c.checked) << what << ": " << c.shown;
            Ok();
            EXPECT_EQ(Get(Block(c.room), c.at, c.width), c.inForce) << what << " as OK writes it";
        }
        delete game;
        game = nullptr;
    }
}

TEST_F(RulesTest, NetworkGamesShowWhatTheNetworkGamePlays) {
    // Set once before the loop, so the session already exists when each room is entered and its
    // page is built.
    SetNetworkSession(true);
    DialogNetworkHooks().localPlayer = [] { return 1; };
    DialogNetworkHooks().bridgePartnerIsHuman = [] { return true; };
    // Type 5 is Two-Handed Pinochle, which differs from the partnership game that a new player's
    // record would show. The page must therefore have asked this hook.
    DialogNetworkHooks().pinochleGameType = [] { return 5; };
    const struct {
        int room;
        std::vector<const char*> checked, unchecked;
        // A choice of the page that a network game doesn't play. It has to be locked, so that it
        // can't be picked.
        const char* locked;
    } kCases[] = {
        {kRoomCribbage, {"Seven game match", "Opponent"}, {"Muggins"}, "You"},
        {kRoomEuchre, {"5 points", "Stick the dealer"}, {"10 points"}, "7 points"},
        {kRoomGinRummy, {"Gin Rummy", "3 games"}, {"Oklahoma Gin"}, "500 points"},
        {kRoomBridge, {"Can be dummy", "Rubber bridge"}, {"Never dummy"}, "Double dummy"},
        {kRoomPinochle, {"Two-Handed Pinochle"}, {"Partnership Auction Pinochle"}, "Double-Pack Pinochle"},
    };
    for (const auto& c : kCases) {
        Enter(c.room);
        // Copied for each game after Enter(), so that it holds that game's signed-in record before
        // the page has touched it.
        std::string record = Record();
        Open(c.room);
        for (const char* label : c.checked)
            EXPECT_TRUE(Checked(label)) << label;
        for (const char* label : c.unchecked)
            EXPECT_FALSE(Checked(label)) << label;
        EXPECT_FALSE(Enabled(c.locked)) << c.locked;
        Ok();
        // Nothing the network fixes is stored (the hand order stays as it was too).
        EXPECT_EQ(Record(), record) << c.room;
        delete game;
        game = nullptr;
    }
}

TEST_F(RulesTest, HelpLineEmptiesOnAMoveOverNothingAndKeepsItsTextOtherwise) {
    Open(kRoomSpades);
    RulesHelpText* help = CurrentRulesDialog()->GetHelp();
    kelEvent over = Over(Option("Ascending"));
    // The help line returns 0 even though it has just changed its text.
    EXPECT_EQ(help->HandleEvent(&over), 0);
    EXPECT_STREQ(help->GetText(),
                 "When this button is selected, the cards in your hand are sorted in ascending order, by suit, from "
                 "left to right.");
    // A mouse press over an empty spot leaves the text alone. The move that follows goes to the
    // very same point, so it is the type of the event that decides whether the line is emptied.
    kelEvent press = At(5, 200, EVT_MOUSE_DOWN);
    help->HandleEvent(&press);
    EXPECT_STRNE(help->GetText(), "");
    kelEvent move = At(5, 200);
    help->HandleEvent(&move);
    EXPECT_STREQ(help->GetText(), "");
}

}  // namespace
