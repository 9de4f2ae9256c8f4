// The menu resources of the program: the home menus, one menu per game room,
// and the small menus of the credits, the network room, the intro and
// closing screens, the face maker and network chat.
#include <string>
#include <vector>

#include "os/Os.h"
#include "shell/Game.h"
#include "shell/MenuIds.h"
#include "shell/ShellHooks.h"

namespace {

// Collects one menu as a flat list. The tree lies in the order and the depth: a popup is followed
// by its items at depth + 1, and the next entry at the popup's own depth ends it. The calls to
// Add, Popup and Separator must therefore come in display order, with Register last.
struct Builder {
    std::vector<std::string> texts;   // kept alive until registered
    struct Item {
        // An index into texts, not a pointer: texts grows with each Add and may move its strings,
        // which would leave earlier pointers dangling.
        size_t text;
        uint32_t id, flags;
        int depth;
    };
    std::vector<Item> items;

    void Add(int depth, const std::string& text, uint32_t id, uint32_t flags = 0) {
        texts.push_back(text);
        items.push_back({texts.size() - 1, id, flags, depth});
    }
    void Popup(int depth, const std::string& text, uint32_t flags = 0) { Add(depth, text, 0, MF_POPUP | flags); }
    void Separator(int depth) { Add(depth, "", 0, MF_SEPARATOR); }
    void Register(int number) {
        std::vector<os::MenuTemplateItem> t;
        // The character pointers are taken only now, when texts has stopped growing. They hold as
        // long as the Builder lives and is not added to.
        for (const Item& i : items)
            t.push_back({texts[i.text].c_str(), i.id, i.flags, i.depth});
        os::RegisterMenuTemplate(number, t.data(), static_cast<int>(t.size()));
    }
};

// The id 0 belongs to Solitaire, which opens a popup of kinds instead of sending a command of its
// own.
struct GameEntry {
    int game;
    const char* text;
    uint32_t id;
};
// The game list of the Go To menus; the solitaire popup stands between
// Poker and Spades.
const GameEntry kGameList[] = {
    {kRoomBridge, "&Bridge", 40064},        {kRoomCrazyEights, "Cra&zy Eights", 40065},
    {kRoomCribbage, "&Cribbage", 40066},    {kRoomEuchre, "&Euchre", 40067},
    {kRoomGinRummy, "&Gin Rummy", 40068},   {kRoomGoFish, "Go &Fish", 40114},
    {kRoomHearts, "&Hearts", 40069},        {kRoomMemoryMatch, "&Memory Match", 40111},
    {kRoomOldMaid, "&Old Maid", 40071},     {kRoomPinochle, "Pi&nochle", 40110},
    {kRoomPoker, "&Poker", 40072},          {kRoomSolitaire, "S&olitaire", 0},
    {kRoomSpades, "Sp&ades", 40056},        {kRoomWar, "&War", 40075},
};

// own: the room's own game (-1 in the home menus).
void AddGameList(Builder& b, int own) {
    for (const GameEntry& e : kGameList) {
        if (e.game == kRoomSolitaire) {
            // Inside solitaire the popup is checked but not grayed, so the player can still pick
            // another kind. Other games gray their own entry as well.
            b.Popup(1, e.text, own == kRoomSolitaire ? MF_CHECKED : 0);
            for (int i = 0; i < kSolitaireKinds; ++i) {
                int kind = kFirstSolitaireKind + i;
                // Eliminator and Poker Square start new columns.
                uint32_t flags = (kind == 110 || kind == 120) ? MF_MENUBARBREAK : 0;
                b.Add(2, SolitaireKindName(kind), SolitaireKindCommand(kind), flags);
            }
        } else {
            // With own at -1 no entry matches, so the home menus show every game plain.
            b.Add(1, e.text, e.id, e.game == own ? MF_GRAYED | MF_CHECKED : 0);
        }
    }
}

void AddPreferences(Builder& b, bool seasons) {
    b.Popup(0, "&Preferences");
    b.Add(1, "&Customize...", 40161);
    b.Separator(1);
    b.Add(1, "C&ontrols...", 40162);
    b.Add(1, "&Backgrounds...", 40167);
    b.Add(1, "C&ards...", 40154);
    if (seasons)
        b.Add(1, "&Seasons...", 40156);
    b.Separator(1);
    b.Add(1, "&Fill Screen\tAlt+Enter", 40206);
}

// Menus 101 and 127 share this layout. 127 is the cabin's: it differs in the text of the cabin
// item and in having Seasons under Preferences.
void RegisterHomeMenu(int number) {
    bool cabin = number == 127;
    Builder b;
    b.Popup(0, "&File");
    b.Add(1, "&New Game", 57600, MF_GRAYED);
    b.Add(1, "&Open Game...", 57601, MF_GRAYED);
    b.Add(1, "&Save Game", 40076, MF_GRAYED);
    b.Add(1, "Save Game &As...", 40017, MF_GRAYED);
    b.Add(1, "&Revert to Saved Game", 40053, MF_GRAYED);
    b.Separator(1);
    b.Add(1, "E&xit", 40011);
    b.Popup(0, "Go &To");
    b.Add(1, "&Internet Games...", 40157);
    b.Separator(1);
    b.Add(1, "&Face Maker", 40211);
    b.Separator(1);
    // Only the text differs. Both menus send 40158, whose handler switches the home room to the
    // cabin or back.
    b.Add(1, cabin ? "Leave Cabi&n" : "Cabi&n", 40158);
    b.Add(1, "Spac&e", 40159);
    b.Separator(1);
    AddGameList(b, -1);
    b.Popup(0, "&Game");
    b.Add(1, "&Players...", 40160);
    b.Add(1, "&Statistics..", 40182);
    AddPreferences(b, cabin);
    b.Popup(0, "&Help");
    b.Add(1, "&About Zevra Card Games", 40004);
    b.Add(1, "&Contents", 40005);
    b.Add(1, "&Index", 40007);
    b.Add(1, "&Help on Help", 40006);
    b.Add(1, "C&redits", 40092);
    b.Register(number);
}

// What sets one game room's menu apart from the others; RegisterGameMenu adds the rest. number is
// the menu resource and game the room number, which also picks the About command and the entry
// marked as the room's own.
struct GameMenu {
    int number, game;
    const char* leave;
    const char* about;
    bool standings;   // "C&urrent Standings..." enabled
};
const GameMenu kGameMenus[] = {
    {105, kRoomOldMaid, "&Leave Old Maid", "About &Old Maid...", true},
    {106, kRoomGinRummy, "&Leave Gin Rummy", "About &Gin Rummy...", true},
    {109, kRoomHearts, "&Leave Hearts", "&About Hearts...", true},
    {110, kRoomEuchre, "&Leave Euchre", "About &Euchre...", true},
    {111, kRoomSpades, "&Leave Spades", "About &Spades...", false},
    {112, kRoomCribbage, "&Leave Cribbage", "About &Cribbage...", true},
    {114, kRoomCrazyEights, "&Leave Crazy Eights", "About &Crazy Eights...", true},
    {115, kRoomPoker, "&Leave Poker", "About &Poker...", true},
    {116, kRoomMemoryMatch, "&Leave Memory Match", "About &Memory Match", false},
    {118, kRoomBridge, "Lea&ve Bridge", "About &Bridge...", true},
    {121, kRoomWar, "&Leave War", "About &War...", false},
    {122, kRoomGoFish, "&Leave Go Fish", "About &Go Fish", true},
    {123, kRoomSolitaire, "&Leave Solitaire", "About &Solitaire...", true},
    {124, kRoomPinochle, "&Leave Pinochle", "&About Pinochle...", false},
};

// The games share one layout except for an Actions popup, which Bridge, War and Solitaire get
// between Game and Preferences.
void RegisterGameMenu(const GameMenu& m) {
    Builder b;
    b.Popup(0, "&File");
    b.Add(1, "&New Game", 57600);
    b.Add(1, "&Open Game...", 57601);
    b.Add(1, "&Save Game", 40054);
    b.Add(1, "Save Game &As...", 40017);
    b.Add(1, "&Revert to Saved Game", 40053, MF_GRAYED);
    b.Separator(1);
    b.Add(1, "E&xit", 40011);
    b.Popup(0, "Go &To");
    b.Add(1, m.leave, kLeaveGameCommand);
    b.Separator(1);
    b.Add(1, m.game == kRoomBridge ? "&Internet Games" : "&Internet Games...", 40157);
    b.Separator(1);
    AddGameList(b, m.game);
    b.Popup(0, "&Game");
    b.Add(1, "&Getting Started...", 40163);
    b.Separator(1);
    b.Add(1, "&Players...", 40160);
    b.Add(1, "&Settings...", 40165);
    b.Add(1, "S&tatistics...", 40182);
    b.Add(1, "C&urrent Standings...", 40185, m.standings ? 0 : MF_GRAYED);
    // These six ids, 40100 to 40105, are the range that OnMenuCommand passes to the bridge hook as
    // a block, and only while the bridge room is current. A new action outside it would need a
    // case of its own.
    if (m.game == kRoomBridge) {
        b.Popup(0, "&Actions");
        b.Add(1, "Review &Auction", 40100);
        b.Separator(1);
        b.Add(1, "Re&deal Hand", 40101);
        b.Add(1, "Re&bid Hand", 40102);
        b.Add(1, "Re&play Hand", 40103);
        b.Separator(1);
        b.Add(1, "&Save Hand", 40104);
        b.Add(1, "&Restore Hand", 40105);
    } else if (m.game == kRoomWar) {
        b.Popup(0, "&Actions");
        b.Add(1, "&Play Card <spacebar>", 40109);
    } else if (m.game == kRoomSolitaire) {
        b.Popup(0, "&Actions");
        b.Add(1, "&Undo\tCtrl+Z", 40045);
    }
    AddPreferences(b, false);
    b.Popup(0, "&Help");
    // The id comes from kAbout, so the item leads to the game's own topic: Hearts gets 40036,
    // which HelpTopicOfCommand turns into topic 26.
    b.Add(1, m.about, AboutGameCommand(m.game));
    b.Add(1, "About &Zevra Card Games...", 40004);
    b.Register(m.number);
}

}  // namespace

