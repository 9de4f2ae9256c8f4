// The option pages of the Rules dialog and how each one is stored in its
// game's block of the player record.
#include <cstdio>

#include "controls/EditBox.h"
#include "dialogs/NetworkQueries.h"
#include "dialogs/Rules.h"
#include "shell/Game.h"
#include "shell/GameOptions.h"
#include "shell/ShellHooks.h"

namespace {

// The offset counts bytes, not 32-bit words, here and in the store helpers below, so neighbouring
// 32-bit fields sit at 0, 4, 8 and so on.
int32_t I32(const uint8_t* b, int at) { return rec::GetI32(b + at); }

// The radio group's value, -1 when nothing is checked (the field then
// keeps its stored value).
int ValueOf(kelButtonGroup* group) { return group ? group->GetCheckedValue() : -1; }
// A missing box counts as unchecked. The result is 0 or 1 and not -1, so a check box, unlike a
// radio group, overwrites its field whenever its store line runs.
int CheckOf(kelCheckBox* box) { return box && box->IsChecked() ? 1 : 0; }

// A negative value is the "nothing checked" answer of ValueOf and Is, and the bytes at that offset
// then stay as they are. The 16-bit and 8-bit versions below keep the same rule, so none of the
// three can store a negative option.
void StoreI32(uint8_t* b, int at, int value) {
    if (value >= 0)
        rec::SetI32(b + at, value);
}
// Writes two bytes only. The width has to match the field, since a 32-bit store here would also
// overwrite the two bytes after it.
void StoreI16(uint8_t* b, int at, int value) {
    if (value >= 0)
        rec::SetI16(b + at, static_cast<int16_t>(value));
}
void StoreI8(uint8_t* b, int at, int value) {
    if (value >= 0)
        b[at] = static_cast<uint8_t>(value);
}
// 1 when the group's value is the one given, else 0; -1 when nothing is checked.
int Is(kelButtonGroup* group, int value) {
    // The unchecked case is kept apart from "another value": a plain comparison would turn -1 into
    // 0 and StorePage would then clear a stored flag although the player had chosen nothing.
    int v = ValueOf(group);
    return v < 0 ? -1 : (v == value ? 1 : 0);
}

}  // namespace

// Loads the game's block into block_ first, because the page builders take their stored choices
// from it, then hands over to the builder of that game. A negative game_ reads block 0, so the
// reader gets a usable number, while the switch still tests game_ itself. Without a Game object
// block_ is not refilled here. A new page needs a case both here and in StorePage.
void RulesDialog::BuildPage() {
    if (Game* game = TheGame())
        Game::ReadGameBlock(static_cast<short>(game_ < 0 ? 0 : game_), &game->Record(), block_, sizeof block_);
    switch (game_) {
    case kRoomSolitaire:
        BuildSolitairePage();
        break;
    case kRoomCribbage:
        BuildCribbagePage();
        break;
    case kRoomHearts:
        BuildHeartsPage();
        break;
    case kRoomSpades:
        BuildSpadesPage();
        break;
    case kRoomOldMaid:
        BuildOldMaidPage();
        break;
    case kRoomGinRummy:
        BuildGinPage();
        break;
    case kRoomEuchre:
        BuildEuchrePage();
        break;
    case kRoomCrazyEights:
        BuildCrazyEightsPage();
        break;
    case kRoomWar:
        BuildWarPage();
        break;
    case kRoomPoker:
        BuildPokerPage();
        break;
    case kRoomBridge:
        BuildBridgePage();
        break;
    case kRoomPinochle:
        BuildPinochlePage();
        break;
    case kRoomMemoryMatch:
        BuildMemoryPage();
        break;
    case kRoomGoFish:
        BuildGoFishPage();
        break;
    default:
        break;
    }
}

// ---- Hearts, Spades, Euchre ----------------------------------------------------------

