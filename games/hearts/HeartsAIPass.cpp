// The Hearts computer player's pass: the three cards it gives.
#include "games/hearts/HeartsAI.h"

#include <cstring>

#include "platform/Debug.h"
#include "platform/Random.h"
#include "scene/SceneServices.h"

using namespace hearts;

// ---- the pass ------------------------------------------------------------------------

void HeartsAI::ChoosePass(HeartsState& state, int seat, uint8_t out[3]) {
    seat &= 3;
    UpdateMoonSuspect(state, seat, seat);
    // Sets the hand that Me() and MyCount() answer for, so it comes before any measure is taken.
    Evaluate(state, seat, skills_[seat]);
    ComputeSpadeMeasures();
    const HeartsSeat& me = Me();
    int size = me.count;
    // Marks run from 0 to 4, and higher ones are passed first. Adding 10 takes a card out of the
    // later rounds without losing its place in the hand.
    std::memset(marks_, 0, sizeof marks_);
    int diamonds = MyCount(DIAMONDS), clubs = MyCount(CLUBS);
    int k = 0;
    for (int i = 0; i < size; ++i) {
        uint8_t c = me.hand[i];
        int rank = CardRank(c);
        switch (CardSuit(c)) {
        case DIAMONDS:
            marks_[i] = diamonds >= 5 && averageDiamond_ >= 9 ? 1 : 0;
            break;
        case CLUBS:
            marks_[i] = clubs >= 5 && averageClub_ >= 9 ? 1 : 0;
            break;
        case HEARTS:
            // k counts the hearts met so far in hand order, and the bar rises with it: a 7 gets 3
            // as the first heart, 2 as the second and 0 as the third. From the fifth on the mark
            // stays 0.
            if (k == 0)
                marks_[i] = rank >= 10 ? 4 : rank >= 7 ? 3 : rank >= 5 ? 2 : 0;
            else if (k == 1)
                marks_[i] = rank >= 13 ? 4 : rank >= 10 ? 3 : rank >= 7 ? 2 : 0;
            else if (k == 2)
                marks_[i] = rank >= 13 ? 3 : rank >= 10 ? 2 : 0;
            else if (k == 3)
                marks_[i] = rank >= 13 ? 1 : 0;
            ++k;
            break;
        case SPADES:
            if (rank >= QUEEN) {
                // With highSpadeClass_ 2 and WaitingCount() 3, t is 3: two low spades give mark 4,
                // three give mark 3 and four protect the high spades with 0.
                int t = 8 - highSpadeClass_ - WaitingCount();
                int mark = lowSpades_ < t ? 4 : lowSpades_ == t ? 3 : 0;
                // Each void minor suit lowers a borderline 3 by one, so a hand void in both keeps
                // its high spades at mark 1.
                if (mark == 3) {
                    if (clubs == 0)
                        --mark;
                    if (diamonds == 0)
                        --mark;
                }
                marks_[i] = mark;
            }
            break;
        default:
            break;
        }
    }

    int chosen[3] = {-1, -1, -1};
    int nChosen = 0;
    auto isChosen = [&](int pos) {
        for (int j = 0; j < nChosen; ++j)
            if (chosen[j] == pos)
                return true;
        return false;
    };
    // Ignores repeats, bad positions and a fourth card, so the rounds below can call it freely.
    auto choose = [&](int pos) {
        if (nChosen < 3 && pos >= 0 && pos < size && !isChosen(pos))
            chosen[nChosen++] = pos;
    };
    auto countMark = [&](int mark) {
        int n = 0;
        for (int i = 0; i < size; ++i)
            if (marks_[i] == mark && !isChosen(i))
                ++n;
        return n;
    };
    auto chooseMark = [&](int mark) {
        for (int i = 0; i < size; ++i)
            if (marks_[i] == mark)
                choose(i);
    };
    // Sets aside cards of the suit and mark, in hand order, until the rest fit.
    auto setAside = [&](int suit, int mark) {
        for (int i = 0; i < size && countMark(mark) > 3 - nChosen; ++i)
            if (marks_[i] == mark && CardSuit(me.hand[i]) == suit && !isChosen(i))
                marks_[i] += 10;
    };

    // 4: the highest hearts and spades.
    if (countMark(4) > 3)
        setAside(HEARTS, 4);
    // Only queen, king and ace of spades can carry a 4 besides hearts, so setting hearts aside is
    // enough. Two hearts and three spades leave the three spades.
    chooseMark(4);
    // 3.
    if (nChosen < 3) {
        // Spades give way first, and hearts only if there are still too many, since setAside stops
        // as soon as the rest fit.
        if (countMark(3) + nChosen > 3) {
            setAside(SPADES, 3);
            setAside(HEARTS, 3);
        }
        chooseMark(3);
    }
    // 2: a short minor suit whole, then the cards of mark 2.
    if (nChosen < 3) {
        int order[2] = {CLUBS, DIAMONDS};
        if (RandomBelow(2)) {
            order[0] = DIAMONDS;
            order[1] = CLUBS;
        }
        for (int suit : order) {
            int n = 0;
            for (int i = 0; i < size; ++i)
                if (CardSuit(me.hand[i]) == suit && !isChosen(i))
                    ++n;
            // A suit goes only if all of it fits, because a part would not make the hand void.
            // With one card chosen, two clubs go and fill the pass.
            if (n > 0 && n <= 3 - nChosen)
                for (int i = 0; i < size; ++i)
                    if (CardSuit(me.hand[i]) == suit && !isChosen(i)) {
                        marks_[i] += 10;
                        choose(i);
                    }
        }
        if (nChosen < 3) {
            if (countMark(2) > 3 - nChosen) {
                setAside(HEARTS, 2);
                setAside(SPADES, 2);
            }
            chooseMark(2);
        }
    }
    // 1: random cards of mark 1 set aside until the rest fit.
    if (nChosen < 3) {
        // The draws are random and may keep missing, so the guard ends them and the sweep below
        // finishes the job in hand order.
        for (int guard = 0; countMark(1) > 3 - nChosen && guard < 10000; ++guard) {
            int pos = RandomBelow(size - 1);
            if (marks_[pos] == 1 && !isChosen(pos))
                marks_[pos] += 10;
        }
        for (int i = 0; i < size && countMark(1) > 3 - nChosen; ++i)
            if (marks_[i] == 1 && !isChosen(i))
                marks_[i] += 10;
        chooseMark(1);
    }
    // 0: random low minor-suit cards, the clubs first.
    if (nChosen < 3) {
        auto unmarkedOf = [&](int suit) {
            for (int i = 0; i < size; ++i)
                if (marks_[i] == 0 && CardSuit(me.hand[i]) == suit)
                    return true;
            return false;
        };
        auto anyUnmarked = [&]() {
            for (int i = 0; i < size; ++i)
                if (marks_[i] == 0)
                    return true;
            return false;
        };
        int target = unmarkedOf(CLUBS) ? CLUBS : unmarkedOf(DIAMONDS) ? DIAMONDS : 0;
        bool filling = false;
        for (int guard = 0; nChosen < 3 && guard < 100000; ++guard) {
            int pos = RandomBelow(size);
            if (filling) {
                choose(pos);
                continue;
            }
            int suit = CardSuit(me.hand[pos]);
            bool minor = suit == CLUBS || suit == DIAMONDS;
            if (marks_[pos] == 0 && minor && (target == 0 || suit == target)) {
                marks_[pos] = 10;
                choose(pos);
                continue;
            }
            // A low card of the other minor suit keeps its 0, so it can still be drawn once the
            // target suit runs out.
            if (marks_[pos] == 0 && minor)
                continue;
            // Other cards drawn are struck off, which lets the loop notice when no unmarked card
            // is left and start taking whatever comes.
            if (marks_[pos] < 10)
                marks_[pos] += 10;
            if (target && !unmarkedOf(target))
                target = 0;
            if (!anyUnmarked())
                filling = true;
        }
        // Completes the pass in hand order should the draws run out. A hand of fewer than three
        // cards leaves kNoCard in the remaining places.
        for (int i = 0; i < size && nChosen < 3; ++i)
            choose(i);
    }
    for (int j = 0; j < 3; ++j)
        out[j] = chosen[j] >= 0 ? me.hand[chosen[j]] : kNoCard;
}
