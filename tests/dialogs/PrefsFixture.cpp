/*
 * Runs the preference dialogs over a small card table that notes in g_table what they tell it.
 * SetUp() clears those notes and the network state and supplies the fonts and sprites the dialogs
 * load. Enter() then registers the table, starts the game, installs the dialogs and signs Ann in,
 * in that order. Tests change g_table before or after Enter(), but not before SetUp(), which would
 * wipe it.
 */
#include "PrefsFixture.h"

#include <vector>

#include "dialogs/Install.h"
#include "dialogs/NetworkQueries.h"
#include "shell/ShellHooks.h"

TableCalls g_table;

namespace {

// Global because the hook that reads it is a lambda without captures.
bool g_network = false;

class TestTable : public BoardRoom {
public:
    int IsPreGame() override { return g_table.preGame; }
    void SettingsChanged() override { ++g_table.settingsChanged; }
    void CardBackChanged(int back) override { g_table.cardBack = back; }
    void CardFacesChanged(int base) override { g_table.cardFaces = base; }
};

kelRoom* MakeTestTable() { return new TestTable; }

// A font resource with no glyphs: enough for a text to keep its font.
std::vector<uint8_t> EmptyFont() {
    std::vector<uint8_t> f(12, 0);
    f[8] = 13;   // line height
    return f;
}

}  // namespace

void PrefsTest::SetUp() {
    DialogTest::SetUp();
    g_table = TableCalls{};
    g_network = false;
    DialogNetworkHooks() = DialogNetwork{};
    for (int font : {1, 2, 3, 4, 5, 6, 7, 8, 9, 22})
        fake.data[{4, font}] = EmptyFont();
    // The pictures whose cels the dialogs choose.
    const int kSprites[][2] = {{25001, 17}, {25259, 25}, {25260, 7}, {25261, 8}, {25262, 8}, {25281, 14}, {2464, 8}};
    for (const auto& s : kSprites)
        fake.AddSprite(s[0], s[1], 50, 40);
}

void PrefsTest::TearDown() {
    SetNetworkSessionHooks(NetworkSessionHooks());
    DialogNetworkHooks() = DialogNetwork{};
    // The kind is a global and would otherwise carry over into the next test.
    SolitaireCurrentKind = 113;
    DialogTest::TearDown();
}

void PrefsTest::Enter(int room) {
    // The start room has a number outside this range and so keeps its own room class.
    if (room >= 0 && room <= kRoomLipSync)
        RegisterGameRoom(room, MakeTestTable);
    fake.ini["Room"] = room;
    StartGame();
    InstallDialogs();
    SignIn("Ann", 0);
    // The game room opens no Getting Started of its own here.
    if (ShellRoom* r = game->CurrentShellRoom())
        r->MarkGettingStartedShown();
}

void PrefsTest::SetNetworkSession(bool on) {
    g_network = on;
    NetworkSessionHooks hooks;
    hooks.exists = [] { return g_network; };
    SetNetworkSessionHooks(hooks);
}
