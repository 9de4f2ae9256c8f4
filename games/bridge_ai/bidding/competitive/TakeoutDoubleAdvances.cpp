// The advance of partner's takeout double: our side's only call is that
// double (made directly, or in fourth seat after our pass), and the
// doubler's partner bids for the first time. One rule for each call of the
// opener's partner, over every opening the double's table lists.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// The games in a major: five cards with 5 HCP in the suit and 13 in all.
constexpr Clause kHeartGame{When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(13), k4H};
// The lists name this beside kHeartGame in either order, and the order matters only for a hand
// that fits both: five cards and 5 HCP in each major with 13 in all bids whichever comes first.
constexpr Clause kSpadeGame{When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(13), k4S};

// A short advance: the game clauses in order, then 3NT with a guard in each
// suit named and 13 HCP, then the further clauses, then Pass.
constexpr ClauseList<8> Short(std::initializer_list<Clause> games, When guards,
                              std::initializer_list<Clause> further = {}) {
    ClauseList<8> k;
    // With no games given the loop adds nothing and the list opens with 3NT. That is the form for
    // auctions in which the opponents hold both majors.
    for (const Clause& g : games)
        k.Add(g);
    // `guards` brings the suit conditions and only the 13 HCP are added. A further clause with the
    // same guards and 10 HCP is therefore left with 10 to 12.
    k.Add(guards.Hcp(13), k3N);
    // These run after the games and 3NT, so their minimums need no upper limit. The callers below
    // pass at most two games and two further clauses, which with 3NT and Pass makes six of the
    // eight places.
    for (const Clause& f : further)
        k.Add(f);
    return k.Add(When(), kPass);
}

constexpr When Guards(BridgeSuit a) { return When().Guard(a); }
// Both suits must be guarded. It is used where the opponents have named two suits, while the
// one-suit form serves when they have named one or bid notrump.
constexpr When Guards(BridgeSuit a, BridgeSuit b) { return When().Guard(a).Guard(b); }

// Advances over 1C.

const Clause kOneClubPass[] = {
    kHeartGame,
    kSpadeGame,
    {When().Guard(kClubs).Hcp(13), k3N},
    {When().Hcp(13), k2C},
    {When().Len(kDiamonds, 6).Hcp(10), k2D},
    {When().Len(kHearts, 4).Preferred(kHearts).Hcp(10), k2H},
    {When().Len(kSpades, 4).Hcp(10), k2S},
    {When().Guard(kClubs).Hcp(10), k2N},
    {When().Len(kDiamonds, 4).Hcp(10), k2D},
    {When().Len(kDiamonds, 6), k1D},
    {When().Len(kHearts, 4).Preferred(kHearts), k1H},
    {When().Len(kSpades, 4), k1S},
    {When().Guard(kClubs).Hcp(6), k1N},
    {When().Len(kDiamonds, 4), k1D},
    {When().Len(kHearts, 3).Preferred(kHearts), k1H},
    {When().Len(kSpades, 3), k1S},
    {When(), k1D},
};

// Strength plays no part after the redouble. A hand too short for any of the suit clauses has at
// most three cards in each of the other suits, so its Pass is made with at least four clubs.
const Clause kOneClubRedoubled[] = {
    {When().Len(kDiamonds, 6), k1D},
    {When().Len(kHearts, 4).Preferred(kHearts), k1H},
    {When().Len(kSpades, 4), k1S},
    {When().Len(kDiamonds, 4), k1D},
    {When(), kPass},
};

// The clauses fall into bands: 13 HCP and up, then 10 or more, then a Pass for 0 to 5. Whatever
// gets past that Pass has at least 6, which is why 1H and 1S state no minimum. Eight HCP and four
// spades bid 1S; 4 HCP with the same spades pass. The Pass must stay between the bands.
const Clause kOneClubOneDiamond[] = {
    kHeartGame,
    kSpadeGame,
    {Guards(kClubs, kDiamonds).Hcp(13), k3N},
    {When().Hcp(13), k2D},
    {When().Len(kHearts, 4).Preferred(kHearts).Hcp(10), k2H},
    {When().Len(kSpades, 4).Hcp(10), k2S},
    {Guards(kClubs, kDiamonds).Hcp(10), k2N},
    {When().Hcp(0, 5), kPass},
    {When().Len(kHearts, 4).Preferred(kHearts), k1H},
    {When().Len(kSpades, 4), k1S},
    {When().Hcp(kClubs, 3).Hcp(kDiamonds, 3), k1N},
    {When(), kPass},
};

