// The Getting Started pages: the help topic text store, the tab captions
// of each game and the layout of its pages.
#include "dialogs/GettingStarted.h"
#include "shell/Game.h"

namespace gs {

// Each section is framed by its marker "#n#" on both sides.
const char* const HelpTopicText =
    "#1#Getting Started#1#"
    "#2#Rules#2#"
    "#3#Scoring#3#"
    "#4#Head To Head#4#"
    "#5#Very Crazy#5#"
    "#6#Hand Values#6#"
    "#7#Peg Scores#7#"
    "#8#Hand Scores#8#"
    "#9#Trick Play#9#"
    "#10#Bet & Draw#10#"
    "#11#Bid & Meld#11#"
    "#12#Tricks#12#"
    "#100#To change your Gin Rummy opponent:#100#"
    "#101#To choose play options in Gin Rummy:#101#"
    "#102#Gin Rummy is a game for two players.#102#"
    "#103#Each player is dealt ten cards. The next card is turned face up to start the discard pile, and the rest of the deck forms the stock.#103#"
    "#104#On your turn, take the top card of the stock or of the discard pile, then discard a card.#104#"
    "#105#Try to arrange your hand in melds: sets of three or four cards of one rank, or runs of three or more cards in sequence in one suit.#105#"
    "#106#Cards that are not in a meld are deadwood. Aces count 1, face cards 10, the other cards their number.#106#"
    "#107#Click the stock or the discard pile to take a card. To discard, drag a card onto the discard pile or right-click it.#107#"
    "#108#When your deadwood totals 10 points or less, you may knock: you discard and lay your hand down with its melds spread out.#108#"
    "#109#Your opponent then lays off cards that fit your melds, which takes them out of his or her deadwood.#109#"
    "#110#When all ten cards of your hand are in melds you have gin, and nothing can be laid off.#110#"
    "#111#In Oklahoma Gin the first upcard sets the knocking limit: you may knock with deadwood up to its value (face cards count 10). With an ace you need gin.#111#"
    "#112#If that upcard is a spade, the points of the hand are doubled.#112#"
    "#113#The winner of a hand scores the difference between the two players' deadwood.#113#"
    "#114#Gin earns 25 extra points. When the defender's deadwood is no more than the knocker's, the defender undercuts and scores the difference plus 25.#114#"
    "#115#A game ends when a player reaches 100 points. The winner gets 100 more, and each player 25 for every hand won. If the loser won no hand, the winner's score is doubled.#115#"
    "#116#A match is a number of games, or is played to a points target, as chosen in the settings. The highest total wins the match.#116#"
    "#117#When only two cards are left in the stock, the hand is a draw and no one scores.#117#"
    "#200#To change your Go Fish opponents:#200#"
    "#201#To choose play options in Go Fish:#201#"
    "#202#Go Fish is played by two to four players.#202#"
    "#203#Each player is dealt a hand, and the other cards make the pond. Try to collect books: all four cards of one rank.#203#"
    "#204#On your turn, click a card of your hand to choose its rank, then click the player you want to ask. If that player has cards of the rank, they come over to you and you ask again.#204#"
    "#205#If not, you are told \"Go fish!\" and draw a card from the pond. If it has the rank you asked for, you go again; otherwise the turn passes.#205#"
    "#206#A book is laid down as soon as you hold all four cards. When every card is in a book, the players with the most books win the hand.#206#"
    "#207#The first player to win three hands wins the game.#207#"
    "#300#To play Memory Match against a friend or family member:#300#"
    "#301#To choose play options in Memory Match:#301#"
    "#302#Memory Match is played alone or by two players.#302#"
    "#303#The cards lie face down in a grid. Click a card to turn it over, then click a second card.#303#"
    "#304#When the two pictures match, the pair is taken off the board. When they don't, both cards turn face down again, so remember where each picture was.#304#"
    "#305#Two wild cards match any card, and a run of matches earns extra points.#305#"
    "#306#The size of the grid and how alike the pictures are can be chosen in the settings.#306#"
    "#307#Playing alone, you have one round to clear the board. Your score counts your matches, takes off your misses and adds the bonuses.#307#"
    "#308#A match is worth more on a larger grid and with a harder deck.#308#"
    "#309#Finding the wild cards and making several matches in a row add bonus points.#309#"
    "#310#Your best score and your average are kept in the statistics.#310#"
    "#311#Two signed-in players take turns. A player who makes a match goes again; a miss passes the turn.#311#"
    "#312#Whenever the board is empty, it is dealt again.#312#"
    "#313#The first player to match the number of pairs chosen in the settings (20, 40 or 60) wins the game.#313#"
    "#314#With the peek option the cards show their pictures briefly at the start of a round, except every third round.#314#"
    "#400#To change your Bridge opponents:#400#"
    "#401#To choose play options in Bridge:#401#"
    "#402#Bridge is played by four players in two partnerships.#402#"
    "#403#You sit South, and your partner North sits across from you. All the cards are dealt, 13 to each player.#403#"
    "#404#Each deal has two parts: the auction, in which the players bid for the contract, and the play of thirteen tricks.#404#"
    "#405#Make your calls with the bidding box.#405#"
    "#406#A bid names a number of tricks over six and a trump suit or notrump, and must be higher than the last bid. Pass, double and redouble are calls too.#406#"
    "#407#The auction ends after three passes in a row, and the last bid is the contract.#407#"
    "#408#The player of the contracting side who first named its suit is the declarer. The player on the declarer's left leads the first trick.#408#"
    "#409#The declarer's partner, the dummy, then lays his or her hand face up, and the declarer plays both hands.#409#"
    "#410#You must follow suit if you can. The highest trump takes the trick, or without trumps the highest card of the suit led.#410#"
    "#411#The declarer's side needs six tricks plus the number of its bid to make the contract.#411#"
    "#412#Tricks bid and made score below the line: 20 each in clubs and diamonds, 30 in hearts and spades, and in notrump 40 for the first and 30 for the others.#412#"
    "#413#100 points below the line make a game, and two games win the rubber.#413#"
    "#414#Overtricks, bonuses for slams and for the rubber, and the penalties of contracts that go down score above the line.#414#"
    "#415#Four-deal bridge, also known as Chicago, is scored for exactly four deals.#415#"
    "#416#The side with the higher total wins.#416#"
    "#500#To change your opponent to a different friend, family member, or computer character:#500#"
    "#501#To choose play options in Cribbage:#501#"
    "#502#Cribbage is a game for two players.#502#"
    "#503#Each player is dealt six cards and puts two of them face down into the crib, which belongs to the dealer.#503#"
    "#504#Then the top card of the deck is cut and turned over. This starter counts with every hand in the show, and a jack cut as the starter gives the dealer 2 points.#504#"
    "#505#Points are pegged on the board as they are scored. The first player to reach 121 points wins the game.#505#"
    "#506#Drag two cards of your hand to the crib tray and click its OK; then drag a card to the table, or right-click it, to play it.#506#"
    "#507#In the play, the players take turns laying down a card and adding it to the count of the cards played, which may not go past 31.#507#"
    "#508#make the count 15\nmake the count 31#508#"
    "#509#2 points\n2 points#509#"
    "#510#pair the last card\nmake three of a kind\nmake four of a kind#510#"
    "#511#2 points\n6 points\n12 points#511#"
    "#512#make a run of three\nor more cards#512#"
    "#513#1 point a card#513#"
    "#514#A player who can't play without going past 31 says \"Go\", and the other plays on. The last card played before 31 or a go scores 1 point.#514#"
    "#515#Each card you play scores when you:#515#"
    "#516#In the show each player counts his or her hand together with the starter. The other player counts first; the dealer then counts the hand and the crib.#516#"
    "#517#A card may count in several combinations. A flush in the crib must include the starter.#517#"
    "#518#With muggins on, points that you don't claim can be taken by your opponent.#518#"
    "#519#A hand scores for every:#519#"
    "#520#total of 15#520#"
    "#521#2 points#521#"
    "#522#pair#522#"
    "#523#2 points#523#"
    "#524#three of a kind#524#"
    "#525#6 points#525#"
    "#526#four of a kind#526#"
    "#527#12 points#527#"
    "#528#run of three or\nmore cards#528#"
    "#529#1 point a card#529#"
    "#530#flush of four\ncards in the hand#530#"
    "#531#4 points\n(5 with starter)#531#"
    "#532#jack of the\nstarter's suit#532#"
    "#533#1 point#533#"
    "#534#Two people can play Cribbage at one computer: sign in both players, then seat them with the Players dialog.#534#"
    "#535#While one player takes a turn, the other player's hand stays hidden. Hand over the mouse when the game asks for the other player.#535#"
    "#536#You can also play Cribbage against a friend on the Internet.#536#"
    "#600#To change the current Solitaire player(s):#600#"
    "#601#To choose play options in Solitaire:#601#"
    "#602#Thirty solitaire games are waiting for you.#602#"
    "#603#Choose one from the Solitaire list of the Go To menu. Each game deals a layout of its own and has its own goal: most build every card onto the foundations, others clear the cards or score them.#603#"
    "#604#Move a card by dragging it, or right-click it to send it where it can go. Undo takes back the last move.#604#"
    "#605#Many games have variations that make them easier or harder: choose them in the settings.#605#"
    "#700#To change your Hearts opponents:#700#"
    "#701#To choose play options in Hearts:#701#"
    "#702#Hearts is played by four players.#702#"
    "#703#All the cards are dealt, 13 to each player. Each hand, the players pass three cards and then play thirteen tricks. Try not to take hearts or the queen of spades in your tricks.#703#"
    "#704#Each heart you take counts 1 point and the queen of spades counts 13. When a player's total passes 99, the game ends and the lowest score wins.#704#"
    "#705#When it is your turn, drag a card from your hand to the middle of the table, or right-click it, to play it. The card you may not play is refused with the reason.#705#"
    "#706#The standings show every player's score after each hand.#706#"
    "#707#At the start of a hand each player passes three cards: to the left, then to the right, then across; every fourth hand nobody passes. Right-click three cards of your hand, or drag them to the middle, then click OK.#707#"
    "#708#The player with the two of clubs leads the first trick. You must follow suit if you can; if you can't, you may play any card. The highest card of the suit led takes the trick, and its taker leads the next one.#708#"
    "#709#Hearts may not be led until a heart has been played on a trick (hearts are \"broken\"). No points may be played on the first trick unless you have nothing else to play. The settings change the passing, the first lead and when hearts are broken.#709#"
    "#710#If you take all the hearts and the queen of spades, you shoot the moon: each other player gets 26 points instead of you.#710#"
    "#800#To change your Euchre opponents:#800#"
    "#801#To choose play options in Euchre:#801#"
    "#802#Euchre is played by four players in two partnerships.#802#"
    "#803#Only the 24 cards from nine to ace are used. Each player is dealt five cards, and the next card is turned face up.#803#"
    "#804#In the first round of bidding each player in turn may pass or order the dealer to pick up the upcard, which makes its suit trump. The dealer then discards a card.#804#"
    "#805#When everyone passes, the upcard is turned down, and in a second round each player may name another suit as trump.#805#"
    "#806#The side that chooses trump is the makers. The player who makes trump may go alone, without a partner.#806#"
    "#807#The player to the left of the dealer leads. You must follow suit if you can; the highest trump, or else the highest card of the suit led, takes the trick.#807#"
    "#808#The jack of trump, the right bower, is the highest trump. Next comes the other jack of the same color, the left bower, which counts as a trump.#808#"
    "#809#When the makers take three or four tricks they score 1 point; all five tricks, a march, score 2.#809#"
    "#810#A player who goes alone and takes all five tricks scores 4 points.#810#"
    "#811#When the makers take fewer than three tricks they are euchred, and the other side scores 2 points.#811#"
    "#900#To add or remove a friend, family member, or computer character to this game:#900#"
    "#901#To choose play options in Crazy Eights:#901#"
    "#902#Crazy Eights is played by two to four players.#902#"
    "#903#Each player is dealt a hand, and one card is turned face up to start the discard pile.#903#"
    "#904#On your turn, play a card of the suit or the rank of the top card. An eight can be played on anything, and you then name the suit to follow.#904#"
    "#905#If you can't play, draw cards from the stock until you can.#905#"
    "#906#The first player to run out of cards scores the cards left in the other hands: 50 for an eight, 10 for a face card and the number of each other card.#906#"
    "#908#In Very Crazy Eights more cards than the eights are special:#908#"
    "#909#Twos: the next player must play a two or draw two cards for each two played in a row.#909#"
    "#910#Jacks: the next player must pass.#910#"
    "#911#Kings: the direction of play reverses.#911#"
    "#912#The queen of spades: the next player draws five cards and then must pass.#912#"
    "#913#The first card turned over at the start of a hand has no special effect.#913#"
    "#914#Friends and family members can join a game of Crazy Eights at the same computer: sign them in and seat them with the Players dialog.#914#"
    "#915#Each person's hand stays hidden while the others take their turns.#915#"
    "#916#The first player to reach the winning score chosen in the settings wins the game.#916#"
    "#1000#To change your opponent to a different friend, family member, or computer character:#1000#"
    "#1001#To choose play options in War:#1001#"
    "#1002#War is a game for two players.#1002#"
    "#1003#The deck is dealt face down into two piles, one for each player. Each turn both players turn over their top card.#1003#"
    "#1004#The higher card takes both cards to the bottom of its pile. Press the space bar or click your pile to play your card.#1004#"
    "#1005#When the cards are equal there is a war: each player lays up to three cards face down and one face up, and the higher face-up card takes them all. Each war you win destroys an enemy tank.#1005#"
    "#1006#Two people can play War at one computer: sign in both players and seat them with the Players dialog.#1006#"
    "#1007#The player who loses the last tank, or runs out of cards, loses the game.#1007#"
    "#1100#To change your Old Maid opponents:#1100#"
    "#1101#To choose play options in Old Maid:#1101#"
    "#1102#Old Maid is played by four players.#1102#"
    "#1103#All the cards are dealt, and each player first throws away every pair of cards of one rank.#1103#"
    "#1104#Then each player in turn draws a card from the player before him or her and throws away the pair it makes. Click a card of your neighbor's hand to draw it, and click your pairs.#1104#"
    "#1105#The player left holding the old maid card (the troll, or the odd queen) loses the hand and gets a troll marker.#1105#"
    "#1106#The game ends when one player gets three troll markers on his or her score card.#1106#"
    "#1200#To change your Spades opponents:#1200#"
    "#1201#To choose play options in Spades:#1201#"
    "#1202#Spades is played by four players in two partnerships.#1202#"
    "#1203#You sit South and your partner sits North. All the cards are dealt, 13 to each player, and spades are always trump.#1203#"
    "#1204#Before the play each player bids the number of tricks he or she expects to take. Partners add their bids together and try to take that many tricks between them.#1204#"
    "#1205#Click a number to bid. You may also bid nil, promising to take no tricks at all, or double nil before you look at your cards.#1205#"
    "#1206#To play a card, drag it from your hand to the middle of the table, or right-click it.#1206#"
    "#1207#The player to the left of the dealer leads the first trick. You must follow suit if you can; if you can't, you may play any card, a spade included.#1207#"
    "#1208#The highest spade takes the trick, or the highest card of the suit led when no spade was played. Spades may not be led until a spade has been played.#1208#"
    "#1209#A partnership that takes at least as many tricks as it bid scores 10 points for each trick bid, and 1 point for each extra trick, called a bag.#1209#"
    "#1210#A partnership that takes fewer tricks loses 10 points for each trick bid.#1210#"
    "#1211#Every 10 bags collected cost the partnership 100 points.#1211#"
    "#1212#A nil bid that is made scores 100 points and a failed one loses 100; a double nil scores or loses 200.#1212#"
    "#1213#The game ends when a partnership reaches 500 points or falls to -300.#1213#"
    "#1300#To change your Pinochle opponents:#1300#"
    "#1301#To choose play options in Pinochle:#1301#"
    "#1302#Pinochle can be played in five ways.#1302#"
    "#1303#The deck has 48 cards: two of each card from nine to ace in every suit. Double-pack pinochle uses 80 cards, from ten to ace.#1303#"
    "#1304#In each suit the cards rank ace, ten, king, queen, jack, nine.#1304#"
    "#1305#Partnership auction, double-pack and partnership pinochle are played by two partnerships. In four-handed pinochle everyone plays alone, and two-handed pinochle is for two.#1305#"
    "#1306#A hand has three parts: the bidding or the turning of trump, the melds, and the play of the tricks.#1306#"
    "#1307#Choose the type of game in the settings.#1307#"
    "#1308#To play a card, drag it from your hand to the middle of the table, or right-click it.#1308#"
    "#1309#In the auction games the players bid in turn for the right to name trump. Bids start at 100 (500 in double-pack) and rise by 10; a player who passes is out.#1309#"
    "#1310#The highest bidder names trump. In the other games trump is the suit of the card turned up at the deal.#1310#"
    "#1311#A player holding the nine of trump, the dix, may trade it for the card turned up and scores 10 points.#1311#"
    "#1312#Then every player lays down his or her melds: cards that score together, such as runs, marriages, pinochles and four of a kind. Click the cards of a meld and then Add; Done ends your melds.#1312#"
    "#1313#The high bidder, or in the other games the player left of the dealer, leads the first trick.#1313#"
    "#1314#You must follow suit and beat the best card played when you can. If you can't follow suit, you must trump.#1314#"
    "#1315#The highest trump takes the trick, or else the highest card of the suit led. Of two equal cards, the one played first wins.#1315#"
    "#1316#At the end of a hand each side adds its melds to the points it took in tricks.#1316#"
    "#1317#When the bidding side's total is less than its bid, it goes set: the bid is taken off its score.#1317#"
    "#1318#The standings show the score of every hand after its last trick.#1318#"
    "#1319#Partnership auction, partnership, four-handed and two-handed pinochle are played to 1000 points.#1319#"
    "#1320#Double-pack pinochle is played to 3550 points.#1320#"
    "#1321#The first side to reach the target at the end of a hand wins the game.#1321#"
    "#1322#Aces, tens and kings taken in tricks score 10 points each, and the last trick 10 more.#1322#"
    "#1323#In two-handed pinochle the cards count ace 11, ten 10, king 4, queen 3 and jack 2.#1323#"
    "#1400#To change your Poker opponents:#1400#"
    "#1401#To choose play options in Poker:#1401#"
    "#1402#Poker is five card draw for two to eight players.#1402#"
    "#1403#Every player starts with a bankroll of chips. Each hand the players ante, and five cards are dealt to each of them.#1403#"
    "#1404#The best poker hand at the showdown wins the pot.#1404#"
    "#1405#The game lasts as long as chosen in the settings.#1405#"
    "#1406#Ante, bet, call, raise, fold and discard with the buttons of the play dialogs.#1406#"
    "#1407#A player who loses the whole bankroll is out of the game.#1407#"
    "#1408#After the deal comes a round of betting. Each player in turn may check, bet, call, raise or fold.#1408#"
    "#1409#Then each player still in the hand may discard cards and draw new ones, and a second round of betting comes before the showdown.#1409#"
    "#1410#A hand is made of five cards. From the highest hand to the lowest:#1410#"
    "#1411#Straight flush\nFour of a kind\nFull house\nFlush\nStraight\nThree of a kind\nTwo pair\nOne pair\nHigh card#1411#"
    "#1412#five in a row, all in one suit\nfour cards of one rank\nthree of a kind and a pair\nfive cards of one suit\nfive cards in a row\nthree cards of one rank\ntwo pairs\ntwo cards of one rank\nnone of these: the highest card counts#1412#";

namespace {

// Builds a text record from plain ints so the tables below stay short. The topic is a section
// number in HelpTopicText, and the page is an index into the game's tab array, or -1 for every
// page. Text(602, 22, 44, 294, 70, 0) puts section #602# on the first tab, in a rectangle 272 wide
// and 26 high.
constexpr GSLayoutRecord Text(int topic, int left, int top, int right, int bottom, int page) {
    // The values are matched to GSLayoutRecord by position, so a change in the field order there
    // must be repeated here. The two -1 stand for the picture and cel a text doesn't have, and the
    // 0 before the page is the reserved field. The casts are needed because a braced list won't
    // narrow an int parameter to int16_t by itself.
    return {GS_TEXT, static_cast<int16_t>(topic), -1, -1, left, top, right, bottom, 0, static_cast<int16_t>(page)};
}
// Builds a record for a page's own picture. Only the sprite number and the page vary;
// Picture(25318, 1) belongs to the second tab. Sprite numbers must fit in int16_t, so 32767 is the
// highest that can be stored.
constexpr GSLayoutRecord Picture(int picture, int page) {
    // The topic is -1 because a picture has no text, and the cel is 0, the first one. The
    // rectangle is left at zero, so the table itself gives no placement for these pictures, unlike
    // GamePicture, which sets a left and top.
    return {GS_PICTURE, -1, static_cast<int16_t>(picture), 0, 0, 0, 0, 0, 0, static_cast<int16_t>(page)};
}
// The frame around the players' area, the same for every game, hence page -1. It starts at 296,
// which is 20 below the lowest text rectangles of the pages (276), so page texts and box don't
// collide. A move of this box must be followed by kPlayersButton and PlayersText, whose positions
// are separate numbers in the same coordinates.
constexpr GSLayoutRecord kPlayersBox = {GS_PLAYERS_BOX, -1, -1, -1, 13, 296, 334, 380, 0, -1};
// Only the left and top are given; right and bottom stay 0, so the record carries no size for the
// button. The point 175, 353 lies inside kPlayersBox, 57 below its top edge.
constexpr GSLayoutRecord kPlayersButton = {GS_PLAYERS_BUTTON, -1, -1, -1, 175, 353, 0, 0, 0, -1};
// Shares the top 296 and bottom 380 of kPlayersBox, so the two boxes line up, with a gap of 5
// between 334 and 339. Its left and top are repeated in GamePicture and must be changed there too.
constexpr GSLayoutRecord kSettingsBox = {GS_SETTINGS_BOX, -1, -1, -1, 339, 296, 591, 380, 0, -1};
// Has the same top, 353, as kPlayersButton, which keeps both buttons on one line. As there, the
// zero right and bottom mean that no size is given.
constexpr GSLayoutRecord kSettingsButton = {GS_SETTINGS_BUTTON, -1, -1, -1, 450, 353, 0, 0, 0, -1};
// Closes every layout table. GameTables keeps no record count for a layout, so this kind of -1 is
// the only sign of where a table stops; a table without it would be read past its last element.
constexpr GSLayoutRecord kEnd = {GS_END, -1, -1, -1, 0, 0, 0, 0, 0, -1};
// The game's picture in the corner of the Settings box.
constexpr GSLayoutRecord GamePicture(int cel) {
    // The position 339, 296 is the left top corner of kSettingsBox, and page -1 keeps the picture
    // there under every tab. The cel chooses the game's image within one shared sprite. It is not
    // the game number: Solitaire is game 0 but uses cel 3. Each of the 14 tables passes a
    // different cel, from 0 to 13. kGamePicture needs no cast, being a constant that fits int16_t.
    return {GS_PICTURE, -1, GSDialog::kGamePicture, static_cast<int16_t>(cel), 339, 296, 0, 0, 0, -1};
}
// The base is itself the topic, so PlayersText(500) shows section #500#, the one on changing the
// opponent. Each game owns a block of a hundred sections that starts at its base, and the first
// must hold the text for the Players box. Page -1 keeps it visible under every tab.
constexpr GSLayoutRecord PlayersText(int base) { return Text(base, 100, 310, 315, 360, -1); }
// Takes the section after the base: SettingsText(500) shows #501#, about the play options. The
// left edge of 395 starts 56 right of the box's edge at 339, where GamePicture is placed, and the
// bottom of 345 ends 8 above the Settings button at 353.
constexpr GSLayoutRecord SettingsText(int base) { return Text(base + 1, 395, 310, 585, 345, -1); }

// A tab array lists caption topics, and the position in it is the page number used by the layout.
// The single entry here is topic 1, "Getting Started", so 0 is the only page besides -1.
const int16_t kSolitaireTabs[] = {1};
// Shows the pattern the other tables follow: shared boxes and buttons, the two box texts, the
// game's picture, then the pages. Page texts sit in two columns, 22 to 294 and about 310 to 581,
// from 44 down to 276 at most. The topic block 600 is unrelated to Solitaire's place as game 0 in
// kGames, so a base can't be worked out from a game number.
const GSLayoutRecord kSolitaireLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(600),
    SettingsText(600),
    GamePicture(3),
    Picture(25350, 0),
    Text(602, 22, 44, 294, 70, 0),
    Text(603, 22, 74, 294, 150, 0),
    Text(604, 22, 156, 294, 276, 0),
    Text(605, 310, 44, 581, 120, 0),
    kEnd,
};

// Captions are "Getting Started", "Peg Scores", "Hand Scores" and "Head To Head", for pages 0 to
// 3. Inserting a caption in the middle shifts the pages after it, so the page numbers in the
// layout have to be raised as well.
const int16_t kCribbageTabs[] = {1, 7, 8, 4};
// The largest table, with 37 texts and 4 pictures, well under the 100 of GSDialog::kMaxElements.
// Pages 1 and 2 build score lists from pairs of texts: the left one names the combination, the
// right one has the same top and gives the points. On page 2 one-line rows are 20 apart (87, 107,
// 127), while a two-line row such as 528 needs 33 (167 to 200). Where both halves have several
// lines, as 510 and 511 do, their line breaks must match to keep the points beside their names.
const GSLayoutRecord kCribbageLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(500),
    SettingsText(500),
    GamePicture(2),
    Picture(25317, 0),
    Text(502, 22, 44, 294, 70, 0),
    Text(503, 22, 74, 294, 150, 0),
    Text(504, 22, 156, 294, 276, 0),
    Text(505, 310, 44, 581, 120, 0),
    Text(506, 310, 126, 581, 170, 0),
    Picture(25318, 1),
    Text(507, 22, 44, 294, 110, 1),
    Text(508, 318, 64, 468, 92, 1),
    Text(509, 478, 64, 580, 92, 1),
    Text(510, 318, 100, 468, 142, 1),
    Text(511, 478, 100, 580, 142, 1),
    Text(512, 318, 150, 468, 180, 1),
    Text(513, 478, 150, 580, 180, 1),
    Text(514, 22, 116, 294, 200, 1),
    Text(515, 310, 44, 581, 60, 1),
    Text(516, 21, 45, 293, 273, 2),
    Text(517, 21, 145, 293, 273, 2),
    Text(518, 21, 195, 293, 273, 2),
    Text(519, 309, 45, 580, 273, 2),
    Text(520, 318, 87, 445, 273, 2),
    Text(521, 475, 87, 580, 273, 2),
    Text(522, 318, 107, 445, 273, 2),
    Text(523, 475, 107, 580, 273, 2),
    Text(524, 318, 127, 445, 273, 2),
    Text(525, 475, 127, 580, 273, 2),
    Text(526, 318, 147, 445, 273, 2),
    Text(527, 475, 147, 580, 273, 2),
    Text(528, 318, 167, 445, 273, 2),
    Text(529, 475, 167, 580, 273, 2),
    Text(530, 318, 200, 445, 273, 2),
    Text(531, 475, 200, 580, 273, 2),
    Text(532, 318, 233, 445, 273, 2),
    Text(533, 475, 233, 580, 273, 2),
    Picture(25319, 3),
    Text(534, 22, 44, 294, 120, 3),
    Text(535, 22, 126, 294, 200, 3),
    Text(536, 310, 44, 581, 120, 3),
    kEnd,
};

