// Saved games of a card table: the file with its header and thumbnail, Save,
// Save As, Open, Revert and Delete through the save and open dialog, which
// saved games belong to the table, and the files that are refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/PixelBuffer.h"
#include "platform/Window.h"
#include "players/SaveRestoreDialog.h"
#include "players/SavedGameFile.h"
#include "players/SavedGames.h"
#include "scene/kelEvent.h"
#include "scene/kelPlane.h"
#include "shell/ShellHooks.h"
#include "table/BoardRoom.h"
#include "table/Character.h"
#include "table/TableHooks.h"

namespace {

constexpr int kGameSize = 208;
constexpr size_t kFileSize = 130027 + 208;

// Paints every pixel of the play area with a colour of its own, straight
// into the back buffer, so the thumbnail's pixels can be told apart.
class PatternFeature : public kelFeature {
public:
    void Draw(const scene::Rect& update) override {
        Window* w = MainWindow();
        if (!w)
            return;
        for (int y = update.top; y < update.bottom; ++y)
            for (int x = update.left; x < update.right; ++x)
                w->GetBackBuffer()->PutPixel(x, y, Colour(x, y), kModeAlpha);
    }
    bool GetLook(FeatureLook*) override { return false; }
    static uint32_t Colour(int x, int y) {
        return 0xFF000000u | static_cast<uint32_t>(x * 5 & 255) | static_cast<uint32_t>(y * 3 & 255) << 8 |
               static_cast<uint32_t>((x ^ y) & 255) << 16;
    }
};

// A table of one person and computer character 4 whose game is 208 bytes;
// it refuses saved bytes that begin with 0xEE.
class SaveTable : public BoardRoom {
public:
    uint8_t game[kGameSize] = {};
    int unpacked = 0;
    BoardCharacter* person = nullptr;
    BoardCharacter* computer = nullptr;

    ~SaveTable() override {
        delete person;
        delete computer;
    }
    void Init() override {
        BoardRoom::Init();
        if (!GetSave())
            SetSave(NewBoardSave());
        SetRoomMenu(109);
        person = new BoardCharacter(245, 310, 0, KIND_HUMAN, 0, 1, nullptr);
        computer = new BoardCharacter(10, 155, 0, 4, 0, 1, nullptr);
        auto* plane = new kelPlane;
        AddPlane(plane);
        auto* pattern = new PatternFeature;
        pattern->SetPlane(plane);
        pattern->InitAt(0, 0, 1);
        pattern->SetSize(640, 480);
        pattern->Show();
        plane->Show();
    }
    void SaveGameDialog(int mode) override { GetSave()->SaveRestore(game, kGameSize, mode); }
    void WriteSaveSeats() override {
        GetSave()->ClearSeats();
        GetSave()->SetSeat(0, person);
        GetSave()->SetSeat(1, computer);
    }
    bool CheckSavedGame(const uint8_t* data, int size) override { return size == kGameSize && data[0] != 0xEE; }
    void UnpackGameState() override {
        ++unpacked;
        person->RestoreFromSave(0, 1);
        computer->RestoreFromSave(1, 1);
    }
};

kelRoom* MakeSaveTable() { return new SaveTable; }

class SavedGamesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterShellMenus();
        InstallSavedGames();
        RegisterGameRoom(kRoomHearts, MakeSaveTable);
        fake.ini["Room"] = kRoomHearts;
        game = new Game;
        SignIn("Ann", 0, 3);
        Pass();
        table = dynamic_cast<SaveTable*>(game->GetRoom());
        ASSERT_NE(table, nullptr);
        save = dynamic_cast<SavedGameFiles*>(table->GetSave());
        ASSERT_NE(save, nullptr);
    }
    void TearDown() override {
        TableServices().makeBoardSave = nullptr;
        DialogTest::TearDown();
    }

    // The menu commands as the dispatcher runs them.
    void Command(int mode) {
        table->WriteSaveSeats();
        if (mode <= 1)
            table->PackGameState();
        table->SaveGameDialog(mode);
    }
    SaveRestoreDialog* Dialog() { return save->GetDialog(); }
    // Characters typed into the name box as key presses.
    void Type(const std::string& text) {
        for (char c : text) {
            kelEvent e;
            e.type = EVT_CHAR;
            e.key = static_cast<uint8_t>(c);
            Dialog()->GetNameBox()->HandleEvent(&e);
        }
    }
    void SaveAs(const std::string& name) {
        Command(1);
        ASSERT_NE(Dialog(), nullptr);
        Type(name);
        Dialog()->GetOkButton()->Click();
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int i = 0; Dialog() && i < Dialog()->GetList()->GetItemCount(); ++i)
            rows.push_back(Dialog()->GetList()->GetTextAt(i));
        return rows;
    }
    bool RevertEnabled() { return !os::headless::MenuItem(40053).grayed; }

    // A saved-game file laid out by hand.
    static std::string File(int kind, const char* name, const char* player, size_t gameSize = kGameSize) {
        std::string f(130027 + gameSize, '\0');
        f[0] = static_cast<char>(kind);
        f[1] = 1;   // seat 0: a signed-in player
        std::memcpy(&f[1 + 4], player, std::strlen(player));
        std::memcpy(&f[202], name, std::strlen(name));
        return f;
    }
    static void Put(const std::string& path, const std::string& bytes) {
        std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty())
            std::filesystem::create_directories(folder);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const Box& b : fake.boxes)
            texts.push_back(b.caption + ": " + b.text);
        return texts;
    }

    SaveTable* table = nullptr;
    SavedGameFiles* save = nullptr;
};

}  // namespace