// The ids are not one unbroken run, so a table is needed in place of adding an offset: kind 112 is
// 40128, kind 113 is 40145 and kind 114 is 40129 again. Kind 123 (40155) breaks the run in the
// same way. The place in the table is the kind less the first kind, so entries must not be
// reordered.
uint32_t SolitaireKindCommand(int kind) {
    static const uint32_t kCommands[kSolitaireKinds] = {
        40116, 40117, 40118, 40119, 40120, 40121, 40122, 40123, 40124, 40125, 40126, 40127, 40128, 40145, 40129,
        40130, 40131, 40132, 40133, 40134, 40135, 40136, 40137, 40155, 40138, 40139, 40140, 40141, 40142, 40143,
    };
    int i = kind - kFirstSolitaireKind;
    return i >= 0 && i < kSolitaireKinds ? kCommands[i] : 0;
}

// Searches the table through SolitaireKindCommand, so the two directions can't disagree. Command 0
// gives -1, since no kind in the table has it.
int SolitaireKindOfCommand(uint32_t command) {
    for (int kind = kFirstSolitaireKind; kind < kFirstSolitaireKind + kSolitaireKinds; ++kind)
        if (SolitaireKindCommand(kind) == command)
            return kind;
    return -1;
}

// 40070 enters solitaire without naming a kind, so SolitaireCurrentKind stays as it was. The items
// of the solitaire popup are not found here; they go through SolitaireKindOfCommand. The ids must
// match those of kGameList, or a menu item would lead nowhere.
int GameOfCommand(uint32_t command) {
    switch (command) {
    case 40056: return kRoomSpades;
    case 40064: return kRoomBridge;
    case 40065: return kRoomCrazyEights;
    case 40066: return kRoomCribbage;
    case 40067: return kRoomEuchre;
    case 40068: return kRoomGinRummy;
    case 40069: return kRoomHearts;
    case 40070: return kRoomSolitaire;
    case 40071: return kRoomOldMaid;
    case 40072: return kRoomPoker;
    case 40075: return kRoomWar;
    case 40110: return kRoomPinochle;
    case 40111: return kRoomMemoryMatch;
    case 40114: return kRoomGoFish;
    default: return -1;
    }
}

