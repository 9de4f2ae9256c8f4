// A card table that only the tests build: four seats with characters, a
// shuffled deck dealt into four hands, the turn going round, and the
// characters talking. The harness runs it as room 2 in place of a game.
#include "controls/Install.h"
#include "platform/RunServices.h"
#include "resources/Resource.h"
#include "sound/Sounder.h"
#include "players/Install.h"
#include "program/Parts.h"
#include "scene/kelScript.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/Character.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/RoomChar.h"
#include "table/ZevraCard.h"

namespace {

struct SeatPlace {
    int x, y, flags, handX, handY, spread;
};
// South, West, North, East: the hands clear of the faces and plates.
const SeatPlace kPlaces[4] = {
    {530, 330, CHAR_ALT_VIEWS, 150, 392, SPREAD_RIGHT},
    {10, 155, 0, 120, 100, SPREAD_DOWN},
    {165, 10, 0, 290, 10, SPREAD_RIGHT},
    {530, 155, CHAR_ALT_VIEWS, 450, 100, SPREAD_DOWN},
};

class DemoDeck : public ZevraDeck {
public:
    DemoDeck() {
        for (int row = 0; row < 4; ++row)
            for (int rank = 1; rank <= 13; ++rank) {
                auto* card = new ZevraCard;
                if (card)
                    AddCard(card, rank, row, 0);
            }
        SetTop(Count() - 1);
    }
};

class DemoTable;

// Deals one card at a time, then passes the turn round and lets each seat
// say something.
class DemoScript : public kelScript {
public:
    explicit DemoScript(DemoTable* room) : room_(room) {}
    void SetState(int state) override;

private:
    DemoTable* room_;
    int dealt_ = 0;
    int turn_ = 0;
};

class DemoTable : public BoardRoom {
public:
    ~DemoTable() override {
        SetTurnCharacter(nullptr);
        delete deck_;
        for (int i = 0; i < 4; ++i) {
            delete seats_[i];
            delete hands_[i];
        }
    }
    void Init() override {
        BoardRoom::Init();
        for (int i = 0; i < 4; ++i) {
            const SeatPlace& p = kPlaces[i];
            seats_[i] = new BoardCharacter(p.x, p.y, 0, KIND_RANDOM, p.flags, 1, nullptr);
            seats_[i]->Show();
            hands_[i] = new Hand;
            hands_[i]->SetId(i);
            hands_[i]->SetX(p.handX);
            hands_[i]->SetY(p.handY);
            hands_[i]->SetSpread(p.spread);
            hands_[i]->SetNext(p.handX, p.handY);
        }
        deck_ = new DemoDeck;
        deck_->Shuffle();
        for (int i = 0; i < deck_->Count(); ++i) {
            auto* card = deck_->Get<ZevraCard>(i);
            card->SetPosition(300, 200);
            card->SetPriority(52 - i);
            card->ShowBack();
        }
        IdleChatter(1);
        SetScript(new DemoScript(this));
    }
    int CanIdleChatter() override { return 1; }

    BoardCharacter* seats_[4] = {};
    Hand* hands_[4] = {};
    DemoDeck* deck_ = nullptr;
};

void DemoScript::SetState(int state) {
    kelScript::SetState(state);
    switch (state) {
    case 0:
        SetTimer(30);
        break;
    case 1: {
        // One card to the next hand, gliding.
        int to = dealt_ % 4;
        ZevraCard* card = room_->deck_->DealTop();
        if (!card) {
            SetTimer(0);
            break;
        }
        Hand* hand = room_->hands_[to];
        hand->AddToEnd(card);
        card->SetHand(to);
        card->SetMoveSpeed(1);
        card->SetStepSize(40);
        auto* glide = new CardMotion(this);
        glide->SetTarget(hand->GetNextX(), hand->GetNextY());
        card->SetMotion(glide);
        hand->AdvanceCursor();
        ++dealt_;
        SetNextState(dealt_ < 52 ? 1 : 2);
        break;
    }
    case 2: {
        // The south hand face up, everything at its layering.
        for (int h = 0; h < 4; ++h) {
            Hand* hand = room_->hands_[h];
            for (int i = 0; i < hand->Count(); ++i) {
                auto* card = hand->Get<ZevraCard>(i);
                card->SetPriority(hand->NextPriority() - hand->Count() + i + 10);
                if (h == 0)
                    card->ShowFace();
            }
        }
        SetTimer(10);
        break;
    }
    case 3: {
        // The seat whose turn it is speaks, and the next one chimes in.
        BoardCharacter* c = room_->seats_[turn_ % 4];
        room_->SetTurnCharacter(c);
        room_->ShowTurnMarker(c);
        c->DoLipSyncComplete(-1, turn_ % 2 ? 1 : 0, 1.0, 1.0, nullptr, 0);
        SetTimer(12);
        break;
    }
    case 4:
        room_->seats_[(turn_ + 1) % 4]->DoLipSyncComplete(-1, 10 + turn_ % 4, 1.0, 1.0, this, 150);
        ++turn_;
        SetNextState(3);
        break;
    default:
        break;
    }
}

kelRoom* MakeDemoTable() { return new DemoTable; }

}  // namespace

// In this harness the program's parts are the program's, with the demo table
// as room 2.
void InstallProgramParts() {
    SetRunServices(RunServices{[]() -> VResourceCache* { return new ResourceManager; },
                               []() -> VSoundOutput* { return new Sounder; }});
    InstallControls();
    InstallShell();
    InstallPlayers();
    InstallTable();
    RegisterGameRoom(kRoomHearts, MakeDemoTable);
}