TEST_F(SavedGamesTest, TheFileHoldsTheHeaderThenTheGame) {
    Window window;
    os::Menu roomMenu = os::GetMenu();
    window.Create();
    // The new window put its class menu up; the room's goes back, the class menu is freed.
    os::Menu classMenu = os::GetMenu();
    os::SetMenu(roomMenu);
    os::DestroyMenu(classMenu);
    table->game[0] = 0x5A;
    table->game[207] = 0xA5;
    game->Record().SetI32(urec::kApplyToAll + 4 * kRoomHearts, 1);
    Command(1);
    ASSERT_NE(Dialog(), nullptr);
    Type("Mid hand");
    // What the hidden dialog leaves to redraw (the fake services keep no
    // dirty rectangles of their own).
    window.InvalidatePlayArea();
    Dialog()->GetOkButton()->Click();
    ASSERT_EQ(Dialog(), nullptr);
    std::string f = ReadFile("user0/hearts0.sav");
    ASSERT_EQ(f.size(), kFileSize);
    EXPECT_EQ(f[0], 2);   // Hearts
    EXPECT_EQ(std::string(&f[202]), "Mid hand");
    // Seat 0 the signed-in player with picture and name, seat 1 the computer
    // character with its skill, the other seats empty.
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[1 + 2], 3);
    EXPECT_EQ(std::string(&f[1 + 4]), "Ann");
    EXPECT_EQ(f[21], 2);
    EXPECT_EQ(f[21 + 1], 4);
    EXPECT_EQ(f[21 + 3], game->CharacterSkill(4));
    for (int seat = 2; seat < 10; ++seat)
        EXPECT_EQ(f[1 + 20 * seat], 0) << seat;
    EXPECT_EQ(f[201], 1);
    EXPECT_EQ(static_cast<uint8_t>(f[130027]), 0x5A);
    EXPECT_EQ(static_cast<uint8_t>(f[130027 + 207]), 0xA5);
    // The thumbnail is every third pixel of every third row of the frame on
    // the screen, blue, green, red and a fourth byte, top row first.
    ASSERT_EQ(os::headless::FrameWidth(), 640);
    int wrong = 0;
    for (int y = 0; y < 156; ++y)
        for (int x = 0; x < 208; ++x) {
            const auto* p = reinterpret_cast<const uint8_t*>(&f[235 + 832 * y + 4 * x]);
            uint32_t stored = static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
            wrong += stored != os::headless::FramePixel(3 * x, 3 * y);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_NE(os::headless::FramePixel(3, 3), os::headless::FramePixel(6, 3));
}

