// The bridge room on fake services: the bidding box, the person's cards,
// whole rubbers played by autoplay with their statistics, the Actions
// commands, and saving and opening a game.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BridgeFakeSession.h"
#include "BridgeRoomFixture.h"
#include "BridgeTestSupport.h"
#include "FakeServices.h"
#include "MemorySave.h"
#include "TableFixture.h"
#include "games/bridge/BridgeComputer.h"
#include "games/bridge/BridgeDialogs.h"
#include "games/bridge/BridgeGame.h"
#include "games/bridge/BridgeSaveDialog.h"
#include "games/bridge/BridgeSetup.h"
#include "games/bridge/BridgeTable.h"
#include "games/bridge/RoomBridge.h"
#include "os/Win.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"
#include "table/BoardSave.h"
#include "table/TableHooks.h"

using namespace bridge_test;
using namespace bridge_room_test;


TEST_F(BridgeRoomTest, TheTableSeatsThePersonSouthAndDealsThirteenEach) {
    ASSERT_TRUE(Until([&] { return PersonToCall() || Step() == BridgeGameStep::kCallRecorded; }));
    // Offline the person holds seat 2 at the bottom, seat 4 sits opposite.
    EXPECT_EQ(bridge->SeatAt(0), BridgeSeat::Seat2);
    EXPECT_EQ(bridge->SeatAt(1), BridgeSeat::Seat1);
    EXPECT_EQ(bridge->SeatAt(2), BridgeSeat::Seat4);
    EXPECT_EQ(bridge->SeatAt(3), BridgeSeat::Seat3);
    EXPECT_EQ(bridge->PlaceOf(BridgeSeat::Seat4), 2);
    EXPECT_NE(fake.caption.find("Bridge"), std::string::npos);
    // Each hand holds exactly the sprites of its seat's block.
    const BridgeDealCode& deal = *bridge->History().CurrentDeal();
    for (int place = 0; place < 4; ++place) {
        BridgePlayer* p = bridge->Player(bridge->IndexAt(place));
        ASSERT_EQ(p->HandList()->Count(), 13);
        const BridgeSeat seat = bridge->SeatAt(place);
        for (int k = 0; k < 13; ++k) {
            const BridgeCard c = BridgeCardOfCodes(p->HandList()->RankCodeAt(k), p->HandList()->SuitCodeAt(k));
            EXPECT_EQ(deal.HolderOf(c), seat);
            EXPECT_EQ(p->HandList()->Card(k)->IsFaceUp(), place == 0);
        }
    }
    EXPECT_EQ(bridge->Player(bridge->IndexAt(2))->SeatLabel()->GetCel(), 0);   // North
    EXPECT_EQ(bridge->Player(bridge->IndexAt(0))->SeatLabel()->GetCel(), 1);   // South
}

TEST_F(BridgeRoomTest, TheBiddingBoxOffersTheLegalCalls) {
    ASSERT_TRUE(Until([&] { return bridge->History().RubberCount() > 0; }));
    // The start of an auction: neither DOUBLE nor REDOUBLE; PASS and all bids.
    AtCall(1, BridgeSeat::Seat2, "");
    EXPECT_TRUE(PersonToCall());
    EXPECT_TRUE(Enabled(0) && Visible(0));
    EXPECT_FALSE(Visible(1) || Enabled(1));
    EXPECT_FALSE(Visible(2) || Enabled(2));
    for (int code = 3; code <= 37; ++code)
        EXPECT_TRUE(Enabled(code)) << code;
    EXPECT_STREQ(Box()->LabelText(0), "We:");
    EXPECT_STREQ(Box()->LabelText(1), "They:");
    EXPECT_STREQ(Box()->LabelText(2), "Vul:");
    EXPECT_STREQ(Box()->ValueText(2), "None");
    EXPECT_STREQ(Box()->ValueText(0), "0");

    // East opens two hearts: one club to two hearts disabled (and shown),
    // DOUBLE shown and enabled, REDOUBLE hidden.
    AtCall(1, BridgeSeat::Seat3, "2H");
    for (int code = 3; code <= 10; ++code) {
        EXPECT_FALSE(Enabled(code)) << code;
        EXPECT_TRUE(Visible(code)) << code;
    }
    EXPECT_TRUE(Enabled(11));
    EXPECT_TRUE(Visible(1) && Enabled(1));
    EXPECT_FALSE(Visible(2));

    // North opens, East doubles: REDOUBLE in DOUBLE's place.
    AtCall(1, BridgeSeat::Seat4, "1S X");
    EXPECT_TRUE(Visible(2) && Enabled(2));
    EXPECT_FALSE(Visible(1) || Enabled(1));
    EXPECT_TRUE(Enabled(0));
    // Partner's bid can't be doubled: North opens, East passes.
    AtCall(1, BridgeSeat::Seat4, "1D P");
    EXPECT_FALSE(Visible(1) || Visible(2));

    // Vulnerability by the side to call: North-South vulnerable.
    AtCall(1, BridgeSeat::Seat2, "");
    BridgeRubber* r = bridge->History().CurrentRubber();
    BridgeContract game3nt;
    game3nt.Set(BridgeDoubling::Undoubled, CallOfText("3NT").Bid());
    r->ScoreDeal(BridgeSide::Side0, game3nt, 9, nullptr, nullptr);
    bridge->ShowBiddingBox(1);
    EXPECT_STREQ(Box()->ValueText(2), "We");
    EXPECT_STREQ(Box()->ValueText(0), "0");   // the game wiped the part-score
    // With East to call it reads "They".
    AtCall(1, BridgeSeat::Seat3, "");
    r = bridge->History().CurrentRubber();
    r->ScoreDeal(BridgeSide::Side0, game3nt, 9, nullptr, nullptr);
    BridgeContract partial;
    partial.Set(BridgeDoubling::Undoubled, CallOfText("2C").Bid());
    r->ScoreDeal(BridgeSide::Side1, partial, 8, nullptr, nullptr);
    bridge->ShowBiddingBox(1);
    EXPECT_STREQ(Box()->ValueText(2), "They");
    EXPECT_STREQ(Box()->ValueText(0), "40");
    r->ScoreDeal(BridgeSide::Side1, game3nt, 9, nullptr, nullptr);
    bridge->ShowBiddingBox(1);
    EXPECT_STREQ(Box()->ValueText(2), "Both");
}

