#pragma once
// The solitaire room on the scene tests' fake services: a Game with a
// signed-in player, the room of a chosen kind dealt and ready, saved games
// kept in memory, the questions answered as the test says (their texts and
// captions noted), and the mouse driven through the program's event path.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "MemorySave.h"
#include "games/solitaire/RoomSol.h"
#include "games/solitaire/SolButtons.h"
#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolStandings.h"
#include "games/solitaire/SolStock.h"
#include "games/solitaire/SolitaireGame.h"
#include "os/Os.h"
#include "os/Win.h"
#include "os/headless/Headless.h"
#include "platform/GameHost.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "scene/kelEvent.h"
#include "shell/Game.h"
#include "shell/MenuIds.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/TableHooks.h"

namespace sol_test {

// Message boxes answered with the next answer (Yes when none is left); the
// text and caption of each are kept.
class AnsweringServices : public FakeServices {
public:
    std::vector<std::string> texts, captions;
    std::vector<int> answers;
    int MessageBox(const char* text, const char* caption, uint32_t) override {
        texts.push_back(text ? text : "");
        captions.push_back(caption ? caption : "");
        if (answers.empty())
            return IDYES;
        int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
};

class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(os::Init(os::Backend::Headless)); }
    void TearDown() override { os::Shutdown(); }
};

// "AS", "10H", "QD": ranks A 2..10 J Q K, suits by the face rows (spades,
// clubs, diamonds, hearts).
inline ZevraCardCode Code(const std::string& name) {
    std::string rank = name.substr(0, name.size() - 1);
    char s = name.back();
    int suit = s == 'S' ? 0 : s == 'C' ? 1 : s == 'D' ? 2 : 3;
    int r = rank == "A" ? 1 : rank == "J" ? 11 : rank == "Q" ? 12 : rank == "K" ? 13 : std::stoi(rank);
    return ZevraCardCode::Of(r, suit);
}

class SolitaireTest : public ::testing::Test {
protected:
    // The kind the room starts on.
    virtual int StartKind() { return 113; }
    virtual int DeckSeed() { return 5; }