TEST_F(SavedGamesTest, SaveAsksForANameOnceThenSavesAtOnceUnderIt) {
    EXPECT_FALSE(RevertEnabled());
    Command(0);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->IsSaveForm());
    // OK without a name does nothing.
    Dialog()->GetOkButton()->Click();
    ASSERT_NE(Dialog(), nullptr);
    Type("First");
    Dialog()->GetOkButton()->Click();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(RevertEnabled());
    EXPECT_STREQ(save->CurrentFile(), "hearts0.sav");
    // The second save writes the same file at once, under the first name.
    table->game[5] = 77;
    Command(0);
    EXPECT_EQ(Dialog(), nullptr);
    std::string f = ReadFile("user0/hearts0.sav");
    ASSERT_EQ(f.size(), kFileSize);
    EXPECT_EQ(std::string(&f[202]), "First");
    EXPECT_EQ(f[130027 + 5], 77);
    EXPECT_FALSE(Exists("user0/hearts1.sav"));
    EXPECT_TRUE(fake.boxes.empty());
    // A new game forgets the file: Save asks again and Revert is grayed.
    save->ClearRevert();
    EXPECT_FALSE(RevertEnabled());
    Command(0);
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(SavedGamesTest, ANameDifferingOnlyInCaseReplacesTheListedGame) {
    SaveAs("Mid Hand");
    table->game[1] = 9;
    Command(1);
    ASSERT_EQ(Rows(), std::vector<std::string>{"Mid Hand"});
    // Typing the name in other letters selects the row and takes its text.
    Type("mid hand");
    EXPECT_STREQ(Dialog()->GetNameBox()->GetText(), "Mid Hand");
    EXPECT_EQ(Dialog()->GetList()->GetSelectedIndex(), 0);
    EXPECT_EQ(std::string(Dialog()->GetInfoText()->GetText()).rfind("Saved: ", 0), 0u);
    // No keeps the dialog open and writes nothing.
    fake.answers = {IDNO};
    Dialog()->GetOkButton()->Click();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(ReadFile("user0/hearts0.sav")[130027 + 1], 0);
    // Yes replaces the file, which keeps the listed letter case.
    fake.answers = {IDYES};
    Dialog()->GetOkButton()->Click();
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(Boxes()[1],
              "Save Game: The game you have named already exists.  Do you want to replace the old one with this new "
              "one?");
    std::string f = ReadFile("user0/hearts0.sav");
    EXPECT_EQ(std::string(&f[202]), "Mid Hand");
    EXPECT_EQ(f[130027 + 1], 9);
    EXPECT_FALSE(Exists("user0/hearts1.sav"));
    // Typing anything else empties the save time; a name holds at most 31
    // characters.
    Command(1);
    Type("Other");
    EXPECT_STREQ(Dialog()->GetInfoText()->GetText(), "");
    EXPECT_EQ(Dialog()->GetList()->GetSelectedIndex(), -1);
    Type(std::string(40, 'x'));
    EXPECT_EQ(std::strlen(Dialog()->GetNameBox()->GetText()), 31u);
}

TEST_F(SavedGamesTest, OnlyTheTablesOwnGamesAreCountedAndListed) {
    // Of this table: kind 2 with Ann signed in; not: another kind, another
    // player, Ann's name in other letters, Ann as a computer seat.
    Put("user0/hearts3.sav", File(2, "Ours", "Ann"));
    Put("user0/hearts4.sav", File(3, "Spades game", "Ann"));
    Put("user0/hearts5.sav", File(2, "Bob's", "Bob"));
    Put("user0/hearts6.sav", File(2, "Lower case", "ann"));
    std::string computer = File(2, "Computer", "Ann");
    computer[1] = 2;
    Put("user0/hearts7.sav", computer);
    Put("user1/hearts0.sav", File(2, "Other folder", "Ann"));
    Command(2);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Ours"});
    EXPECT_EQ(save->FileCount(), 1);
    Dialog()->GetCancelButton()->Click();
    // A new save takes the first free number.
    SaveAs("New");
    EXPECT_TRUE(Exists("user0/hearts0.sav"));
    // Open lists every name once, sorted without regard to case.
    Put("user0/hearts8.sav", File(2, "ours", "Ann"));
    Put("user0/hearts9.sav", File(2, "apple", "Ann"));
    Command(2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"apple", "New", "Ours"}));
    EXPECT_EQ(save->FileCount(), 4);
}

