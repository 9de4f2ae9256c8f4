#pragma once
// The network glue of Hearts: what the session asks of the Hearts game,
// answered from the current HeartsGame (the 208-byte record, its moves,
// who acts, the players who leave and who are ready).
#include "network/GameTREL.h"

class HeartsTREL : public GameTREL {
public:
    explicit HeartsTREL(TREL* session);
    ~HeartsTREL() override;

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

// The current Hearts glue, null outside network games.
HeartsTREL* CurrentHeartsTREL();

// Hearts joins the waiting room's games.
void InstallHeartsNetwork();