// "Getting Started" and "Rules". Scoring has no tab of its own in Hearts; topic 704 on the first
// page and 710 on the second cover the points.
const int16_t kHeartsTabs[] = {1, 2};
// On page 1 the last text, 710, ends at 447 instead of 581, so the right part of the column below
// 163 has no text. Lengthening section #710# therefore costs more lines than in a full-width
// rectangle. Picture 25324 comes after the texts of its page, which is allowed because each record
// names its page itself.
const GSLayoutRecord kHeartsLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(700),
    SettingsText(700),
    GamePicture(4),
    Picture(25310, 0),
    Text(702, 22, 44, 294, 60, 0),
    Text(703, 22, 71, 294, 152, 0),
    Text(704, 310, 44, 581, 108, 0),
    Text(705, 310, 114, 581, 174, 0),
    Text(706, 310, 180, 581, 212, 0),
    Text(707, 22, 44, 294, 151, 1),
    Text(708, 22, 160, 294, 272, 1),
    Text(709, 310, 44, 581, 163, 1),
    Text(710, 310, 163, 447, 272, 1),
    Picture(25324, 1),
    kEnd,
};

// "Getting Started", "Rules" and "Scoring", the same three captions as Gin Rummy and Bridge. The
// caption sections are shared, so rewording #2# or #3# in the store changes the tabs of all the
// games that list them.
const int16_t kSpadesTabs[] = {1, 2, 3};
// Topics 1202 to 1213 run in order through the pages: five on page 0, two on page 1 and five on
// page 2. Each page has one picture, and page 1 has text only in the left column. Texts of
// different pages may use the same rectangle, as 1202 and 1209 share their left and top, since
// they belong to different tabs.
const GSLayoutRecord kSpadesLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(1200),
    SettingsText(1200),
    GamePicture(11),
    Picture(25309, 0),
    Text(1202, 22, 44, 294, 70, 0),
    Text(1203, 22, 74, 294, 150, 0),
    Text(1204, 22, 156, 294, 276, 0),
    Text(1205, 310, 44, 581, 120, 0),
    Text(1206, 310, 126, 581, 170, 0),
    Picture(25307, 1),
    Text(1207, 22, 44, 294, 150, 1),
    Text(1208, 22, 156, 294, 276, 1),
    Picture(25308, 2),
    Text(1209, 22, 44, 294, 110, 2),
    Text(1210, 22, 116, 294, 170, 2),
    Text(1211, 22, 176, 294, 276, 2),
    Text(1212, 310, 44, 581, 110, 2),
    Text(1213, 310, 116, 581, 170, 2),
    kEnd,
};

