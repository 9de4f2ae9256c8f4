/*
 * Picks the computer's move in Crazy Eights. ChooseCard matches the current hand against the
 * talon's top card, by a plain search below skill 2 and through ExpertCard from there on. If the
 * pick is an eight, ChooseSuit names a suit, which is written to the rules before the card is
 * returned.
 */
#include "games/crazy/CrazyAI.h"

using namespace crazy;

CrazyAI::CrazyAI(Dice dice) : dice_(dice ? dice : RandomBelow) {}

uint8_t CrazyAI::ChooseCard(CrazyRules& rules) {
    int seat = rules.Current();
    const HandCodes& hand = rules.Seat(seat).hand;
    skill_ = static_cast<int16_t>(rules.Seat(seat).skill);
    uint8_t top = rules.TalonTop();
    if (top == kNoCard)
        return kNoCard;
    int r = RankOf(top);
    // On an eight the named suit has to be followed, not the eight's own.
    int s = r == EIGHT ? rules.CurrentSuit() : SuitOf(top);
    uint8_t card = kNoCard;
    if (skill_ < 2) {
        card = hand.FindRank(r);
        if (card == kNoCard)
            card = hand.FindSuit(s);
        if (card == kNoCard)
            card = hand.FindRank(EIGHT);
    } else {
        card = ExpertCard(rules, hand, r, s);
    }
    if (card != kNoCard && RankOf(card) == EIGHT)
        rules.SetCurrentSuit(ChooseSuit(SuitOf(card), hand));
    return card;
}

uint8_t CrazyAI::ExpertCard(const CrazyRules& rules, const HandCodes& hand, int r, int s) const {
    // Attack a next seat that is close to going out.
    if (rules.RuleFlags() != RULE_PLAIN && rules.Seat(rules.NextPlayer(rules.Current())).hand.count < 4) {
        // Twos and the queen of spades are tried only while the stock has cards; jacks and kings
        // do not depend on it.
        bool stockEmpty = rules.StockCount() <= 0;
        uint8_t card = kNoCard;
        if (!stockEmpty && r == TWO)
            card = hand.FindRank(TWO);
        else if (!stockEmpty && (r == QUEEN || s == SPADES))
            card = hand.FindRankSuit(QUEEN, SPADES);
        else if (r == JACK)
            card = hand.FindRank(JACK);
        else if (r == KING)
            card = hand.FindRank(KING);
        if (card == kNoCard)
            card = hand.FindRankSuit(JACK, s);
        if (card == kNoCard)
            card = hand.FindRankSuit(KING, s);
        if (card != kNoCard)
            return card;
    }
    // Follow what the hand holds most of.
    int f = hand.CountRank(r), e = hand.CountSuit(s);
    uint8_t card = kNoCard;
    // A tie goes to the rank; with none of either, the eight below is the last resort.
    if (f > 0 && f >= e)
        card = hand.FindRank(r);
    else if (e > f)
        card = hand.FindSuit(s);
    return card != kNoCard ? card : hand.FindRank(EIGHT);
}

int CrazyAI::ChooseSuit(int eightSuit, const HandCodes& hand) {
    int count[4];
    for (int k = 0; k < 4; ++k)
        count[k] = hand.CountSuit(k);
    // The eight is still in the hand, so it must not count for its own suit.
    if (eightSuit >= 0 && eightSuit < 4)
        --count[eightSuit];
    bool none = count[0] <= 0 && count[1] <= 0 && count[2] <= 0 && count[3] <= 0;
    if (dice_(100) > 70) {
        if (none)
            return SPADES;
        // Drawn again until the suit is held (a stuck generator gives up).
        for (int tries = 0; tries < 1000; ++tries) {
            // From 0 to 99 this gives spades 25 chances, clubs 24, diamonds 25 and hearts 26.
            int y = dice_(100);
            int suit = y < 25 ? SPADES : (y > 75 ? CLUBS : (y < 50 ? DIAMONDS : HEARTS));
            if (count[suit] > 0)
                return suit;
        }
    }
    int best = 0;
    // Equal counts keep the lower suit number.
    for (int k = 1; k < 4; ++k)
        if (count[k] > count[best])
            best = k;
    return none ? SPADES : best;
}