namespace {
// One table read in both directions: from game to command when a menu is built, and from command
// to topic when the item is chosen. Each game and each command stands in it once, so the first
// match is the only one.
struct AboutEntry {
    uint32_t command;
    int game, topic;
};
const AboutEntry kAbout[] = {
    {40029, kRoomGinRummy, 22},   {40031, kRoomSolitaire, 2009},  {40032, kRoomOldMaid, 34},
    {40036, kRoomHearts, 26},     {40038, kRoomEuchre, 18},       {40052, kRoomPoker, 38},
    {40057, kRoomSpades, 46},     {40096, kRoomBridge, 6},        {40097, kRoomCrazyEights, 10},
    {40098, kRoomCribbage, 14},   {40099, kRoomWar, 50},          {40112, kRoomGoFish, 2006},
    {40113, kRoomMemoryMatch, 2007}, {40186, kRoomPinochle, 2008},
};
}  // namespace

uint32_t AboutGameCommand(int game) {
    for (const AboutEntry& e : kAbout)
        if (e.game == game)
            return e.command;
    return 0;
}

int HelpTopicOfCommand(uint32_t command) {
    for (const AboutEntry& e : kAbout)
        if (e.command == command)
            return e.topic;
    return -1;
}

// Each menu is built by its own Builder, in a block of its own for the small ones, so no items
// carry over from one menu to the next.
void RegisterShellMenus() {
    RegisterHomeMenu(101);
    RegisterHomeMenu(127);
    for (const GameMenu& m : kGameMenus)
        RegisterGameMenu(m);
    {
        Builder b;
        b.Popup(0, "&Game");
        b.Add(1, "&Leave Credits", 40008);
        b.Add(1, "E&xit", 40011);
        b.Register(102);
    }
    {
        // Leave here sends 40009, which ends the network session before going home; the credits
        // menu's 40008 only goes home.
        Builder b;
        b.Popup(0, "&Internet");
        b.Add(1, "&Leave Internet", 40009);
        b.Add(1, "E&xit", 40011);
        b.Register(113);
    }
    {
        // The ids must stay within the ranges that OnMenuCommand hands to the chat hook, 40078 to
        // 40080 and 40082 to 40089. The doubled ampersand in the first text shows as one, where a
        // single one would mark a shortcut letter.
        Builder b;
        b.Popup(0, "&Chat");
        b.Add(1, "&Balloons && Log", 40078);
        b.Add(1, "Balloons &Only", 40079);
        b.Add(1, "&Log Only", 40080);
        b.Add(1, "Start &Chat Line\t<Enter>", 40088);
        b.Add(1, "&Slow", 40085);
        b.Add(1, "&Medium", 40086);
        b.Add(1, "&Fast", 40087);
        b.Add(1, "F&ade", 40089);
        b.Register(117);
    }
    {
        Builder b;
        b.Popup(0, "&File");
        b.Add(1, "E&xit", 40011);
        b.Register(126);
    }
    {
        Builder b;
        b.Popup(0, "&Face Maker");
        b.Add(1, "&Save Face", 40209);
        b.Add(1, "&Load Face", 40210);
        b.Add(1, "&Close", 40208);
        b.Register(130);
    }
}