// One caption, "Getting Started". A second entry here would not be enough to add a page, because
// the layout below puts its elements on every page.
const int16_t kOldMaidTabs[] = {1};
// The page content carries -1 instead of 0. With a single tab both mean the same visible page, but
// if a tab were added, these texts and the picture would show under it too, on top of that tab's
// own. They would have to be set to 0 first.
const GSLayoutRecord kOldMaidLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(1100),
    SettingsText(1100),
    GamePicture(10),
    Picture(25313, -1),
    Text(1102, 22, 44, 294, 70, -1),
    Text(1103, 22, 74, 294, 150, -1),
    Text(1104, 22, 156, 294, 276, -1),
    Text(1105, 310, 44, 581, 120, -1),
    Text(1106, 310, 126, 581, 170, -1),
    kEnd,
};

// "Getting Started", "Rules" and "Scoring". The layout uses pages 0 to 2, one for each entry.
const int16_t kGinRummyTabs[] = {1, 2, 3};
// Page 0 holds six texts, 102 to 107, with four of them stacked in the right column: 44 to 100,
// 104 to 164, 170 to 224 and 230 to 276. Only 4 to 6 units separate them, so there is little room
// for a longer section. Knocking and gin follow on page 1, and the points on page 2.
const GSLayoutRecord kGinRummyLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(100),
    SettingsText(100),
    GamePicture(5),
    Picture(25277, 0),
    Text(102, 22, 44, 294, 70, 0),
    Text(103, 22, 74, 294, 150, 0),
    Text(104, 310, 44, 581, 100, 0),
    Text(105, 310, 104, 581, 164, 0),
    Text(106, 310, 170, 581, 224, 0),
    Text(107, 310, 230, 581, 276, 0),
    Picture(25278, 1),
    Text(108, 22, 44, 294, 110, 1),
    Text(109, 22, 116, 294, 180, 1),
    Text(110, 22, 186, 294, 276, 1),
    Text(111, 310, 44, 581, 120, 1),
    Text(112, 310, 126, 581, 170, 1),
    Picture(25279, 2),
    Text(113, 22, 44, 294, 100, 2),
    Text(114, 22, 104, 294, 170, 2),
    Text(115, 22, 176, 294, 276, 2),
    Text(116, 310, 44, 581, 110, 2),
    Text(117, 310, 116, 581, 160, 2),
    kEnd,
};