// Six diamonds come before four spades and four diamonds after them: with 11 HCP, six diamonds and
// four spades bid 2D, but four cards in each bid 2S. From 13 HCP a hand without the spade game or
// both guards bids 2H, their suit, before any of these lengths are looked at.
const Clause kOneClubOneHeart[] = {
    kSpadeGame,
    {Guards(kClubs, kHearts).Hcp(13), k3N},
    {When().Hcp(13), k2H},
    {When().Len(kDiamonds, 6).Hcp(10), k2D},
    {When().Len(kSpades, 4).Hcp(10), k2S},
    {When().Len(kDiamonds, 4).Hcp(10), k2D},
    {Guards(kClubs, kHearts).Hcp(10), k2N},
    {When().Hcp(0, 5), kPass},
    {When().Len(kSpades, 4), k1S},
    {When().Hcp(kClubs, 3).Hcp(kHearts, 3), k1N},
    {When(), kPass},
};

// Hearts take the place of spades from the list over 1H. No suit can be bid at the one level over
// 1S, so a hand of 6 to 9 HCP either has 3 HCP in both their suits for 1NT or passes, even with a
// long suit.
const Clause kOneClubOneSpade[] = {
    kHeartGame,
    {Guards(kClubs, kSpades).Hcp(13), k3N},
    {When().Hcp(13), k2S},
    {When().Len(kDiamonds, 6).Hcp(10), k2D},
    {When().Len(kHearts, 4).Hcp(10), k2H},
    {When().Len(kDiamonds, 4).Hcp(10), k2D},
    {Guards(kClubs, kSpades).Hcp(10), k2N},
    {When().Hcp(0, 5), kPass},
    {When().Hcp(kClubs, 3).Hcp(kSpades, 3), k1N},
    {When(), kPass},
};

// (1C) X (2D) and (1D) X (2C): the opponents hold both minors.
const Clause kOverBothMinors[] = {
    kHeartGame,
    kSpadeGame,
    {Guards(kClubs, kDiamonds).Hcp(13), k3N},
    {When().Hcp(13), k3D},
    {When().Len(kHearts, 4).Preferred(kHearts).Hcp(10), k2H},
    {When().Len(kSpades, 4).Hcp(10), k2S},
    {Guards(kClubs, kDiamonds).Hcp(10), k2N},
    {When(), kPass},
};

// Hearts are their suit, so only the spade game is offered. Unlike the longer lists there is no
// bid in their suit for 13 HCP: such a hand without a game or both guards bids 2S on four spades,
// or passes.
constexpr auto kOneClubTwoHearts = Short({kSpadeGame}, Guards(kClubs, kHearts),
                                         {{When().Len(kSpades, 4).Hcp(10), k2S}, {Guards(kClubs, kHearts).Hcp(10), k2N}});
// Over 2S no suit is left at the two level, and the further clauses shrink to 2NT.
constexpr auto kOneClubTwoSpades = Short({kHeartGame}, Guards(kClubs, kSpades), {{Guards(kClubs, kSpades).Hcp(10), k2N}});
// Shared by 2NT and 3C, in both of which clubs are the only suit they have named; hence the single
// guard. Below 13 HCP every hand passes.
constexpr auto kOneClubTwoNotrump = Short({kHeartGame, kSpadeGame}, Guards(kClubs));
// The same shape as after 1C and 2H, with the guard moved from clubs to diamonds.
constexpr auto kOneDiamondTwoHearts = Short({kSpadeGame}, Guards(kDiamonds, kHearts),
                                            {{When().Len(kSpades, 4).Hcp(10), k2S}, {Guards(kDiamonds, kHearts).Hcp(10), k2N}});
constexpr auto kOneDiamondTwoSpades = Short({kHeartGame}, Guards(kDiamonds, kSpades),
                                            {{Guards(kDiamonds, kSpades).Hcp(10), k2N}});
constexpr auto kOneDiamondTwoNotrump = Short({kHeartGame, kSpadeGame}, Guards(kDiamonds));
// Both minors have been named here, so 3NT needs two guards, where the shared list for 2NT and 3D
// asks for diamonds alone.
constexpr auto kOneDiamondThreeClubs = Short({kHeartGame, kSpadeGame}, Guards(kClubs, kDiamonds));

// Advances over 1D.

const Clause kOneDiamondPass[] = {
    kHeartGame,
    kSpadeGame,
    {When().Guard(kDiamonds).Hcp(13), k3N},
    {When().Hcp(13), k2D},
    {When().Len(kClubs, 6).Hcp(10), k3C},
    {When().Len(kHearts, 4).Preferred(kHearts).Hcp(10), k2H},
    {When().Len(kSpades, 4).Hcp(10), k2S},
    {When().Guard(kDiamonds).Hcp(10), k2N},
    {When().Len(kClubs, 5).Hcp(kClubs, 3).Hcp(10), k3C},
    {When().Len(kHearts, 4).Preferred(kHearts), k1H},
    {When().Len(kSpades, 4), k1S},
    {When().Guard(kDiamonds).Hcp(6), k1N},
    {When().Len(kClubs, 4), k2C},
    {When().Len(kHearts, 3).Preferred(kHearts), k1H},
    {When().Len(kSpades, 3), k1S},
    {When(), k2C},
};