void RulesDialog::BuildHeartsPage() {
    const uint8_t* b = block_;
    // The locking rule shared by several pages: options that a network game fixes can be changed
    // only before play and outside a network game. The rank order is left out of it and stays open
    // to change in both cases.
    bool locked = !preGame_ || network_;
    AddBox("Rank Order", 28, 128, 212, 64);
    const Choice order[] = {{"Ascending", 0, 42, 141, 102}, {"Descending", 1, 42, 163, 103}};
    // The block keeps a flag for ascending, while the radio values are list positions, so flag 1
    // selects choice 0 and flag 0 selects choice 1. StorePage turns this back with Is(group, 0).
    Select(AddRadios(order, 2), ReadOption(b, hearts_option::kAscending) ? 0 : 1);

    AddBox("Passing", 28, 205, 212, 95);
    const Choice passing[] = {
        {"Alternates", 0, 42, 218, 104}, {"Always left", 1, 42, 240, 105}, {"Never", 2, 42, 262, 106}};
    kelButtonGroup* pass = AddRadios(passing, 3);
    // Three radios stand for two stored flags. The alternating flag is tested first and wins if
    // both are set; with neither set the page shows "Never". A network game shows "Alternates"
    // whatever the block holds. When storing, "Always left" gives alternates 0 and left 1, and
    // "Never" gives 0 and 0.
    bool alternates = network_ || ReadOption(b, hearts_option::kPassAlternates);
    Select(pass, alternates ? 0 : (ReadOption(b, hearts_option::kPassLeft) ? 1 : 2));
    Lock(pass, locked);

    AddBox("Breaking", 262, 51, 213, 110);
    Lock(AddCheck("Queen of spades breaks hearts", 276, 69, 107, network_ || ReadOption(b, hearts_option::kQueenBreaks)),
         locked);
    // Negated for network games, unlike the queen's box above: there the queen does break hearts,
    // but hearts cannot be broken in the first trick.
    Lock(AddCheck("Can break hearts in first trick", 276, 91, 108,
                  !network_ && ReadOption(b, hearts_option::kHeartsFirst)),
         locked);

    // Built last although it stands at the top left of the page. StorePage expects this group as
    // g[2], after rank order and passing, so moving the block up to match the screen would store
    // the answers in the wrong fields.
    AddBox("Leading Card", 28, 51, 212, 64);
    const Choice leading[] = {{"Two of clubs", 0, 42, 64, 100}, {"Left of dealer", 1, 42, 86, 101}};
    kelButtonGroup* lead = AddRadios(leading, 2);
    Select(lead, network_ || ReadOption(b, hearts_option::kTwoLeads) ? 0 : 1);
    Lock(lead, locked);
}

// The only option is the rank order, and it is not locked, so it can be changed during a game and
// in a network game too. As in Hearts, the stored ascending flag is the reverse of the radio
// value.
void RulesDialog::BuildSpadesPage() {
    AddBox("Rank Order", 28, 51, 212, 64);
    const Choice order[] = {{"Ascending", 0, 42, 64, 202}, {"Descending", 1, 42, 86, 203}};
    Select(AddRadios(order, 2), ReadOption(block_, spades_option::kAscending) ? 0 : 1);
}