TEST_F(BridgeRoomTest, APersonsCallIsABidMoveAndCtrlShiftTogglesTheDebugLine) {
    ASSERT_TRUE(Until([&] { return PersonToCall(); }));
    EXPECT_EQ(room->IsPreGame(), 1);
    const int before = bridge->History().CurrentAuction()->Count();
    // Ctrl+Shift+click on one no trump (code 7, if legal): the bid is made
    // and the debug flag toggles.
    int code = 7;
    while (!Box()->Button(code)->IsEnabled())
        ++code;
    BridgeCallButton* b = Box()->Button(code);
    kelEvent down, up;
    down.type = EVT_MOUSE_DOWN;
    down.modifiers = MOD_LEFT_BUTTON | MOD_CONTROL | MOD_SHIFT;
    down.x = b->GetLeft() + 3;
    down.y = b->GetTop() + 3;
    up = down;
    up.type = EVT_MOUSE_UP;
    b->HandleEvent(&down);
    b->HandleEvent(&up);
    EXPECT_TRUE(bridge->Debug());
    EXPECT_FALSE(Box()->IsShown());
    EXPECT_EQ(room->IsPreGame(), 0);
    EXPECT_EQ(bridge->LastCall(), BridgeCallOfBidCode(code));
    ASSERT_TRUE(Until([&] { return bridge->History().CurrentAuction()->Count() == before + 1; }, 200));
    EXPECT_EQ(bridge->History().CurrentAuction()->Call(before + 1), BridgeCallOfBidCode(code));
    // The auction dialog shows the debug line with the seed.
    bridge->ShowAuction(1);
    kelText* debug = bridge->AuctionDialog(false)->DebugText();
    EXPECT_TRUE(debug->IsVisible());
    EXPECT_EQ(std::string(debug->GetText()), "Debug: [" + std::to_string(bridge->DealSeed()) + "]");
}

TEST_F(BridgeRoomTest, ThePersonsCardsFollowSuitOrAreRefused) {
    // Until the person must follow a suit led while holding another suit too.
    BridgeCardActor* wrong = nullptr;
    BridgeCardActor* right = nullptr;
    auto target = [&] {
        const BridgePlay* p = bridge->History().CurrentPlay();
        if (!bridge->AcceptsPlayerCard() || !p || p->PlaceInTrick() == 0 ||
            bridge->SeatToAct() != bridge->Player(bridge->IndexAt(0)))
            return false;
        const BridgeSuit led = p->CardPlayed(p->TrickNumber(), p->Leader(p->TrickNumber())).Suit();
        BridgeHandList* hand = bridge->SeatToAct()->HandList();
        wrong = right = nullptr;
        for (int k = 0; k < hand->Count(); ++k)
            (BridgeGame::CardOfSprite(hand->Card(k)).Suit() == led ? right : wrong) = hand->Card(k);
        return wrong && right;
    };
    ASSERT_TRUE(Drive(target, 200000));
    // A right-click on a card of another suit: "You must follow suit".
    fake.messageBoxes.clear();
    fake.captions.clear();
    kelEvent e;
    e.type = EVT_MOUSE_DOWN;
    e.modifiers = MOD_RIGHT_BUTTON;
    e.x = wrong->GetLeft() + 3;
    e.y = wrong->GetTop() + 3;
    wrong->HandleEvent(&e);
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0], "You must follow suit");
    EXPECT_EQ(fake.captions[0], "Bridge");
    EXPECT_TRUE(e.claimed);
    EXPECT_TRUE(bridge->AcceptsPlayerCard());
    // Dropped outside the trick area: back, without a message.
    const int x = right->GetX(), y = right->GetY();
    kelEvent press;
    press.type = EVT_MOUSE_DOWN;
    press.modifiers = MOD_LEFT_BUTTON;
    press.x = right->GetLeft() + 3;
    press.y = right->GetTop() + 3;
    right->HandleEvent(&press);
    kelEvent move = press;
    move.type = EVT_MOUSE_MOVE;
    move.modifiers = 0;
    move.x = press.x + 10;
    move.y = press.y - 5;
    right->HandleEvent(&move);
    kelEvent release = move;
    release.type = EVT_MOUSE_UP;
    release.modifiers = MOD_LEFT_BUTTON;
    right->HandleEvent(&release);
    EXPECT_EQ(right->GetX(), x);
    EXPECT_EQ(right->GetY(), y);
    EXPECT_EQ(fake.messageBoxes.size(), 1u);
    // Dragged into the middle: played.
    press.claimed = 0;
    right->HandleEvent(&press);
    move.claimed = 0;
    move.x = 300;
    move.y = 180;
    right->HandleEvent(&move);
    release.claimed = 0;
    release.x = 300;
    release.y = 180;
    right->HandleEvent(&release);
    EXPECT_FALSE(bridge->AcceptsPlayerCard());
    EXPECT_EQ(bridge->LastCard(), BridgeGame::CardOfSprite(right));
    // A card of another seat can't be picked up (the press is claimed).
    BridgeCardActor* other = bridge->Player(bridge->IndexAt(1))->HandList()->Card(0);
    if (other) {
        kelEvent p2;
        p2.type = EVT_MOUSE_DOWN;
        p2.modifiers = MOD_LEFT_BUTTON;
        p2.x = other->GetLeft() + 2;
        p2.y = other->GetTop() + 2;
        other->HandleEvent(&p2);
        EXPECT_FALSE(other->IsDragging());
    }
}