// Clubs cost the two level over 1D but still need only four cards, with the majors tried in
// between. As over 1C, a hand that is too short everywhere else holds at least four cards in the
// suit opened.
const Clause kOneDiamondRedoubled[] = {
    {When().Len(kClubs, 6), k2C},
    {When().Len(kHearts, 4).Preferred(kHearts), k1H},
    {When().Len(kSpades, 4), k1S},
    {When().Len(kClubs, 4), k2C},
    {When(), kPass},
};

// Clubs are bid as 2C on 10 HCP here, while after a pass 2C is a weak bid and the same strength
// jumps to 3C. Below 10 HCP there is no club clause, so 8 HCP with six clubs and fewer than four
// spades can bid only 1NT, with 3 HCP in both their suits, or pass.
const Clause kOneDiamondOneHeart[] = {
    kSpadeGame,
    {Guards(kDiamonds, kHearts).Hcp(13), k3N},
    {When().Hcp(13), k2H},
    {When().Len(kClubs, 6).Hcp(10), k2C},
    {When().Len(kSpades, 4).Hcp(10), k2S},
    {When().Len(kClubs, 4).Hcp(10), k2C},
    {Guards(kDiamonds, kHearts).Hcp(10), k2N},
    {When().Hcp(0, 5), kPass},
    {When().Len(kSpades, 4), k1S},
    {When().Hcp(kDiamonds, 3).Hcp(kHearts, 3), k1N},
    {When(), kPass},
};

// Mirrors the list over 1H, hearts replacing spades. The Pass for 0 to 5 HCP now stands before 1NT
// alone, since no suit remains at the one level.
const Clause kOneDiamondOneSpade[] = {
    kHeartGame,
    {Guards(kDiamonds, kSpades).Hcp(13), k3N},
    {When().Hcp(13), k2S},
    {When().Len(kClubs, 6).Hcp(10), k2C},
    {When().Len(kHearts, 4).Hcp(10), k2H},
    {When().Len(kClubs, 4).Hcp(10), k2C},
    {Guards(kDiamonds, kSpades).Hcp(10), k2N},
    {When().Hcp(0, 5), kPass},
    {When().Hcp(kDiamonds, 3).Hcp(kSpades, 3), k1N},
    {When(), kPass},
};

// Advances over 1H.

const Clause kOneHeartPass[] = {
    kSpadeGame,
    {When().Guard(kHearts).Hcp(13), k3N},
    {When().Hcp(13), k2H},
    {When().Len(kClubs, 6).Hcp(10), k3C},
    {When().Len(kDiamonds, 6).Hcp(10), k3D},
    {When().Len(kSpades, 4).Hcp(10), k2S},
    {When().Guard(kHearts).Hcp(10), k2N},
    {When().Len(kClubs, 5).Preferred(kClubs).Hcp(10), k3C},
    {When().Len(kDiamonds, 5).Hcp(10), k3D},
    {When().Len(kSpades, 4), k1S},
    {When().Guard(kHearts).Hcp(6), k1N},
    {When().Len(kClubs, 4).Preferred(kClubs), k2C},
    {When().Len(kDiamonds, 4), k2D},
    {When().Len(kSpades, 3), k1S},
    {When().Len(kClubs, 3).Preferred(kClubs), k2C},
    {When(), k2D},
};

// Six-card minors come before four spades and four-card minors after them, so a hand with four
// spades and four clubs bids 1S. Clubs are tried before diamonds at equal length. The final Pass
// means at least four hearts, as each other suit is then three cards or fewer.
const Clause kOneHeartRedoubled[] = {
    {When().Len(kClubs, 6), k2C},
    {When().Len(kDiamonds, 6), k2D},
    {When().Len(kSpades, 4), k1S},
    {When().Len(kClubs, 4), k2C},
    {When().Len(kDiamonds, 4), k2D},
    {When(), kPass},
};

// Both majors are theirs, so there is no game in a suit. Notrump comes between the six-card and
// the four-card minors: 11 HCP with both guards and four clubs bids 2NT, with six clubs 2C. No
// separate Pass for weak hands is needed, because every bid states a minimum of its own.
const Clause kOneHeartOneSpade[] = {
    {Guards(kHearts, kSpades).Hcp(13), k3N},
    {When().Hcp(13), k2S},
    {When().Len(kClubs, 6).Hcp(10), k2C},
    {When().Len(kDiamonds, 6).Hcp(10), k2D},
    {Guards(kHearts, kSpades).Hcp(10), k2N},
    {When().Len(kClubs, 4).Hcp(10), k2C},
    {When().Len(kDiamonds, 4).Hcp(10), k2D},
    {When().Hcp(kHearts, 3).Hcp(kSpades, 3).Hcp(6), k1N},
    {When(), kPass},
};