void RulesDialog::BuildEuchrePage() {
    const uint8_t* b = block_;
    bool locked = !preGame_ || network_;
    AddBox("Rank Order", 28, 51, 212, 84);
    const Choice order[] = {
        {"None", 0, 42, 64, 1100}, {"Ascending", 1, 42, 86, 1101}, {"Descending", 2, 42, 108, 1102}};
    // Here the stored number is the radio value itself, 0 to 2, because "None" makes a third state
    // that a single ascending flag could not hold.
    Select(AddRadios(order, 3), ReadOption(b, euchre_option::kSortMode));

    AddBox("Winning", 28, 150, 212, 84);
    char labels[3][16];
    const int points[3] = {5, 7, 10};
    // The labels are made from the table, but the block stores the position and not the points: a
    // stored 1 means 7 points. Reordering the table would change the meaning of records already
    // saved.
    for (int i = 0; i < 3; ++i)
        std::snprintf(labels[i], sizeof labels[i], "%d points", points[i]);
    const Choice winning[] = {
        {labels[0], 0, 42, 163, 1103}, {labels[1], 1, 42, 185, 1104}, {labels[2], 2, 42, 207, 1105}};
    kelButtonGroup* win = AddRadios(winning, 3);
    // A network game shows choice 0, which is 5 points, and leaves the player's own stored choice
    // in block_ untouched.
    Select(win, network_ ? 0 : ReadOption(b, euchre_option::kTargetChoice));
    Lock(win, locked);

    AddBox("Option", 28, 249, 212, 51);
    Lock(AddCheck("Stick the dealer", 42, 266, 1106, network_ || ReadOption(b, euchre_option::kStickTheDealer)),
         locked);
}

// ---- Cribbage, Gin Rummy, Crazy Eights ---------------------------------------------------

void RulesDialog::BuildCribbagePage() {
    const uint8_t* b = block_;
    bool locked = !preGame_ || network_;
    AddBox("Game Options", 28, 51, 212, 64);
    Lock(AddCheck("Muggins", 42, 64, 1202, !network_ && ReadOption(b, cribbage_option::kMuggins)), locked);
    // In a network game this box shows checked while Muggins above shows unchecked, whatever the
    // player has stored.
    Lock(AddCheck("Seven game match", 42, 86, 1203, ReadOption(b, cribbage_option::kSevenGameMatch) || network_),
         locked);

    AddBox("Rank Order", 28, 128, 212, 95);
    const Choice order[] = {
        {"None", 0, 42, 141, 1204}, {"Ascending", 1, 42, 163, 1205}, {"Descending", 2, 42, 185, 1206}};
    Select(AddRadios(order, 3), ReadOption(b, cribbage_option::kRankOrder));

    AddBox("First Dealer", 262, 51, 213, 114);
    const Choice dealer[] = {{"You", 0, 276, 64, 1207}, {"Opponent", 1, 276, 86, 1208}, {"Random", 2, 276, 108, 1209}};
    kelButtonGroup* first = AddRadios(dealer, 3);
    Select(first, ReadOption(b, cribbage_option::kFirstDealer));
    // Replaces the stored choice selected just above. Player 0 sees "You" and any other player
    // sees "Opponent", so both sides of a two-player game name the same first dealer. "Random" is
    // not shown in a network game.
    if (network_)
        Select(first, NetworkLocalPlayer() == 0 ? 0 : 1);
    Lock(first, locked);
}

void RulesDialog::BuildGinPage() {
    const uint8_t* b = block_;
    bool locked = !preGame_ || network_;
    AddBox("Game Options", 28, 51, 212, 64);
    // These values start at 1, not 0, and go into the block unchanged, so the network default of 1
    // is the first entry, "Gin Rummy".
    const Choice variants[] = {{"Gin Rummy", 1, 42, 66, 700}, {"Oklahoma Gin", 2, 42, 88, 701}};
    kelButtonGroup* variant = AddRadios(variants, 2);
    Select(variant, network_ ? 1 : ReadOption(b, gin::kGameTypeOption));
    Lock(variant, locked);

    AddBox("Sorting", 28, 128, 212, 46, 702);
    AddCheck("Manual sort", 42, 143, -1, ReadOption(b, gin::kManualSortOption));

    AddBox("Match", 28, 190, 212, 110);
    const Choice matches[] = {{"300 points", 0, 42, 210, 703}, {"500 points", 1, 42, 232, 704},
                              {"1000 points", 2, 42, 254, 705}, {"3 games", 3, 155, 210, 706},
                              {"5 games", 4, 155, 232, 707},     {"7 games", 5, 155, 254, 708}};
    kelButtonGroup* match = AddRadios(matches, 6);
    // One group of six shows two kinds of match: values 0 to 2 are point targets and 3 to 5 are
    // numbers of games. A target of 1000 gives 2 and a match of 7 games gives 5. A target that is
    // neither 300 nor 1000 shows as 500 points, and a count that is neither 3 nor 7 shows as 5
    // games, so some radio is selected for odd values as well.
    int shown;
    if (gin::MatchIsPoints(b)) {
        int target = gin::MatchTargetOfBlock(b);
        shown = target == 300 ? 0 : (target == 1000 ? 2 : 1);
    } else {
        int games = gin::GamesInMatchOfBlock(b);
        shown = games == 3 ? 3 : (games == 7 ? 5 : 4);
    }
    // Value 3 is "3 games", which a network game shows in place of the stored match.
    Select(match, network_ ? 3 : shown, true);
    Lock(match, locked);
}

