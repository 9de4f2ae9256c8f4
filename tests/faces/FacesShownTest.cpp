// Saved faces where players are shown: the sign-in dialog's chooser and its
// face buttons, and a person's seat at the card table.
#include <gtest/gtest.h>

#include "FaceFixture.h"
#include "players/FaceMaker.h"
#include "players/FaceMakerFace.h"
#include "players/LoginDialog.h"
#include "players/PictureChooser.h"
#include "scene/kelEvent.h"
#include "shell/ShellHooks.h"

namespace {

// Head 1202 has a sprite but no line in the parts list, which offers only 1201. A face read from a
// file or set directly can still wear it, so the head number tells the tests which face is shown.
class FacesShown : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        WriteParts("[TORSO]\r\n1=1001001\r\n[HEAD]\r\n1=1201\r\n");
        Sprite(1001001, 100, 20, 0, 64, 5);
        Sprite(1201, 44, 52, 28, 13, 5);
        Sprite(1202, 44, 52, 28, 13, 5);
    }
    // Starts the game itself, so a test writes its parts and face files before calling this.
    LoginDialog* SignInDialog() {
        StartGame();
        return OpenLoginDialog(kLoginSignIn);
    }
};

TEST_F(FacesShown, TheChooserShowsSavedFacesAsComposedFaces) {
    WriteFace("Ann.fac", Face({1001001, 0, 1201}));
    WriteFace("Bob.fac", Face({1001001, 0, 1202}));
    LoginDialog* d = SignInDialog();
    UserScroll* chooser = d->GetChooser();
    ASSERT_EQ(chooser->FaceCount(), 2);
    // The name picks the face, not a number: Ann.fac takes position 0 and Bob.fac position 1,
    // which is what the position check below relies on.
    d->ShowPicture(0, "Bob.fac", 1);
    EXPECT_FALSE(d->IsStandardPicture());
    EXPECT_TRUE(d->GetTypeButton(1)->IsChecked());
    EXPECT_TRUE(d->GetFaceButton(2)->IsEnabled());
    ASSERT_NE(chooser->GetFace(), nullptr);
    EXPECT_EQ(chooser->GetPosition(), 1);
    EXPECT_EQ(chooser->GetFace()->GetPart(FACE_HEAD), 1202);
    EXPECT_FALSE(chooser->GetFrontView()->IsVisible());
    // Its head sits in the picture's place.
    FacialFeature* head = chooser->GetFace()->GetFirstSprite(FACE_HEAD);
    EXPECT_TRUE(head->IsVisible());
    // A sprite's left edge is the face's origin plus the sprite's own offset plus the part's
    // shift. The offset of picture 1202 is 28 and the shift is 0, so the origin must equal the x
    // of the hidden front view.
    EXPECT_EQ(head->GetLeft(), chooser->GetFrontView()->GetX() + 28);
    // With two faces, this step from position 1 ends at position 0, Ann's face with head 1201.
    chooser->Scroll(1, 1);
    EXPECT_EQ(chooser->GetFace()->GetPart(FACE_HEAD), 1201);
    EXPECT_EQ(d->CurrentFaceIndex(), 0);
    // Back to a standard picture: no composed face is left.
    d->PictureTypeClicked(0);
    EXPECT_TRUE(d->IsStandardPicture());
    EXPECT_EQ(chooser->GetFace(), nullptr);
}

TEST_F(FacesShown, DeletingTheLastFaceReturnsToStandardPictureZero) {
    WriteFace("Ann.fac", Face({1001001, 0, 1201}));
    LoginDialog* d = SignInDialog();
    // Leaves the standard picture at a place other than 0, so the check for position 0 at the end
    // proves a reset and not an untouched start value.
    d->GetChooser()->MoveTo(5);
    d->ShowPicture(0, "Ann.fac", 1);
    fake.answers = {IDNO};
    d->FaceButtonClicked(2);
    EXPECT_EQ(LastBox(), "Are you sure you want to delete this face?");
    EXPECT_EQ(LastCaption(), "Deleting face");
    EXPECT_TRUE(Exists("facemaker/Ann.fac"));
    // Each answer is used up by one box, so the second question needs its own.
    fake.answers = {IDYES};
    d->FaceButtonClicked(2);
    EXPECT_FALSE(Exists("facemaker/Ann.fac"));
    EXPECT_TRUE(d->IsStandardPicture());
    EXPECT_EQ(d->GetChooser()->GetPosition(), 0);
    EXPECT_TRUE(d->GetTypeButton(0)->IsChecked());
    EXPECT_FALSE(d->GetFaceButton(1)->IsEnabled());
}