// "Getting Started", "Trick Play" and "Scoring". Topic 9 is used by Euchre alone, so its wording
// can be changed without touching another game's tabs.
const int16_t kEuchreTabs[] = {1, 9, 3};
// The bidding is on page 0, the tricks on page 1 and the points on page 2. Pages 1 and 2 have text
// in the left column only, and each has a picture record of its own.
const GSLayoutRecord kEuchreLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(800),
    SettingsText(800),
    GamePicture(6),
    Picture(25331, 0),
    Text(802, 22, 44, 294, 70, 0),
    Text(803, 22, 74, 294, 150, 0),
    Text(804, 22, 156, 294, 276, 0),
    Text(805, 310, 44, 581, 120, 0),
    Text(806, 310, 126, 581, 190, 0),
    Picture(25332, 1),
    Text(807, 22, 44, 294, 150, 1),
    Text(808, 22, 156, 294, 276, 1),
    Picture(25333, 2),
    Text(809, 22, 44, 294, 120, 2),
    Text(810, 22, 126, 294, 200, 2),
    Text(811, 22, 206, 294, 276, 2),
    kEnd,
};

// "Getting Started", "Very Crazy" and "Head To Head". The order of the entries, not their size,
// decides the pages, so topic 5 comes before topic 4.
const int16_t kCrazyEightsTabs[] = {1, 5, 4};
// The topics jump from 906 to 908, and the store has no section 907 either. Numbers needn't be
// consecutive, but a record must name a section that exists, since an absent one reads as the
// empty text and would leave a blank area. The winning score, 916, stands on the "Head To Head"
// page, there being no scoring tab.
const GSLayoutRecord kCrazyEightsLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(900),
    SettingsText(900),
    GamePicture(8),
    Picture(25320, 0),
    Text(902, 22, 44, 294, 70, 0),
    Text(903, 22, 74, 294, 150, 0),
    Text(904, 22, 156, 294, 276, 0),
    Text(905, 310, 44, 581, 84, 0),
    Text(906, 310, 92, 581, 170, 0),
    Picture(25322, 1),
    Text(908, 22, 44, 294, 100, 1),
    Text(909, 22, 106, 294, 170, 1),
    Text(910, 22, 176, 294, 220, 1),
    Text(911, 22, 226, 294, 276, 1),
    Text(912, 310, 44, 581, 110, 1),
    Text(913, 310, 116, 581, 170, 1),
    Picture(25321, 2),
    Text(914, 22, 44, 294, 120, 2),
    Text(915, 22, 126, 294, 200, 2),
    Text(916, 22, 206, 294, 276, 2),
    kEnd,
};

