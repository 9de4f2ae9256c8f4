/*
 * Holds the fixed table of moments at which a computer character may speak, and answers questions
 * about them. A row ties the number a game uses to a text key and to a description for the writers
 * of the lines. FindSituation leads from a key to its row, and the row's number leads through
 * SituationOffset and SituationRoom to the place and size of its group of lines. Those two ask the
 * speech layout and not the table, so a row alone gives a situation no room. CharacterSays then
 * decides whether a given character uses the row.
 */
#include "tools/resgen/src/Situations.h"

#include <algorithm>
#include <cstring>

#include "table/Speech.h"
#include "table/SpeechSituations.h"

namespace resgen {

namespace {

// "You" is a person at the table; "me" the character who speaks.
const std::vector<Situation> kSituations = {
    // Generic situations, shared by every game.
    {SAY_GOOD_FOR_ME, "good-for-me", "something went well for me", false},
    {SAY_GOOD_FOR_YOU, "good-for-you", "you did well, at my cost", false},
    {SAY_FRIEND_CHEERS, "friend-cheers", "my friend at the table just did well", false},
    {SAY_RIVAL_JEERS, "rival-jeers", "my rival at the table just did well", false},
    {SAY_GOOD_AT_HOME, "good-at-home", "something went well for me, and we play at my home", true},
    {SAY_BAD_FOR_ME, "bad-for-me", "something went badly for me", false},
    {SAY_BAD_FOR_YOU, "bad-for-you", "something went badly for you", false},
    {SAY_FRIEND_CONSOLES, "friend-consoles", "something went badly for my friend at the table", false},
    {SAY_RIVAL_GLOATS, "rival-gloats", "something went badly for my rival at the table", false},
    {SAY_BAD_AT_HOME, "bad-at-home", "something went badly for me, and we play at my home", true},
    {SAY_I_WON_THE_GAME, "i-won-the-game", "I won the game", false},
    {SAY_YOU_WON_THE_GAME, "you-won-the-game", "you won the game", false},
    {SAY_FAR_AHEAD_AGAIN, "far-ahead-again", "I am far ahead and won again", false},
    {SAY_YOU_FAR_AHEAD, "you-far-ahead", "you are far ahead and won again", false},
    {SAY_FAR_BEHIND, "far-behind", "I am far behind while another wins", false},
    {SAY_YOU_FAR_BEHIND, "you-far-behind", "you are far behind", false},
    {SAY_FRIEND_FAR_BEHIND, "friend-far-behind", "my friend at the table is far behind", false},
    {SAY_RIVAL_FAR_BEHIND, "rival-far-behind", "my rival at the table is far behind", false},
    {SAY_LUCKY_ME, "lucky-me", "I had a lucky draw", false},
    {SAY_LUCKY_YOU, "lucky-you", "you had a lucky draw", false},
    {SAY_YOU_LOST_BY_FAR, "you-lost-by-far", "you lost the hand to me by far", false},
    {SAY_YOU_WON_BY_FAR, "you-won-by-far", "you won the hand from me by far", false},
    {SAY_YOU_LOST_NARROWLY, "you-lost-narrowly", "you lost the hand to me narrowly", false},
    {SAY_YOU_WON_NARROWLY, "you-won-narrowly", "you won the hand from me narrowly", false},
    {SAY_FIRST_PLAY, "first-play", "I make the first play of the game", false},
    {SAY_IDLE, "idle", "nothing has happened for a while", false},
    {SAY_TIE_GAME, "tie-game", "the game ended in a tie", false},
    {SAY_LEADER_SCORES, "leader-scores", "I lead and score again", false},
    {SAY_YOU_LEAD_AND_SCORE, "you-lead-and-score", "you lead and score again", false},
    {SAY_OUT_OF_CARDS, "out-of-cards", "I ran out of cards", false},
    {SAY_TAKING_OVER, "taking-over", "I take the seat of a player who left", false},
    // Cribbage.
    {SAY_CRIB_HEELS, "crib-heels", "cribbage: I deal and the starter is a jack: two for his heels", false},
    {SAY_CRIB_FIFTEEN, "crib-fifteen", "cribbage: my card makes the count fifteen, for two", false},
    {SAY_CRIB_PAIR, "crib-pair", "cribbage: my card pairs the last one, for two", false},
    {SAY_CRIB_PAIR_ROYAL, "crib-pair-royal", "cribbage: my card makes three of a kind, for six", false},
    {SAY_CRIB_DOUBLE_PAIR_ROYAL, "crib-double-pair-royal", "cribbage: my card makes four of a kind, for twelve", false},
    {SAY_CRIB_RUN_3, "crib-run-3", "cribbage: my card makes a run of three", false},
    {SAY_CRIB_RUN_4, "crib-run-4", "cribbage: my card makes a run of four", false},
    {SAY_CRIB_RUN_5, "crib-run-5", "cribbage: my card makes a run of five", false},
    {SAY_CRIB_RUN_6, "crib-run-6", "cribbage: my card makes a run of six", false},
    {SAY_CRIB_RUN_7, "crib-run-7", "cribbage: my card makes a run of seven", false},
    {SAY_CRIB_THIRTY_ONE, "crib-thirty-one", "cribbage: my card makes the count thirty-one, for two", false},
    {SAY_CRIB_GO, "crib-go", "cribbage: I have no card to play under thirty-one: go", false},
    {SAY_CRIB_LAST_CARD, "crib-last-card", "cribbage: I played the last card, for one", false},
    {SAY_CRIB_SKUNK_MINE, "crib-skunk-mine", "cribbage: I won and skunked you: the game counts two", false},
    {SAY_CRIB_SKUNK_YOURS, "crib-skunk-yours", "cribbage: you won and skunked me: the game counts two", false},
    {SAY_CRIB_DOUBLE_SKUNK_MINE, "crib-double-skunk-mine", "cribbage: I won with a double skunk: the game counts three", false},
    {SAY_CRIB_DOUBLE_SKUNK_YOURS, "crib-double-skunk-yours", "cribbage: you won with a double skunk: the game counts three", false},
    {SAY_CRIB_MUGGINS, "crib-muggins", "cribbage: you missed points in your count, and I take them: muggins", false},
    // Hearts.
    {SAY_HEARTS_BROKEN_BY_ME, "hearts-broken-by-me", "I broke hearts", false},
    {SAY_HEARTS_BROKEN_BY_YOU, "hearts-broken-by-you", "you broke hearts", false},
    {SAY_MOON_SHOT_BY_ME, "moon-shot-by-me", "I shot the moon", false},
    {SAY_MOON_SHOT_BY_YOU, "moon-shot-by-you", "you shot the moon", false},
    {SAY_MANY_POINTS_ON_ME, "many-points-on-me", "I have taken many points this hand", false},
    {SAY_MANY_POINTS_ON_YOU, "many-points-on-you", "I won the trick, and you have taken many points", false},
    {SAY_EVERYTHING_SO_FAR_ME, "everything-so-far-me", "I took the queen and every point so far: am I going for the moon?", false},
    {SAY_EVERYTHING_SO_FAR_YOU, "everything-so-far-you", "you took the queen and every point so far", false},
    {SAY_BIG_TRICK_ON_ME, "big-trick-on-me", "I took a trick with the queen in it", false},
    {SAY_BIG_TRICK_ON_YOU, "big-trick-on-you", "you took a trick with the queen in it", false},
    {SAY_HEART_DUMPED_ON_ME, "heart-dumped-on-me", "you dropped a heart on the trick I must win", false},
    {SAY_HEART_DUMPED_ON_YOU, "heart-dumped-on-you", "I dropped a heart on the trick you must win", false},
    {SAY_QUEEN_PLAYED_BY_ME, "queen-played-by-me", "I played the queen of spades", false},
    {SAY_QUEEN_PLAYED_BY_YOU, "queen-played-by-you", "you played the queen of spades", false},
    // Gin Rummy.
    {SAY_GIN_BY_ME, "gin-by-me", "gin rummy: I knocked with gin", false},
    {SAY_I_KNOCK, "i-knock", "gin rummy: I knock now (my deadwood is low enough)", false},
    {SAY_UNDERCUT_ON_ME, "undercut-on-me", "gin rummy: I knocked and you undercut me", false},
    {SAY_UNDERCUT_BY_ME, "undercut-by-me", "gin rummy: you knocked and I undercut you", false},
    {SAY_TOOK_YOUR_DISCARD, "took-your-discard", "gin rummy: I took the card you discarded", false},
    {SAY_YOU_TOOK_MY_DISCARD, "you-took-my-discard", "gin rummy: you took the card I discarded", false},
    // Spades.
    {SAY_BID_NIL, "bid-nil", "I bid nil", false},
    {SAY_BID_DOUBLE_NIL, "bid-double-nil", "I bid double nil", false},
    {SAY_TENTH_BAG, "tenth-bag", "this trick gave our side its tenth bag", false},
    {SAY_BOTH_SIDES_FELL, "both-sides-fell", "both sides lost points this hand", false},
    {SAY_MADE_NIL, "made-nil", "I made my nil", false},
    {SAY_PARTNER_MADE_NIL, "partner-made-nil", "my partner made nil", false},
    {SAY_NIL_BROKEN, "nil-broken", "I bid nil and just took a trick", false},
    {SAY_PARTNER_NIL_BROKEN, "partner-nil-broken", "my partner bid nil and just took a trick", false},
    {SAY_MADE_DOUBLE_NIL, "made-double-nil", "I made my double nil", false},
    {SAY_PARTNER_MADE_DOUBLE_NIL, "partner-made-double-nil", "my partner made double nil", false},
    // Euchre (the strains and passes are the bridge ones).
    {SAY_PICK_IT_UP, "pick-it-up", "euchre: I deal, and pick the turned card up myself", false},
    {SAY_ORDER_IT_UP, "order-it-up", "euchre: I order the turned card up", false},
    {SAY_GOING_ALONE, "going-alone", "euchre: I play this hand alone", false},
    {SAY_ORDER_TO_PARTNER, "order-to-partner", "euchre: I order the turned card up to my partner, who deals", false},
    {SAY_ORDER_TO_OPPONENT, "order-to-opponent", "euchre: I order the turned card up to the dealer, an opponent", false},
    {SAY_THROWN_IN, "thrown-in", "euchre: everybody passed twice; the hand is thrown in and the next player deals", false},
    // Bridge: the strain said after the level, the other calls, the remarks
    // on deals and rubbers.
    {SAY_ONE_SPADE, "one-spade", "bridge: the strain of my one-level bid, one spade", false},
    {SAY_SPADES, "spades", "bridge: the strain of my bid, spades; crazy eights: my eight names spades", false},
    {SAY_ONE_CLUB, "one-club", "bridge: the strain of my one-level bid, one club", false},
    {SAY_CLUBS, "clubs", "bridge: the strain of my bid, clubs; crazy eights: my eight names clubs", false},
    {SAY_ONE_HEART, "one-heart", "bridge: the strain of my one-level bid, one heart", false},
    {SAY_HEARTS, "hearts", "bridge: the strain of my bid, hearts; crazy eights: my eight names hearts", false},
    {SAY_ONE_DIAMOND, "one-diamond", "bridge: the strain of my one-level bid, one diamond", false},
    {SAY_DIAMONDS, "diamonds", "bridge: the strain of my bid, diamonds; crazy eights: my eight names diamonds", false},
    {SAY_BID_1, "bid-1", "my bid: one (the number comes last)", false},
    {SAY_BID_2, "bid-2", "my bid: two", false},
    {SAY_BID_3, "bid-3", "my bid: three", false},
    {SAY_BID_4, "bid-4", "my bid: four", false},
    {SAY_BID_5, "bid-5", "my bid: five", false},
    {SAY_BID_6, "bid-6", "my bid: six", false},
    {SAY_BID_7, "bid-7", "my bid: seven", false},
    {SAY_BID_8, "bid-8", "my bid: eight", false},
    {SAY_BID_9, "bid-9", "my bid: nine", false},
    {SAY_BID_10, "bid-10", "my bid: ten", false},
    {SAY_BID_11, "bid-11", "my bid: eleven", false},
    {SAY_BID_12, "bid-12", "my bid: twelve", false},
    {SAY_BID_13, "bid-13", "my bid: thirteen", false},
    {SAY_PASS, "pass", "bridge: I pass; gin rummy: I pass on the first up card; crazy eights: I can't play and must pass", false},
    {SAY_PART_SCORE_OURS, "part-score-ours", "bridge: my side just scored a part-score; poker: I took the pot; gin rummy: I won the hand comfortably", false},
    {SAY_TRUMPED_BY_ME, "trumped-by-me", "I trumped a trick early", false},
    {SAY_TRUMPED_BY_YOU, "trumped-by-you", "you trumped a trick early", false},
    {SAY_MADE_OUR_BID, "made-our-bid", "our side just made its bid", false},
    {SAY_MADE_OUR_BID_PARTNER, "made-our-bid-partner", "our side just made its bid, partner", false},
    {SAY_THEY_CANNOT_MAKE_IT, "they-cannot-make-it", "the other side can no longer make its bid", false},
    {SAY_YOU_CANNOT_MAKE_IT, "you-cannot-make-it", "your side can no longer make its bid", false},
    {SAY_THEY_ARE_SET_AGAIN, "they-are-set-again", "the other side, already hurt last hand, can no longer make its bid", false},
    {SAY_YOU_ARE_SET_AGAIN, "you-are-set-again", "your side, already hurt last hand, can no longer make its bid", false},
    {SAY_WON_BY_A_MILE, "won-by-a-mile", "our side won the game by a mile, partner", false},
    {SAY_WON_BY_A_MILE_TEAM, "won-by-a-mile-team", "our side won the game by a mile", false},
    {SAY_WON_BY_A_HAIR, "won-by-a-hair", "our side won the game narrowly, partner", false},
    {SAY_WON_BY_A_HAIR_TEAM, "won-by-a-hair-team", "our side won the game narrowly", false},
    {SAY_WON_COMFORTABLY, "won-comfortably", "our side won the game comfortably, partner", false},
    {SAY_WON_COMFORTABLY_TEAM, "won-comfortably-team", "our side won the game comfortably", false},
    {SAY_GOOD_TURN, "good-turn", "things are going our way (in Poker: I took the pot)", false},
    {SAY_BAD_TURN, "bad-turn", "things are going against me (in Poker: I have lost all my money)", false},
    // Poker.
    {SAY_YOU_TOOK_THE_POT, "you-took-the-pot", "you took the pot; gin rummy: you won the hand comfortably, or with gin", false},
    {SAY_I_LEAD_CLOSELY, "i-lead-closely", "the game is over and I lead, with another player close behind", false},
    {SAY_YOU_LEAD_CLOSELY, "you-lead-closely", "the game is over and you lead, with another player close behind", false},
    {SAY_I_FOLD, "i-fold", "I fold", false},
    {SAY_I_CHECK, "i-check", "I check", false},
    {SAY_I_OPEN, "i-open", "I open the betting", false},
    {SAY_I_RAISE, "i-raise", "I raise", false},
    {SAY_I_CALL, "i-call", "I call", false},
    {SAY_TOOK_IT_UNCONTESTED, "took-it-uncontested", "I took the pot without a showdown: everyone else folded", false},
    {SAY_YOU_TOOK_IT_UNCONTESTED, "you-took-it-uncontested", "you took the pot without a showdown: everyone else folded", false},
    {SAY_YOU_BEAT_MY_STRONG_HAND, "you-beat-my-strong-hand", "you took the pot against my strong hand", false},
    {SAY_I_BEAT_YOUR_STRONG_HAND, "i-beat-your-strong-hand", "I took the pot against your strong hand", false},
    // Crazy Eights (the suit named after an eight is said with the bridge
    // strains 185, 187, 190 and 192; the pass is 206).
    {SAY_QUEEN_ON_ME, "queen-on-me", "crazy eights: the queen of spades was played on me: I draw five", false},
    {SAY_QUEEN_ON_YOU, "queen-on-you", "crazy eights: I played the queen of spades on you: draw five", false},
    {SAY_SKIPPED, "skipped", "crazy eights: a jack was played on me: I lose my turn", false},
    {SAY_SKIP_YOU, "skip-you", "crazy eights: I played a jack on you: you lose your turn", false},
    {SAY_REVERSE, "reverse", "crazy eights: I played a king: the play turns the other way", false},
    {SAY_DRAW_TWO, "draw-two", "crazy eights: a two was played on me and I hold none: I draw two", false},
    {SAY_DRAW_FOUR, "draw-four", "crazy eights: the second two in a row on me: I draw four", false},
    {SAY_DRAW_SIX, "draw-six", "crazy eights: the third two in a row on me: I draw six", false},
    {SAY_DRAW_EIGHT, "draw-eight", "crazy eights: the fourth two in a row on me: I draw eight", false},
    {SAY_TWO_PLAYED, "two-played", "crazy eights: I played a two", false},
    // Old Maid.
    {SAY_TROLL_HAND, "troll-hand", "old maid: I was left with the last card: I lost the hand and turn into a troll", false},
    {SAY_TROLL_HAND_YOU, "troll-hand-you", "old maid: you were left with the last card and turn into a troll", false},
    {SAY_TROLL_GAME, "troll-game", "old maid: my third troll mark: I lost the game", false},
    {SAY_TROLL_GAME_YOU, "troll-game-you", "old maid: your third troll mark: you lost the game", false},
    {SAY_PAIR_GONE, "pair-gone", "old maid: I drew a card that made a pair and threw the pair away", false},
    {SAY_PAIR_GONE_YOU, "pair-gone-you", "old maid: you drew a card that made a pair and threw it away", false},
    {SAY_CANT_LOSE, "cant-lose", "old maid: I threw away a pair and hold one card or none: I can't lose this hand", false},
    {SAY_CANT_LOSE_YOU, "cant-lose-you", "old maid: you threw away a pair and hold one card or none: you can't lose this hand", false},
    {SAY_FEW_CARDS, "few-cards", "old maid: my turn to draw, and five cards or fewer are left in play", false},
    {SAY_FEW_CARDS_YOU, "few-cards-you", "old maid: your turn to draw, and five cards or fewer are left in play", false},
    {SAY_LAST_TO_DRAW, "last-to-draw", "old maid: my turn to draw, and my neighbor holds one card", false},
    {SAY_LAST_TO_DRAW_YOU, "last-to-draw-you", "old maid: your turn to draw, and your neighbor holds one card", false},
    // War.
    {SAY_WAR_BEGINS, "war-begins", "war: the two battle cards tie and a war begins", false},
    {SAY_WAR_AGAIN, "war-again", "war: the cards of a war tie again", false},
    // Go Fish: a computer's question is said in two lines, the name (251, or
    // 252 to a person) and the rank (250: line 0 aces, line r - 1 for 2..13).
    {SAY_ASK_RANK, "ask-rank", "go fish: the second half of my question, the rank: aces, twos ... kings, in that order", false},
    {SAY_ASK_NAME, "ask-name", "go fish: the first half of my question to another character: that one's name (the line by the name-line table)", false},
    {SAY_ASK_YOU, "ask-you", "go fish: the first half of my question to you", false},
    {SAY_GO_FISH, "go-fish", "go fish: I was asked and have none: Go fish!", false},
    {SAY_GIVE_ONE, "give-one", "go fish: I was asked and hand over my one card", false},
    {SAY_GIVE_TWO, "give-two", "go fish: I was asked and hand over two cards", false},
    {SAY_GIVE_THREE, "give-three", "go fish: I was asked and hand over three cards", false},
    {SAY_OUT_POND_DRY, "out-pond-dry", "go fish: I gave away my last cards, have no book this hand, and the pond is empty", false},
    {SAY_DREW_IT, "drew-it", "go fish: I drew the very rank I had asked for", false},
    // Bridge: no trump, the doubles, the rubber, doubled contracts and slams.
    {SAY_NO_TRUMP, "no-trump", "bridge: the strain of my bid, no trump", false},
    {SAY_DOUBLE, "double", "bridge: I double", false},
    {SAY_REDOUBLE, "redouble", "bridge: I redouble", false},
    {SAY_RUBBER_THEIRS, "rubber-theirs", "bridge: the rubber is over; the side of the one who just declared took it", false},
    {SAY_RUBBER_OURS_PARTNER, "rubber-ours-partner", "bridge: we took the rubber, partner", false},
    {SAY_DOUBLED_MADE, "doubled-made", "bridge: my side made a contract although it was doubled", false},
    {SAY_DOUBLED_MADE_PARTNER, "doubled-made-partner", "bridge: we made a doubled contract, partner", false},
    {SAY_REDOUBLED_MADE, "redoubled-made", "bridge: my side made a redoubled contract", false},
    {SAY_REDOUBLED_MADE_PARTNER, "redoubled-made-partner", "bridge: we made a redoubled contract, partner", false},
    {SAY_SMALL_SLAM, "small-slam", "bridge: my side bid a small slam", false},
    {SAY_SMALL_SLAM_PARTNER, "small-slam-partner", "bridge: we bid a small slam, partner", false},
    {SAY_GRAND_SLAM, "grand-slam", "bridge: my side bid a grand slam", false},
    {SAY_GRAND_SLAM_PARTNER, "grand-slam-partner", "bridge: we bid a grand slam, partner", false},
    // Pinochle.
    {SAY_OPENING_BID, "opening-bid", "pinochle: I bid (the first bid of the auction, now and then a raise)", false},
    {SAY_RAISE_BID, "raise-bid", "pinochle: I raise the bid", false},
    {SAY_RAISE_OVER_PARTNER, "raise-over-partner", "pinochle: I raise over my partner's bid", false},
    {SAY_BIG_MELD, "big-meld", "pinochle: I laid down a lot of meld", false},
    {SAY_YOU_BIG_MELD, "you-big-meld", "pinochle: you laid down a lot of meld", false},
    {SAY_SMALL_MELD, "small-meld", "pinochle: I have next to nothing to meld", false},
    {SAY_YOU_SMALL_MELD, "you-small-meld", "pinochle: you have next to nothing to meld", false},
};

}  // namespace

// Hands out the table itself, not a copy, in the order written above. The reference stays good
// until the program ends, and nothing here changes the rows. As the vector is filled during static
// initialization, a global object in another source file must not call this from its constructor:
// the order between source files isn't fixed, and the table might not be built yet. The same goes
// for FindSituation.
const std::vector<Situation>& SpokenSituations() { return kSituations; }

// Walks the table from the top and compares the whole text, case included: "bid-1" finds its own
// row and not bid-10 to bid-13, and "Pass" finds nothing. If two rows shared a key, the upper one
// would win and the lower could not be reached by key, so a new row needs a key of its own. The
// result points into the table, and the caller must not delete it.
const Situation* FindSituation(const std::string& key) {
    // The loop variable has to be a reference, because its address is handed out. With a copy for
    // each turn, the pointer would dangle as soon as the function returned.
    for (const Situation& s : kSituations)
        if (key == s.key) return &s;
    // An unknown key ends here, and so does an empty one, as no row has an empty key. The caller
    // has to test for null before it reads the row.
    return nullptr;
}

// Takes the number a game names, which is a row's number field and not its position in the table.
// The answer of speech::GroupOffset is passed on unchanged, so a change of the layout there
// reaches SituationRoom without an edit here. A negative answer means that there is no group, and
// has to be ruled out before the value is used as a place.
int SituationOffset(int situation) { return speech::GroupOffset(situation); }

// Works out the room from group starts alone, with no stored length: it is the distance to the
// nearest start above this one. The search assumes the end of the block of 100,000 that holds the
// offset, then moves down to each closer start. Say the offset is 200100 and other groups start at
// 200140, 200180 and 300000: the bound begins at 300000, ends at 200140, and the room is 40.
int SituationRoom(int situation) {
    int offset = SituationOffset(situation);
    // Without a group there is no room, and 0 says that not one line fits. Leaving early also
    // keeps a negative offset out of the sums below: -1 / 100000 is 0 in C++, so -1 would pass for
    // a place in the first block and the result would be a distance measured from it.
    if (offset < 0) return 0;
    // The next group of the same numbering space begins where this one ends
    // (generic situations 50 to 99 name no groups of their own).
    int next = (offset / 100000 + 1) * 100000;
    // Walks the numbers and not kSituations, so a group counts as a neighbour even if no row names
    // it. The last number is written out here: when a situation above 265 gets a group, the bound
    // must rise with it, or the group in front of the new one would seem to reach across it. A
    // call makes 216 lookups in this loop, 266 numbers less the 50 left out, which is worth
    // knowing before calling it for every line.
    for (int s = 0; s <= 265; ++s) {
        // Both ends matter: 49 and 100 are still looked at. If the numbers between were let in,
        // any offset they gave would be taken for the start of a group and could cut the room
        // short.
        if (s >= 50 && s < 100) continue;
        // This meets the situation's own offset too when its number comes up, so the test below
        // has to let that value pass without effect.
        int o = SituationOffset(s);
        // The strict > leaves out the group itself and any other situation that shares its offset;
        // with >= the bound would fall onto offset and the room would be 0. It also drops the -1
        // of situations without a group, as offset is at least 0 by now. The < keeps the closest
        // start seen so far and shuts out later blocks. The numbers need not come in the order of
        // their offsets: 200180 then 200140 ends at 200140, and so does the reverse.
        if (o > offset && o < next) next = o;
    }
    // This is at least 1, as the bound starts above offset and is replaced only by starts that lie
    // above it too. The last group of a block gets everything up to the block's end: one at 299900
    // with nothing behind it has 100 slots. The result is an upper limit for line numbers, not a
    // count of lines that have been written.
    return next - offset;
}

// Any value but 0 from speech::Home counts as a home, whichever place it stands for, so another
// kind of home would need no change here. k is passed on unchecked and has to be a character
// number that speech::Home accepts.
bool CharacterHasHome(int k) { return speech::Home(k) != 0; }

// A row without homeOnly is said by every character, and the || then stops before the home is
// looked up. For a homeOnly row, which in the table means good-at-home and bad-at-home, the home
// decides: a character without one never says it, so it needs no lines for it. Code that asks
// which lines a character needs should come through here and not test homeOnly alone, which says
// nothing about the character.
bool CharacterSays(int k, const Situation& s) { return !s.homeOnly || CharacterHasHome(k); }

}  // namespace resgen