// After a bid of 2C nothing is bid on fewer than 10 HCP. Six diamonds come before spades and
// notrump, four diamonds after both, so the diamond suit appears twice with the same bid.
const Clause kOneHeartTwoClubs[] = {
    kSpadeGame,
    {Guards(kHearts, kClubs).Hcp(13), k3N},
    {When().Hcp(13), k2H},
    {When().Len(kDiamonds, 6).Hcp(10), k2D},
    {When().Len(kSpades, 4).Hcp(10), k2S},
    {Guards(kHearts, kClubs).Hcp(10), k2N},
    {When().Len(kDiamonds, 4).Hcp(10), k2D},
    {When(), kPass},
};

// With diamonds named as well, spades are the only suit left. From 13 HCP the bid is 2H when
// neither the spade game nor 3NT fits, even with four spades; 2S therefore means 10 to 12.
const Clause kOneHeartTwoDiamonds[] = {
    kSpadeGame,
    {Guards(kHearts, kDiamonds).Hcp(13), k3N},
    {When().Hcp(13), k2H},
    {When().Len(kSpades, 4).Hcp(10), k2S},
    {Guards(kHearts, kDiamonds).Hcp(10), k2N},
    {When(), kPass},
};

// Advances over 1S.

const Clause kOneSpadePass[] = {
    kHeartGame,
    {When().Guard(kSpades).Hcp(13), k3N},
    {When().Hcp(13), k2S},
    {When().Len(kClubs, 6).Hcp(10), k3C},
    {When().Len(kDiamonds, 6).Hcp(10), k3D},
    {When().Len(kHearts, 5).Hcp(10), k3H},
    {When().Guard(kSpades).Hcp(10), k2N},
    {When().Len(kClubs, 5).Hcp(10), k3C},
    {When().Len(kDiamonds, 5).Hcp(10), k3D},
    {When().Len(kHearts, 5).Preferred(kHearts), k2H},
    {When().Len(kSpades, 5), k2S},
    {When().Guard(kSpades).Hcp(6), k1N},
    {When().Len(kDiamonds, 5), k2D},
    {When().Len(kHearts, 4).Preferred(kHearts), k2H},
    {When().Len(kSpades, 4), k2S},
    {When().Len(kDiamonds, 4), k2D},
    {When().Len(kHearts, 3).Preferred(kHearts), k2H},
    {When().Len(kSpades, 3), k2S},
    {When(), k2D},
};

// Hearts have to be bid at the two level but still need only four cards. A hand that passes has at
// most three cards in each of the other suits, and so at least four spades.
const Clause kOneSpadeRedoubled[] = {
    {When().Len(kClubs, 6), k2C},
    {When().Len(kDiamonds, 6), k2D},
    {When().Len(kHearts, 4), k2H},
    {When().Len(kClubs, 4), k2C},
    {When().Len(kDiamonds, 4), k2D},
    {When(), kPass},
};

// The counterpart of the list for 1H and 2C. Hearts need only four cards at 10 HCP, but the game
// in hearts still asks for five with 5 HCP in the suit.
const Clause kOneSpadeTwoClubs[] = {
    kHeartGame,
    {Guards(kSpades, kClubs).Hcp(13), k3N},
    {When().Hcp(13), k2S},
    {When().Len(kDiamonds, 6).Hcp(10), k2D},
    {When().Len(kHearts, 4).Hcp(10), k2H},
    {Guards(kSpades, kClubs).Hcp(10), k2N},
    {When().Len(kDiamonds, 4).Hcp(10), k2D},
    {When(), kPass},
};

// Hearts are the one suit not named by the opponents. From 13 HCP a hand without the game or both
// guards bids 2S, so 2H is left with 10 to 12.
const Clause kOneSpadeTwoDiamonds[] = {
    kHeartGame,
    {Guards(kSpades, kDiamonds).Hcp(13), k3N},
    {When().Hcp(13), k2S},
    {When().Len(kHearts, 4).Hcp(10), k2H},
    {Guards(kSpades, kDiamonds).Hcp(10), k2N},
    {When(), kPass},
};

// The empty first list is deliberate: hearts and spades are both theirs. With both guarded, 13 HCP
// gives 3NT and 10 to 12 gives 2NT; all other hands pass.
constexpr auto kOneHeartTwoSpades = Short({}, Guards(kHearts, kSpades), {{Guards(kHearts, kSpades).Hcp(10), k2N}});
// Also used over 3H, which names no second suit, so the heart guard is enough for 3NT.
constexpr auto kOneHeartTwoNotrump = Short({kSpadeGame}, Guards(kHearts));
constexpr auto kOneHeartThreeClubs = Short({kSpadeGame}, Guards(kHearts, kClubs));
constexpr auto kOneHeartThreeDiamonds = Short({kSpadeGame}, Guards(kHearts, kDiamonds));
// The same two suits as in the list for 1H and 2S, reached in the opposite order. The clauses test
// the same guards, so a change to one list normally belongs in the other.
constexpr auto kOneSpadeTwoHearts = Short({}, Guards(kSpades, kHearts), {{Guards(kSpades, kHearts).Hcp(10), k2N}});
constexpr auto kOneSpadeTwoNotrump = Short({kHeartGame}, Guards(kSpades));
constexpr auto kOneSpadeThreeClubs = Short({kHeartGame}, Guards(kSpades, kClubs));
constexpr auto kOneSpadeThreeDiamonds = Short({kHeartGame}, Guards(kSpades, kDiamonds));
// Only two clauses come out of this: 3NT with both guards and 13 HCP, or Pass. 2NT can no longer
// be bid over 3H.
constexpr auto kOneSpadeThreeHearts = Short({}, Guards(kSpades, kHearts));

