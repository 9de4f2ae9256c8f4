#pragma once
// The network glue of Spades: what the session asks of the Spades game,
// answered from the current SpadesGame (the 196-byte record, its moves,
// who acts, the players who leave and who are ready).
#include "network/GameTREL.h"

class SpadesTREL : public GameTREL {
public:
    explicit SpadesTREL(TREL* session);
    ~SpadesTREL() override;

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
    int InSharedTurn() override;
    int PlayerReady(int sender, Message* message) override;
    int AddPlayer(int player) override;
    int RemovePlayer(int player) override;
    void PlayerInfo(int sender, Message* message) override;
    void Detach() override;
    bool AcceptsState(const uint8_t* record) override;

    // The own picture to the own seat and to the others (message 129).
    static void SendPlayerInfo();
};

// The current Spades glue, null outside network games.
SpadesTREL* CurrentSpadesTREL();

// Spades joins the waiting room's games.
void InstallSpadesNetwork();
