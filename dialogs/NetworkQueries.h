#pragma once
// What the preference dialogs ask of network play. The network layer and
// the games' network glue fill these when they are in the program; until
// then no game's network object exists.
struct DialogNetwork {
    // Whether the network object of that game number exists (its network
    // game runs).
    bool (*gameObjectExists)(int game) = nullptr;
    // This computer's network player number, 0 to 7.
    int (*localPlayer)() = nullptr;
    // In a network bridge game: whether this player's partner is a person.
    bool (*bridgePartnerIsHuman)() = nullptr;
    // The game type (1 to 5) of the pinochle game being played.
    int (*pinochleGameType)() = nullptr;
    // Sends the player's picture to the other players of the game of that
    // room ("GENDER" in the player-info message).
    void (*sendPlayerInfo)(int room) = nullptr;
};

DialogNetwork& DialogNetworkHooks();

bool NetworkGameObjectExists(int game);
int NetworkLocalPlayer();
