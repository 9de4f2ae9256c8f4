#include <gtest/gtest.h>

#include "FaceFixture.h"
#include "players/FaceMakerFace.h"
#include "scene/kelCycle.h"
#include "scene/kelGame.h"
#include "scene/kelRoom.h"

namespace {

class ComposedFace : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        StartGame();
        face = new FaceMakerFace;
        face->SetOrigin(200, 100);
        face->CreateSprites(nullptr);
    }
    void TearDown() override {
        delete face;
        FaceTest::TearDown();
    }
    FaceMakerFace* face = nullptr;
};

TEST_F(ComposedFace, ShiftsThatLeaveTheBoxArePulledBackAndWrittenBack) {
    // A nose of three sprites: x from 44 (the white) to 47, y from 43 to
    // 48, at most 12 wide and 8 high.
    Sprite(5000, 10, 6, 45, 44);
    Sprite(5001, 6, 2, 47, 48);
    Sprite(5002, 12, 8, 44, 43);
    FaceRecord r = Face({0, 0, 0, 0, 0, 0, 5000});
    r.shiftX[FACE_NOSE] = 100;
    r.shiftY[FACE_NOSE] = -100;
    face->SetRecord(r);
    face->Refresh();
    // At most 100 - 44 - 12 to the right, at least -43 up.
    EXPECT_EQ(face->Record().shiftX[FACE_NOSE], 44);
    EXPECT_EQ(face->Record().shiftY[FACE_NOSE], -43);
    EXPECT_EQ(face->HighestX(FACE_NOSE), 44);
    EXPECT_EQ(face->LowestX(FACE_NOSE), -47);
    EXPECT_EQ(face->LowestY(FACE_NOSE), -43);
    EXPECT_EQ(face->HighestY(FACE_NOSE), 84 - 48 - 8);
    FacialFeature* s = face->GetFirstSprite(FACE_NOSE);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetLeft(), 200 + 44 + 45);
    EXPECT_EQ(s->GetTop(), 100 - 43 + 44);
    EXPECT_TRUE(s->IsVisible());
    // A step further is taken back at once.
    face->Move(FACE_NOSE, true, true);
    EXPECT_EQ(face->Record().shiftX[FACE_NOSE], 44);
    face->Move(FACE_NOSE, false, false);
    EXPECT_EQ(face->Record().shiftY[FACE_NOSE], -43);
    face->Move(FACE_NOSE, false, true);
    EXPECT_EQ(face->Record().shiftY[FACE_NOSE], -42);

    // Where the bounds cross, the upper one wins; wider than the box gives 0.
    Sprite(6000, 120, 90, 0, -10);
    face->SetPart(FACE_MOUTH, 6000);
    face->Move(FACE_MOUTH, true, true);
    EXPECT_EQ(face->Record().shiftX[FACE_MOUTH], 0);
    EXPECT_EQ(face->Record().shiftY[FACE_MOUTH], 84 + 10 - 90);
    // The torso and the clothing are never pulled back.
    Sprite(7000, 100, 20, 0, 64, 5);
    r = face->Record();
    r.parts[FACE_TORSO] = 7000;
    r.shiftX[FACE_TORSO] = 100;
    face->SetRecord(r);
    face->Refresh();
    EXPECT_EQ(face->Record().shiftX[FACE_TORSO], 100);
}

TEST_F(ComposedFace, SpritesTakeTheirPicturesCelsAndPriorities) {
    Sprite(1000, 100, 20, 0, 64, 5);   // torso: four skins and the shadow
    Sprite(1100, 100, 18, 0, 66);      // clothing
    Sprite(1200, 50, 56, 25, 12, 5);   // head
    Sprite(1400, 60, 40, 20, 5, 2);    // hair: in front, and behind the head
    for (int p : {1300, 1310, 1500, 1600, 1700, 1710})
        Sprites3(p, 8, 6, 40, 35);
    Sprite(1800, 30, 20, 35, 50);
    Sprite(1900, 40, 12, 30, 32);
    face->SetRecord(Face({1000, 1100, 1200, 1300, 1310, 1400, 1500, 1600, 1700, 1710, 1800, 1900}));
    face->SetSkin(2);
    // Base 10 and the offsets of each sprite, parts 0 to 11.
    const int priorities[27] = {10, 1,  15, 20, 2,  62, 61, 60, 62, 61, 60, 110, 6, 32,
                                31, 30, 52, 51, 50, 45, 44, 43, 42, 41, 40, 80,  120};
    const int views[27] = {1000, 1000, 1100, 1200, 1200, 1300, 1301, 1302, 1310, 1311, 1312, 1400, 1400, 1500,
                           1501, 1502, 1600, 1601, 1602, 1700, 1701, 1702, 1710, 1711, 1712, 1800, 1900};
    const int cels[27] = {2, 4, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < FaceMakerFace::kSprites; ++i) {
        FacialFeature* s = face->GetSprite(i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->GetPriority(), 10 + priorities[i]) << i;
        EXPECT_EQ(s->GetView(), views[i]) << i;
        EXPECT_EQ(s->GetCel(), cels[i]) << i;
        EXPECT_TRUE(s->IsVisible()) << i;
    }
    face->SetPriority(111);
    EXPECT_EQ(face->GetSprite(26)->GetPriority(), 231);

    // An absent part hides its sprites; a face of no parts shows nothing.
    face->SetPart(FACE_HAIR, 0);
    EXPECT_FALSE(face->GetSprite(11)->IsVisible());
    EXPECT_EQ(face->GetSprite(12)->GetView(), 0);
    face->Clear();
    EXPECT_EQ(face->GetSkin(), 1);
    for (int i = 0; i < FaceMakerFace::kSprites; ++i)
        EXPECT_FALSE(face->GetSprite(i)->IsVisible()) << i;
}

TEST_F(ComposedFace, GlassesOfSeveralCelsAnimate) {
    Sprite(2000, 40, 12, 30, 32, 3);
    Sprite(2100, 40, 12, 30, 32, 1);
    face->SetPart(FACE_GLASSES, 2000);
    FacialFeature* glasses = face->GetFirstSprite(FACE_GLASSES);
    ASSERT_NE(glasses->GetCycler(), nullptr);
    EXPECT_EQ(glasses->GetCycleSpeed(), 10);
    int first = glasses->GetCel();
    Passes(12);
    EXPECT_NE(glasses->GetCel(), first);
    face->SetPart(FACE_GLASSES, 2100);
    EXPECT_EQ(glasses->GetCycler(), nullptr);
    EXPECT_EQ(glasses->GetCycleSpeed(), 4);
}

}  // namespace