TEST_F(BridgeRoomTest, AutoplayPlaysARubberAndCountsItByTheTotals) {
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] {
        const BridgeRubber* r = bridge->History().CurrentRubber();
        return r && r->IsFinished() && bridge->Scored();
    }, 400000));
    const BridgeRubber* r = bridge->History().CurrentRubber();
    const BridgeSide we = BridgeSide::Side0, they = BridgeSide::Side1;
    const int winner = r->GameCount(we) == 2 ? 0 : 1;
    const BridgeSide w(static_cast<uint8_t>(winner));
    EXPECT_EQ(r->TotalRubberBonus(w), r->GameCount(w.Other()) == 0 ? 700 : 500);
    const int won = rec::GetI32(Block() + bridge_block::kRubbersWon);
    const int lost = rec::GetI32(Block() + bridge_block::kRubbersLost);
    EXPECT_EQ(won + lost, 1);
    EXPECT_EQ(won == 1, r->TotalScore(we) > r->TotalScore(they));
    EXPECT_EQ(bridge->ScoreSheet(false)->IsShown(), true);
    // The score sheet names the winner by the totals.
    const std::string title = bridge->ScoreSheet(false)->TitleText();
    EXPECT_EQ(title, r->TotalScore(we) > r->TotalScore(they) ? "Final Rubber Score - \"We\" Win"
                                                            : "Final Rubber Score - \"They\" Win");
    // The next rubber starts.
    ASSERT_TRUE(Until([&] { return bridge->History().RubberCount() == 2; }, 2000));
}

TEST_F(BridgeRoomTest, AGameOptionOutOfRangePlaysRubberBridge) {
    // Neither 0 nor 1: rubber bridge, the page's choice for such a value.
    rec::SetI32(Block() + bridge_block::kGameOption, 2);
    EXPECT_EQ(bridge->GameOption(), 0);
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] { return bridge->Scored(); }, 400000));
    EXPECT_EQ(bridge->History().CurrentRubberKind(), kBridgeRubberScoring);
    EXPECT_EQ(bridge->History().RubberCount(), 1);
}

TEST_F(BridgeRoomTest, AFourDealRubberIsFourDealsWithContracts) {
    rec::SetI32(Block() + bridge_block::kGameOption, 1);
    room->SetAutoplay(true);
    // The rubber started before the option changed is thrown away before
    // the first call.
    ASSERT_TRUE(Until([&] { return bridge->History().CurrentRubberKind() == kBridgeFourDealScoring; }, 20000));
    ASSERT_TRUE(Until([&] {
        const BridgeRubber* r = bridge->History().CurrentRubber();
        return r && r->IsOver() && bridge->Scored();
    }, 400000));
    const BridgeRubber* r = bridge->History().CurrentRubber();
    EXPECT_EQ(r->DealNumber(), 5);
    EXPECT_TRUE(bridge->ScoreSheet(false)->FourDealForm());
    EXPECT_STREQ(bridge->ScoreSheet(false)->Label(10), "Running Total:");
    EXPECT_STREQ(bridge->ScoreSheet(false)->Label(6), "Deal 1:");
    auto* counted = dynamic_cast<const BridgeSimplifiedFourDealRubber*>(r);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->DealsScored(), 4);
    // Deal 4 both sides vulnerable, deal 1 neither.
    EXPECT_TRUE(r->WasVulnerable(4, BridgeSide::Side0) && r->WasVulnerable(4, BridgeSide::Side1));
    EXPECT_FALSE(r->WasVulnerable(1, BridgeSide::Side0) || r->WasVulnerable(1, BridgeSide::Side1));
}

