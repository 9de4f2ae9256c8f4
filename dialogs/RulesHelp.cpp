// The Rules dialog's help pane: a description for every option, or the
// reason it is locked, keyed by help number.
#include "controls/HoverHelp.h"
#include "dialogs/Rules.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoom.h"

namespace {

// The first letter of a member picks the condition that LockFires tests, and the digit only picks
// the wording in LockText. A new member needs its own case in LockText. In LockFires an unlisted
// member falls into the default branch and is treated as one of the P locks. The numeric values
// are not used as an index, so members can be reordered freely.
enum HelpLock : int {
    // Fills the unused lock slots of a Help entry. It does not fire in LockFires and has no
    // sentence in LockText.
    NONE,
    // The N locks fire while a network session exists. N1 is worded for a single setting and N2
    // for the game type.
    N1,
    N2,
    // The T locks fire when exactly one player is signed in. T1 is worded for the peek option, T2
    // for the other options that need two players.
    T1,
    T2,
    // The P locks fire once the current room is no longer in its pre-game state. All ten share
    // that one test and differ only in the sentence shown, so picking the wrong one misleads the
    // player but does not change when the option counts as locked.
    P1,
    P2,
    P3,
    P4,
    P5,
    P6,
    P7,
    P8,
    P9,
    P10,
};

// Turns a lock into the sentence shown in place of the option's description. It does not test
// whether the lock applies; HelpAt calls LockFires first. The result is a string literal, so the
// pointer stays valid and must not be freed.
const char* LockText(int lock) {
    switch (lock) {
    case N1:
        return "This setting is fixed for network play.";
    case N2:
        return "The game type is fixed for network play.";
    case T1:
        return "The peek option is only available in a two-player game.";
    case T2:
        return "This option is only available in a two-player game.";
    case P1:
        return "This setting can only be changed at the start of a new game.";
    case P2:
        return "The game type can only be changed at the start of a new game.";
    case P3:
        return "The game variation can only be changed at the start of a new game.";
    case P4:
        return "The type of game can only be changed at the start of a new game.";
    case P5:
        return "The winning score can only be selected at the start of a new game";
    case P6:
        return "The winning score can only be selected at the start of a new game.";
    case P7:
        return "Grid layout can only be selected at the start of a new game.";
    case P8:
        return "Deck difficulty can only be selected at the start of a new game.";
    case P9:
        return "The peek option can only be selected at the start of a new two-player game.";
    case P10:
        return "Winning pairs can only be selected at the start of a new two player game.";
    // Reached by NONE and by a value without a case. HelpAt would pass this null on to its caller,
    // where it means that no listed control is under the pointer, so a lock that can fire needs a
    // sentence above.
    default:
        return nullptr;
    }
}

// One row of the help table: what to say about a control, and up to two reasons that can replace
// that description.
struct Help {
    // The key that HelpAt compares with the number found under the pointer. It has to match the
    // help number the control was registered with, otherwise the pane gets an empty string.
    int number;
    // Tested in this order, and the first one that fires supplies the text. Option 1103 has N1
    // then P1, so in a network session with the game under way the player reads that the setting
    // is fixed for network play, not that it has to wait for a new game.
    HelpLock first, second;
    // Shown when neither lock fires. HelpAt returns this pointer as it is, so it must point to
    // text that outlives the call, as string literals do.
    const char* text;
};

// Wording shared by the hand-sorting options of several games; an edit here changes all of them.
// This one serves 102 in Hearts, 202 in Spades and 1505 in Pinochle.
const char* const kAscendingBySuit =
    "When this button is selected, the cards in your hand are sorted in ascending order, by suit, from left to right.";
// Shared by 103, 203 and 1506, the counterparts of the options that use the ascending text.
const char* const kDescendingBySuit =
    "When this button is selected, the cards in your hand are sorted in descending order, by suit, from left to "
    "right.";
// For games whose sort option does not mention suits: 402 in Bridge, 1101 in Euchre and 1205 in
// Cribbage.
const char* const kAscending =
    "When this button is selected, the cards in your hand are sorted in ascending order from left to right.";
// Shared by 403, 1102 and 1206.
const char* const kDescending =
    "When this button is selected, the cards in your hand are sorted in descending order from left to right.";
// Shared by 1100 in Euchre and 1204 in Cribbage, the two games here that offer an unsorted hand.
const char* const kAsDealt = "When this button is selected, the cards in your hand remain in the order they were dealt.";

// Searched from the top by HelpAt, which stops at the first match, so a second row with the same
// number would never be seen. Gaps between the numbers are harmless because nothing indexes by
// them. The solitaire numbers 1600 to 1603 are absent on purpose: HelpAt answers those from kKinds
// before it gets here, and a row added for them would have no effect.
const Help kHelp[] = {
    {0, NONE, NONE, "Click on this button to save all changes and close this dialog box."},
    {1, NONE, NONE, "Click on this button to discard all changes and close this dialog box."},
    {2, NONE, NONE, "Click on this button to save all changes."},
    // Hearts
    {100, N1, P1, "When this button is selected, the player with the two of clubs leads the first trick."},
    {101, N1, P1,
     "When this button is selected, the player to the left of the dealer (the next player in the clockwise "
     "direction) leads the first trick."},
    {102, NONE, NONE, kAscendingBySuit},
    {103, NONE, NONE, kDescendingBySuit},
    {104, N1, P1,
     "When this button is selected, three cards are passed at the start of each hand, and the player you pass to "
     "changes on each hand (left, then right, then across, then a no-pass hand)."},
    {105, N1, P1,
     "When this button is selected, three cards are passed at the start of each hand, and the player you pass to is "
     "always the player on your left."},
    {106, N1, P1, "When this button is selected, cards are not passed at the start of each hand."},
    {107, N1, P1,
     "When this button is selected, the queen of spades break hearts, meaning that after the queen has been played, a "
     "heart can be lead, even if no other hearts have been played."},
    {108, N1, P1, "When this button is selected, hearts can be played in the first trick."},
    // Spades
    {202, NONE, NONE, kAscendingBySuit},
    {203, NONE, NONE, kDescendingBySuit},
    // Bridge
    {402, NONE, NONE, kAscending},
    {403, NONE, NONE, kDescending},
    {404, N1, P1,
     "When this button is selected, you always play the declarer's hand for you team, even if you end up as dummy in "
     "the auction."},
    {405, N1, P1, "When this button is selected, you sit out the hand when you end up as dummy in the auction."},
    {406, N1, P1,
     "When this button is selected, all hands are exposed like dummy, and you play them all.  This is a way to "
     "practice your play."},
    {407, N2, P2, "When this button is selected, you will play traditional Rubber Bridge."},
    {408, N2, P2,
     "When this button is selected, you will play Four-Deal Bridge, also known as \"Chicago\"."},
    // Poker
    {500, N1, P1,
     "When this button is selected, a poker game lasts until you will all the money, or lose all of your initial "
     "bankroll."},
    {501, N1, P1,
     "When this button is selected, the winner is the player with the most money after 25 hands (or until you win all "
     "the money or lose all of your initial bankroll)."},
    {502, N1, P1,
     "When this button is selected, the winner is the player with the most money after 50 hands (or until you win all "
     "the money or lose all of your initial bankroll)."},
    // Old Maid
    {600, P3, NONE,
     "When this button is selected, a standard deck with one queen removed is used.  The player holding the unpaired "
     "queen at the end of the hand loses."},
    {601, P3, NONE,
     "When this button is selected, a standard deck plus a \"troll card\" is used.  The player holding the troll card "
     "at the end of the hand loses."},
    // Gin Rummy
    {700, N1, P3,
     "When this button is selected, a player may knock when he or she is holding deadwood that amounts to 10 or "
     "less."},
    {701, N1, P3,
     "When this button is selected, a player may knock when he or she is holding deadwood that amounts to the value "
     "of the first upcard or less.  Face cards count as 10.  If the upcard is an ace, you must have gin to knock."},
    {702, NONE, NONE,
     "When this option is selected, cards may be sorted manually by holding down the SHIFT key and clicking on a card "
     "in your hand.  Your hand will spread out, and the card being dragged may be placed anywhere in the hand."},
    {703, N1, P1,
     "When this button is selected, the winner of the gin match is the first player whose score totals 300 or more."},
    {704, N1, P1,
     "When this button is selected, the winner of the gin match is the first player whose score totals 500 or more."},
    {705, N1, P1,
     "When this button is selected, the winner of the gin match is the first player whose score totals 1000 or "
     "more."},
    {706, N1, P1,
     "When this button is selected, the winner of the gin match is the player with the highest total score after 3 "
     "games."},
    {707, N1, P1,
     "When this button is selected, the winner of the gin match is the player with the highest total score after 5 "
     "games."},
    {708, N1, P1,
     "When this button is selected, the winner of the gin match is the player with the highest total score after 7 "
     "games."},
    // Crazy Eights
    {800, P4, NONE,
     "When this button is selected, eights are the only special cards.  When an eight is played, the player may "
     "choose any suit as the current suit."},
    {801, P4, NONE,
     "When this button is selected, other cards besides eights are special:\n\nTwos: subsequent players must play a "
     "two or draw 2 x the number of twos that have been played in a row\n\nJacks: the next player must pass\n\nKings: "
     "play reverses direction\n\nQueen of Spades: the next player draws five cards and then must pass\n\nNote: the "
     "first card turned over at the start of the hand has no special effect, even if it's a special card."},
    {802, P5, NONE, "Select this button for a game to 100 total points."},
    {803, P5, NONE, "Select this button for a game to 200 total points."},
    {804, P5, NONE, "Select this button for a game to 300 total points."},
    {805, P6, NONE, "Select this button for a game to 400 total points."},
    {806, NONE, NONE, "Select this button if you want to draw cards yourself."},
    {807, NONE, NONE, "Select this button if you want the computer to draw cards for you."},
    // War
    {900, NONE, NONE, "When this button is selected, your tanks are colored using the jungle scheme."},
    {901, NONE, NONE, "When this button is selected, your tanks are colored using the desert scheme."},
    {902, NONE, NONE, "Check this box to enable helicopter reports."},
    {903, NONE, NONE, "When this button is selected, the terrain is colored using the desert scheme."},
    {904, NONE, NONE, "When this button is selected, the terrain is colored using the rocky scheme."},
    {905, NONE, NONE,
     "When this button is selected, the terrain is your normal background picture, as set in the controls/backgrounds "
     "dialog box."},
    {906, P1, NONE,
     "When this button is selected, the length of a game is three wars. When you lose a war, one of your tanks "
     "explodes. The game is over when a player loses three tanks."},
    {907, P1, NONE,
     "When this button is selected, the length of a game is six wars. When you lose a war, one of your tanks explodes. "
     "Reinforcements come until one player loses six tanks, at which point the game is over."},
    {908, P1, NONE,
     "When this button is selected, the length of a game is nine wars. When you lose a war, one of your tanks "
     "explodes. Reinforcements come until one player loses nine tanks, at which point the game is over."},
    // Euchre
    {1100, NONE, NONE, kAsDealt},
    {1101, NONE, NONE, kAscending},
    {1102, NONE, NONE, kDescending},
    {1103, N1, P1, "When this button is selected, five points are needed to win."},
    {1104, N1, P1, "When this button is selected, seven points are needed to win."},
    {1105, N1, P1, "When this button is selected, ten points are needed to win."},
    {1106, N1, P1,
     "When this box is checked, if no player picks up the card in the first round of dealing, and no player before "
     "the dealer chooses a trump suit, then when it's the dealer's turn he or she is forced to pick a suit.  When this "
     "box is unchecked, the dealer can pass and the hand is redealt."},
    // Cribbage
    {1202, N1, P1,
     "When this button is selected, muggings is enabled.  If you don't count your points correctly, your opponent can "
     "claim points equal to the amount of your error.  When this button is unchecked, your points are counted for you "
     "automatically."},
    {1203, N1, P1,
     "When this button is selected, the area at the bottom of the cibbage board is used to keep track of games won.  "
     "First player to seven wins the match."},
    {1204, NONE, NONE, kAsDealt},
    {1205, NONE, NONE, kAscending},
    {1206, NONE, NONE, kDescending},
    {1207, N1, P1, "When this button is selected, you deal first."},
    {1208, N1, P1, "When this button is selected, your opponent deals first."},
    {1209, N1, P1, "When this button is selected, the first dealer is chosen randomly."},
    // Memory Match
    {1300, T1, P9,
     "When this button is selected, at the start of a round the cards will briefly turn over revealing the card "
     "images. Every third round they won't turn over."},
    {1301, P7, NONE, "When this button is selected, 16 cards are laid out, in four rows of four."},
    {1302, P7, NONE, "When this button is selected, 24 cards are laid out, in four rows of six."},
    {1303, P7, NONE, "When this button is selected, 36 cards are laid out, in six rows of six."},
    {1304, NONE, NONE, "When this button is selected, the memory match card backs are red."},
    {1305, NONE, NONE, "When this button is selected, the memory match card backs are green."},
    {1306, NONE, NONE, "When this button is selected, the memory match card backs are blue."},
    {1307, NONE, NONE, "When this button is selected, the memory match card backs are yellow."},
    {1308, P8, NONE,
     "When this button is selected, the different cards images are very distinct visually, making it easy to tell "
     "one from another."},
    {1309, P8, NONE,
     "When this button is selected, the different cards images are distinct visually, making it fairly easy to tell "
     "one from another."},
    {1310, P8, NONE,
     "When this button is selected, the different cards images are often similar visually, making it possible to "
     "confuse similar cards."},
    {1311, P8, NONE,
     "When this button is selected, the different cards images are all similar visually, making it an extra "
     "challenge to remember where the pairs are."},
    {1312, T2, P10, "When this button is selected, the first player that matches 20 pairs wins the game."},
    {1313, T2, P10, "When this button is selected, the first player that matches 40 pairs wins the game."},
    {1314, T2, P10, "When this button is selected, the first player that matches 60 pairs wins the game."},
    // Go Fish
    {1400, NONE, NONE, "Select this button to play Go Fish with the colorful fish cards."},
    {1401, NONE, NONE,
     "Select this button to play Go Fish with a normal deck of cards.  You can select from a variety of card styles "
     "using the Cards item in the Preferences menu."},
    {1402, NONE, NONE,
     "When this button is selected, the computer players use chat balloons when speaking to the other players (when "
     "character speech is off, chat balloons are used regardless of whether this box is checked)."},
    // Pinochle
    {1500, N1, P2, "Select this button to play partnership auction pinochle."},
    {1501, N1, P2, "Select this button to play double-pack pinochle."},
    {1502, N1, P2, "Select this button to play partnership pinochle."},
    {1503, N1, P2, "Select this button to play four-handed pinochle."},
    {1504, N1, P2, "Select this button to play two-handed pinochle."},
    {1505, NONE, NONE, kAscendingBySuit},
    {1506, NONE, NONE, kDescendingBySuit},
};

// The solitaire kinds' options: captions and descriptions.
struct SolitaireOption {
    // The short label, handed out by SolitaireOptionText.
    const char* caption;
    // The long description that HelpAt returns when the pointer is over the option.
    const char* text;
};
// The variant options of one solitaire game. An option's position in the array is its identity:
// position 0 answers to help number 1600, position 1 to 1601, and so on. Swapping two options
// therefore also swaps which control each description belongs to.
struct SolitaireKind {
    // How many entries of options are filled. The rest are zero-initialized and hold null
    // pointers, so readers must check the option against this count before they use an entry. It
    // has to be kept in step with the list by hand.
    int count;
    // Four matches the help numbers 1600 to 1603 that HelpAt sets aside for solitaire. A fifth
    // option would need that range widened as well as this array.
    SolitaireOption options[4];
};

// Indexed by kind minus 100, so the order of the rows matters and a game without options still
// needs its row. Kinds 113 and 123 hold a count of 0 for that reason; dropping one of them would
// shift every later game onto its neighbour's options.
const SolitaireKind kKinds[30] = {
    // 100 Aces Up
    {1,
     {{"No waste pile",
       "You can use the waste pile to discard up to five cards from the tops of the columns.  When this box is "
       "checked, the waste pile is not included, making it more difficult to win."}}},
    // 101 Baker's Dozen
    {1,
     {{"Two cards face down",
       "When this box is checked, two cards (instead of one) are dealt face down in each of the columns, making it "
       "more difficult to win."}}},
    // 102 Beleaguered Castle
    {1,
     {{"Build foundations in suit",
       "When this box is checked, the foundations must be built up in suit and rank (instead of just in rank), making "
       "it more difficult to win."}}},
    // 103 Bowling
    {1,
     {{"Waste piles hold two cards",
       "When this box is checked, the waste piles hold only two cards (as opposed to three), making it more difficult "
       "to get a high score."}}},
    // 104 Bristol
    {2,
     {{"Kings can fill columns",
       "When this box is checked, spaces left by emptied columns can be filled with kings, making it easier to win."},
      {"Build foundations in suit",
       "When this box is checked, the foundations must be built up in suit and rank (instead of just in rank), making "
       "it more difficult to win."}}},
    // 105 Calculation
    {1,
     {{"Only four columns",
       "When this box is checked, four columns (instead of five) are available for play, making it more difficult to "
       "win."}}},
    // 106 Canfield
    {2,
     {{"Thirteen card reserve",
       "When this box is checked, thirteen (instead of ten) cards are dealt to the reserve, making it more difficult "
       "to win."},
      {"Move only full builds",
       "When this box is checked, packed cards must be moved as a whole between columns (as opposed to being able to "
       "move any tail of one column to another column), making it more difficult to win."}}},
    // 107 Cribbage Square
    {1,
     {{"No waste pile",
       "You can use the waste pile to discard up to four cards in order to avoid having to use them in the square.  "
       "When this box is checked, the waste pile is not included, making it more difficult to get a high score."}}},
    // 108 Eagle Wing
    {1,
     {{"Seventeen card reserve",
       "When this box is checked, seventeen (instead of fourteen) cards are dealt to the reserve, making it more "
       "difficult to win."}}},
    // 109 Eight Off
    {2,
     {{"Only kings fill empty columns",
       "When this box is checked, only a king (as opposed to any card) can used to fill an emptied column, making it "
       "more difficult to win."},
      {"Four cards dealt to reserves",
       "When this box is checked, four cards are dealt to the reserves, making it more difficult to win."}}},
    // 110 Eliminator
    {2,
     {{"Foundations in alternating colors",
       "When this box is checked, the foundations must be built in alternating colors (black on red, red on black), "
       "making it more difficult to win."},
      {"Use one-card reserve",
       "When this box is checked, a special one-card reserve is available, making it easier to win."}}},
    // 111 Flower Garden
    {1,
     {{"Sixteen card reserve",
       "When this box is checked, only sixteen (as opposed to twenty-two) cards are dealt to the garden, making it "
       "more difficult to win."}}},
    // 112 Fortress
    {2,
     {{"Only aces start foundations",
       "When this box is checked, all foundations must start with aces, making it more difficult to win."},
      {"Only kings fill columns",
       "When this box is checked, empty columns can be filled only with kings, making it more difficult to win."}}},
    // 113 Four Free
    {0, {}},
    // 114 Gaps
    {2,
     {{"Play only higher than left",
       "When this box is checked, gaps may be filled only with the next higher card of the same suit as the card on "
       "the left of the gap, making it more difficult to win."},
      {"Two redeals",
       "When this box is checked, when play comes to a standstill all cards that are not in the proper order are "
       "reshuffled and redealt, up to two times, making it easier to win."}}},
    // 115 Golf
    {2,
     {{"Six columns",
       "When this box is checked, six columns of six cards each (as opposed to seven columns of five cards each) are "
       "dealt, making it more difficult to win."},
      {"Can't play on kings",
       "When this box is checked, when a king is on the foundation you must flip from the stock (even if a queen or "
       "ace is available for play), making it more difficult to win."}}},
    // 116 Klondike
    {1,
     {{"Flip one card, no resets",
       "When this box is checked, you only get one pass through the stock, one card at a time, making it more "
       "difficult to win."}}},
    // 117 La Belle Lucie
    {1,
     {{"Only two redeals",
       "When this box is checked, only two redeals are allowed (as opposed to three), making it more difficult to "
       "win."}}},
    // 118 Nestor
    {1,
     {{"Only four reserve cards",
       "When this box is checked, eight cards are dealt to each column and there are only four reserve cards (as "
       "opposed to eight), making it more difficult to win."}}},
    // 119 Penguin
    {2,
     {{"Filling empty columns restricted",
       "When this box is checked, empty columns can be filled only with a card ranked one lower than the foundation "
       "start rank, making it more difficult to win."},
      {"Fourth starter card dealt first",
       "When this box is checked, the fourth foundation starter card is always dealt first, to the top of the first "
       "column, making it more difficult to win."}}},
    // 120 Poker Square
    {1,
     {{"No waste pile",
       "You can use the waste pile to discard up to five cards in order to avoid having to use them in the square.  "
       "When this box is checked, the waste pile is not included, making it more difficult to get a high score."}}},
    // 121 Pyramid
    {4,
     {{"Show covered cards face down",
       "When this box is checked, cards in the pyramid covered by other cards are shown face down, making it more "
       "difficult to win."},
      {"Play all cards to win",
       "When this box is checked, all cards in the deck (as opposed to all cards in the pyramid) must be played to the "
       "foundation in order to win."},
      {"No reserve",
       "When this box is checked, no reserve cards are dealt below the pyramid, making it more difficult to win."},
      {"No waste pile",
       "You can use the waste pile to hold a list of cards temporarily.  When this box is checked, the waste pile is "
       "not included, making it more difficult to win."}}},
    // 122 Scorpion
    {2,
     {{"Three cards face down",
       "When this box is checked, three cards (as opposed to two) are dealt face down to start the first four columns, "
       "making it more difficult to win."},
      {"Only kings fill columns",
       "When this box is checked, only a king (as opposed to any card) can used to fill an emptied column, making it "
       "more difficult to win."}}},
    // 123 Seahaven Towers
    {0, {}},
    // 124 Shamrocks
    {1,
     {{"Only aces start foundations",
       "When this box is checked, all foundations must start with aces, making it more difficult to win."}}},
    // 125 Slide
    {1,
     {{"All slides to waste pile",
       "When this box is checked, all cards slid out of a row go to the waste pile (as opposed to going back to the "
       "stock if there is another card of the same rank in the row), making it more difficult to get a high score."}}},
    // 126 Spiderette
    {1,
     {{"Three cards face down",
       "When this box is checked, three cards (instead of two) are dealt face down in each of the columns, making it "
       "more difficult to win."}}},
    // 127 Strategy
    {1,
     {{"Only six columns",
       "When this box is checked, six columns (instead of eight) are available for play, making it more difficult to "
       "win."}}},
    // 128 Triplets
    {1,
     {{"Three different suits",
       "When this box is checked, the three cards in each triplet must be of different suits, making it more "
       "difficult to win."}}},
    // 129 Yukon
    {1,
     {{"Columns in alternating colors",
       "When this box is checked, the columns must be built in alternating colors (black on red, red on black, as "
       "opposed to being able to play anything except a matching suit), making it more difficult to win."}}},
};

// Maps a kind to its row, or to null outside 100 to 129. Kind 100 gives row 0, kind 121 gives row
// 21 and kind 129 gives row 29, the last one. The range test keeps the index inside the array, and
// callers must handle the null. Adding a kind means changing the upper limit here together with
// the array size.
const SolitaireKind* KindOf(int kind) { return kind >= 100 && kind <= 129 ? &kKinds[kind - 100] : nullptr; }

// Tells whether the reason behind a lock holds at this moment. It asks the session, the game and
// the room afresh on each call and does not read the dialog's own preGame_ and network_ members,
// so the answer can change while the dialog is open.
bool LockFires(int lock) {
    switch (lock) {
    case N1:
    case N2:
        return NetworkSessionExists();
    case T1:
    // Both two-player locks depend on the same head count.
    case T2: {
        Game* game = TheGame();
        // Fires for a count of exactly 1. A count of 0 or 2 leaves the option described as
        // available, and so does having no game object.
        return game && game->CountSignedIn() == 1;
    }
    // Needs its own case, because otherwise an empty lock slot would fall into the default branch
    // and fire during a running game.
    case NONE:
        return false;
    // Handles P1 to P10 together.
    default: {
        Game* game = TheGame();
        // The room is looked up only if there is a game. If either is missing the lock does not
        // fire, and the player sees the normal description.
        ShellRoom* room = game ? game->CurrentShellRoom() : nullptr;
        return room && room->IsPreGame() == 0;
    }
    }
}

}  // namespace

