// The card with a second picture, the pile with its edge view and the seat
// that owns its character.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/Object.h"
#include "table/CardCode.h"
#include "table/Character.h"
#include "table/Deck.h"
#include "table/MyCard.h"

namespace {

// Replaces the pile's own card count with a number the test sets, so a stack can be built without
// any cards in it.
class CountedStack : public MyCardStack {
public:
    int count = 0;
    int CardCount() override { return count; }
};

class MyCardTest : public TableTest {
protected:
    // The pictures must be in place before the base SetUp, because that creates the game and runs
    // its first pass. The loop registers 52 consecutive numbers from the same base that NewCard
    // hands to FacePicture.
    void SetUp() override {
        for (int n = kFacesRegularSmall; n < kFacesRegularSmall + 52; ++n)
            fake.AddSprite(n, {{Cel(56, 80)}});
        fake.AddSprite(kDefaultCardBack, {{Cel(56, 80)}});
        fake.AddSprite(MyCard::kSecondPicture, {{Cel(56, 80)}});
        TableTest::SetUp();
    }
    // Returns a card that is ready to show but not yet shown; the caller must delete it. The
    // pictures are set before Init and PrepareViews, and the first test relies on the face already
    // being the card's view when this returns.
    MyCard* NewCard(int rank, int suit) {
        auto* card = new MyCard;
        card->SetRank(rank);
        card->SetSuit(suit);
        card->SetFacePicture(FacePicture(kFacesRegularSmall, suit, rank));
        card->SetBackPicture(kDefaultCardBack);
        card->Init();
        card->PrepareViews();
        return card;
    }
};

}  // namespace

TEST_F(MyCardTest, PreparedCardShowsItsFaceAndKeepsTheSecondViewHidden) {
    MyCard* card = NewCard(8, ROW_HEARTS);
    EXPECT_EQ(card->GetView(), FacePicture(kFacesRegularSmall, ROW_HEARTS, 8));
    EXPECT_EQ(card->GetCel(), 0);
    ASSERT_NE(card->GetSecondView(), nullptr);
    EXPECT_EQ(card->GetSecondView()->GetView(), 27628);
    EXPECT_TRUE(card->GetSecondView()->IsInitialised());
    EXPECT_TRUE(card->GetSecondView()->IsHidden());
    EXPECT_EQ(card->ShowsSecondView(), 0);
    // Whatever its priority or position, a card that does not carry its
    // second view never shows it.
    for (int priority : {1, 300, 600}) {
        card->SetPriority(priority);
        card->SetPosition(priority, 40);
        // Both turns run at each priority and position, so neither side of the card may bring the
        // second view out.
        card->ShowFace();
        card->ShowBack();
        EXPECT_TRUE(card->GetSecondView()->IsHidden());
    }
    delete card;
}

TEST_F(MyCardTest, SecondViewFollowsTheCardWhenAskedAndHidesWithIt) {
    MyCard* card = NewCard(1, ROW_SPADES);
    // Without this flag the second view would stay hidden, as the test above checks. With it, the
    // view copies the card's position and takes the next priority up, so 200 becomes 201.
    card->SetShowSecondView(1);
    card->SetPriority(200);
    card->SetPosition(120, 60);
    card->ShowBack();
    kelView* second = card->GetSecondView();
    EXPECT_TRUE(card->IsVisible());
    EXPECT_FALSE(card->IsFaceUp());
    EXPECT_TRUE(second->IsVisible());
    EXPECT_EQ(second->GetPriority(), 201);
    EXPECT_EQ(second->GetX(), 120);
    EXPECT_EQ(second->GetY(), 60);
    card->Hide();
    EXPECT_TRUE(card->IsHidden());
    EXPECT_TRUE(second->IsHidden());
    delete card;
}

TEST_F(MyCardTest, DestroyingEachTypeDeletesWhatItOwns) {
    // The baseline for the whole test. After each delete the count must be back at this number; a
    // view or character its owner failed to delete would leave it higher.
    int32_t before = Object::LiveCount();
    delete NewCard(12, ROW_CLUBS);
    EXPECT_EQ(Object::LiveCount(), before);

    auto* stack = new CountedStack;
    // Init is what creates the thickness view, since a newly constructed stack has none. With
    // count at 0 the view starts hidden.
    stack->Init();
    ASSERT_NE(stack->GetThicknessView(), nullptr);
    EXPECT_TRUE(stack->GetThicknessView()->IsHidden());
    EXPECT_EQ(stack->GetThicknessView()->GetPlane(), stack->GetPlane());
    delete stack;
    EXPECT_EQ(Object::LiveCount(), before);

    auto* player = new MyCardPlayer;
    // The player takes ownership here. The test never deletes the character itself, so the last
    // count check depends on the player's destructor doing it.
    player->SetCharacter(new BoardCharacter(10, 155, 0, 3, 0, 1, nullptr));
    ASSERT_NE(player->GetCharacter(), nullptr);
    delete player;
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(MyCardTest, NewPiecesStartAsTheGamesExpect) {
    // The three objects in this test are locals that never get Init, so the values come from
    // construction alone and the destructors must cope with views that were never made.
    MyCardPlayer player;
    EXPECT_EQ(player.GetCharacter(), nullptr);
    EXPECT_EQ(player.GetSeat(), -1);
    EXPECT_EQ(player.GetComputerFlag(), -1);
    EXPECT_EQ(player.GetScore(), -1);
    EXPECT_EQ(player.GetIndex(), -1);
    EXPECT_EQ(player.GetSpare(), 0);
    // Scores are 16-bit: 150 and the largest stay as they are.
    for (int score : {0, 150, 32767}) {
        player.SetScore(score);
        EXPECT_EQ(player.GetScore(), score);
    }

    MyCard card;
    EXPECT_EQ(card.GetSecondView(), nullptr);
    EXPECT_EQ(card.GetFacePicture(), 0);
    EXPECT_EQ(card.GetOwner(), nullptr);
    EXPECT_EQ(card.ShowsSecondView(), 0);

    CountedStack stack;
    EXPECT_EQ(stack.IsPressed(), 0);
    EXPECT_EQ(stack.GetThicknessView(), nullptr);
}
