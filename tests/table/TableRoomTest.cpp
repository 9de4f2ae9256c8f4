/*
 * Exercises a table room's idle chatter, backgrounds, seat records, turn display and card pictures
 * against a fake clock and scripted random draws. Tests set up state through the room or the
 * player's record, run passes where time matters, then read the result back. Two sets of seats
 * take part: the room's own, from room->Seat, and the signed-in players', from game->Seat.
 * ApplySeatToCharacter carries a room seat to a character and, for a human, on to the signed-in
 * seats.
 */
#include <cstring>

#include "TableFixture.h"
#include "scene/kelFeature.h"
#include "table/Deck.h"
#include "table/MyCardGame.h"
#include "table/ZevraCard.h"

namespace {
// Idle chatter waits 15,000 ms without user activity; a table of busy
// characters is drawn from at most twenty times.
constexpr uint32_t kIdleMs = 15000;
constexpr int kIdleDraws = 20;
// SetBackground's "one of the table pictures at random".
constexpr int kRandomBackground = -3;

// A seat record of the room's own eight, occupied by a computer character.
void Occupy(SeatRecord& seat, int kind, const char* name) {
    // Position, skill and applyToAll keep the values they had, so a test that needs them sets them
    // itself.
    seat.kind = static_cast<uint8_t>(kind);
    seat.picture = kSeatComputerPicture;
    seat.SetName(name);
}
}  // namespace

TEST_F(TableTest, IdleRemarkAfterFifteenSecondsWithoutActivity) {
    AddLines(speech::kIdleRemark, {20});
    TestTable* room = Table();
    BoardCharacter* c = room->Sit(250, 20, 3);
    c->Show();
    room->canIdle = 1;
    room->IdleChatter(1);
    uint32_t start = fake.ms;
    auto remarks = [&] { return CountDebug("DoLipSyncComplete() will play: syncGroup = 10340, sync = 0\n"); };
    // Each pass is 17 ms on.
    while (fake.ms + 17 - start <= kIdleMs)
        Pass();
    // 882 passes make 14,994 ms, still inside the wait; the next one reaches 15,011 ms and must
    // bring the remark.
    EXPECT_EQ(remarks(), 0);
    Pass();
    EXPECT_EQ(remarks(), 1);
    // The next one 15 s after that remark; user activity puts it off.
    uint32_t remarked = fake.ms;
    while (fake.ms + 17 - remarked <= kIdleMs - 1000)
        Pass();
    // Activity comes 13,991 ms (823 passes) after the remark, shortly before the next would be
    // due, and the full wait starts again from here.
    room->IdleChatter(1);
    uint32_t acted = fake.ms;
    while (fake.ms + 17 - acted <= kIdleMs)
        Pass();
    // Nearly 29 s have gone by since the first remark, so a wait not restarted by the activity
    // would show as a second one here.
    EXPECT_EQ(remarks(), 1);
    Pass();
    EXPECT_EQ(remarks(), 2);
}

TEST_F(TableTest, IdleRemarkOfABusyCharacter) {
    AddLines(speech::kIdleRemark, {20});
    TestTable* room = Table();
    BoardCharacter* a = room->Sit(50, 20, 1);
    a->Show();
    room->canIdle = 1;
    room->busy = {a};
    room->IdleChatter(1);
    // One jump past the limit stands in for the hundreds of passes of the test above.
    fake.ms += kIdleMs + 1;
    Pass();
    // Alone at the table it still speaks.
    EXPECT_TRUE(a->IsTalking());

    // With two characters both busy the draws stop after twenty, and nobody
    // speaks this time.
    a->StopSpeech();
    BoardCharacter* b = room->Sit(450, 20, 2);
    b->Show();
    room->busy = {a, b};
    room->IdleChatter(1);
    fake.ms += kIdleMs + 1;
    // Forgets the bounds of earlier draws, so that the count below covers this one pass.
    fake.bounds.clear();
    Pass();
    int draws = 0;
    // Choosing between two characters is a draw with bound 2; draws with other bounds in the same
    // pass are left out.
    for (int n : fake.bounds)
        draws += n == 2 ? 1 : 0;
    EXPECT_EQ(draws, kIdleDraws);
    EXPECT_FALSE(a->IsTalking());
    EXPECT_FALSE(b->IsTalking());
    // The wait starts over even though nobody spoke, so the next attempt is a whole wait away and
    // not on the next pass.
    EXPECT_EQ(BoardRoom::IdleClock(), fake.ms);
}