TEST_F(BridgeRoomTest, TheActionsStartTheHandOver) {
    // Before the first deal only Restore Hand speaks.
    fake.messageBoxes.clear();
    bridge->ActionCommand(40101);
    bridge->ActionCommand(40102);
    bridge->ActionCommand(40103);
    if (bridge->History().DealCount() == 0) {
        bridge->ActionCommand(40105);
        ASSERT_EQ(fake.messageBoxes.size(), 1u);
        EXPECT_EQ(fake.messageBoxes[0], "Unable to restore hand until\na deal has started.");
    }
    ASSERT_TRUE(Until([&] { return PersonToCall(); }));
    const BridgeDealCode first = *bridge->History().CurrentDeal();
    // Replay before any card: refused.
    fake.messageBoxes.clear();
    bridge->ActionCommand(40103);
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0], "You have not begun playing cards\nin this hand.");
    // Rebid: the same deal, a new auction.
    fake.answers = {IDYES};
    bridge->ActionCommand(40102);
    EXPECT_EQ(fake.messageBoxes.back(), "Are you sure you want to start\nthe hand over with a new auction?");
    EXPECT_EQ(Step(), BridgeGameStep::kAuctionStarted);
    ASSERT_TRUE(Until([&] { return PersonToCall(); }));
    EXPECT_TRUE(*bridge->History().CurrentDeal() == first);
    EXPECT_EQ(bridge->History().DealCount(), 1);
    // Redeal: a new deal.
    fake.answers = {IDYES};
    bridge->ActionCommand(40101);
    EXPECT_EQ(fake.messageBoxes.back(), "Are you sure you want to start\nthe hand over with a new deal?");
    EXPECT_EQ(Step(), BridgeGameStep::kDealWanted);
    EXPECT_EQ(bridge->History().DealCount(), 0);
    ASSERT_TRUE(Until([&] { return PersonToCall(); }));
    EXPECT_FALSE(*bridge->History().CurrentDeal() == first);
    // Replay after the play began: the same deal and auction played again.
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] {
        const BridgePlay* p = bridge->History().CurrentPlay();
        return p && p->TrickNumber() >= 3;
    }, 60000));
    room->SetAutoplay(false);
    const BridgeAuction auction = *bridge->History().CurrentAuction();
    fake.answers = {IDYES};
    bridge->ActionCommand(40103);
    EXPECT_EQ(fake.messageBoxes.back(), "Are you sure you want to\nplay the cards over?");
    EXPECT_EQ(Step(), BridgeGameStep::kPlaySetUp);
    EXPECT_TRUE(*bridge->History().CurrentAuction() == auction);
    ASSERT_NE(bridge->History().CurrentPlay(), nullptr);
    EXPECT_EQ(bridge->History().CurrentPlay()->Phase(), BridgePlay::kReady);
    // Restore Hand: the next deal comes from the saved hand's seed.
    SavedBridgeHand hand;
    hand.SetName("kept");
    hand.seed = 123;
    bridge->RestoreHand(hand);
    EXPECT_EQ(Step(), BridgeGameStep::kDealWanted);
    ASSERT_TRUE(Until([&] { return bridge->History().DealCount() >= 1 && Step() != BridgeGameStep::kWaitForDeal &&
                                   Step() != BridgeGameStep::kDealWanted; }, 20000));
    EXPECT_TRUE(*bridge->History().CurrentDeal() == BridgeDealCode::OfSeed(123));
    EXPECT_EQ(bridge->DealSeed(), 123u);
}

TEST_F(BridgeRoomTest, StartingTheHandOverWhileACardIsAwaitedTakesTheCardInputAway) {
    // Redeal and rebid while the person's card is awaited: no card is taken
    // before the new play asks for one, and that play opens as any other,
    // with the contract box up and the auction put away.
    for (uint32_t command : {40101u, 40102u}) {
        ASSERT_TRUE(Drive([&] { return bridge->AcceptsPlayerCard(); })) << command;
        fake.answers = {IDYES};
        bridge->ActionCommand(command);
        EXPECT_FALSE(bridge->AcceptsPlayerCard()) << command;
        ASSERT_TRUE(Drive([&] {
            const BridgeGameStep s = Step();
            return s == BridgeGameStep::kWaitForLead || s == BridgeGameStep::kCardRecorded ||
                   s == BridgeGameStep::kWaitForCard;
        })) << command;
        EXPECT_EQ(Step(), BridgeGameStep::kWaitForLead) << command;
        ASSERT_NE(bridge->PlaySummary(), nullptr);
        EXPECT_TRUE(bridge->PlaySummary()->IsShown()) << command;
        EXPECT_FALSE(bridge->AuctionDialog(false)->IsShown()) << command;
    }
}

TEST_F(BridgeRoomTest, ASavedGameKeepsTheRubber) {
    room->SetAutoplay(true);
    ASSERT_TRUE(Until([&] {
        const BridgeRubber* r = bridge->History().CurrentRubber();
        return r && r->DealsPlayed() >= 2 && bridge->Scored();
    }, 200000));
    room->SetAutoplay(false);
    const BridgeRubber before = *bridge->History().CurrentRubber();
    room->WriteSaveSeats();
    room->PackGameState();
    room->SaveGameDialog(0);
    ASSERT_EQ(MemorySave::Stored().size(), 76u);
    EXPECT_TRUE(room->CheckSavedGame(MemorySave::Stored().data(), 76));
    EXPECT_FALSE(room->CheckSavedGame(MemorySave::Stored().data(), 75));
    std::vector<uint8_t> bad = MemorySave::Stored();
    bad[4] = 45;   // a point value that is no multiple of ten
    EXPECT_FALSE(room->CheckSavedGame(bad.data(), 76));
    bad = MemorySave::Stored();
    bad[0] = 20;   // a dealer field out of range
    EXPECT_FALSE(room->CheckSavedGame(bad.data(), 76));

    // The game option changed meanwhile: the opened rubber is kept.
    rec::SetI32(Block() + bridge_block::kGameOption, 1);
    room->SaveGameDialog(2);
    room->UnpackGameState();
    EXPECT_EQ(Step(), BridgeGameStep::kRubberStarted);
    const BridgeRubber* after = bridge->History().CurrentRubber();
    for (const BridgeSide side : {BridgeSide::Side0, BridgeSide::Side1}) {
        EXPECT_EQ(after->TotalScore(side), before.TotalScore(side));
        EXPECT_EQ(after->IsVulnerable(side), before.IsVulnerable(side));
        EXPECT_EQ(after->PartScore(side), before.PartScore(side));
    }
    EXPECT_EQ(after->Dealer(), before.Dealer());
    ASSERT_TRUE(Until([&] { return PersonToCall() || Step() == BridgeGameStep::kCallRecorded; }, 20000));
    EXPECT_EQ(bridge->History().CurrentRubberKind(), kBridgeRubberScoring);
    EXPECT_EQ(bridge->History().CurrentRubber()->TotalScore(BridgeSide::Side0), before.TotalScore(BridgeSide::Side0));
}

