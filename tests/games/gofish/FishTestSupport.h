#pragma once
// Cards by name, stacked hands and scripted dice for the Go Fish tests.
#include <deque>
#include <string>
#include <vector>

#include "games/gofish/FishRules.h"

namespace fishtest {

// "7D" "10S" "AH": rank 2..10 J Q K A, suit D 1, C 2, H 3, S 4.
inline uint8_t Card(const std::string& name) {
    static const std::string suits = "?DCHS";
    std::string rank = name.substr(0, name.size() - 1);
    int r = rank == "A" ? 14 : rank == "J" ? 11 : rank == "Q" ? 12 : rank == "K" ? 13 : std::stoi(rank);
    return fish::CardCode(r, static_cast<int>(suits.find(name.back())));
}

inline std::vector<std::string> Names(const fish::FishHandCodes& hand) {
    std::vector<std::string> out;
    for (int i = 0; i < hand.count; ++i) {
        char name[4];
        fish::CardName(hand.cards[i], name);
        out.push_back(name);
    }
    return out;
}

// Draws come from the queue (each kept below its bound), then 0.
struct Dice {
    static std::deque<int>& Queue() {
        static std::deque<int> q;
        return q;
    }
    static int Below(int n) {
        if (n <= 0 || Queue().empty())
            return 0;
        int v = Queue().front();
        Queue().pop_front();
        return v < n ? v : n - 1;
    }
    static void Reset(std::vector<int> draws = {}) { Queue().assign(draws.begin(), draws.end()); }
};

// A new game and hand of the given players, every seat a computer of skill
// 1 (seat 0 a person when asked), the hands given by name (the cards not
// named go to the pond), the turn at seat turn.
inline void Stack(fish::FishRules& r, int players, const std::vector<std::vector<std::string>>& hands, int turn,
                  bool personAtZero = false) {
    fish::FishOptions o;
    o.players = static_cast<int16_t>(players);
    r.NewGame(o);
    r.SetUpHand();
    for (int s = 0; s < fish::kSeats; ++s) {
        r.Seat(s).human = s == 0 && personAtZero ? 1 : 0;
        r.Seat(s).skill = 1;
    }
    bool used[64] = {};
    for (size_t s = 0; s < hands.size(); ++s)
        for (const std::string& n : hands[s]) {
            r.Seat(static_cast<int>(s)).hand.InsertSorted(Card(n));
            used[fish::CardIndex(Card(n))] = true;
        }
    // The rest of the deck becomes the pond.
    uint8_t deck[fish::kDeckSize];
    int k = 0;
    for (int i = 0; i < fish::kDeckSize; ++i)
        if (!used[fish::CardIndex(r.DeckCard(i))])
            deck[k++] = r.DeckCard(i);
    for (int i = 0; i < fish::kDeckSize; ++i)
        if (used[fish::CardIndex(r.DeckCard(i))])
            deck[k++] = r.DeckCard(i);
    r.SetDeck(deck);
    int pondCards = fish::kDeckSize;
    for (size_t s = 0; s < hands.size(); ++s)
        pondCards -= static_cast<int>(hands[s].size());
    r.SetDeckTop(pondCards - 1);
    r.FillPond();
    r.SetTurn(turn);
}

}  // namespace fishtest
