#include "games/cribbage/CribbagePlayer.h"

#include <cstdlib>

#include "games/cribbage/CribbageAI.h"
#include "games/cribbage/CribbageBoard.h"
#include "games/cribbage/CribbageGame.h"
#include "games/cribbage/CribbageTable.h"
#include "network/TREL.h"
#include "platform/Random.h"
#include "scene/kelCycle.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace crib;

namespace {

constexpr int kSoundPeg = 4024;
constexpr int kSoundSkunk = 4031;
constexpr int kSoundToCrib = 4017;
constexpr int kLiftedPriority = 100;
constexpr int kMarkerPriority = 500;

// The skunk level of the game just ended, from the game-end step to the
// skunk call two steps later.
int g_skunkLevel = 0;

bool AnimationsOn() {
    Game* game = TheGame();
    return !game || game->AnimationsOn() != 0;
}

// A peg about to rise: its first cel, above everything, at the pace of the
// lift and of the move.
void LiftPeg(Peg* peg) {
    peg->SetCel(0);
    peg->SetMoveSpeed(6);
    peg->SetCycleSpeed(5);
    peg->SetPriority(kLiftedPriority);
}

HolePoint PegPoint(const SeatState& s, int peg, bool bottom) {
    if (peg == PEG_MARKER)
        return MarkerPoint(bottom);
    if (peg == PEG_GAME)
        return s.pegHole[PEG_GAME] > 0 ? GameCountHole(s.track, s.pegHole[PEG_GAME]) : PegStartHole(s.track, PEG_GAME);
    int hole = s.pegHole[peg];
    return hole > 0 ? BoardHole(s.track, hole) : PegStartHole(s.track, peg);
}

}  // namespace

CribPlayer::CribPlayer(Cribbage_Game* game, int seat) : game_(game), seat_(seat) {}

CribPlayer::~CribPlayer() {
    for (Peg*& p : pegs_) {
        delete p;
        p = nullptr;
    }
    delete hand_;
    delete character_;
}

SeatState& CribPlayer::Seat() const { return game_->State().seats[seat_ & 1]; }

int CribPlayer::PegColour() const {
    int colour = game_->State().options.pegColour & 1;
    return seat_ == 0 ? colour : 1 - colour;
}

void CribPlayer::Setup(int seat) {
    seat_ = seat;
    Seat().bottom = seat == 0 ? 1 : 0;
    TREL* session = NetworkSessionExists() ? CurrentTREL() : nullptr;
    int local = session ? session->MyPlayerNumber() : 0;
    if (!hand_)
        hand_ = new CribHand;
    if (hand_)
        hand_->Setup(seat, local == seat ? 0 : 6);
    ChooseTrack();
    if (!character_) {
        const char* name = session ? session->PlayerName(seat) : nullptr;
        character_ = new BoardCharacter(57, seat == 0 ? 322 : 24, 0, name);
        if (character_)
            character_->Show();
    }
    if (session)
        session->SetChatBalloon(1 - seat, 117, seat == 0 ? -16 : 282, 4);
}

void CribPlayer::ChooseTrack() {
    int track = game_->State().options.track & 1;
    Seat().track = seat_ == 0 ? track : 1 - track;
}

void CribPlayer::ResetForGame() {
    game_->State().ResetForGame(seat_);
    PlacePegs();
}

void CribPlayer::PlacePegs() {
    game_->State().PlacePegs(seat_);
    for (int k = 0; k < 4; ++k) {
        if (!pegs_[k])
            pegs_[k] = new Peg;
        if (!pegs_[k])
            continue;
        pegs_[k]->SetCycler(nullptr);
        pegs_[k]->SetMotion(nullptr);
        PositionPeg(k);
        pegs_[k]->SetMoveSpeed(3);
        pegs_[k]->Show();
    }
}

void CribPlayer::PositionPeg(int k) {
    Peg* peg = GetPeg(k);
    if (!peg)
        return;
    const SeatState& s = Seat();
    int colour = PegColour();
    int picture = k == PEG_MARKER ? kMarkerPictures[colour] : kPegPictures[colour];
    HolePoint at = PegPoint(s, k, IsBottom());
    peg->hole = s.pegHole[k];
    if (!peg->IsInitialised())
        peg->InitAt(picture, at.x, at.y, s.pegPriority[k]);
    else if (peg->GetView() != picture)
        peg->SetView(picture);
    peg->SetCel(0);
    peg->SetPosition(at.x, at.y);
    peg->SetPriority(k == PEG_MARKER ? kMarkerPriority : s.pegPriority[k]);
}