TEST_F(BridgeRoomTest, TheAuctionAndContractDialogs) {
    ASSERT_TRUE(Until([&] { return bridge->History().RubberCount() > 0; }));
    // Before the first auction the review shows the headers alone.
    bridge->History().Clear();
    bridge->ShowAuctionReview(1);
    BridgeAuctionDialog* review = bridge->AuctionDialog(true);
    ASSERT_NE(review, nullptr);
    for (int r = 0; r < review->Rows(); ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_FALSE(review->CallText(r, c)->IsVisible());
    review->Hide();

    // Dealer South, one club: South's cell in row 1, "?" under West in row 2.
    AtCall(1, BridgeSeat::Seat2, "1C");
    bridge->ShowAuction(1);
    BridgeAuctionDialog* a = bridge->AuctionDialog(false);
    EXPECT_EQ(a->Rows(), 5);
    for (int c = 0; c < 3; ++c)
        EXPECT_FALSE(a->CallText(0, c)->IsVisible()) << c;
    EXPECT_STREQ(a->CallText(0, 3)->GetText(), "1    ");
    EXPECT_TRUE(a->SuitView(0, 3)->IsVisible());
    EXPECT_EQ(a->SuitView(0, 3)->GetView(), 27641);
    EXPECT_STREQ(a->CallText(1, 0)->GetText(), "?");
    EXPECT_TRUE(a->CallText(1, 0)->IsVisible());
    EXPECT_FALSE(a->DebugText()->IsVisible());

    // A long auction: the last five rows in play, the first seven in review;
    // no question mark once it is over.
    AtCall(1, BridgeSeat::Seat4,
           "1C P P 1D P P 1H P P 1S P P 1NT P P 2C P P 2D P P 2H P P 2S P P 2NT P P 3C X XX P P P");
    bridge->ShowAuction(1);
    const BridgeAuction& auction = *bridge->History().CurrentAuction();
    ASSERT_TRUE(auction.IsOver());
    const int rows = (auction.Count() + 1 + 3) / 4;   // North's column is 1
    ASSERT_GT(rows, 7);
    // The last row in play is the auction's last row.
    const int last = (auction.Count() + 1 - 1) / 4;
    const int column = (auction.Count() + 1 - 1) % 4;
    EXPECT_TRUE(a->CallText(last - (rows - 5), column)->IsVisible());
    EXPECT_STREQ(a->CallText(last - (rows - 5), column)->GetText(), "PASS");
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (a->CallText(r, c)->IsVisible()) {
                EXPECT_STRNE(a->CallText(r, c)->GetText(), "?");
            }
        }
    }
    bridge->ShowAuctionReview(1);
    EXPECT_STREQ(review->CallText(0, 1)->GetText(), "1    ");   // North's one club
    EXPECT_STREQ(review->CallText(6, 2)->GetText(), "PASS");
    review->Hide();

    // The contract: four spades doubled by North, three tricks played.
    AtCall(3, BridgeSeat::Seat4, "4S X P P P");
    DealHistory& h = bridge->History();
    h.Advance();
    h.Advance();
    h.Advance();
    h.Advance();
    while (h.CurrentPlay()->TrickNumber() < 4) {
        const BridgePlay& p = *h.CurrentPlay();
        const BridgeHand& hand = p.HandOf(p.PlayerToPlay());
        for (int k = 1; k <= hand.HeldCount(); ++k)
            if (p.IsLegal(hand.HeldCard(k))) {
                h.RecordCard(hand.HeldCard(k));
                break;
            }
        h.Advance();
    }
    bridge->ShowPlaySummary(1);
    BridgePlaySummaryDialog* s = bridge->PlaySummary();
    EXPECT_STREQ(s->ContractText(), "4");
    EXPECT_TRUE(s->Symbol()->IsVisible());
    EXPECT_EQ(s->Symbol()->GetView(), 27644);
    EXPECT_STREQ(s->DoublingText(), "DBL N");
    const BridgePlay& p = *h.CurrentPlay();
    const int declaring = p.TricksTaken(BridgeSeat::Seat4) + p.TricksTaken(BridgeSeat::Seat2);
    EXPECT_EQ(std::string(s->MadeText()), std::to_string(declaring));
    EXPECT_EQ(std::string(s->LostText()), std::to_string(3 - declaring));
    // Three no trump by South.
    AtCall(3, BridgeSeat::Seat2, "3NT P P P");
    bridge->ShowPlaySummary(1);
    EXPECT_STREQ(s->ContractText(), "3 NT");
    EXPECT_FALSE(s->Symbol()->IsVisible());
    EXPECT_STREQ(s->DoublingText(), "     S");
}