void RulesDialog::BuildCrazyEightsPage() {
    const uint8_t* b = block_;
    AddBox("Options", 28, 51, 212, 64);
    const Choice variants[] = {{"Normal Crazy Eights", 0, 42, 64, 800}, {"Very Crazy Eights", 1, 42, 86, 801}};
    kelButtonGroup* variant = AddRadios(variants, 2);
    Select(variant, ReadOption(b, crazy_option::kVariant));
    // This page does not look at network_; the variant and the winning score are locked only by
    // play having begun, and the draw mode is not locked at all.
    Lock(variant, !preGame_);

    AddBox("Draw Options", 28, 252, 212, 70);
    const Choice draws[] = {{"Manual", 0, 42, 265, 806}, {"Automatic", 1, 42, 287, 807}};
    Select(AddRadios(draws, 2), ReadOption(b, crazy_option::kDrawMode));

    AddBox("Winning Score", 28, 128, 212, 111);
    char labels[4][8];
    Choice scores[4];
    // The radio value is the score itself, not a position, so StorePage can write it straight into
    // the block. For i = 2 the entry is "300" with value 300, at height 189 and with number 804.
    // The numbers run from 802 to 805, just below the 806 and 807 of the draw options.
    for (int i = 0; i < 4; ++i) {
        short score = static_cast<short>(100 * (i + 1));
        std::snprintf(labels[i], sizeof labels[i], "%hd", score);
        scores[i] = {labels[i], score, 42, 145 + 22 * i, 802 + i};
    }
    kelButtonGroup* winning = AddRadios(scores, 4);
    Select(winning, crazy_option::WinningScoreOfBlock(b));
    Lock(winning, !preGame_);
}

// ---- Poker, Bridge, Pinochle -------------------------------------------------------------

void RulesDialog::BuildPokerPage() {
    AddBox("Winning", 28, 51, 212, 249);
    const Choice lengths[] = {
        {"Win it all", 0, 42, 64, 500}, {"After 25 hands", 1, 42, 86, 501}, {"After 50 hands", 2, 42, 108, 502}};
    kelButtonGroup* winning = AddRadios(lengths, 3);
    // The stored mode is the radio value, 0 to 2, not the number of hands: a stored 2 means "After
    // 50 hands".
    Select(winning, ReadOption(block_, poker_option::kLengthMode));
    Lock(winning, !preGame_);
}

