#pragma once
// Cards by name, stacked deals and scripted dice for the Crazy Eights tests.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "games/crazy/CrazyRules.h"

namespace crazytest {

// "AS" "10H" "8D": rank A 2..10 J Q K, suit S C D H.
inline uint8_t Card(const std::string& name) {
    static const std::string suits = "SCDH";
    std::string rank = name.substr(0, name.size() - 1);
    int r = rank == "A" ? 1 : rank == "J" ? 11 : rank == "Q" ? 12 : rank == "K" ? 13 : std::stoi(rank);
    return crazy::CardCode(r, static_cast<int>(suits.find(name.back())));
}

inline std::vector<uint8_t> Cards(const std::vector<std::string>& names) {
    std::vector<uint8_t> out;
    for (const std::string& n : names)
        out.push_back(Card(n));
    return out;
}

inline std::vector<std::string> Names(const crazy::HandCodes& hand) {
    std::vector<std::string> out;
    for (int i = 0; i < hand.count; ++i) {
        char name[4];
        crazy::CardName(hand.cards[i], name);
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
        if (n <= 0)
            return 0;
        if (Queue().empty())
            return 0;
        int v = Queue().front();
        Queue().pop_front();
        return v < n ? v : n - 1;
    }
    static void Reset(std::vector<int> draws = {}) { Queue().assign(draws.begin(), draws.end()); }
};

// What a stacked deal gives: the hands by position (seats left out get
// plain cards), the starter, and the top of the stock (first drawn first).
struct Deal {
    int players = 4;
    std::map<int, std::vector<std::string>> hands;
    std::string starter = "5C";
    std::vector<std::string> stock;
    crazy::CrazyOptions options;
};

// A new hand of a new game dealt from a deck stacked so that the deal, the
// starter and the first draws give what is asked; the seats are all
// computers of skill 1 unless humans names persons.
inline void DealStacked(crazy::CrazyRules& r, const Deal& d, std::vector<int> humans = {}) {
    using namespace crazy;
    crazy::CrazyOptions o = d.options;
    o.players = static_cast<int16_t>(d.players);
    r.NewGame();
    r.PrepareTable(o, d.players);
    for (int s = 0; s < kSeats; ++s) {
        r.Seat(s).human = 0;
        r.Seat(s).skill = 1;
    }
    for (int h : humans)
        r.Seat(h).human = 1;
    r.StartHand();
    // Cards nobody asked for, plain ones first.
    std::vector<bool> used(kDeckSize, false);
    auto take = [&used](uint8_t code) { used[static_cast<size_t>(CardIndex(code))] = true; };
    for (const auto& h : d.hands)
        for (const std::string& n : h.second)
            take(Card(n));
    take(Card(d.starter));
    for (const std::string& n : d.stock)
        take(Card(n));
    std::vector<uint8_t> spare;
    for (int rank : {3, 4, 5, 6, 7, 9, 10, 1, 11, 12, 13, 2, 8})
        for (int suit = 0; suit < 4; ++suit)
            if (!used[static_cast<size_t>(CardIndex(CardCode(rank, suit)))])
                spare.push_back(CardCode(rank, suit));
    size_t nextSpare = 0;
    std::vector<uint8_t> order;
    std::map<int, size_t> given;
    int receiver = r.NextPlayer(r.Dealer());
    for (int i = 0; i < r.CardsPerHand() * r.PlayerCount(); ++i) {
        auto it = d.hands.find(receiver);
        size_t& k = given[receiver];
        if (it != d.hands.end() && k < it->second.size())
            order.push_back(Card(it->second[k++]));
        else
            order.push_back(spare[nextSpare++]);
        receiver = r.NextPlayer(receiver);
    }
    order.push_back(Card(d.starter));
    for (const std::string& n : d.stock)
        order.push_back(Card(n));
    while (nextSpare < spare.size())
        order.push_back(spare[nextSpare++]);
    uint8_t deck[kDeckSize];
    for (int i = 0; i < kDeckSize; ++i)
        deck[kDeckSize - 1 - i] = order[static_cast<size_t>(i)];
    r.SetDeck(deck);
    receiver = r.NextPlayer(r.Dealer());
    while (!r.DealDone()) {
        r.DealCardTo(receiver);
        receiver = r.NextPlayer(receiver);
    }
    r.TurnStarter();
}

}  // namespace crazytest
