#pragma once
// Cards of the tests written by name ("10S", "AH", "9D") and tables set up
// by hand: a state of a game type with chosen hands, trump and plays.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "games/pinochle/PinochleState.h"

inline uint8_t C(const std::string& name) {
    using namespace pinochle;
    std::string s = name;
    char suit = s.back();
    s.pop_back();
    int rank = s == "J" ? JACK : s == "Q" ? QUEEN : s == "K" ? KING : s == "A" ? ACE : std::stoi(s);
    int su = suit == 'D' ? DIAMONDS : suit == 'C' ? CLUBS : suit == 'H' ? HEARTS : SPADES;
    return CardCode(rank, su);
}

// A state of the type past the deal: every card out of the deck, no hand
// holding anything until GiveHand.
inline pinochle::PinochleState Table(int type, int trump = pinochle::NO_SUIT) {
    pinochle::PinochleState st;
    st.SetType(type);
    st.NewGame();
    st.trickNumber = 1;
    st.deckTop = -1;
    st.trumpSuit = static_cast<int16_t>(trump);
    st.trumpNamed = trump != 0;
    for (int i = 0; i < pinochle::kSeats; ++i)
        st.seats[i].kind = static_cast<int16_t>(i == 0 ? 0 : 3);
    return st;
}

// The seat's hand becomes these cards (free cards of the deck).
inline void GiveHand(pinochle::PinochleState& st, int seat, std::initializer_list<const char*> names) {
    st.seats[seat].count = 0;
    for (const char* n : names) {
        uint8_t code = C(n);
        int card = st.FindFree(pinochle::CodeRank(code), pinochle::CodeSuit(code));
        if (card >= 0)
            st.InsertSorted(seat, card);
    }
}

// The card the seat holds of that name, -1 when none.
inline int Held(const pinochle::PinochleState& st, int seat, const char* name) {
    uint8_t code = C(name);
    return st.FindCard(seat, pinochle::CodeRank(code), pinochle::CodeSuit(code));
}

// The seat plays the named card from its hand.
inline void Play(pinochle::PinochleState& st, int seat, const char* name) {
    int card = Held(st, seat, name);
    st.seatToAct = static_cast<int16_t>(seat);
    st.ApplyPlay(seat, st.seats[seat].IndexInHand(card));
}

// Selects the named cards of the seat's hand (the first unselected of each).
inline void Select(pinochle::PinochleState& st, int seat, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        uint8_t code = C(n);
        const pinochle::PinSeat& s = st.seats[seat];
        for (int i = 0; i < s.count; ++i) {
            pinochle::PinCard& c = st.cards[s.hand[i]];
            if (c.Code() == code && !c.selected) {
                c.selected = 1;
                break;
            }
        }
    }
}