void RulesDialog::BuildBridgePage() {
    const uint8_t* b = block_;
    bool locked = !preGame_ || network_;
    AddBox("Rank Order", 28, 128, 212, 64);
    const Choice order[] = {{"Ascending", 0, 42, 141, 402}, {"Descending", 1, 42, 163, 403}};
    Select(AddRadios(order, 2), ReadOption(b, bridge_option::kAscending) ? 0 : 1);

    AddBox("Dummy Options", 28, 205, 212, 95);
    const Choice dummies[] = {
        {"Never dummy", 0, 42, 218, 404}, {"Can be dummy", 1, 42, 240, 405}, {"Double dummy", 2, 42, 262, 406}};
    kelButtonGroup* dummy = AddRadios(dummies, 3);
    Select(dummy, ReadOption(b, bridge_option::kDummy));
    // In a network game the choice follows the partner and not the block: a human partner selects
    // "Can be dummy", and anyone else selects "Never dummy". The hook may be unset, so it is
    // tested before the call, and an unset hook counts as no human partner.
    if (network_) {
        bool partnerHuman = DialogNetworkHooks().bridgePartnerIsHuman && DialogNetworkHooks().bridgePartnerIsHuman();
        Select(dummy, partnerHuman ? 1 : 0);
    }
    Lock(dummy, locked);

    AddBox("Game Option", 28, 51, 212, 64);
    const Choice scorings[] = {{"Rubber bridge", 0, 42, 64, 407}, {"Four-deal bridge", 1, 42, 86, 408}};
    kelButtonGroup* scoring = AddRadios(scorings, 2);
    // A network game shows rubber bridge. Outside it the stored flag is 1 for four-deal bridge,
    // which is also that radio's value, so no reversal is needed as it is for the rank order.
    Select(scoring, network_ ? 0 : ReadOption(b, bridge_option::kGameOption));
    Lock(scoring, locked);
}

void RulesDialog::BuildPinochlePage() {
    const uint8_t* b = block_;
    AddBox("Game Type", 28, 51, 212, 150);
    const Choice types[] = {{"Partnership Auction Pinochle", 1, 42, 66, 1500},
                            {"Double-Pack Pinochle", 2, 42, 88, 1501},
                            {"Partnership Pinochle", 3, 42, 110, 1502},
                            {"Four-Handed Pinochle", 4, 42, 132, 1503},
                            {"Two-Handed Pinochle", 5, 42, 154, 1504}};
    kelButtonGroup* type = AddRadios(types, 5);
    int shown = ReadOption(b, pinochle_option::kGameType);
    // In a network game the type comes from the hook when one is set; otherwise the stored type
    // stays on show. The types are numbered from 1 to 5, so the hook has to answer in that range
    // to match a radio.
    if (network_ && DialogNetworkHooks().pinochleGameType)
        shown = DialogNetworkHooks().pinochleGameType();
    Select(type, shown);

    AddBox("Rank Order", 28, 207, 212, 64);
    const Choice order[] = {{"Ascending", 0, 42, 220, 1505}, {"Descending", 1, 42, 241, 1506}};
    Select(AddRadios(order, 2), ReadOption(b, pinochle_option::kAscending) ? 0 : 1);
    if (type)
        type->Show();
    Lock(type, !preGame_ || network_);
}

// ---- the family games --------------------------------------------------------------------

void RulesDialog::BuildOldMaidPage() {
    AddBox("Card Deck", 28, 51, 212, 249);
    // The deck values are 1 and 2 and are stored as they stand; a 0 in the block matches neither
    // radio.
    const Choice decks[] = {{"Standard", 1, 42, 64, 600}, {"Standard plus troll", 2, 42, 86, 601}};
    kelButtonGroup* deck = AddRadios(decks, 2);
    Select(deck, ReadOption(block_, oldmaid_option::kDeck));
    Lock(deck, !preGame_);
}