// "Getting Started" and "Head To Head", pages 0 and 1. The end of the game, topic 1007, is
// explained on the second page.
const int16_t kWarTabs[] = {1, 4};
// The topic block 1000 gives four-digit markers such as #1002#. Page 1 reuses the left column from
// 44 down for 1006 and 1007, while the right column stays without text. Its picture, 25323,
// follows the texts, and its own page value of 1 ties it to that tab.
const GSLayoutRecord kWarLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(1000),
    SettingsText(1000),
    GamePicture(9),
    Picture(25314, 0),
    Text(1002, 22, 44, 294, 70, 0),
    Text(1003, 22, 74, 294, 150, 0),
    Text(1004, 22, 156, 294, 276, 0),
    Text(1005, 310, 44, 581, 130, 0),
    Text(1006, 22, 44, 294, 150, 1),
    Text(1007, 22, 156, 294, 276, 1),
    Picture(25323, 1),
    kEnd,
};

// "Getting Started", "Bet & Draw" and "Hand Values". The last caption, topic 6, belongs to Poker
// alone and heads the ranking list of page 2.
const int16_t kPokerTabs[] = {1, 10, 6};
// Page 2 is a table made of two texts with the same top, 120. Line by line, 1411 names a hand and
// 1412 explains it, nine lines each: the third line pairs "Full house" with "three of a kind and a
// pair". A line added to or taken from one section must be added to or taken from the other, and
// an explanation that wrapped would push the following ones out of step. That page has no picture
// of its own.
const GSLayoutRecord kPokerLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    GamePicture(13),
    PlayersText(1400),
    SettingsText(1400),
    Picture(25316, 0),
    Text(1402, 22, 44, 294, 70, 0),
    Text(1403, 22, 74, 294, 150, 0),
    Text(1404, 22, 156, 294, 220, 0),
    Text(1405, 22, 226, 294, 276, 0),
    Text(1406, 310, 44, 581, 110, 0),
    Text(1407, 310, 116, 581, 170, 0),
    Picture(25334, 1),
    Text(1408, 22, 44, 294, 150, 1),
    Text(1409, 22, 156, 294, 276, 1),
    Text(1410, 22, 44, 294, 110, 2),
    Text(1411, 22, 120, 294, 276, 2),
    Text(1412, 310, 120, 581, 276, 2),
    kEnd,
};