TEST_F(SavedGamesTest, AHundredSavedGamesOfTheTableAreTheLimit) {
    for (int n = 0; n < 100; ++n)
        Put("user0/hearts" + std::to_string(n) + ".sav", File(2, ("Game " + std::to_string(n)).c_str(), "Ann"));
    Command(1);
    Type("One more");
    Dialog()->GetOkButton()->Click();
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_EQ(Boxes(), std::vector<std::string>{"Save Game: You have too many saved games to save another.  Delete an "
                                                "old saved game to make room for a new one."});
    Dialog()->GetCancelButton()->Click();
    // With every number taken by other tables' games nothing can be saved,
    // and that is said.
    for (int n = 0; n < 100; ++n)
        Put("user0/hearts" + std::to_string(n) + ".sav", File(2, "Bob's", "Bob"));
    fake.boxes.clear();
    SaveAs("One more");
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"File Error: Unable to save game."});
    EXPECT_FALSE(RevertEnabled());
}

TEST_F(SavedGamesTest, OpenRestoresTheGameAndItsSeats) {
    table->game[3] = 33;
    game->Record().SetI32(urec::kApplyToAll + 4 * kRoomHearts, 0);
    SaveAs("Kept");
    table->game[3] = 44;
    table->computer->SetKind(7, 0);
    game->Record().SetSkill(kRoomHearts, 4, 0);
    std::string f = ReadFile("user0/hearts0.sav");
    f[201] = 1;
    f[21 + 3] = 2;
    Put("user0/hearts0.sav", f);
    Command(2);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->IsSaveForm());
    EXPECT_EQ(Dialog()->GetList()->GetSelectedIndex(), 0);
    EXPECT_TRUE(Dialog()->GetThumbnail()->IsVisible());
    EXPECT_TRUE(Dialog()->GetDeleteButton()->IsEnabled());
    Dialog()->GetOkButton()->Click();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(table->unpacked, 1);
    EXPECT_EQ(table->game[3], 33);
    EXPECT_EQ(table->computer->GetKind(), 4);
    EXPECT_EQ(game->Record().Skill(kRoomHearts, 4), 2);
    EXPECT_TRUE(table->person->IsHuman());
    EXPECT_EQ(table->person->GetPicture(), 3);
    // The apply-to-all flag comes from the file and the record is written.
    EXPECT_EQ(game->Record().I32(urec::kApplyToAll + 4 * kRoomHearts), 1);
    EXPECT_EQ(ReadFile("user0.log").size(), sizeof(UserRecord::bytes));
    EXPECT_EQ(static_cast<uint8_t>(ReadFile("user0.log")[urec::kApplyToAll + 4 * kRoomHearts]), 1);
    EXPECT_TRUE(RevertEnabled());
}

TEST_F(SavedGamesTest, RefusedFilesLeaveTheGameAsItWas) {
    SaveAs("Good");
    std::string good = ReadFile("user0/hearts0.sav");
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string badGame = good, badSeat = good;
    badGame[130027] = static_cast<char>(0xEE);
    badSeat[21 + 1] = 10;   // no computer character 10
    const Case cases[] = {{"one byte short", good.substr(0, good.size() - 1)},
                          {"one byte long", good + '\0'},
                          {"game refused", badGame},
                          {"seat out of range", badSeat}};
    for (const Case& c : cases) {
        Put("user0/hearts0.sav", c.bytes);
        table->game[0] = 1;
        fake.boxes.clear();
        Command(2);
        ASSERT_NE(Dialog(), nullptr) << c.what;
        Dialog()->GetOkButton()->Click();
        EXPECT_EQ(Dialog(), nullptr) << c.what;
        EXPECT_EQ(Boxes(), std::vector<std::string>{"File Error: Unable to open the game."}) << c.what;
        EXPECT_EQ(table->unpacked, 0) << c.what;
        EXPECT_EQ(table->game[0], 1) << c.what;
        // Revert finds the same file refused.
        fake.boxes.clear();
        Command(3);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"File Error: Unable to open the game."}) << c.what;
        EXPECT_EQ(table->unpacked, 0) << c.what;
    }
    // A file that vanished: Open fails without a word, Revert says so.
    Put("user0/hearts0.sav", good);
    Command(2);
    std::filesystem::remove("user0/hearts0.sav");
    fake.boxes.clear();
    Dialog()->GetOkButton()->Click();
    EXPECT_TRUE(fake.boxes.empty());
    Command(3);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"File Error: Unable to revert the game."});
    EXPECT_EQ(table->unpacked, 0);
    // None left: Open says there is none.
    fake.boxes.clear();
    Command(2);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Open Game: You have no saved Hearts games."});
}

