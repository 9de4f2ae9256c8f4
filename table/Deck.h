#pragma once
// The decks: a list of cards with a generator of its own, shuffled in five
// passes of random swaps and dealt from a top index. Deck serves the games
// that bring their own card actors, ZevraDeck those whose cards are
// ZevraCards; the two are separate classes of the same design.
#include <cstdint>

#include "scene/kelList.h"

class Random;
class ZevraCard;

// Five passes over the list; in each, every position j in order swaps with
// a partner drawn below count - 1. Lists of fewer than two items are left.
void ShuffleFivePasses(kelList& cards, Random& random);
// The passes themselves: swap(j, a) exchanges positions j and a; below(n)
// draws 0 to n - 1. Also for the games' decks of card bytes.
template <class Swap, class Below>
void ShuffleFivePassesWith(int count, Below below, Swap swap) {
    if (count < 2)
        return;
    for (int pass = 0; pass < 5; ++pass)
        for (int j = 0; j < count; ++j)
            swap(j, static_cast<int>(below(static_cast<uint32_t>(count - 1))));
}
template <class Generator>
void ShuffleFivePasses(uint8_t* codes, int count, Generator& random) {
    ShuffleFivePassesWith(count, [&random](uint32_t n) { return random.Below(n); }, [codes](int j, int a) {
        uint8_t held = codes[j];
        codes[j] = codes[a];
        codes[a] = held;
    });
}

// Seconds of the calendar clock, or the seed the harness fixed.
int32_t DeckSeed();

class Deck : public kelList {
public:
    Deck();
    // Removes and deletes every card, then the generator.
    ~Deck() override;

    virtual void Shuffle();
    // The card at the top index (null outside the list); the index goes down
    // either way.
    kelObject* DealTop();
    void SetTop(int index) { top_ = index; }
    int GetTop() const { return top_; }
    Random* GetRandom() const { return random_; }

protected:
    Random* random_ = nullptr;
    int32_t words_[3] = {0, 0, 0};   // for the deriving decks
    int32_t top_ = -1;
};

class ZevraDeck : public kelList {
public:
    ZevraDeck();
    ~ZevraDeck() override;

    virtual void Shuffle();
    ZevraCard* DealTop();
    void SetTop(int index) { top_ = index; }
    int GetTop() const { return top_; }
    Random* GetRandom() const { return random_; }

    // Puts the card at the front with its rank, suit, pictures (the face by
    // the rank as passed, so an ace high shows the ace) and initialises it.
    void AddCard(ZevraCard* card, int rank, int suit, int aceHigh);

protected:
    Random* random_ = nullptr;
    int32_t words_[2] = {0, 0};   // for the deriving decks
    int32_t top_ = -1;
};