    void SetUp() override {
        SetSeedOverride(true, DeckSeed());
        for (int face = 2800; face < 2852; ++face)
            fake.AddSprite(face, {{Cel(56, 80)}});
        fake.AddSprite(27001, {{Cel(56, 80)}});
        fake.AddSprite(27759, {{Cel(56, 80), Cel(56, 80), Cel(56, 80), Cel(56, 80), Cel(56, 80), Cel(56, 80),
                                Cel(56, 80)}});
        for (int stack : {27629, 27630, 27631})
            fake.AddSprite(stack, {{Cel(67, 84)}});
        fake.AddSprite(2483, {{Cel(62, 26, 570, 427), Cel(62, 26, 570, 427), Cel(62, 26, 570, 427),
                               Cel(62, 26, 570, 427)}});
        fake.AddSprite(2484, {{Cel(62, 26, 570, 459), Cel(62, 26, 570, 459), Cel(62, 26, 570, 459),
                               Cel(62, 26, 570, 459)}});
        fake.AddSprite(27746, {{Cel(56, 30), Cel(56, 30), Cel(56, 30), Cel(56, 30)}});
        fake.AddSprite(25182, {{Cel(460, 184)}});
        // The pieces of the kinds with marks, gaps, arrows and score sheets.
        for (int card : {27628, 27760})
            fake.AddSprite(card, {{Cel(56, 80)}});
        fake.AddSprite(2520, {{Cel(24, 84), Cel(24, 84)}});
        for (int sheet : {2478, 2526})
            fake.AddSprite(sheet, {{Cel(327, 50)}});
        fake.AddSprite(25009, {{Cel(74, 24), Cel(74, 24), Cel(74, 24), Cel(74, 24)}});
        TableServices().makeBoardSave = [] { return static_cast<BoardSave*>(new MemorySave); };
        MemorySave::Stored().clear();
        RegisterShellMenus();
        InstallSolitaire();
        SolitaireCurrentKind = StartKind();
        fake.ini["Room"] = kRoomSolitaire;
        game = new Game;
        game->Record().SetName("Tester");
        game->Record().SetI32(urec::kSpeed, speed);
        SeatRecord& seat = game->Seat(0);
        seat.SetName("Tester");
        seat.kind = kSeatHuman;
        seat.picture = 3;
        Pass();
        room = CurrentRoomSol();
        ASSERT_NE(room, nullptr);
        ASSERT_TRUE(UntilPlay());
    }
    void TearDown() override {
        delete game;
        RegisterGameRoom(kRoomSolitaire, nullptr);
        Hooks() = ShellHooks{};
        TableServices().makeBoardSave = nullptr;
        SetSeedOverride(false, 0);
        SolitaireCurrentKind = 113;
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
    Solitaire_Game* Sol() const { return room->GetGame(); }
    // The game waits for the player.
    bool Ready() const {
        Solitaire_Game* g = Sol();
        return g && !g->IsBusy() && !g->busy && !g->dealing && !g->GetStandings();
    }
    bool UntilPlay(int limit = 5000) { return Until([&] { return Ready(); }, limit); }
    // A new deal of the kind, as the kinds menu gives it.
    void Choose(int kind) {
        game->MenuCommand(SolitaireKindCommand(kind));
        Pass();
        ASSERT_TRUE(UntilPlay());
    }

    // The card's code in this game's deck (an ace ranks 14 when aces are
    // high).
    ZevraCardCode Code(const std::string& name) const {
        ZevraCardCode code = sol_test::Code(name);
        if (Sol()->GetDeck()->AceHigh() && code.Rank() == 1)
            code = ZevraCardCode::Of(14, code.Row());
        return code;
    }
    // A new deal of the kind with the option byte given.
    void ChooseWith(int kind, int options) {
        SetBlockWord(kind - 100, static_cast<uint32_t>(options) << 24);
        Choose(kind);
    }
    // The running game saved as a game of its own; its bytes.
    std::vector<uint8_t> Save() {
        game->MenuCommand(40017);
        return MemorySave::Stored();
    }
    // The bytes opened as the saved game.
    void Open(const std::vector<uint8_t>& bytes) {
        MemorySave::Stored() = bytes;
        fake.answers = {IDYES};
        game->MenuCommand(57601);
        room->UnpackGameState();
        Pass();
    }

    SolHand* Pile(int i) const { return Sol()->Pile(i); }
    SolCard* Top(int pile) const { return Pile(pile)->Top(); }
    SolCard* Find(const std::string& name) const {
        for (int i = 0; i < 52; ++i)
            if (Sol()->Card(i)->GetCode() == Code(name))
                return Sol()->Card(i);
        return nullptr;
    }
    // Gives the card the code of another (which takes this card's code), so
    // the deck stays a permutation.
    void Recode(SolCard* card, const std::string& name) {
        SolCard* other = Find(name);
        ZevraCardCode mine = card->GetCode();
        other->SetCode(mine);
        card->SetCode(Code(name));
    }
    // Puts the named cards on the pile, bottom first, face up where the
    // pile's next card goes, each taken from wherever it lay (a pile, or the
    // stock, whose count follows); nothing is recorded and no pile reacts.
    void Lay(int pile, const std::vector<std::string>& names) {
        Solitaire_Game* g = Sol();
        SolHand* to = Pile(pile);
        for (const std::string& name : names) {
            SolCard* c = Find(name);
            if (SolHand* from = c->GetPile()) {
                g->undoing = 1;
                if (from->PositionOf(c) >= 0)
                    from->Remove(c);
                g->undoing = 0;
            }
            int nx = to->GetNextX(), ny = to->GetNextY();
            g->dealing = 1;
            to->Add(c);
            g->dealing = 0;
            if (to->GetNextX() == nx && to->GetNextY() == ny) {
                c->SetPosition(nx, ny);
                if (to->SpreadsOnAdd())
                    to->AdvanceSpread();
            }
            c->ShowFace();
        }
        if (Stock* stock = g->GetStock()) {
            int left = 0;
            for (int i = 0; i < 52; ++i)
                left += g->Card(i)->IsPlaced() ? 0 : 1;
            stock->SetCount(left);
            stock->Redraw();
        }
    }
    // Takes every card off the piles (into no pile, hidden), so a test lays
    // out only the cards it names.
    void ClearTable() {
        Solitaire_Game* g = Sol();
        for (int i = 0; i < g->PileCount(); ++i)
            Pile(i)->Empty();
        for (int i = 0; i < 52; ++i) {
            SolCard* c = g->Card(i);
            c->SetPile(nullptr);
            c->Hide();
        }
    }
    template <class T>
    T* As() const {
        return static_cast<T*>(Sol());
    }
    std::string Name(const SolCard* card) const {
        static const char* const kRanks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
        static const char kSuits[] = "SCDH";
        return std::string(kRanks[card->GetRank() & 15]) + kSuits[card->GetSuit() & 3];
    }
    std::vector<std::string> Names(int pile) const {
        std::vector<std::string> out;
        for (int j = 0; j < Pile(pile)->Count(); ++j)
            out.push_back(Name(Pile(pile)->CardAt(j)));
        return out;
    }
    std::string Describe() const {
        static char text[8192];
        int n = room->DescribeState(text, sizeof text);
        return n < 0 ? "" : std::string(text, static_cast<size_t>(n));
    }
    // The piles' lines of the description.
    std::string Layout() const {
        std::string all = Describe();
        size_t end = all.find('\n');
        return end == std::string::npos ? "" : all.substr(end + 1);
    }

    // ---- the mouse, through the program's event path ----
    void Mouse(int type, int x, int y, int buttons) {
        PlatformEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.modifiers = buttons;
        game->DeliverEvent(e);
    }
    // Presses on the card's top strip and releases the card moved by
    // (dx, dy), a few moves on the way.
    void Drag(SolCard* card, int dx, int dy) {
        int x = card->GetLeft() + 20, y = card->GetTop() + 8;
        Mouse(EVT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
        for (int k = 1; k <= 3; ++k)
            Mouse(EVT_MOUSE_MOVE, x + dx * k / 3, y + dy * k / 3, MOD_LEFT_BUTTON);
        Mouse(EVT_MOUSE_UP, x + dx, y + dy, MOD_LEFT_BUTTON);
        Pass();
        ASSERT_TRUE(UntilPlay());
    }
    // Drags the card onto the pile's top card (or its outline).
    void DragTo(SolCard* card, int pile) {
        SolCard* top = Top(pile);
        int x = top ? top->GetX() : Pile(pile)->OutlineX();
        int y = top ? top->GetY() + 10 : Pile(pile)->OutlineY();
        Drag(card, x - card->GetX(), y - card->GetY());
    }
    void RightClick(SolCard* card) {
        int x = card->GetLeft() + 20, y = card->GetTop() + 8;
        Mouse(EVT_MOUSE_DOWN, x, y, MOD_RIGHT_BUTTON);
        Mouse(EVT_MOUSE_UP, x, y, MOD_RIGHT_BUTTON);
        Pass();
        ASSERT_TRUE(UntilPlay());
    }
    void Click(kelFeature* f) {
        int x = f->GetLeft() + f->GetWidth() / 2, y = f->GetTop() + f->GetHeight() / 2;
        Mouse(EVT_MOUSE_MOVE, x, y, 0);
        Mouse(EVT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
        Mouse(EVT_MOUSE_UP, x, y, MOD_LEFT_BUTTON);
        Pass();
    }
    void ClickStock() {
        Click(Sol()->GetStock());
        ASSERT_TRUE(UntilPlay());
    }
    void CtrlZ() {
        PlatformEvent e;
        e.type = EVT_CHAR;
        e.key = 26;
        game->DeliverEvent(e);
        Pass();
    }
    bool MenuGrayed(uint32_t command) const { return os::headless::MenuItem(command).grayed; }
    uint32_t BlockWord(int word) const {
        return static_cast<uint32_t>(rec::GetI32(game->Record().Block(kRoomSolitaire) + 4 * word));
    }
    void SetBlockWord(int word, uint32_t value) {
        rec::SetI32(game->Record().Block(kRoomSolitaire) + 4 * word, static_cast<int32_t>(value));
    }

    int speed = 0;
    AnsweringServices fake;
    Game* game = nullptr;
    RoomSol* room = nullptr;
};

}  // namespace sol_test