TEST_F(FacesShown, AFaceSavedFromTheSignInDialogJoinsTheChooser) {
    LoginDialog* d = SignInDialog();
    ASSERT_EQ(d->GetChooser()->FaceCount(), 0);
    // "Face Maker" with no saved face opens the face maker instead.
    d->PictureTypeClicked(1);
    ASSERT_NE(CurrentFaceMaker(), nullptr);
    EXPECT_FALSE(d->IsShown());
    CloseFaceMaker();
    EXPECT_TRUE(d->IsShown());
    EXPECT_TRUE(d->GetTypeButton(0)->IsChecked());
    EXPECT_TRUE(d->IsStandardPicture());

    d->FaceButtonClicked(0);
    FaceMakerDialog* e = CurrentFaceMaker();
    ASSERT_NE(e, nullptr);
    // Set on the edited face directly, without the piece buttons, which could not offer 1202.
    EditedFace()->SetPart(FACE_HEAD, 1202);
    ASSERT_TRUE(e->SaveFace("Zed"));
    // The chooser gains the face and switches to it as soon as it is saved, while the face maker
    // is still open.
    EXPECT_EQ(d->GetChooser()->FaceCount(), 1);
    EXPECT_FALSE(d->IsStandardPicture());
    EXPECT_EQ(d->GetChooser()->GetFace()->GetPart(FACE_HEAD), 1202);
    e->Exit(23);
    EXPECT_TRUE(d->IsShown());
    // Edit starts the face maker on the chosen face.
    d->FaceButtonClicked(1);
    ASSERT_NE(EditedFace(), nullptr);
    EXPECT_EQ(EditedFace()->GetPart(FACE_HEAD), 1202);
}

TEST_F(FacesShown, APersonsFaceSitsAtTheTableAndOpensPlayerSetup) {
    WriteFace("Ann.fac", Face({1001001, 0, 1202}));
    // Static so that the lambda below can reach it without a capture; set to zero on its own line
    // because a static keeps its value if the test is repeated in one process.
    static int setups;
    setups = 0;
    StartGame(true);
    Hooks().showPlayerSetup = [] { ++setups; };
    auto* table = dynamic_cast<FaceTable*>(game->GetRoom());
    ASSERT_NE(table, nullptr);
    // The face name is given to the player's record alone, before the character is made; the
    // constructor call below carries no face name.
    game->Record().SetName("Ann");
    game->Record().SetPicture(0);
    game->Record().SetFaceName("Ann.fac");
    auto* ann = new BoardCharacter(200, 100, 0, KIND_HUMAN, 0, 1, nullptr);
    // The table deletes its owned characters in its destructor, so the test must not delete this
    // one.
    table->owned.push_back(ann);
    ann->Show();
    CharacterFace* face = ann->GetCustomFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetPart(kFaceHeadPart), 1202);
    EXPECT_FALSE(ann->GetFaceProp()->IsVisible());
    auto* composed = static_cast<FaceMakerFace*>(face);
    FacialFeature* head = composed->GetFirstSprite(FACE_HEAD);
    EXPECT_TRUE(head->IsVisible());
    EXPECT_EQ(head->GetLeft(), 200 + 28);
    EXPECT_EQ(head->GetTop(), 100 + 13);
    // 20 is the head's place in the face's own stacking order, counted here from the priority of
    // the picture it replaces.
    EXPECT_EQ(head->GetPriority(), ann->GetFaceProp()->GetPriority() + 20);

    kelEvent down, up;
    down.type = EVT_MOUSE_DOWN;
    up.type = EVT_MOUSE_UP;
    down.modifiers = up.modifiers = MOD_LEFT_BUTTON;
    // Inside the head sprite, which is 44 by 52 from (228, 113) and so reaches to about (272,
    // 165).
    down.x = up.x = 250;
    down.y = up.y = 140;
    EXPECT_EQ(head->HandleEvent(&down), 1);
    EXPECT_EQ(head->HandleEvent(&up), 1);
    EXPECT_EQ(setups, 1);

    // A face whose file has gone is dropped: the picture shows instead.
    std::filesystem::remove("facemaker/Ann.fac");
    // Setting the same name again makes the character look for the file anew; the failed load
    // clears the stored name as well as the face.
    ann->SetCustomFace("Ann.fac");
    EXPECT_EQ(ann->GetCustomFace(), nullptr);
    EXPECT_STREQ(ann->GetFaceName(), "");
}

}  // namespace