// "Getting Started", "Rules" and "Scoring". Here the first page already covers the auction, and
// "Rules" covers the declarer and the tricks.
const int16_t kBridgeTabs[] = {1, 2, 3};
// Topics 402 to 416 follow the course of a deal: auction on page 0, play on page 1, rubber and
// four-deal scoring on page 2. On each page the left column is filled before the right one, so a
// section can be moved within a column only by shifting its neighbors' tops and bottoms.
const GSLayoutRecord kBridgeLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(400),
    SettingsText(400),
    GamePicture(1),
    Picture(25328, 0),
    Text(402, 22, 44, 294, 70, 0),
    Text(403, 22, 74, 294, 150, 0),
    Text(404, 22, 156, 294, 220, 0),
    Text(405, 22, 226, 294, 276, 0),
    Text(406, 310, 44, 581, 110, 0),
    Text(407, 310, 116, 581, 170, 0),
    Picture(25329, 1),
    Text(408, 22, 44, 294, 110, 1),
    Text(409, 22, 116, 294, 180, 1),
    Text(410, 22, 186, 294, 276, 1),
    Text(411, 310, 44, 581, 110, 1),
    Picture(25330, 2),
    Text(412, 22, 44, 294, 110, 2),
    Text(413, 22, 116, 294, 170, 2),
    Text(414, 22, 176, 294, 276, 2),
    Text(415, 310, 44, 581, 100, 2),
    Text(416, 310, 106, 581, 150, 2),
    kEnd,
};