void RulesDialog::BuildWarPage() {
    const uint8_t* b = block_;
    AddBox("Tanks", 28, 51, 212, 64);
    const Choice tanks[] = {{"Jungle markings", 0, 42, 64, 900}, {"Desert markings", 1, 42, 86, 901}};
    // Tanks, helicopter and background can be changed during a game; only the length of the game
    // at the end of this page is locked.
    Select(AddRadios(tanks, 2), ReadOption(b, war_option::kTanks));

    AddBox("Options", 28, 128, 212, 38);
    AddCheck("Helicopter", 42, 141, 902, ReadOption(b, war_option::kHelicopter));

    AddBox("Background", 28, 179, 212, 121);
    const Choice grounds[] = {
        {"Desert terrain", 0, 42, 192, 903}, {"Rocky terrain", 1, 42, 214, 904}, {"Normal", 2, 42, 236, 905}};
    Select(AddRadios(grounds, 3), ReadOption(b, war_option::kBackground));

    AddBox("Winning", 262, 51, 213, 115);
    const Choice lengths[] = {
        {"3-war game", 0, 276, 64, 906}, {"6-war game", 1, 276, 86, 907}, {"9-war game", 2, 276, 108, 908}};
    kelButtonGroup* winning = AddRadios(lengths, 3);
    Select(winning, ReadOption(b, war_option::kWinning));
    Lock(winning, !preGame_);
}

void RulesDialog::BuildMemoryPage() {
    const uint8_t* b = block_;
    Game* game = TheGame();
    // True with exactly one player signed in. The two head-to-head options are then locked, as
    // there is no second player to use them.
    bool alone = game && game->CountSignedIn() == 1;

    AddBox("Grid Size", 28, 152, 212, 35);
    const Choice grids[] = {{"4 x 4", 0, 41, 165, 1301}, {"6 x 4", 1, 111, 165, 1302}, {"6 x 6", 2, 181, 165, 1303}};
    kelButtonGroup* grid = AddRadios(grids, 3);
    Select(grid, ReadOption(b, memory_option::kGrid), true);

    AddBox("Head-To-Head Pairs To Win", 28, 103, 212, 35);
    const Choice pairs[] = {{"20", 0, 41, 116, 1312}, {"40", 1, 111, 116, 1313}, {"60", 2, 181, 116, 1314}};
    kelButtonGroup* toWin = AddRadios(pairs, 3);
    Select(toWin, ReadOption(b, memory_option::kPairs), true);
    Lock(toWin, alone);

    AddBox("Head-To-Head Option", 28, 51, 212, 40);
    kelCheckBox* peek = AddCheck("Peek", 41, 68, 1300, ReadOption(b, memory_option::kPeek));
    Lock(peek, alone);

    AddBox("Deck Color", 260, 51, 212, 100);
    // The card preview is made on the first build and reused when the page is built again, so a
    // second call does not create another view on the dialog.
    if (!preview_ && (preview_ = new kelView)) {
        preview_->SetPlane(this);
        preview_->SetView(2464);
        preview_->SetPosition(360, 68);
        preview_->Init();
        preview_->SetPriority(100);
    }
    const Choice colours[] = {
        {"Red", 0, 273, 64, 1304}, {"Green", 1, 273, 86, 1305}, {"Blue", 2, 273, 108, 1306}, {"Yellow", 3, 273, 130, 1307}};
    kelButtonGroup* colour = AddRadios(colours, 4, true);
    int shownColour = ReadOption(b, memory_option::kColour);
    Select(colour, shownColour, true);
    if (preview_) {
        // The picture number is twice the colour's value, so Blue, value 2, shows cel 4. The radio
        // and the preview use the same shownColour and therefore start out in agreement.
        preview_->SetCel(2 * shownColour);
        preview_->Show();
    }

    AddBox("Deck Difficulty", 28, 200, 212, 100);
    const Choice levels[] = {{"Easy", 0, 41, 213, 1308},
                             {"Medium", 1, 41, 235, 1309},
                             {"Hard", 2, 41, 257, 1310},
                             {"Brain strain", 3, 41, 279, 1311}};
    kelButtonGroup* difficulty = AddRadios(levels, 4);
    Select(difficulty, ReadOption(b, memory_option::kDifficulty), true);

    // Once play has begun, whatever shapes the game is locked, including the two options that were
    // locked above only for a lone player. The deck colour is left out and can still be changed.
    if (!preGame_) {
        Lock(difficulty, true);
        Lock(grid, true);
        Lock(toWin, true);
        Lock(peek, true);
    }
}