// Advances over 1NT: a suit at the two level, whatever the strength.

const Clause kOneNotrumpPass[] = {
    {When().Len(kHearts, 6).Preferred(kHearts), k2H},
    {When().Len(kSpades, 6), k2S},
    {When().Len(kClubs, 6).Preferred(kClubs), k2C},
    {When().Len(kDiamonds, 6), k2D},
    {When().Len(kHearts, 5).Preferred(kHearts), k2H},
    {When().Len(kSpades, 5), k2S},
    {When().Len(kClubs, 5).Preferred(kClubs), k2C},
    {When().Len(kDiamonds, 5), k2D},
    {When().Len(kHearts, 4).Preferred(kHearts), k2H},
    {When().Len(kSpades, 4), k2S},
    {When().Len(kClubs, 4).Preferred(kClubs), k2C},
    {When(), k2D},
};

// Every hand has a suit of four cards, so one of these always applies.
const Clause kOneNotrumpRedoubled[] = {
    {When().Len(kHearts, 6), k2H},    {When().Len(kSpades, 6), k2S},   {When().Len(kClubs, 6), k2C},
    {When().Len(kDiamonds, 6), k2D},  {When().Len(kHearts, 5), k2H},   {When().Len(kSpades, 5), k2S},
    {When().Len(kClubs, 5), k2C},     {When().Len(kDiamonds, 5), k2D}, {When().Len(kHearts, 4), k2H},
    {When().Len(kSpades, 4), k2S},    {When().Len(kClubs, 4), k2C},    {When().Len(kDiamonds, 4), k2D},
};

// Every six-card suit is tried before any five-card one, so five hearts and six diamonds bid 2D.
// Strength is not tested at all: even a hand without a single HCP bids its five-card suit.
const Clause kOneNotrumpTwoClubs[] = {
    {When().Len(kHearts, 6), k2H}, {When().Len(kSpades, 6), k2S}, {When().Len(kDiamonds, 6), k2D},
    {When().Len(kHearts, 5), k2H}, {When().Len(kSpades, 5), k2S}, {When().Len(kDiamonds, 5), k2D},
    {When(), kPass},
};

// Clubs are not listed because they could only be bid at the three level over 2D. At equal length
// hearts come before spades.
const Clause kOneNotrumpTwoDiamonds[] = {
    {When().Len(kHearts, 6), k2H}, {When().Len(kSpades, 6), k2S}, {When().Len(kHearts, 5), k2H},
    {When().Len(kSpades, 5), k2S}, {When(), kPass},
};

// Spades are the only suit that can be bid at the two level over 2H. One clause is enough, as a
// minimum of five also covers six or more.
const Clause kOneNotrumpTwoHearts[] = {
    {When().Len(kSpades, 5), k2S},
    {When(), kPass},
};

// Advances over two-level openings (a pass or a redouble of the double).

const Clause kTwoDiamondsPass[] = {
    kSpadeGame,
    kHeartGame,
    {When().Guard(kDiamonds).Hcp(13), k3N},
    {When().Hcp(13), k3D},
    {When().Len(kClubs, 6), k3C},
    {When().Len(kHearts, 4).Preferred(kHearts), k2H},
    {When().Len(kSpades, 4), k2S},
    {When().Guard(kDiamonds).Hcp(10), k2N},
    {When().Len(kClubs, 4), k3C},
    {When().Len(kHearts, 3).Preferred(kHearts), k2H},
    {When().Len(kSpades, 3), k2S},
    {When(), k3C},
};

// The last clause is 3C and not Pass, so every hand bids, however weak. The same list serves after
// a redouble, so that holds there too. Four spades come before 2NT and three spades after the
// four-card minors, which makes a three-card major a late resort.
const Clause kTwoHeartsPass[] = {
    kSpadeGame,
    {When().Guard(kHearts).Hcp(13), k3N},
    {When().Len(kClubs, 6), k3C},
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kSpades, 4), k2S},
    {When().Guard(kHearts).Hcp(10), k2N},
    {When().Len(kClubs, 4).Preferred(kClubs), k3C},
    {When().Len(kDiamonds, 4), k3D},
    {When().Len(kSpades, 3), k2S},
    {When().Len(kDiamonds, 3).Preferred(kDiamonds), k3D},
    {When(), k3C},
};