// "Getting Started", "Bid & Meld", "Tricks" and "Scoring", for pages 0 to 3. With Cribbage this is
// the longest tab list, four entries against the limit of 10 in GSDialog::kMaxTabs.
const int16_t kPinochleTabs[] = {1, 11, 12, 3};
// Topic numbers don't follow the pages throughout: 1322 and 1323, the card points, are on page 2
// with the tricks, while 1316 to 1321 are on page 3. Go by the last argument, not the number, when
// looking for a text. Page 3 has six texts and no picture record of its own.
const GSLayoutRecord kPinochleLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(1300),
    SettingsText(1300),
    GamePicture(12),
    Picture(25336, 0),
    Text(1302, 22, 44, 294, 70, 0),
    Text(1303, 22, 74, 294, 130, 0),
    Text(1304, 22, 136, 294, 190, 0),
    Text(1305, 22, 196, 294, 276, 0),
    Text(1306, 310, 44, 581, 110, 0),
    Text(1307, 310, 116, 581, 160, 0),
    Text(1308, 310, 166, 581, 200, 0),
    Picture(25351, 1),
    Text(1309, 22, 44, 294, 120, 1),
    Text(1310, 22, 126, 294, 200, 1),
    Text(1311, 22, 206, 294, 276, 1),
    Text(1312, 310, 44, 581, 120, 1),
    Picture(25340, 2),
    Text(1313, 22, 44, 294, 110, 2),
    Text(1314, 22, 116, 294, 180, 2),
    Text(1315, 22, 186, 294, 276, 2),
    Text(1322, 310, 44, 581, 110, 2),
    Text(1323, 310, 116, 581, 170, 2),
    Text(1316, 22, 44, 294, 110, 3),
    Text(1317, 22, 116, 294, 180, 3),
    Text(1318, 22, 186, 294, 276, 3),
    Text(1319, 310, 44, 581, 110, 3),
    Text(1320, 310, 116, 581, 170, 3),
    Text(1321, 310, 176, 581, 240, 3),
    kEnd,
};