void CribPlayer::StopPegs() {
    for (Peg* p : pegs_)
        if (p) {
            p->SetCycler(nullptr);
            p->SetMotion(nullptr);
        }
}

bool CribPlayer::IsHuman() const { return character_ && character_->IsHuman(); }

int CribPlayer::GetSkill() const { return character_ ? character_->GetSkill() : 1; }

void CribPlayer::PlayArea(int* left, int* top, int* right, int* bottom) const {
    *left = 220;
    *right = 360;
    *top = IsBottom() ? 252 : 120;
    *bottom = IsBottom() ? 332 : 200;
}

// ---- the computer's decisions --------------------------------------------------------

void CribPlayer::ChooseCrib() {
    CribState& st = game_->State();
    ChooseCribCards(st, seat_, GetSkill());
    game_->SendCribDiscard();
}

int CribPlayer::PlayTurn() {
    CribState& st = game_->State();
    Random* random = ApplicationRandom();
    int index = ChoosePegCard(st, GetSkill(), *random);
    // The choice lists the unplayed cards first: the table's hand follows.
    game_->SyncHand(seat_);
    if (index < 0) {
        game_->GoTo(CS_SEND_GO, -1);
        return 0;
    }
    CribCard* card = hand_ ? hand_->CardAt(index) : nullptr;
    game_->SendPegPlay(card);
    return 1;
}

// ---- the peg animation ---------------------------------------------------------------

void CribPlayer::MovePegStep(int state, kelScript* script, int endTurn, int showCountAfter) {
    CribState& st = game_->State();
    SeatState& s = Seat();
    Peg* peg = GetPeg(state <= 4 ? movingPeg_ : PEG_GAME);
    switch (state) {
    case 0: {
        g_skunkLevel = 0;
        movingPeg_ = s.frontPeg & 1;
        movedFrom_ = s.pegHole[1 - movingPeg_];
        st.MovePeg(seat_);
        peg = GetPeg(movingPeg_);
        if (!peg || !AnimationsOn()) {
            PositionPeg(PEG_FRONT_A);
            PositionPeg(PEG_FRONT_B);
            script->SetNextState(4);
            script->SetTimer(0);
            break;
        }
        LiftPeg(peg);
        if (game_->LastCardPending()) {
            game_->ClearLastCardPending();
            game_->AnnounceScore(EVENT_LAST_CARD, script);
        } else {
            script->SetTimer(0);
        }
        break;
    }
    case 1:
        if (peg)
            peg->SetCycler(new kelEndLoop(script));
        else
            script->SetTimer(0);
        break;
    case 2: {
        HolePoint to = PegPoint(s, movingPeg_, IsBottom());
        if (peg)
            peg->SetMotion(new kelMoveTo(script, to.x, to.y));
        else
            script->SetTimer(0);
        break;
    }
    case 3:
        if (peg) {
            Peg* other = GetPeg(1 - movingPeg_);
            peg->SetPriority(s.pegPriority[movingPeg_]);
            if (other)
                other->SetPriority(s.pegPriority[1 - movingPeg_]);
            peg->hole = s.pegHole[movingPeg_];
            peg->SetCycler(new kelBegLoop(script));
        } else {
            script->SetTimer(0);
        }
        break;
    case 4:
        game_->PlaySoundA(kSoundPeg);
        if (!s.HasWon()) {
            FinishPegMove(script, endTurn, showCountAfter);
            return;
        }
        st.gameOver = 1;
        game_->RevealCrib();
        script->SetNextState(5);
        if (st.SkunkLevel() == 0) {
            int diff = std::abs(st.seats[0].score - st.seats[1].score);
            game_->AnnounceScore(diff < 10 ? EVENT_NEAR_WIN : EVENT_WIN, script);
        } else {
            script->SetTimer(0);
        }
        break;
    case 5:
        g_skunkLevel = st.EndGame(seat_);
        if (g_skunkLevel)
            game_->PlaySoundA(kSoundSkunk);
        if (!st.options.sevenGameMatch || !peg || !AnimationsOn()) {
            PositionPeg(PEG_GAME);
            script->SetNextState(8);
            script->SetTimer(0);
            break;
        }
        LiftPeg(peg);
        peg->SetCycler(new kelEndLoop(script));
        break;
    case 6: {
        HolePoint to = GameCountHole(s.track, s.pegHole[PEG_GAME]);
        if (peg)
            peg->SetMotion(new kelMoveTo(script, to.x, to.y));
        else
            script->SetTimer(0);
        break;
    }
    case 7:
        if (peg) {
            peg->SetPriority(s.pegPriority[PEG_GAME]);
            peg->SetCycler(new kelBegLoop(script));
        } else {
            script->SetTimer(0);
        }
        break;
    case 8:
        if (st.options.sevenGameMatch)
            game_->PlaySoundA(kSoundPeg);
        if (g_skunkLevel == 1)
            game_->AnnounceScore(EVENT_SKUNK, script);
        else if (g_skunkLevel == 2)
            game_->AnnounceScore(EVENT_DOUBLE_SKUNK, script);
        else
            script->SetTimer(0);
        break;
    case 9:
        if (s.HasWon() && st.current != seat_)
            game_->SwitchTurn();
        // Ends this script: nothing may follow.
        game_->EndSubScript(st.seats[0].HasWon() ? CS_ANNOUNCE_WIN : CS_NEW_GAME);
        return;
    default:
        break;
    }
}