TEST_F(BridgeRoomTest, TheScoreSheetRows) {
    ASSERT_TRUE(Until([&] { return bridge->History().RubberCount() > 0; }));
    bridge->History().Clear();
    bridge->ShowRubberScoreModal(1);
    BridgeRubberScoreDialog* sheet = bridge->ScoreSheet(true);
    ASSERT_NE(sheet, nullptr);
    // No rubber: the labels and no numbers at all.
    EXPECT_STREQ(sheet->Label(6), "Game 1:");
    EXPECT_STREQ(sheet->Label(9), "Running Total:");
    for (int i = 0; i < BridgeRubberScoreDialog::kRows; ++i)
        EXPECT_STREQ(sheet->WeValue(i), "") << i;
    // Four-deal scoring after two deals: deals 1 and 2, "Deal 3:" empty,
    // the total in row 10.
    DealHistory& h = bridge->History();
    h.Advance();
    h.StartSimplifiedFourDealRubber(BridgeSeat::Seat4);
    BridgeRubber* r = h.CurrentRubber();
    BridgeContract c;
    c.Set(BridgeDoubling::Undoubled, CallOfText("2S").Bid());
    r->ScoreDeal(BridgeSide::Side0, c, 8, nullptr, nullptr);
    c.Set(BridgeDoubling::Undoubled, CallOfText("3D").Bid());
    r->ScoreDeal(BridgeSide::Side1, c, 8, nullptr, nullptr);   // one down, vulnerable (East deals)
    bridge->UpdateRubberScores();
    EXPECT_TRUE(sheet->FourDealForm());
    EXPECT_STREQ(sheet->Label(6), "Deal 1:");
    EXPECT_STREQ(sheet->WeValue(6), "60");
    EXPECT_STREQ(sheet->Label(7), "Deal 2:");
    EXPECT_STREQ(sheet->TheyValue(7), "0");
    EXPECT_STREQ(sheet->Label(8), "Deal 3:");
    EXPECT_STREQ(sheet->WeValue(8), "");
    EXPECT_STREQ(sheet->Label(9), "");
    EXPECT_STREQ(sheet->WeValue(9), "");
    EXPECT_STREQ(sheet->Label(10), "Running Total:");
    EXPECT_STREQ(sheet->WeValue(10), "160");
    // Undertricks on the last deal: "Undertricks:" for both columns.
    EXPECT_STREQ(sheet->Label(4), "Undertricks:");
    EXPECT_STREQ(sheet->WeValue(4), "100");
    EXPECT_STREQ(sheet->TheyValue(4), "0");

    // Rubber scoring at one game all: "Game 3:" with its running scores;
    // a tie of a finished rubber shows no marker.
    h.Clear();
    h.Advance();
    h.StartSimplifiedRubber(BridgeSeat::Seat4);
    r = h.CurrentRubber();
    c.Set(BridgeDoubling::Undoubled, CallOfText("3NT").Bid());
    r->ScoreDeal(BridgeSide::Side0, c, 9, nullptr, nullptr);
    r->ScoreDeal(BridgeSide::Side1, c, 9, nullptr, nullptr);
    c.Set(BridgeDoubling::Undoubled, CallOfText("1C").Bid());
    r->ScoreDeal(BridgeSide::Side1, c, 7, nullptr, nullptr);
    bridge->UpdateRubberScores();
    EXPECT_FALSE(sheet->FourDealForm());
    EXPECT_STREQ(sheet->Label(7), "Game 2:");
    EXPECT_STREQ(sheet->Label(8), "Game 3:");
    EXPECT_STREQ(sheet->TheyValue(8), "20");
    EXPECT_STREQ(sheet->TitleText(), "Rubber Score");
    EXPECT_FALSE(sheet->MarkerShown());
    c.Set(BridgeDoubling::Undoubled, CallOfText("3NT").Bid());
    r->ScoreDeal(BridgeSide::Side1, c, 9, nullptr, nullptr);
    bridge->UpdateRubberScores();
    EXPECT_STREQ(sheet->TitleText(), "Final Rubber Score - \"They\" Win");
    EXPECT_TRUE(sheet->MarkerShown());
    EXPECT_STREQ(sheet->TheyValue(0), "500");
}

namespace {

// The test runs in a folder of its own, where the player's folder and its
// saved deals are made.
class TempFolder {
public:
    TempFolder() {
        char name[] = "/tmp/bridgeroomXXXXXX";
        path_ = mkdtemp(name) ? name : "";
        if (getcwd(old_, sizeof old_) && !path_.empty())
            ok_ = chdir(path_.c_str()) == 0;
    }
    ~TempFolder() {
        if (ok_ && chdir(old_) == 0)
            std::filesystem::remove_all(path_);
    }
    bool ok() const { return ok_; }

private:
    std::string path_;
    char old_[512] = {};
    bool ok_ = false;
};

}  // namespace

TEST_F(BridgeRoomTest, SavedDeals) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    game->Record().SetFileName("user3.log");
    ASSERT_TRUE(Until([&] { return PersonToCall(); }));
    // No saved deal yet.
    fake.messageBoxes.clear();
    fake.captions.clear();
    fake.messageBoxAnswer = IDYES;
    bridge->ActionCommand(40105);
    EXPECT_EQ(fake.messageBoxes.back(), "You have no saved bridge hands.");
    EXPECT_EQ(fake.captions.back(), "Restore Bridge Hand");

    // Deals in slots 0, 1 and 3: a new one goes to slot 2.
    auto put = [](int slot, const char* name, int32_t seed) {
        SavedBridgeHand h;
        h.SetName(name);
        h.seed = seed;
        char path[32];
        SavedHandPath("user3", slot, path, sizeof path);
        return WriteSavedHand(path, h);
    };
    std::filesystem::create_directory("user3");
    ASSERT_TRUE(put(0, "alpha", 1));
    ASSERT_TRUE(put(1, "Beta", 2));
    ASSERT_TRUE(put(3, "gamma", 3));
    bridge->ActionCommand(40104);
    BridgeSaveDialog* d = CurrentBridgeSaveDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->SaveMode());
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(d->RowCount(), 3);
    EXPECT_STREQ(d->List()->GetTextAt(1), "Beta");   // sorted ignoring case
    d->NameBox()->SetText("delta");
    d->NameTyped();
    EXPECT_FALSE(d->DeleteButton()->IsEnabled());
    d->OkClicked();
    EXPECT_FALSE(d->IsShown());
    SavedBridgeHand read;
    ASSERT_TRUE(ReadSavedHand("user3/bhand2.sav", &read));
    EXPECT_STREQ(read.name, "delta");
    EXPECT_EQ(uint32_t(read.seed), bridge->DealSeed());

    // The same name in other letters: asked, and replaced in its slot.
    bridge->ActionCommand(40104);
    d = CurrentBridgeSaveDialog();
    d->NameBox()->SetText("ALPHA");
    d->NameTyped();
    EXPECT_TRUE(d->DeleteButton()->IsEnabled());
    fake.messageBoxes.clear();
    d->OkClicked();
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0],
              "The hand you have named already exists.  Do you want to replace the old one with this new one?");
    ASSERT_TRUE(ReadSavedHand("user3/bhand0.sav", &read));
    EXPECT_STREQ(read.name, "ALPHA");
    EXPECT_FALSE(ReadSavedHand("user3/bhand4.sav", &read));

    // Restore: the list with its first row selected and its deal shown; OK
    // makes the next deal from the seed.
    bridge->ActionCommand(40105);
    d = CurrentBridgeSaveDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->SaveMode());
    EXPECT_EQ(d->RowCount(), 4);
    EXPECT_STREQ(d->List()->GetSelectedText(), "ALPHA");
    char deal[208];
    DescribeBridgeDeal(uint32_t(read.seed), deal);
    EXPECT_TRUE(d->HandText(0, 0)->GetText() != nullptr);
    EXPECT_NE(std::string(d->InfoText()->GetText()).find("Saved: "), std::string::npos);
    d->List()->SelectIndex(1);   // "Beta", seed 2
    d->OkClicked();
    EXPECT_TRUE(bridge->StoredSeed());
    EXPECT_EQ(bridge->DealSeed(), 2u);
    ASSERT_TRUE(Until([&] { return PersonToCall() || Step() == BridgeGameStep::kCallRecorded; }));
    EXPECT_TRUE(*bridge->History().CurrentDeal() == BridgeDealCode::OfSeed(2));

    // Deleting every deal closes the restore dialog.
    bridge->ActionCommand(40105);
    d = CurrentBridgeSaveDialog();
    for (int guard = 0; guard < 5 && d && d->IsShown(); ++guard) {
        d->List()->SelectIndex(0);
        d->DeleteClicked();
    }
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(d->RowCount(), 0);
    for (int slot = 0; slot < 4; ++slot) {
        char path[32];
        SavedHandPath("user3", slot, path, sizeof path);
        EXPECT_FALSE(ReadSavedHand(path, &read)) << slot;
    }
}