TEST_F(TableTest, BackgroundFromTheRecordTheHomeOrADraw) {
    TestTable* room = Table();
    EXPECT_EQ(room->GetBackground(), 4021);   // the record's default

    fake.draws = {0};
    room->SetBackground(kRandomBackground);
    EXPECT_EQ(room->GetBackground(), 4006);
    // Draw 0 gave 4006, yet draw 26 gives 4054 and not 4032: the picture numbers have gaps, so a
    // draw can't simply be added to the first.
    fake.draws = {26};
    room->SetBackground(kRandomBackground);
    EXPECT_EQ(room->GetBackground(), 4054);

    // With this home room even a picture asked for by number gives way: 4011 is requested and 4025
    // is shown.
    game->Record().SetHomeRoom(kRoomSpace);
    room->SetBackground(4011);
    EXPECT_EQ(room->GetBackground(), 4025);
    game->Record().SetHomeRoom(kRoomCabin);
    room->SetBackground(kRandomBackground);
    EXPECT_EQ(room->GetBackground(), room->SeasonBackground());
    // Indexed by GetSeason, which must stay within 0 to 3; looking the season up lets the test
    // hold whichever one is current.
    static const int kSeasons[4] = {4052, 4050, 4051, 4049};
    EXPECT_EQ(room->SeasonBackground(), kSeasons[room->GetSeason()]);
}

TEST_F(TableTest, ClearSeatMovesTheEmptySeatBehindTheOthers) {
    TestTable* room = Table();
    Occupy(room->Seat(0), 1, "Elayne");
    Occupy(room->Seat(1), 2, "Gax");
    Occupy(room->Seat(2), 3, "Diruri");
    // Gax moves from seat 1 to 0 and Diruri from 2 to 1, which leaves the cleared record at 2.
    room->ClearSeat(0);
    EXPECT_STREQ(room->Seat(0).name, "Gax");
    EXPECT_STREQ(room->Seat(1).name, "Diruri");
    EXPECT_EQ(room->Seat(2).kind, kSeatEmpty);
    EXPECT_EQ(room->Seat(2).picture, kNoPicture);
    EXPECT_STREQ(room->Seat(2).name, "");
    // A position belongs to the place in the row, so it must match the index again after the
    // records have moved.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(room->Seat(i).position, i);
    EXPECT_EQ(room->Seat(3).kind, kSeatEmpty);
}

TEST_F(TableTest, WinVerbFollowsTheName) {
    TestTable* room = Table();
    BoardCharacter* c = room->Sit(0, 0, KIND_EMPTY);
    c->SetOccupantName("You");
    EXPECT_STREQ(BoardRoom::WinVerb(c, 1), "Win");
    c->SetOccupantName("you");
    EXPECT_STREQ(BoardRoom::WinVerb(c, 0), "win");
    // A name that merely begins with "You" takes the third person, so a prefix comparison would
    // fail here.
    c->SetOccupantName("Youth");
    EXPECT_STREQ(BoardRoom::WinVerb(c, 1), "Wins");
    EXPECT_STREQ(BoardRoom::WinVerb(c, 0), "wins");
}

TEST_F(TableTest, TurnHighlightBlinksAndTheMarkerFollowsTheViews) {
    TestTable* room = Table();
    BoardCharacter* a = room->Sit(100, 200, 1);
    BoardCharacter* b = room->Sit(400, 200, 2);
    a->Show();
    b->Show();
    int on = Plaque::HighlightPicture(1), off = Plaque::HighlightPicture(0);
    EXPECT_EQ(on, 25211);
    EXPECT_EQ(off, 27657);
    room->SetTurnCharacter(a);
    EXPECT_EQ(a->GetPlaqueView(), on);
    EXPECT_EQ(b->GetPlaqueView(), off);
    // Holds a picture only when it differs from the one before. 80 passes last 1,360 ms, room for
    // four changes, while four entries need just three.
    std::vector<int> seen;
    for (int i = 0; i < 80; ++i) {
        Pass();
        if (seen.empty() || seen.back() != a->GetPlaqueView())
            seen.push_back(a->GetPlaqueView());
    }
    // 80 passes of 17 ms: the plate changes every 300 ms or so.
    EXPECT_GE(seen.size(), 4u);
    // The blink may have left a's plate in either state; handing the turn on must put it out and
    // light b's at once.
    room->SetTurnCharacter(b);
    EXPECT_EQ(a->GetPlaqueView(), off);
    EXPECT_EQ(b->GetPlaqueView(), on);

    kelView* marker = room->GetTurnMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsHidden());
    // For a character at (100, 200) the marker lands 2 to the right and 70 down.
    room->ShowTurnMarker(a);
    int mainX = marker->GetX();
    EXPECT_EQ(mainX, 102);
    EXPECT_EQ(marker->GetY(), 270);
    EXPECT_TRUE(marker->IsVisible());
    a->UseAltViews();
    room->ShowTurnMarker(a);
    EXPECT_EQ(marker->GetX() - mainX, 82);
    room->ShowTurnMarker(nullptr);
    EXPECT_TRUE(marker->IsHidden());
}