void CribPlayer::FinishPegMove(kelScript* script, int endTurn, int showCountAfter) {
    (void)script;
    CribState& st = game_->State();
    const SeatState& s = Seat();
    kelScript* room = game_->Script();
    int diff = std::abs(st.seats[0].score - st.seats[1].score);
    if (!showCountAfter && !IsHuman() && s.score - movedFrom_ >= 12) {
        game_->AnnounceScore(EVENT_BIG_PEG, room);
    } else if (diff >= 30 && RandomBelow(5) <= 2) {
        game_->AnnounceScore(RandomBelow(2) == 0 ? EVENT_BEHIND : EVENT_AHEAD, room);
    } else if (room) {
        room->SetTimer(0);
    }
    if (endTurn)
        game_->SwitchTurn();
    if (showCountAfter)
        game_->ShowCount(game_->ScriptState() == CS_COUNT_CRIB ? 1 : 0);
    // Ends this script: nothing may follow.
    if (room)
        room->SetScript(nullptr);
}

// ---- the scripts ---------------------------------------------------------------------

MovePegScript::MovePegScript(int endTurn, int otherSeat, int showCountAfter)
    : endTurn_(endTurn), showCountAfter_(showCountAfter) {
    Cribbage_Game* game = CurrentCribbageGame();
    int current = game ? game->State().current & 1 : 0;
    seat_ = otherSeat ? 1 - current : current;
}

void MovePegScript::SetState(int state) {
    kelScript::SetState(state);
    Cribbage_Game* game = CurrentCribbageGame();
    CribPlayer* p = game ? game->Player(seat_) : nullptr;
    if (p)
        p->MovePegStep(state, this, endTurn_, showCountAfter_);
}

MoveCardsToCribScript::MoveCardsToCribScript(int seat, CribCard* first, CribCard* second) : seat_(seat) {
    cards_[0] = first;
    cards_[1] = second;
}

void MoveCardsToCribScript::SetState(int state) {
    kelScript::SetState(state);
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game)
        return;
    switch (state) {
    case 0:
        counter_ = 1;
        SetTimer(0);
        break;
    case 1: {
        CribCard* card = cards_[counter_ - 1];
        CribHand* crib = game->GetCrib();
        CribHand* hand = game->HandOf(seat_);
        ++counter_;
        SetNextState(counter_ <= 2 ? 1 : 2);
        if (!card || !crib) {
            SetTimer(0);
            break;
        }
        if (hand)
            hand->Remove(card);
        int x = crib->GetNextX(), y = crib->GetNextY();
        crib->AddToEnd(card);
        crib->AdvanceCursor();
        card->inTray = 0;
        card->inCrib = 1;
        card->SetHand(-1);
        card->SetPriority(crib->NextPriority());
        card->ShowBack();
        int speed = BoardRoom::SpeedDelay(3);
        if (speed > 0 && !game->IsRestoring()) {
            game->PlaySoundA(kSoundToCrib);
            card->MoveCard(x, y, speed, this);
        } else {
            card->MoveCard(x, y, 0, nullptr);
            game->PlaySoundA(kSoundToCrib, this);
        }
        if (hand)
            hand->Relayout(game->RankOrder(), BoardRoom::SpeedDelay(3));
        break;
    }
    case 2: {
        kelScript* room = game->Script();
        CribState& st = game->State();
        st.seats[seat_].cribDone = 1;
        game->PlaceCrib();
        bool waits = NetworkSessionExists() && game->AllHuman() && st.cribCount < kKept;
        bool sendsOwn = waits && game->LocalSeat() == 1 && st.seats[1].cribDone && st.seats[1].count == kDealt;
        // Ends this script first: what follows may start the next one.
        if (room)
            room->SetScript(nullptr);
        if (sendsOwn)
            game->SendCribDiscard();
        else if (waits)
            game->SetReadyForMessages(1);
        else
            game->GoTo(CS_CONTINUE, 0);
        return;
    }
    default:
        break;
    }
}