// "Getting Started", "Scoring" and "Head To Head". Scoring comes second here because it describes
// the game played alone, and the last page the game for two.
const int16_t kMemoryMatchTabs[] = {1, 3, 4};
// GamePicture(0) is a real cel, the first one, not a sign for none; a record without a cel holds
// -1. Page 1 holds the solo scoring, 307 to 310, and page 2 the two-player rules, 311 to 314.
const GSLayoutRecord kMemoryMatchLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    PlayersText(300),
    SettingsText(300),
    GamePicture(0),
    Picture(25325, 0),
    Text(302, 22, 44, 294, 70, 0),
    Text(303, 22, 74, 294, 150, 0),
    Text(304, 22, 156, 294, 276, 0),
    Text(305, 310, 44, 581, 110, 0),
    Text(306, 310, 116, 581, 170, 0),
    Picture(25326, 1),
    Text(307, 22, 44, 294, 110, 1),
    Text(308, 22, 116, 294, 180, 1),
    Text(309, 22, 186, 294, 276, 1),
    Text(310, 310, 44, 581, 100, 1),
    Picture(25327, 2),
    Text(311, 22, 44, 294, 110, 2),
    Text(312, 22, 116, 294, 180, 2),
    Text(313, 22, 186, 294, 276, 2),
    Text(314, 310, 44, 581, 110, 2),
    kEnd,
};

// One caption, "Getting Started", as in Solitaire and Old Maid.
const int16_t kGoFishTabs[] = {1};
// Like Old Maid, it gives its page content -1, so everything would also appear under any tab added
// later. The shared records come in a slightly different order, with the game's picture before the
// two box texts, and the page's picture is the last record before the end.
const GSLayoutRecord kGoFishLayout[] = {
    kPlayersBox,
    kPlayersButton,
    kSettingsBox,
    kSettingsButton,
    GamePicture(7),
    PlayersText(200),
    SettingsText(200),
    Text(202, 22, 44, 294, 70, -1),
    Text(203, 22, 74, 294, 150, -1),
    Text(204, 22, 156, 294, 276, -1),
    Text(205, 310, 44, 581, 110, -1),
    Text(206, 310, 116, 581, 170, -1),
    Text(207, 310, 176, 581, 210, -1),
    Picture(25315, -1),
    kEnd,
};

// Joins a game's two tables into one row of kGames. It holds pointers to constant arrays that last
// for the whole run, so nothing here is owned or has to be freed.
struct GameTables {
    // No length is kept, because the layout ends with its own kEnd record.
    const GSLayoutRecord* layout;
    // Caption topics in page order. Unlike the layout, this array has no end mark, so it can be
    // read only together with tabCount.
    const int16_t* tabs;
    // Number of entries in tabs, and so the number of pages. The page values in the layout must be
    // -1 or lie between 0 and tabCount - 1.
    int tabCount;
};

// Pastes the name into both array names, so a game needs a k...Layout and a k...Tabs spelled
// alike. The tab count is the array's size divided by that of one element: Cribbage has 8 / 2 = 4.
// It therefore follows the array when a caption is added, but works only on the array itself, not
// on a pointer to it.
#define GAME_TABLES(name) {k##name##Layout, k##name##Tabs, static_cast<int>(sizeof k##name##Tabs / sizeof k##name##Tabs[0])}
// The row's position is the game number, so the order must agree with the numbering the callers
// use; swapping two rows would give each game the other's pages. A row too many doesn't compile,
// but one too few does: the last row would be left with null pointers and a count of 0.
const GameTables kGames[kGameCount] = {
    GAME_TABLES(Solitaire),
    GAME_TABLES(Cribbage),
    GAME_TABLES(Hearts),
    GAME_TABLES(Spades),
    GAME_TABLES(OldMaid),
    GAME_TABLES(GinRummy),
    GAME_TABLES(Euchre),
    GAME_TABLES(CrazyEights),
    GAME_TABLES(War),
    GAME_TABLES(Poker),
    GAME_TABLES(Bridge),
    GAME_TABLES(Pinochle),
    GAME_TABLES(MemoryMatch),
    GAME_TABLES(GoFish),
};
#undef GAME_TABLES

}  // namespace

// The range is tested before the row is read, so -1 or kGameCount gives null instead of reading
// outside kGames. Callers have to test for null before walking the records. The result points into
// the constant table and stays valid for the whole run.
const GSLayoutRecord* GameLayout(int game) { return game >= 0 && game < kGameCount ? kGames[game].layout : nullptr; }

// Hands back the captions through topics and the count as the result. For game 1 it returns 4 and
// points to {1, 7, 8, 4}. An unknown number doesn't fail as in GameLayout, which returns null: it
// yields one tab, so a caller always gets at least one caption with the rows above. Passing null
// for topics asks for the count alone.
int GameTabs(int game, const int16_t** topics) {
    // The fallback for an unknown game, a single "Getting Started" tab. It is static because its
    // address is handed to the caller and must remain valid after the return.
    static const int16_t kOneTab[] = {1};
    // Tested once and used for both the pointer and the count, so the two always come from the
    // same source and the count can't exceed the array handed out.
    const bool known = game >= 0 && game < kGameCount;
    if (topics)
        *topics = known ? kGames[game].tabs : kOneTab;
    // The 1 is the length of kOneTab and must change with it if the fallback ever gets more
    // captions.
    return known ? kGames[game].tabCount : 1;
}

}  // namespace gs