TEST_F(BridgeRoomTest, ADamagedSavedDealKeepsItsSlot) {
    // A file too short for a record is not listed, and a new deal is saved
    // in the next free slot, leaving the damaged file as it was.
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    game->Record().SetFileName("user3.log");
    ASSERT_TRUE(Until([&] { return PersonToCall(); }));
    std::filesystem::create_directory("user3");
    std::FILE* f = std::fopen("user3/bhand0.sav", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite("short", 1, 5, f);
    std::fclose(f);
    bridge->ActionCommand(40104);
    BridgeSaveDialog* d = CurrentBridgeSaveDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->RowCount(), 0);
    d->NameBox()->SetText("kept");
    d->NameTyped();
    d->OkClicked();
    EXPECT_EQ(std::filesystem::file_size("user3/bhand0.sav"), 5u);
    SavedBridgeHand read;
    ASSERT_TRUE(ReadSavedHand("user3/bhand1.sav", &read));
    EXPECT_STREQ(read.name, "kept");
}

TEST_F(BridgeRoomTest, TheDummyOptions) {
    // The person declares or is dummy: who plays each hand under each option.
    struct {
        int option;
        const char* calls;   // dealer South
        bool personPlaysDummy, personPlaysDeclarer;
    } cases[] = {
        {1, "1NT P P P", true, true},    // the person declares and plays the dummy
        {1, "P P 1NT P P P", false, false},   // North declares: the person watches
        {0, "P P 1NT P P P", true, true},     // never dummy: the person plays both
        {2, "P P 1NT P P P", true, true},     // double dummy: every card
    };
    ASSERT_TRUE(Until([&] { return bridge->History().RubberCount() > 0; }));
    for (const auto& c : cases) {
        rec::SetI16(Block() + bridge_block::kDummyOption, int16_t(c.option));
        bridge->ClearTable();
        DealHistory& h = bridge->History();
        h.Clear();
        h.Advance();
        h.StartSimplifiedRubber(BridgeSeat::Seat2);
        h.Advance();
        h.Advance();
        h.DealFromSeed(4);
        bridge->SetDealSeed(4);
        uint32_t seed = 4;
        bridge->Deck()->ArrangeDeal(&seed);
        bridge->LayOutHands(false);
        bridge->SetHandFaces();
        h.Advance();
        h.Advance();
        size_t i = 0;
        const std::string calls = c.calls;
        while (i < calls.size()) {
            size_t j = calls.find(' ', i);
            if (j == std::string::npos)
                j = calls.size();
            h.RecordCall(CallOfText(calls.substr(i, j - i)));
            h.Advance();
            i = j + 1;
        }
        ASSERT_EQ(h.Step(), BridgeGameStep::kContractReached);
        room->GetScript()->SetNextState(BridgeGame::kStateDispatch);
        room->GetScript()->SetTimer(0);
        const BridgeSeat declarer = h.CurrentAuction()->Declarer();
        BridgePlayer* decl = bridge->PlayerOf(declarer);
        BridgePlayer* dummy = bridge->PlayerOf(declarer.Partner());
        // Every card the computers play; note who is asked for the
        // declarer's and the dummy's cards.
        bool askedDummy = false, askedDeclarer = false, dummyUp = false, declarerUp = false;
        ASSERT_TRUE(Until([&] {
            const BridgePlay* p = h.CurrentPlay();
            if (p && p->TrickNumber() >= 4)
                return true;
            if (bridge->AcceptsPlayerCard() && p) {
                BridgePlayer* who = bridge->SeatToAct();
                askedDummy = askedDummy || who == dummy;
                askedDeclarer = askedDeclarer || who == decl;
                if (who == dummy && dummy->HandList()->Count())
                    dummyUp = dummy->HandList()->Card(0)->IsFaceUp();
                if (who == decl && decl->HandList()->Count())
                    declarerUp = decl->HandList()->Card(0)->IsFaceUp();
                const BridgeHand& hand = p->HandOf(p->PlayerToPlay());
                for (int k = 1; k <= hand.HeldCount(); ++k)
                    if (p->IsLegal(hand.HeldCard(k))) {
                        bridge->PlayCardFromHand(bridge->SpriteOfCard(hand.HeldCard(k)));
                        break;
                    }
            }
            return false;
        }, 20000)) << c.option << " " << c.calls;
        EXPECT_EQ(askedDummy, c.personPlaysDummy) << c.option << " " << c.calls;
        EXPECT_EQ(askedDeclarer, c.personPlaysDeclarer) << c.option << " " << c.calls;
        EXPECT_EQ(dummyUp, c.personPlaysDummy) << c.option << " " << c.calls;
        EXPECT_EQ(declarerUp, c.personPlaysDeclarer) << c.option << " " << c.calls;
        EXPECT_TRUE(dummy->IsDummy());
    }
}