void RulesDialog::BuildGoFishPage() {
    const uint8_t* b = block_;
    AddBox("Cards", 28, 51, 212, 115);
    const Choice styles[] = {{"Use fish cards", 0, 41, 64, 1400}, {"Use regular cards", 1, 41, 86, 1401}};
    Select(AddRadios(styles, 2), ReadOption(b, fish_option::kFishCards) ? 0 : 1, true);

    AddBox("Balloons", 28, 179, 212, 121);
    AddCheck("Always show balloons", 42, 197, 1402, ReadOption(b, fish_option::kBalloons));
}

// ---- Solitaire ---------------------------------------------------------------------------

void RulesDialog::BuildSolitairePage() {
    int kind = SolitaireCurrentKind;
    int count = SolitaireOptionCount(kind);
    // Each kind from 100 to 129 has its own 32-bit word in the block, so kind 103 is read at byte
    // 12. Any other kind takes 0 and shows its boxes unchecked rather than reading outside those
    // words.
    int word = kind >= 100 && kind <= 129 ? I32(block_, (kind - 100) * 4) : 0;
    // The options are the top byte of the word, with box i at bit i. The cast to unsigned keeps
    // the shift from copying the sign bit down. A word of 0x05000000 gives 5, which checks boxes 0
    // and 2.
    unsigned options = static_cast<uint32_t>(word) >> 24;
    // A little wider than the other pages' boxes, for the longest captions
    // ("Foundations in alternating colors").
    AddBox("Options", 28, 51, 224, 40 + 20 * count);
    for (int i = 0; i < count; ++i) {
        kelCheckBox* box = AddCheck(SolitaireOptionText(kind, i), 42, 73 + 25 * i, 1600 + i, (options & 1) != 0);
        options >>= 1;
        Lock(box, !preGame_);
    }
}

// ---- storing -----------------------------------------------------------------------------

