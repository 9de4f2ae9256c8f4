#pragma once
// The network glue of Cribbage: what the session asks of the Cribbage game,
// answered by the current Cribbage_Game (the 212-byte record, its moves,
// who acts, the opponent who leaves). A received move is carried out only
// when it comes from the machine of the seat it is for.
#include "network/GameTREL.h"

class CribbageTREL : public GameTREL {
public:
    explicit CribbageTREL(TREL* session);
    ~CribbageTREL() override;

    int HasGame() override;
    int IsReadyForMessages() override;
    int16_t GetActingPlayer() override;
    int IsMyTurn() override;
    uint8_t* AllocState() override;
    void FreeState(uint8_t* record) override;
    uint16_t StateSize() override;
    void GetCurrentState(uint8_t* record) override;
    void SetState(const uint8_t* record) override;
    void BuildStateWithMove(const uint8_t* received, uint8_t* out) override;
    int EqualStates(const uint8_t* a, const uint8_t* b) override;
    int ApplyMove(const uint8_t* record) override;
    void DescribeState(const uint8_t* record, char* text, int size) override;
    void PlayersRefreshed() override {}
    int InSharedTurn() override { return 0; }
    int PlayerReady(int sender, Message* message) override;
    int AddPlayer(int) override { return 0; }
    int RemovePlayer(int player) override;
    void PlayerInfo(int sender, Message* message) override;
    void Detach() override;
    bool AcceptsState(const uint8_t* record) override;

    // The own picture to the own seat and to the other machine.
    static void SendPlayerInfo();
    // Whether the record's move may come from its sender: a discard from
    // the seat's own machine, a play or Go from the current seat's, a
    // seeding or deal from the acting machine.
    static bool SenderMayMove(const uint8_t* record);
};

// The current Cribbage glue, null outside network games.
CribbageTREL* CurrentCribbageTREL();

// Cribbage joins the waiting room's games.
void InstallCribbageNetwork();