namespace {

bridge_test::FakeSession* g_fakeSession = nullptr;
BridgeNetSession* FakeSessionSource() { return g_fakeSession; }

// The room of a network game on this machine (player 0 of two).
class BridgeNetRoomTest : public BridgeRoomTest {
protected:
    void SetUp() override {
        session.local = 0;
        session.players = 2;
        g_fakeSession = &session;
        BridgeRoomTest::SetUp();
    }
    void InstallSession() override { SetBridgeNetSessionSource(FakeSessionSource); }
    void TearDown() override {
        BridgeRoomTest::TearDown();
        SetBridgeNetSessionSource(nullptr);
        g_fakeSession = nullptr;
    }
    static void Mouse(BridgeSetupText* t, int type, int x, int y) {
        kelEvent e;
        e.type = type;
        e.modifiers = type == EVT_MOUSE_MOVE ? 0 : MOD_LEFT_BUTTON;
        e.x = x;
        e.y = y;
        t->HandleEvent(&e);
    }
    bridge_test::FakeSession session;
};

}  // namespace

TEST_F(BridgeNetRoomTest, TheSetupDialogSeatsThePlayersAndStartsTheGame) {
    // The acting machine asks for the setup dialog and waits.
    ASSERT_TRUE(Until([&] { return session.setupOpened > 0; }, 200));
    EXPECT_TRUE(bridge->NetworkGame());
    OpenBridgeSetupDialog();
    BridgeSetupDialog* d = CurrentBridgeSetupDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsShown());
    EXPECT_STREQ(d->Name(2)->GetText(), "Computer");
    EXPECT_STREQ(d->Name(0)->GetText(), bridge->Player(0)->Character()->GetName());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BridgeSeatTable()[i], i);
    // Dragging player 0's name over North's plate moves North's name and
    // plate to the dragged name's old place at once; on past, back again.
    BridgeSetupText* name = d->Name(0);
    const int x0 = name->GetLeft(), y0 = name->GetTop();
    const int x2 = d->Name(2)->GetLeft(), y2 = d->Name(2)->GetTop();
    Mouse(name, EVT_MOUSE_DOWN, x0 + 5, y0 + 5);
    Mouse(name, EVT_MOUSE_MOVE, x2 + 5, y2 + 5);
    EXPECT_EQ(d->Name(2)->GetLeft(), x0);
    EXPECT_EQ(d->Plate(2)->GetTop(), y0);
    Mouse(name, EVT_MOUSE_MOVE, 440, 20);
    EXPECT_EQ(d->Name(2)->GetLeft(), x2);
    EXPECT_EQ(d->Name(2)->GetTop(), y2);
    // Released away from every plate: back, the table unchanged.
    Mouse(name, EVT_MOUSE_UP, 440, 20);
    EXPECT_EQ(name->GetLeft(), x0);
    EXPECT_EQ(BridgeSeatTable()[0], 0);
    // Released over North's plate: the two change places and entries.
    Mouse(name, EVT_MOUSE_DOWN, x0 + 5, y0 + 5);
    Mouse(name, EVT_MOUSE_MOVE, x2 + 5, y2 + 5);
    Mouse(name, EVT_MOUSE_UP, x2 + 5, y2 + 5);
    EXPECT_EQ(name->GetLeft(), x2);
    EXPECT_EQ(d->Name(2)->GetTop(), y0);
    EXPECT_EQ(BridgeSeatTable()[0], 2);
    EXPECT_EQ(BridgeSeatTable()[2], 0);
    // Start: a SEEDAI with four different characters and the seating.
    d->StartButton()->Click();
    ASSERT_EQ(session.sent.size(), 1u);
    const std::vector<uint8_t>& r = session.sent[0];
    EXPECT_EQ(r[16], kBridgeMoveSeedAI);
    const uint8_t* m = r.data() + 16;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < i; ++j)
            EXPECT_NE(m[11 + i], m[11 + j]);
    EXPECT_EQ(m[15], 2);
    EXPECT_EQ(m[16], 1);
    EXPECT_EQ(m[17], 0);
    EXPECT_EQ(m[18], 3);
    EXPECT_EQ(m[19], 0);
    EXPECT_LE(m[20], 3);
    // Applied here: this machine's player sits North, at the bottom.
    EXPECT_EQ(bridge->Orientation(), 0);
    EXPECT_EQ(bridge->SeatAt(0), BridgeSeat::Seat4);
    // The script starts the rubber a second later and closes the dialog.
    ASSERT_TRUE(Until([&] { return bridge->History().RubberCount() == 1; }, 200));
    EXPECT_GT(session.setupClosed, 0);
    CloseBridgeSetupDialog();
    EXPECT_EQ(CurrentBridgeSetupDialog(), nullptr);
}