void RulesDialog::StorePage(uint8_t* b) const {
    // Controls are picked by position, so each index below must match the order in which the
    // page's builder adds its radio groups and check boxes, not where they stand on screen. The
    // caller's b should already hold the stored block, because skipped fields keep what they have
    // and Solitaire reads its word back from it.
    kelButtonGroup* const* g = groups_;
    kelCheckBox* const* c = checks_;
    // Fields that network games fix are left alone while a session or the
    // game's network object exists (the page shows the network values then).
    bool networkFixed = NetworkSessionExists() || NetworkGameObjectExists(game_);
    switch (game_) {
    case kRoomSolitaire: {
        int kind = SolitaireCurrentKind;
        // A kind without a word in the block stores nothing; going on would give an offset outside
        // the 30 words.
        if (kind < 100 || kind > 129)
            break;
        int at = (kind - 100) * 4;
        // Starts from the stored byte, so bits above the last box survive. With 0x81 stored, three
        // boxes and only the second checked, the low three bits become 2 and the result is 0x82.
        uint32_t options = static_cast<uint32_t>(I32(b, at)) >> 24;
        for (int i = 0; i < SolitaireOptionCount(kind); ++i) {
            if (CheckOf(c[i]))
                options |= 1u << i;
            else
                options &= ~(1u << i);
        }
        // Puts the options back into the top byte; the lower 24 bits of the word are written as
        // zero.
        rec::SetI32(b + at, static_cast<int32_t>((options & 0xFF) << 24));
        break;
    }
    case kRoomCribbage:
        if (!networkFixed) {
            StoreI8(b, 0, CheckOf(c[0]));
            StoreI8(b, 1, ValueOf(g[1]));
            StoreI8(b, 5, CheckOf(c[1]));
        }
        // The rank order is outside the network test, here and on the other pages that have one,
        // because it is the player's own choice on those pages and is not replaced by a network
        // value.
        StoreI8(b, 2, ValueOf(g[0]));
        break;
    case kRoomHearts:
        if (!networkFixed) {
            StoreI32(b, 0, CheckOf(c[0]));
            StoreI32(b, 4, CheckOf(c[1]));
            // Passing goes back into its two flags. If no radio is checked, Is gives -1 for both
            // and the old pair stays whole.
            StoreI32(b, 12, Is(g[1], 0));
            StoreI32(b, 16, Is(g[1], 1));
            StoreI32(b, 20, Is(g[2], 0));
        }
        StoreI32(b, 8, Is(g[0], 0));
        break;
    case kRoomSpades:
        StoreI32(b, 0, Is(g[0], 0));
        break;
    case kRoomOldMaid:
        StoreI32(b, 0, ValueOf(g[0]));
        break;
    case kRoomGinRummy:
        if (!networkFixed) {
            StoreI8(b, 0, ValueOf(g[0]));
            int match = ValueOf(g[1]);
            // Reverses the choice made in BuildGinPage. Byte 2 records the kind of match, 2 for
            // points and 1 for games. Choice 2 writes kind 2 and a target of 1000 at byte 4;
            // choice 4 writes kind 1 and 5 games at byte 3. The field of the kind not chosen keeps
            // its old value.
            if (match >= 0) {
                b[2] = static_cast<uint8_t>(match <= 2 ? 2 : 1);
                static const int kTargets[3] = {300, 500, 1000};
                static const int kGames[3] = {3, 5, 7};
                if (match <= 2)
                    rec::SetI32(b + 4, kTargets[match]);
                else if (match <= 5)
                    b[3] = static_cast<uint8_t>(kGames[match - 3]);
            }
        }
        StoreI8(b, 1, CheckOf(c[0]));
        break;
    case kRoomEuchre:
        if (!networkFixed) {
            StoreI8(b, 0, ValueOf(g[1]));
            StoreI8(b, 2, CheckOf(c[0]));
        }
        StoreI8(b, 1, ValueOf(g[0]));
        break;
    case kRoomCrazyEights:
        StoreI32(b, 0, ValueOf(g[0]));
        StoreI32(b, 4, ValueOf(g[1]));
        // The group's value is already the score, such as 300, so it needs the 16-bit store; a
        // single byte could not hold it.
        StoreI16(b, 10, ValueOf(g[2]));
        break;
    case kRoomWar:
        StoreI32(b, 4, ValueOf(g[0]));
        StoreI32(b, 8, ValueOf(g[1]));
        StoreI32(b, 12, CheckOf(c[0]));
        StoreI32(b, 16, ValueOf(g[2]));
        break;
    case kRoomPoker:
        StoreI16(b, 2, ValueOf(g[0]));
        break;
    case kRoomBridge:
        StoreI32(b, 0, Is(g[0], 0));
        if (!networkFixed) {
            StoreI16(b, 4, ValueOf(g[1]));
            // Compared with 1 and not 0, since this flag stands for the second radio, four-deal
            // bridge.
            StoreI32(b, 20, Is(g[2], 1));
        }
        break;
    case kRoomPinochle:
        if (!networkFixed)
            StoreI16(b, 4, ValueOf(g[0]));
        StoreI32(b, 0, Is(g[1], 0));
        break;
    case kRoomMemoryMatch:
        // The fields do not follow the order of the groups: the pairs to win are the second group
        // built but go last, at byte 16, after colour and difficulty.
        StoreI32(b, 0, CheckOf(c[0]));
        StoreI32(b, 4, ValueOf(g[0]));
        StoreI32(b, 8, ValueOf(g[2]));
        StoreI32(b, 12, ValueOf(g[3]));
        StoreI32(b, 16, ValueOf(g[1]));
        break;
    case kRoomGoFish:
        StoreI32(b, 4, Is(g[0], 0));
        StoreI32(b, 8, CheckOf(c[0]));
        break;
    default:
        break;
    }
}