// Hearts appear at three lengths around notrump. With 11 HCP and a spade guard, five hearts bid 3H
// before 2NT is tried, while four hearts bid 2NT. Without the guard the four hearts are shown
// next, ahead of the four-card minors. No hand passes.
const Clause kTwoSpadesPass[] = {
    kHeartGame,
    {When().Guard(kSpades).Hcp(13), k3N},
    {When().Len(kClubs, 6), k3C},
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kHearts, 5), k3H},
    {When().Guard(kSpades).Hcp(10), k2N},
    {When().Len(kHearts, 4), k3H},
    {When().Len(kClubs, 4).Preferred(kClubs), k3C},
    {When().Len(kDiamonds, 4), k3D},
    {When().Len(kHearts, 3), k3H},
    {When().Len(kDiamonds, 3).Preferred(kDiamonds), k3D},
    {When(), k3C},
};

// Advances over three-level openings.

const Clause kThreeClubsPass[] = {
    kSpadeGame,
    kHeartGame,
    {When().Guard(kClubs).Hcp(13), k3N},
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kHearts, 4).Preferred(kHearts), k3H},
    {When().Len(kSpades, 4), k3S},
    {When().Len(kDiamonds, 4), k3D},
    {When().Len(kHearts, 3).Preferred(kHearts), k3H},
    {When().Len(kSpades, 3), k3S},
    {When(), k3D},
};

// Clubs have to go to the four level over 3D, so both club clauses and the last resort are 4C.
// Four-card majors come between six clubs and four, which keeps a hand with four clubs and a
// four-card major at the three level.
const Clause kThreeDiamondsPass[] = {
    kSpadeGame,
    kHeartGame,
    {When().Guard(kDiamonds).Hcp(13), k3N},
    {When().Len(kClubs, 6), k4C},
    {When().Len(kHearts, 4).Preferred(kHearts), k3H},
    {When().Len(kSpades, 4), k3S},
    {When().Len(kClubs, 4), k4C},
    {When().Len(kHearts, 3).Preferred(kHearts), k3H},
    {When().Len(kSpades, 3), k3S},
    {When(), k4C},
};

// Over 3H only spades can be shown at the three level; both minors cost the four level. Spades are
// therefore tried with four cards before a four-card minor, and with three before a three-card
// one. The list ends in 4D, so Pass is never the result.
const Clause kThreeHeartsPass[] = {
    kSpadeGame,
    {When().Guard(kHearts).Hcp(13), k3N},
    {When().Len(kClubs, 6), k4C},
    {When().Len(kDiamonds, 6), k4D},
    {When().Len(kSpades, 4), k3S},
    {When().Len(kClubs, 4).Preferred(kClubs), k4C},
    {When().Len(kDiamonds, 4), k4D},
    {When().Len(kSpades, 3), k3S},
    {When().Len(kClubs, 3).Preferred(kClubs), k4C},
    {When(), k4D},
};

// Hearts cost the four level at any length, so every heart clause bids 4H and only its place in
// the order varies. A suit with 5 HCP comes before 3NT, any other after it: six hearts with 3 HCP
// in them, a spade guard and 14 in all bid 3NT. The last clause bids 4D, so no hand passes.
const Clause kThreeSpadesPass[] = {
    {When().Len(kHearts, 5).Hcp(kHearts, 5), k4H},  // whatever the total HCP
    {When().Guard(kSpades).Hcp(13), k3N},
    {When().Len(kHearts, 6), k4H},
    {When().Len(kClubs, 6), k4C},
    {When().Len(kDiamonds, 6), k4D},
    {When().Len(kHearts, 5), k4H},
    {When().Len(kClubs, 5), k4C},
    {When().Len(kDiamonds, 5), k4D},
    {When().Len(kHearts, 4), k4H},
    {When().Len(kClubs, 4).Preferred(kClubs), k4C},
    {When().Len(kDiamonds, 4), k4D},
    {When().Len(kHearts, 3), k4H},
    {When().Len(kClubs, 3).Preferred(kClubs), k4C},
    {When(), k4D},
};

// After the opener's partner bid over a two- or three-level opening.
constexpr auto kTwoDiamondsTwoHearts = Short({kSpadeGame}, Guards(kDiamonds, kHearts),
                                             {{When().Len(kSpades, 4).Hcp(10), k2S},
                                              {Guards(kDiamonds, kHearts).Hcp(10), k2N}});
// A heart hand has only the game here, because 2H is no longer possible and no 3H is listed. With
// 10 to 12 HCP the one bid is 2NT, on guards in both suits.
constexpr auto kTwoDiamondsTwoSpades = Short({kHeartGame}, Guards(kDiamonds, kSpades),
                                             {{Guards(kDiamonds, kSpades).Hcp(10), k2N}});