TEST_F(TableTest, SeatsApplyToCharactersAndTheSignedInPlayers) {
    TestTable* room = Table();
    BoardCharacter* c = room->Sit(100, 100, 4);
    c->Show();
    SeatRecord& seat = room->Seat(1);
    seat.kind = kSeatHuman;
    seat.picture = 3;
    seat.SetName("Ada");
    room->ApplySeatToCharacter(1, c);
    EXPECT_TRUE(c->IsHuman());
    EXPECT_STREQ(c->GetOccupantName(), "Ada");
    EXPECT_EQ(c->GetPicture(), 3);
    EXPECT_EQ(room->Humans().Count(), 1);
    EXPECT_EQ(room->Computers().Count(), 0);
    // The player takes the first signed-in seat although the room seat is number 1: the two sets
    // are numbered independently.
    EXPECT_STREQ(game->Seat(0).name, "Ada");
    EXPECT_EQ(game->Seat(0).kind, kSeatHuman);

    // Emptying the seat lets the player go from the signed-in seats.
    room->EmptySeat(1);
    room->ApplySeatToCharacter(1, c);
    EXPECT_TRUE(c->IsEmpty());
    EXPECT_EQ(room->Humans().Count(), 0);
    EXPECT_FALSE(game->Seat(0).HasName());
    EXPECT_EQ(game->Seat(7).position, 7);

    // A computer seat committed with "apply to all" sets every skill.
    Occupy(room->Seat(2), 6, "Ethel");
    room->Seat(2).skill = 2;
    room->Seat(2).applyToAll = 1;
    room->CommitSeat(2, c);
    EXPECT_EQ(c->GetKind(), 6);
    // The character is of kind 6, but the commit must write skill 2 to all ten entries.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(game->Record().Skill(kRoom, k), 2);
    EXPECT_EQ(game->ApplySkillToAll(), 1);
}

TEST_F(TableTest, SyncKeepsOnlyTheHumansOfTheRoomSignedIn) {
    TestTable* room = Table();
    game->Seat(0).SetName("Gone");
    game->Seat(0).kind = kSeatHuman;
    game->Seat(1).SetName("Bo");
    game->Seat(1).kind = kSeatHuman;
    BoardCharacter* c = room->Sit(100, 100, 4);
    SeatRecord& seat = room->Seat(0);
    seat.kind = kSeatHuman;
    seat.picture = 2;
    seat.SetName("Cy");
    room->ApplySeatToCharacter(0, c);   // Cy joins the signed-in seats
    BoardCharacter* bo = room->Sit(300, 100, 5);
    // Copies Cy's kind and picture along, so only the name is left to replace.
    room->Seat(1) = room->Seat(0);
    room->Seat(1).SetName("Bo");
    room->ApplySeatToCharacter(1, bo);
    room->SyncSignedInPlayers();
    // Gone has no character in the room and drops out; Bo moves up from 1 to 0 ahead of Cy,
    // keeping the signed-in order rather than the room's.
    EXPECT_STREQ(game->Seat(0).name, "Bo");
    EXPECT_STREQ(game->Seat(1).name, "Cy");
    EXPECT_EQ(game->Seat(0).position, 0);
    EXPECT_EQ(game->Seat(1).position, 1);
    EXPECT_FALSE(game->Seat(2).HasName());
}

TEST_F(TableTest, CardsTakeThePlayersFacesAndBack) {
    game->Record().SetI32(urec::kCardFaces, kFacesDesigner);
    game->Record().SetI32(urec::kCardBack, 27012);
    ZevraDeck deck;
    auto* card = new ZevraCard;
    deck.AddCard(card, 12, ROW_HEARTS, 0);
    // Faces run in rows of 13: 39 skips three rows, and 11 is rank 12 counted from zero.
    EXPECT_EQ(card->GetFacePicture(), kFacesDesigner + 39 + 11);
    EXPECT_EQ(card->GetBackPicture(), 27012);
    EXPECT_EQ(MyCardGame::CardFaceStyle(), 2);
    // The style follows the record at the next call, with no new deck or card needed.
    game->Record().SetI32(urec::kCardFaces, kFacesSpaceBlue);
    EXPECT_EQ(MyCardGame::CardFaceStyle(), 1);
    game->Record().SetI32(urec::kCardFaces, kFacesRegularLarge);
    EXPECT_EQ(MyCardGame::CardFaceStyle(), 0);
}
