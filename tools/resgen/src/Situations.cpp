#include "tools/resgen/src/Situations.h"

#include <algorithm>
#include <cstring>

#include "table/Speech.h"

namespace resgen {

namespace {

// "You" is a person at the table; "me" the character who speaks.
const std::vector<Situation> kSituations = {
    // Generic situations, shared by every game.
    {0, "good-for-me", "something went well for me", false},
    {1, "good-for-you", "you did well, at my cost", false},
    {2, "friend-cheers", "my friend at the table just did well", false},
    {3, "rival-jeers", "my rival at the table just did well", false},
    {4, "good-at-home", "something went well for me, and we play at my home", true},
    {5, "bad-for-me", "something went badly for me", false},
    {6, "bad-for-you", "something went badly for you", false},
    {7, "friend-consoles", "something went badly for my friend at the table", false},
    {8, "rival-gloats", "something went badly for my rival at the table", false},
    {9, "bad-at-home", "something went badly for me, and we play at my home", true},
    {10, "i-won-the-game", "I won the game", false},
    {11, "you-won-the-game", "you won the game", false},
    {12, "far-ahead-again", "I am far ahead and won again", false},
    {13, "you-far-ahead", "you are far ahead and won again", false},
    {16, "far-behind", "I am far behind while another wins", false},
    {17, "you-far-behind", "you are far behind", false},
    {18, "friend-far-behind", "my friend at the table is far behind", false},
    {19, "rival-far-behind", "my rival at the table is far behind", false},
    {28, "lucky-me", "I had a lucky draw", false},
    {29, "lucky-you", "you had a lucky draw", false},
    {32, "you-lost-by-far", "you lost the hand to me by far", false},
    {33, "you-won-by-far", "you won the hand from me by far", false},
    {34, "you-lost-narrowly", "you lost the hand to me narrowly", false},
    {35, "you-won-narrowly", "you won the hand from me narrowly", false},
    {36, "first-play", "I make the first play of the game", false},
    {37, "idle", "nothing has happened for a while", false},
    {38, "tie-game", "the game ended in a tie", false},
    {39, "leader-scores", "I lead and score again", false},
    {42, "you-lead-and-score", "you lead and score again", false},
    {43, "out-of-cards", "I ran out of cards", false},
    {47, "taking-over", "I take the seat of a player who left", false},
    // Cribbage.
    {100, "crib-heels", "cribbage: I deal and the starter is a jack: two for his heels", false},
    {101, "crib-fifteen", "cribbage: my card makes the count fifteen, for two", false},
    {102, "crib-pair", "cribbage: my card pairs the last one, for two", false},
    {103, "crib-pair-royal", "cribbage: my card makes three of a kind, for six", false},
    {104, "crib-double-pair-royal", "cribbage: my card makes four of a kind, for twelve", false},
    {105, "crib-run-3", "cribbage: my card makes a run of three", false},
    {106, "crib-run-4", "cribbage: my card makes a run of four", false},
    {107, "crib-run-5", "cribbage: my card makes a run of five", false},
    {108, "crib-run-6", "cribbage: my card makes a run of six", false},
    {109, "crib-run-7", "cribbage: my card makes a run of seven", false},
    {110, "crib-thirty-one", "cribbage: my card makes the count thirty-one, for two", false},
    {111, "crib-go", "cribbage: I have no card to play under thirty-one: go", false},
    {112, "crib-last-card", "cribbage: I played the last card, for one", false},
    {113, "crib-skunk-mine", "cribbage: I won and skunked you: the game counts two", false},
    {114, "crib-skunk-yours", "cribbage: you won and skunked me: the game counts two", false},
    {115, "crib-double-skunk-mine", "cribbage: I won with a double skunk: the game counts three", false},
    {116, "crib-double-skunk-yours", "cribbage: you won with a double skunk: the game counts three", false},
    {117, "crib-muggins", "cribbage: you missed points in your count, and I take them: muggins", false},
    // Hearts.
    {118, "hearts-broken-by-me", "I broke hearts", false},
    {119, "hearts-broken-by-you", "you broke hearts", false},
    {120, "moon-shot-by-me", "I shot the moon", false},
    {121, "moon-shot-by-you", "you shot the moon", false},
    {123, "many-points-on-me", "I have taken many points this hand", false},
    {124, "many-points-on-you", "I won the trick, and you have taken many points", false},
    {125, "everything-so-far-me", "I took the queen and every point so far: am I going for the moon?", false},
    {126, "everything-so-far-you", "you took the queen and every point so far", false},
    {127, "big-trick-on-me", "I took a trick with the queen in it", false},
    {128, "big-trick-on-you", "you took a trick with the queen in it", false},
    {129, "heart-dumped-on-me", "you dropped a heart on the trick I must win", false},
    {130, "heart-dumped-on-you", "I dropped a heart on the trick you must win", false},
    {131, "queen-played-by-me", "I played the queen of spades", false},
    {132, "queen-played-by-you", "you played the queen of spades", false},
    // Gin Rummy.
    {145, "gin-by-me", "gin rummy: I knocked with gin", false},
    {146, "i-knock", "gin rummy: I knock now (my deadwood is low enough)", false},
    {147, "undercut-on-me", "gin rummy: I knocked and you undercut me", false},
    {148, "undercut-by-me", "gin rummy: you knocked and I undercut you", false},
    {149, "took-your-discard", "gin rummy: I took the card you discarded", false},
    {150, "you-took-my-discard", "gin rummy: you took the card I discarded", false},
    // Spades.
    {151, "bid-nil", "I bid nil", false},
    {152, "bid-double-nil", "I bid double nil", false},
    {153, "tenth-bag", "this trick gave our side its tenth bag", false},
    {154, "both-sides-fell", "both sides lost points this hand", false},
    {155, "made-nil", "I made my nil", false},
    {156, "partner-made-nil", "my partner made nil", false},
    {157, "nil-broken", "I bid nil and just took a trick", false},
    {158, "partner-nil-broken", "my partner bid nil and just took a trick", false},
    {159, "made-double-nil", "I made my double nil", false},
    {160, "partner-made-double-nil", "my partner made double nil", false},
    // Euchre (the strains and passes are the bridge ones).
    {161, "pick-it-up", "euchre: I deal, and pick the turned card up myself", false},
    {162, "order-it-up", "euchre: I order the turned card up", false},
    {163, "going-alone", "euchre: I play this hand alone", false},
    {164, "order-to-partner", "euchre: I order the turned card up to my partner, who deals", false},
    {165, "order-to-opponent", "euchre: I order the turned card up to the dealer, an opponent", false},
    {227, "thrown-in", "euchre: everybody passed twice; the hand is thrown in and the next player deals", false},
    // Bridge: the strain said after the level, the other calls, the remarks
    // on deals and rubbers.
    {184, "one-spade", "bridge: the strain of my one-level bid, one spade", false},
    {185, "spades", "bridge: the strain of my bid, spades; crazy eights: my eight names spades", false},
    {186, "one-club", "bridge: the strain of my one-level bid, one club", false},
    {187, "clubs", "bridge: the strain of my bid, clubs; crazy eights: my eight names clubs", false},
    {189, "one-heart", "bridge: the strain of my one-level bid, one heart", false},
    {190, "hearts", "bridge: the strain of my bid, hearts; crazy eights: my eight names hearts", false},
    {191, "one-diamond", "bridge: the strain of my one-level bid, one diamond", false},
    {192, "diamonds", "bridge: the strain of my bid, diamonds; crazy eights: my eight names diamonds", false},
    {193, "bid-1", "my bid: one (the number comes last)", false},
    {194, "bid-2", "my bid: two", false},
    {195, "bid-3", "my bid: three", false},
    {196, "bid-4", "my bid: four", false},
    {197, "bid-5", "my bid: five", false},
    {198, "bid-6", "my bid: six", false},
    {199, "bid-7", "my bid: seven", false},
    {200, "bid-8", "my bid: eight", false},
    {201, "bid-9", "my bid: nine", false},
    {202, "bid-10", "my bid: ten", false},
    {203, "bid-11", "my bid: eleven", false},
    {204, "bid-12", "my bid: twelve", false},
    {205, "bid-13", "my bid: thirteen", false},
    {206, "pass", "bridge: I pass; gin rummy: I pass on the first up card; crazy eights: I can't play and must pass", false},
    {207, "part-score-ours", "bridge: my side just scored a part-score; poker: I took the pot; gin rummy: I won the hand comfortably", false},
    {211, "trumped-by-me", "I trumped a trick early", false},
    {212, "trumped-by-you", "you trumped a trick early", false},
    {213, "made-our-bid", "our side just made its bid", false},
    {214, "made-our-bid-partner", "our side just made its bid, partner", false},
    {215, "they-cannot-make-it", "the other side can no longer make its bid", false},
    {216, "you-cannot-make-it", "your side can no longer make its bid", false},
    {217, "they-are-set-again", "the other side, already hurt last hand, can no longer make its bid", false},
    {218, "you-are-set-again", "your side, already hurt last hand, can no longer make its bid", false},
    {219, "won-by-a-mile", "our side won the game by a mile, partner", false},
    {220, "won-by-a-mile-team", "our side won the game by a mile", false},
    {221, "won-by-a-hair", "our side won the game narrowly, partner", false},
    {222, "won-by-a-hair-team", "our side won the game narrowly", false},
    {223, "won-comfortably", "our side won the game comfortably, partner", false},
    {224, "won-comfortably-team", "our side won the game comfortably", false},
    {225, "good-turn", "things are going our way (in Poker: I took the pot)", false},
    {226, "bad-turn", "things are going against me (in Poker: I have lost all my money)", false},
    // Poker.
    {208, "you-took-the-pot", "you took the pot; gin rummy: you won the hand comfortably, or with gin", false},
    {209, "i-lead-closely", "the game is over and I lead, with another player close behind", false},
    {210, "you-lead-closely", "the game is over and you lead, with another player close behind", false},
    {228, "i-fold", "I fold", false},
    {229, "i-check", "I check", false},
    {230, "i-open", "I open the betting", false},
    {231, "i-raise", "I raise", false},
    {232, "i-call", "I call", false},
    {233, "took-it-uncontested", "I took the pot without a showdown: everyone else folded", false},
    {234, "you-took-it-uncontested", "you took the pot without a showdown: everyone else folded", false},
    {235, "you-beat-my-strong-hand", "you took the pot against my strong hand", false},
    {236, "i-beat-your-strong-hand", "I took the pot against your strong hand", false},
    // Crazy Eights (the suit named after an eight is said with the bridge
    // strains 185, 187, 190 and 192; the pass is 206).
    {135, "queen-on-me", "crazy eights: the queen of spades was played on me: I draw five", false},
    {136, "queen-on-you", "crazy eights: I played the queen of spades on you: draw five", false},
    {137, "skipped", "crazy eights: a jack was played on me: I lose my turn", false},
    {138, "skip-you", "crazy eights: I played a jack on you: you lose your turn", false},
    {139, "reverse", "crazy eights: I played a king: the play turns the other way", false},
    {140, "draw-two", "crazy eights: a two was played on me and I hold none: I draw two", false},
    {141, "draw-four", "crazy eights: the second two in a row on me: I draw four", false},
    {142, "draw-six", "crazy eights: the third two in a row on me: I draw six", false},
    {143, "draw-eight", "crazy eights: the fourth two in a row on me: I draw eight", false},
    {144, "two-played", "crazy eights: I played a two", false},
    // Old Maid.
    {166, "troll-hand", "old maid: I was left with the last card: I lost the hand and turn into a troll", false},
    {167, "troll-hand-you", "old maid: you were left with the last card and turn into a troll", false},
    {168, "troll-game", "old maid: my third troll mark: I lost the game", false},
    {169, "troll-game-you", "old maid: your third troll mark: you lost the game", false},
    {170, "pair-gone", "old maid: I drew a card that made a pair and threw the pair away", false},
    {171, "pair-gone-you", "old maid: you drew a card that made a pair and threw it away", false},
    {172, "cant-lose", "old maid: I threw away a pair and hold one card or none: I can't lose this hand", false},
    {173, "cant-lose-you", "old maid: you threw away a pair and hold one card or none: you can't lose this hand", false},
    {174, "few-cards", "old maid: my turn to draw, and five cards or fewer are left in play", false},
    {175, "few-cards-you", "old maid: your turn to draw, and five cards or fewer are left in play", false},
    {176, "last-to-draw", "old maid: my turn to draw, and my neighbor holds one card", false},
    {177, "last-to-draw-you", "old maid: your turn to draw, and your neighbor holds one card", false},
    // War.
    {178, "war-begins", "war: the two battle cards tie and a war begins", false},
    {179, "war-again", "war: the cards of a war tie again", false},
    // Go Fish: a computer's question is said in two lines, the name (251, or
    // 252 to a person) and the rank (250: line 0 aces, line r - 1 for 2..13).
    {250, "ask-rank", "go fish: the second half of my question, the rank: aces, twos ... kings, in that order", false},
    {251, "ask-name", "go fish: the first half of my question to another character: that one's name (the line by the name-line table)", false},
    {252, "ask-you", "go fish: the first half of my question to you", false},
    {253, "go-fish", "go fish: I was asked and have none: Go fish!", false},
    {254, "give-one", "go fish: I was asked and hand over my one card", false},
    {255, "give-two", "go fish: I was asked and hand over two cards", false},
    {256, "give-three", "go fish: I was asked and hand over three cards", false},
    {257, "out-pond-dry", "go fish: I gave away my last cards, have no book this hand, and the pond is empty", false},
    {258, "drew-it", "go fish: I drew the very rank I had asked for", false},
    {237, "no-trump", "bridge: the strain of my bid, no trump", false},
    {238, "double", "bridge: I double", false},
    {239, "redouble", "bridge: I redouble", false},
    {240, "rubber-theirs", "bridge: the rubber is over; the side of the one who just declared took it", false},
    {241, "rubber-ours-partner", "bridge: we took the rubber, partner", false},
    {242, "doubled-made", "bridge: my side made a contract although it was doubled", false},
    {243, "doubled-made-partner", "bridge: we made a doubled contract, partner", false},
    {244, "redoubled-made", "bridge: my side made a redoubled contract", false},
    {245, "redoubled-made-partner", "bridge: we made a redoubled contract, partner", false},
    {246, "small-slam", "bridge: my side bid a small slam", false},
    {247, "small-slam-partner", "bridge: we bid a small slam, partner", false},
    {248, "grand-slam", "bridge: my side bid a grand slam", false},
    {249, "grand-slam-partner", "bridge: we bid a grand slam, partner", false},
    // Pinochle.
    {259, "opening-bid", "pinochle: I bid (the first bid of the auction, now and then a raise)", false},
    {260, "raise-bid", "pinochle: I raise the bid", false},
    {261, "raise-over-partner", "pinochle: I raise over my partner's bid", false},
    {262, "big-meld", "pinochle: I laid down a lot of meld", false},
    {263, "you-big-meld", "pinochle: you laid down a lot of meld", false},
    {264, "small-meld", "pinochle: I have next to nothing to meld", false},
    {265, "you-small-meld", "pinochle: you have next to nothing to meld", false},
};

}  // namespace

const std::vector<Situation>& SpokenSituations() { return kSituations; }

const Situation* FindSituation(const std::string& key) {
    for (const Situation& s : kSituations)
        if (key == s.key) return &s;
    return nullptr;
}

int SituationOffset(int situation) { return speech::GroupOffset(situation); }

int SituationRoom(int situation) {
    int offset = SituationOffset(situation);
    if (offset < 0) return 0;
    // The next group of the same numbering space begins where this one ends
    // (generic situations 50 to 99 name no groups of their own).
    int next = (offset / 100000 + 1) * 100000;
    for (int s = 0; s <= 265; ++s) {
        if (s >= 50 && s < 100) continue;
        int o = SituationOffset(s);
        if (o > offset && o < next) next = o;
    }
    return next - offset;
}

bool CharacterHasHome(int k) { return speech::Home(k) != 0; }

bool CharacterSays(int k, const Situation& s) { return !s.homeOnly || CharacterHasHome(k); }

}  // namespace resgen