constexpr auto kTwoDiamondsTwoNotrump = Short({kHeartGame, kSpadeGame}, Guards(kDiamonds));
// The opponents have named both minors, so either major may be bid as game while 3NT needs the two
// guards.
constexpr auto kTwoDiamondsThreeClubs = Short({kHeartGame, kSpadeGame}, Guards(kDiamonds, kClubs));
// Both majors are theirs, so only notrump is left. Over 2S both levels are still open, and the
// strength decides between them.
constexpr auto kTwoHeartsTwoSpades = Short({}, Guards(kHearts, kSpades), {{Guards(kHearts, kSpades).Hcp(10), k2N}});
constexpr auto kTwoHeartsTwoNotrump = Short({kSpadeGame}, Guards(kHearts));
constexpr auto kTwoHeartsThreeClubs = Short({kSpadeGame}, Guards(kHearts, kClubs));
constexpr auto kTwoHeartsThreeDiamonds = Short({kSpadeGame}, Guards(kHearts, kDiamonds));
constexpr auto kTwoSpadesTwoNotrump = Short({kHeartGame}, Guards(kSpades));
constexpr auto kTwoSpadesThreeClubs = Short({kHeartGame}, Guards(kSpades, kClubs));
constexpr auto kTwoSpadesThreeDiamonds = Short({kHeartGame}, Guards(kSpades, kDiamonds));
// With both majors named and 2NT passed by, the list is 3NT or Pass.
constexpr auto kTwoSpadesThreeHearts = Short({}, Guards(kSpades, kHearts));
// Spades are named first, as in the list for a pass over 3C. A hand that fits both games bids 4S
// here, but 4H in the lists that name hearts first.
constexpr auto kThreeClubsThreeDiamonds = Short({kSpadeGame, kHeartGame}, Guards(kClubs, kDiamonds));
constexpr auto kThreeClubsThreeHearts = Short({kSpadeGame}, Guards(kClubs, kHearts));
constexpr auto kThreeClubsThreeSpades = Short({kHeartGame}, Guards(kClubs, kSpades));
constexpr auto kThreeDiamondsThreeHearts = Short({kSpadeGame}, Guards(kDiamonds, kHearts));
constexpr auto kThreeDiamondsThreeSpades = Short({kHeartGame}, Guards(kDiamonds, kSpades));
// Only 3NT with both guards and 13 HCP gets past Pass.
constexpr auto kThreeHeartsThreeSpades = Short({}, Guards(kHearts, kSpades));
// Over 4H a bid of 3NT is no longer legal, which is why Short, which adds 3NT to every list, is
// not used here.
const Clause kThreeHeartsFourHearts[] = {kSpadeGame, {When(), kPass}};  // no 3NT