// Works on the menu bar now in place and only grays, so it has to run again for a newly loaded
// bar.
void GrayMissingGames() {
    os::Menu bar = os::GetMenu();
    if (!bar)
        return;
    // Solitaire is left out because its entry has id 0 and can't be found by command; the code
    // below deals with it.
    for (const GameEntry& e : kGameList)
        if (e.game != kRoomSolitaire && !GameRoomExists(e.game))
            os::EnableMenuItem(bar, e.id, MF_BYCOMMAND | MF_GRAYED);
    if (GameRoomExists(kRoomSolitaire)) {
        // The kinds that can't be played yet.
        for (int k = 0; k < kSolitaireKinds; ++k) {
            int kind = kFirstSolitaireKind + k;
            // Without the hook no kind counts as playable, so all of them are grayed although the
            // room exists.
            if (!Hooks().solitaireKindExists || !Hooks().solitaireKindExists(kind))
                os::EnableMenuItem(bar, SolitaireKindCommand(kind), MF_BYCOMMAND | MF_GRAYED);
        }
        return;
    }
    // The solitaire popup and its kinds.
    for (int p = 0; p < os::GetMenuItemCount(bar); ++p) {
        // A popup has no command id to look up, so the solitaire popup is searched for two levels
        // down and known by its first item, the command of kind 100 (40116). An entry of the bar
        // without a submenu gives null, and the inner loop then ends at once.
        os::Menu popup = os::GetSubMenu(bar, p);
        for (int i = 0; popup && i < os::GetMenuItemCount(popup); ++i) {
            os::Menu kinds = os::GetSubMenu(popup, i);
            // The count is tested before item 0 is read, so an empty submenu is passed over.
            if (kinds && os::GetMenuItemCount(kinds) > 0 && os::GetMenuItemID(kinds, 0) == SolitaireKindCommand(100)) {
                // By position, since the popup has no id; i counts within the menu that holds it,
                // not within the bar.
                os::EnableMenuItem(popup, static_cast<uint32_t>(i), MF_BYPOSITION | MF_GRAYED);
                // AddGameList puts the kinds in without separators, so positions 0 to
                // kSolitaireKinds - 1 are exactly the kinds. A separator added there would shift
                // them and leave the last kinds enabled.
                for (int k = 0; k < kSolitaireKinds; ++k)
                    os::EnableMenuItem(kinds, static_cast<uint32_t>(k), MF_BYPOSITION | MF_GRAYED);
            }
        }
    }
}