// Gives 0 both for a kind outside the table and for a listed game without options, so a caller can
// loop up to the result without checking the kind first.
int RulesDialog::SolitaireOptionCount(int kind) {
    const SolitaireKind* k = KindOf(kind);
    return k ? k->count : 0;
}

// Returns the option's caption, not its longer description; that one is reached through HelpAt.
const char* RulesDialog::SolitaireOptionText(int kind, int option) {
    const SolitaireKind* k = KindOf(kind);
    // An unknown kind or an option outside the game's count gives an empty string, never null. For
    // kind 104, which has two options, option 1 gives its second caption and option 2 gives the
    // empty string. The count test also keeps the null captions of unused slots from getting out.
    return k && option >= 0 && option < k->count ? k->options[option].caption : "";
}

// Finds the help number under the pointer, then picks the text for it in two ways: solitaire
// numbers go to the current game's row in kKinds, the others to kHelp. In both cases a lock that
// fires takes precedence over the description. Null means no listed control was hit, while an
// empty string means a control was hit but has no text.
const char* RulesDialog::HelpAt(kelEvent* event) const {
    // FindHovered takes HoverEntry records, so the dialog's private table is copied into that form
    // on each call. Both arrays have kMaxHelp entries, which makes the copy fit as long as
    // helpCount_ stays within that limit.
    HoverEntry entries[kMaxHelp];
    // Only the first helpCount_ entries are filled, and the same count goes to FindHovered, so the
    // unset remainder is not part of the search.
    for (int i = 0; i < helpCount_; ++i)
        entries[i] = {helpTable_[i].control, helpTable_[i].help};
    int number = FindHovered(entries, helpCount_, event);
    // Zero is a valid help number, the one for the button that saves and closes, so only negative
    // results count as a miss.
    if (number < 0)
        return nullptr;
    // These four numbers are shared by all solitaire games, and their meaning depends on which
    // game is being played. That is why they cannot have fixed rows in kHelp.
    if (number >= 1600 && number <= 1603) {
        // Solitaire options have no lock fields of their own, so the start-of-game lock is applied
        // to all of them here. The network and player-count locks are not consulted.
        if (LockFires(P1))
            return LockText(P1);
        // The kind is read at the time of the call. With kind 121 and number 1602, the option is 2
        // and the text is the one for "No reserve".
        const SolitaireKind* k = KindOf(SolitaireCurrentKind);
        int option = number - 1600;
        // The range test above already rules out a negative option, so only the upper bound is
        // checked. With kind 104 and number 1602, option 2 is not below the count of 2 and the
        // result is an empty string.
        return k && option < k->count ? k->options[option].text : "";
    }
    for (const Help& h : kHelp) {
        if (h.number != number)
            continue;
        // The order in the braces decides which reason wins. For 1300 (T1, then P9) with one
        // player signed in and a game under way, both fire and the player reads that peeking needs
        // a two-player game. With two players signed in, T1 stays quiet and P9 explains that the
        // choice must wait for a new game.
        for (HelpLock lock : {h.first, h.second})
            if (lock != NONE && LockFires(lock))
                return LockText(lock);
        return h.text;
    }
    // The control is registered but its number has no row. Returning an empty string instead of
    // null keeps this apart from the pointer being over no listed control.
    return "";
}