// The double's situation table; our code X or P X.
const AuctionEntry kDoubleEntries[] = {
    {"(1C) [P (P)] X (P)", ClauseRule<kOneClubPass>},
    {"(1C) [P (P)] X (XX)", ClauseRule<kOneClubRedoubled>},
    {"(1C) X (1D)", ClauseRule<kOneClubOneDiamond>},
    {"(1C) X (1H)", ClauseRule<kOneClubOneHeart>},
    {"(1C) X (1S)", ClauseRule<kOneClubOneSpade>},
    {"(1C) X (2D)", ClauseRule<kOverBothMinors>},
    {"(1C) X (2H)", ClauseRule<kOneClubTwoHearts>},
    {"(1C) X (2S)", ClauseRule<kOneClubTwoSpades>},
    {"(1C) X (2NT/3C)", ClauseRule<kOneClubTwoNotrump>},
    {"(1D) [P (P)] X (P)", ClauseRule<kOneDiamondPass>},
    {"(1D) [P (P)] X (XX)", ClauseRule<kOneDiamondRedoubled>},
    {"(1D) X (1H)", ClauseRule<kOneDiamondOneHeart>},
    {"(1D) X (1S)", ClauseRule<kOneDiamondOneSpade>},
    {"(1D) X (2C)", ClauseRule<kOverBothMinors>},
    {"(1D) X (2H)", ClauseRule<kOneDiamondTwoHearts>},
    {"(1D) X (2S)", ClauseRule<kOneDiamondTwoSpades>},
    {"(1D) X (2NT/3D)", ClauseRule<kOneDiamondTwoNotrump>},
    {"(1D) X (3C)", ClauseRule<kOneDiamondThreeClubs>},
    {"(1H) [P (P)] X (P)", ClauseRule<kOneHeartPass>},
    {"(1H) [P (P)] X (XX)", ClauseRule<kOneHeartRedoubled>},
    {"(1H) X (1S)", ClauseRule<kOneHeartOneSpade>},
    {"(1H) X (2C)", ClauseRule<kOneHeartTwoClubs>},
    {"(1H) X (2D)", ClauseRule<kOneHeartTwoDiamonds>},
    {"(1H) X (2S)", ClauseRule<kOneHeartTwoSpades>},
    {"(1H) X (2NT/3H)", ClauseRule<kOneHeartTwoNotrump>},
    {"(1H) X (3C)", ClauseRule<kOneHeartThreeClubs>},
    {"(1H) X (3D)", ClauseRule<kOneHeartThreeDiamonds>},
    {"(1S) [P (P)] X (P)", ClauseRule<kOneSpadePass>},
    {"(1S) [P (P)] X (XX)", ClauseRule<kOneSpadeRedoubled>},
    {"(1S) X (2C)", ClauseRule<kOneSpadeTwoClubs>},
    {"(1S) X (2D)", ClauseRule<kOneSpadeTwoDiamonds>},
    {"(1S) X (2H)", ClauseRule<kOneSpadeTwoHearts>},
    {"(1S) X (2NT/3S)", ClauseRule<kOneSpadeTwoNotrump>},
    {"(1S) X (3C)", ClauseRule<kOneSpadeThreeClubs>},
    {"(1S) X (3D)", ClauseRule<kOneSpadeThreeDiamonds>},
    {"(1S) X (3H)", ClauseRule<kOneSpadeThreeHearts>},
    {"(1NT) [P (P)] X (P)", ClauseRule<kOneNotrumpPass>},
    {"(1NT) [P (P)] X (XX)", ClauseRule<kOneNotrumpRedoubled>},
    {"(1NT) X (2C)", ClauseRule<kOneNotrumpTwoClubs>},
    {"(1NT) X (2D)", ClauseRule<kOneNotrumpTwoDiamonds>},
    {"(1NT) X (2H)", ClauseRule<kOneNotrumpTwoHearts>},
    {"(1NT) X (2S/3C/3D)", nullptr},
    {"(2D) [P (P)] X (P/XX)", ClauseRule<kTwoDiamondsPass>},
    {"(2D) X (2H)", ClauseRule<kTwoDiamondsTwoHearts>},
    {"(2D) X (2S)", ClauseRule<kTwoDiamondsTwoSpades>},
    {"(2D) X (2NT/3D)", ClauseRule<kTwoDiamondsTwoNotrump>},
    {"(2D) X (3C)", ClauseRule<kTwoDiamondsThreeClubs>},
    {"(2D) X (3NT/5D)", nullptr},
    {"(2H) [P (P)] X (P/XX)", ClauseRule<kTwoHeartsPass>},
    {"(2H) X (2S)", ClauseRule<kTwoHeartsTwoSpades>},
    {"(2H) X (2NT/3H)", ClauseRule<kTwoHeartsTwoNotrump>},
    {"(2H) X (3C)", ClauseRule<kTwoHeartsThreeClubs>},
    {"(2H) X (3D)", ClauseRule<kTwoHeartsThreeDiamonds>},
    {"(2H) X (3NT/4H)", nullptr},
    {"(2S) [P (P)] X (P/XX)", ClauseRule<kTwoSpadesPass>},
    {"(2S) X (2NT/3S)", ClauseRule<kTwoSpadesTwoNotrump>},
    {"(2S) X (3C)", ClauseRule<kTwoSpadesThreeClubs>},
    {"(2S) X (3D)", ClauseRule<kTwoSpadesThreeDiamonds>},
    {"(2S) X (3H)", ClauseRule<kTwoSpadesThreeHearts>},
    {"(2S) X (3NT/4S)", nullptr},
    {"(3C) [P (P)] X (P/XX)", ClauseRule<kThreeClubsPass>},
    {"(3C) X (3D)", ClauseRule<kThreeClubsThreeDiamonds>},
    {"(3C) X (3H)", ClauseRule<kThreeClubsThreeHearts>},
    {"(3C) X (3S)", ClauseRule<kThreeClubsThreeSpades>},
    {"(3C) X (3NT/5C)", nullptr},
    {"(3D) [P (P)] X (P/XX)", ClauseRule<kThreeDiamondsPass>},
    {"(3D) X (3H)", ClauseRule<kThreeDiamondsThreeHearts>},
    {"(3D) X (3S)", ClauseRule<kThreeDiamondsThreeSpades>},
    {"(3D) X (3NT/5D)", nullptr},
    {"(3H) [P (P)] X (P/XX)", ClauseRule<kThreeHeartsPass>},
    {"(3H) X (3S)", ClauseRule<kThreeHeartsThreeSpades>},
    {"(3H) X (4H)", ClauseRule<kThreeHeartsFourHearts>},
    {"(3H) X (3NT)", nullptr},
    {"(3S) [P (P)] X (P/XX)", ClauseRule<kThreeSpadesPass>},
    {"(3S) X (3NT/4S)", nullptr},
};

// Rows with a bracketed pass cover both the direct double and the one in fourth seat; they occur
// only where the last call is a pass or a redouble. A row whose last call is a bid covers the
// direct double alone.
const AuctionTable kDoubleTable("X", AuctionTable::kRatePass, kDoubleEntries);

}  // namespace

// The lists above are reached only through this table. A new auction therefore needs a row in
// kDoubleEntries as well as its clauses; a list without a row is never consulted.
void RegisterTakeoutDoubleAdvances(BidRules& rules) { AddAuctionTable<kDoubleTable>(rules); }