TEST_F(SavedGamesTest, RevertGoesBackToTheFileLastSaved) {
    table->game[2] = 12;
    SaveAs("Back");
    table->game[2] = 99;
    Command(3);
    EXPECT_EQ(table->unpacked, 1);
    EXPECT_EQ(table->game[2], 12);
    EXPECT_TRUE(RevertEnabled());
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(SavedGamesTest, AFailedWriteIsShownAndNothingCountsAsSaved) {
    // The player's folder is a file: nothing can be written into it.
    std::filesystem::remove_all("user0");
    Put("user0", "");
    SaveAs("Lost");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"File Error: Unable to save game."});
    EXPECT_FALSE(RevertEnabled());
    EXPECT_STREQ(save->CurrentFile(), "");
    // The quick save of a file that can't be rewritten says so too.
    std::filesystem::remove("user0");
    SaveAs("Kept");
    ASSERT_TRUE(RevertEnabled());
    std::filesystem::remove_all("user0");
    Put("user0", "");
    fake.boxes.clear();
    Command(0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"File Error: Unable to save game."});
}

TEST_F(SavedGamesTest, DeletingFromTheList) {
    SaveAs("Alpha");
    SaveAs("Beta");
    ASSERT_STREQ(save->CurrentFile(), "hearts1.sav");
    Command(2);
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Alpha", "Beta"}));
    // No keeps the file.
    Dialog()->GetList()->SelectIndex(1);
    fake.answers = {IDNO};
    Dialog()->GetDeleteButton()->Click();
    EXPECT_TRUE(Exists("user0/hearts1.sav"));
    // Deleting the current file forgets it: Revert is grayed.
    fake.answers = {IDYES};
    Dialog()->GetDeleteButton()->Click();
    EXPECT_EQ(Boxes().back(), "Delete!: Are you sure?");
    EXPECT_FALSE(Exists("user0/hearts1.sav"));
    EXPECT_EQ(Rows(), std::vector<std::string>{"Alpha"});
    EXPECT_FALSE(RevertEnabled());
    EXPECT_STREQ(save->CurrentFile(), "");
    // Deleting the last one closes the dialog.
    Dialog()->GetList()->SelectIndex(0);
    fake.answers = {IDYES};
    Dialog()->GetDeleteButton()->Click();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(Exists("user0/hearts0.sav"));
}

TEST(SavedGameFileTest, HeaderChecks) {
    struct Case {
        const char* what;
        int seat, type, character, skill;
        const char* name;
        bool ok;
    };
    const Case cases[] = {
        {"empty seat", 3, 0, 99, 99, "", true},
        {"computer 9, skill 2", 3, 2, 9, 2, "", true},
        {"computer 10", 3, 2, 10, 1, "", false},
        {"skill 3", 3, 2, 0, 3, "", false},
        {"player", 9, 1, 0, 0, "Zed", true},
        {"player without a name", 9, 1, 0, 0, "", false},
        {"seat type 3", 0, 3, 0, 0, "X", false},
    };
    for (const Case& c : cases) {
        SavedGameHeader h;
        uint8_t* s = h.Seat(c.seat);
        s[0] = static_cast<uint8_t>(c.type);
        s[1] = static_cast<uint8_t>(c.character);
        s[3] = static_cast<uint8_t>(c.skill);
        std::memcpy(s + 4, c.name, std::strlen(c.name));
        EXPECT_EQ(CheckSavedHeader(h, nullptr), c.ok) << c.what;
    }
    // Names are read terminated within their fields.
    SavedGameHeader h;
    std::memset(h.bytes + 202, 'n', 33);
    std::memset(h.Seat(0) + 4, 'p', 16);
    h.Seat(0)[0] = 1;
    char name[33];
    h.Name(name);
    EXPECT_EQ(std::string(name), std::string(32, 'n'));
    SavedSeat seat;
    ASSERT_TRUE(h.GetSeat(0, &seat));
    EXPECT_EQ(std::string(seat.name), std::string(15, 'p'));
}
