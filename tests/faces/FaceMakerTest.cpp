#include <gtest/gtest.h>

#include <string>

#include "FaceFixture.h"
#include "os/Os.h"
#include "platform/Window.h"
#include "players/FaceMaker.h"
#include "players/FaceMakerFace.h"
#include "players/SaveFaceDialog.h"
#include "scene/kelEvent.h"
#include "shell/ShellRoom.h"

namespace {

// The parts of a small face maker: two torsos with their clothing, heads,
// eyes and brows in pairs, and the eye sprites 10 wide at x 36 to 46.
const char* kParts =
    "[TORSO]\r\n1=1001001 1-2\r\n2=1001002 3\r\n"
    "[CLOTHING]\r\n1=1101\r\n2=1102\r\n3=1103\r\n"
    "[HEAD]\r\n1=1201\r\n2=1202\r\n"
    "[LEYE]\r\n1=1301\r\n2=1304\r\n"
    "[REYE]\r\n1=1311\r\n2=1314\r\n"
    "[NOSE]\r\n1=1501\r\n"
    "[LBROW]\r\n1=1701\r\n"
    "[RBROW]\r\n1=1711\r\n"
    "[FACIALHAIR]\r\n1=1801\r\n"
    "[GLASSES]\r\n1=1901\r\n";

class Editor : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        WriteParts(kParts);
        // The left eyes lie further right than the right ones would go:
        // the right eye's box ends first when both move right.
        for (int p : {1301, 1304})
            Sprites3(p, 10, 8, 36, 34);
        for (int p : {1311, 1314})
            Sprites3(p, 10, 8, 80, 34);
        Sprites3(1501, 8, 8, 46, 42);
    }
    FaceMakerDialog* Open(const char* face = nullptr) {
        if (!game)
            StartGame();
        OpenFaceMaker(face);
        return CurrentFaceMaker();
    }
    FaceMakerFace* Edited() { return EditedFace(); }
    // The name box takes a character as typed.
    int Type(SaveFaceDialog* d, char c) {
        kelEvent e;
        e.type = EVT_CHAR;
        e.key = static_cast<uint8_t>(c);
        return d->GetNameBox()->HandleEvent(&e);
    }
    void TypeText(SaveFaceDialog* d, const char* text) {
        for (const char* p = text; *p; ++p)
            Type(d, *p);
    }
};

TEST_F(Editor, OpensOnTheFaceMakerMenuAndPutsTheRoomsMenuBack) {
    StartGame();
    int roomMenu = LoadedMenuNumber();
    FaceMakerDialog* e = Open();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(LoadedMenuNumber(), 130);
    // A new face: the first torso with its first clothing and the first head.
    EXPECT_EQ(Edited()->GetPart(FACE_TORSO), 1001001);
    EXPECT_EQ(Edited()->GetPart(FACE_CLOTHING), 1101);
    EXPECT_EQ(Edited()->GetPart(FACE_HEAD), 1201);
    EXPECT_EQ(Edited()->GetSkin(), 1);
    EXPECT_FALSE(e->IsModified());
    // Unchanged, the exit closes at once.
    e->Exit(23);
    EXPECT_EQ(CurrentFaceMaker(), nullptr);
    EXPECT_EQ(EditedFace(), nullptr);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(LoadedMenuNumber(), roomMenu);
}

TEST_F(Editor, WithoutAPartsFileTheFaceHasNoParts) {
    std::filesystem::remove("facemaker/facemaker.ini");
    FaceMakerDialog* e = Open();
    EXPECT_EQ(e->PageCount(), 0);
    for (int i = 0; i < FaceMakerDialog::kPieceButtons; ++i)
        EXPECT_FALSE(e->GetPieceButton(i)->IsVisible()) << i;
    fake.draws = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    e->RandomFace();
    for (int part = 0; part < kFaceParts; ++part) {
        EXPECT_LE(Edited()->GetPart(part), 0) << part;
        FacialFeature* s = Edited()->GetFirstSprite(part);
        EXPECT_TRUE(!s->IsVisible() || !s->GetSprite()) << part;
    }
}

TEST_F(Editor, RandomFaceDrawsEachPartAndPairsTheEyes) {
    FaceMakerDialog* e = Open();
    // Skin; then for each part a coin and an index.
    fake.draws = {3,     // skin colour
                  0, 1,  // torso: the second
                  0, 0,  // clothing of that torso: its only one
                  0, 1,  // head
                  0, 1,  // left eye, and the right one of the same place
                  0,     // right eye: the coin only
                  0,     // hair: the coin (the list is empty)
                  0, 0,  // nose
                  0,     // mouth: the coin (empty)
                  0, 0,  // left brow
                  0,     // right brow
                  1,     // facial hair: absent
                  0, 0}; // glasses
    e->RandomFace();
    EXPECT_EQ(Edited()->GetSkin(), 3);
    EXPECT_EQ(Edited()->GetPart(FACE_TORSO), 1001002);
    EXPECT_EQ(Edited()->GetPart(FACE_CLOTHING), 1103);
    EXPECT_EQ(Edited()->GetPart(FACE_HEAD), 1202);
    EXPECT_EQ(Edited()->GetPart(FACE_LEFT_EYE), 1304);
    EXPECT_EQ(Edited()->GetPart(FACE_RIGHT_EYE), 1314);
    EXPECT_EQ(Edited()->GetPart(FACE_HAIR), -1);
    EXPECT_EQ(Edited()->GetPart(FACE_LEFT_BROW), 1701);
    EXPECT_EQ(Edited()->GetPart(FACE_RIGHT_BROW), 1711);
    EXPECT_EQ(Edited()->GetPart(FACE_FACIAL_HAIR), 0);
    EXPECT_EQ(Edited()->GetPart(FACE_GLASSES), 1901);
    EXPECT_TRUE(e->IsModified());
    // A new face is unchanged again.
    e->NewFace();
    EXPECT_FALSE(e->IsModified());
    EXPECT_EQ(Edited()->GetPart(FACE_GLASSES), 0);
}

TEST_F(Editor, AFaceWithOnlyARightEyeSelectsTheRightEye) {
    FaceRecord r = Face({1001001, 1101, 1201, 0, 1314});
    WriteFace("Right.fac", r);
    FaceMakerDialog* e = Open("Right.fac");
    EXPECT_EQ(Edited()->GetPart(FACE_RIGHT_EYE), 1314);
    e->SelectPartType(FACE_LEFT_EYE);
    EXPECT_EQ(e->CurrentPart(), FACE_RIGHT_EYE);
    EXPECT_EQ(e->CurrentPiece(), 1);
    // The right piece of the second stand is the chosen one.
    EXPECT_TRUE(e->GetPieceButton(8 + 1)->IsChecked());
    EXPECT_FALSE(e->GetPieceButton(1)->IsChecked());
    EXPECT_FALSE(e->IsModified());
}

TEST_F(Editor, BothEyesMoveTogetherUntilEitherWouldLeaveItsBox) {
    FaceMakerDialog* e = Open();
    e->SelectPartType(FACE_LEFT_EYE);
    // The stand picks both eyes of its place; the shift buttons come on.
    e->GetStand(0)->Check();
    e->StandClicked(0);
    EXPECT_EQ(Edited()->GetPart(FACE_LEFT_EYE), 1301);
    EXPECT_EQ(Edited()->GetPart(FACE_RIGHT_EYE), 1311);
    EXPECT_EQ(e->CurrentPart(), FACE_LEFT_EYE);
    EXPECT_TRUE(e->GetShift(1)->IsEnabled());
    EXPECT_TRUE(e->IsModified());
    // The right eye reaches x 90 after 10 steps to the right (100 - 80 - 10).
    for (int i = 0; i < 20; ++i)
        e->Nudge(1);
    EXPECT_EQ(Edited()->Record().shiftX[FACE_RIGHT_EYE], 10);
    EXPECT_EQ(Edited()->Record().shiftX[FACE_LEFT_EYE], 10);
    // One eye alone goes on to its own bound.
    e->GetPieceButton(0)->Check();
    e->PieceClicked(e->GetPieceButton(0));
    for (int i = 0; i < 60; ++i)
        e->Nudge(1);
    EXPECT_EQ(Edited()->Record().shiftX[FACE_LEFT_EYE], 100 - 36 - 10);
    EXPECT_EQ(Edited()->Record().shiftX[FACE_RIGHT_EYE], 10);
    // Up stops at the box's top for the eye alone.
    for (int i = 0; i < 60; ++i)
        e->Nudge(0);
    EXPECT_EQ(Edited()->Record().shiftY[FACE_LEFT_EYE], -34);
    // The torso does not move.
    e->SelectPartType(FACE_TORSO);
    EXPECT_FALSE(e->GetShift(0)->IsEnabled());
    e->Nudge(2);
    EXPECT_EQ(Edited()->Record().shiftY[FACE_TORSO], 0);
}

TEST_F(Editor, RemovingAPieceTakesOutBothEyesButOnlyResetsTheTorso) {
    FaceMakerDialog* e = Open();
    e->SelectPartType(FACE_LEFT_EYE);
    e->StandClicked(1);
    e->RemovePiece(0);
    EXPECT_EQ(Edited()->GetPart(FACE_LEFT_EYE), 0);
    EXPECT_EQ(Edited()->GetPart(FACE_RIGHT_EYE), 0);
    EXPECT_EQ(e->CurrentPiece(), -1);
    EXPECT_FALSE(e->GetShift(0)->IsEnabled());
    e->SelectPartType(FACE_TORSO);
    e->PieceClicked(e->GetPieceButton(1));
    EXPECT_EQ(Edited()->GetPart(FACE_TORSO), 1001002);
    EXPECT_EQ(Edited()->GetPart(FACE_CLOTHING), 1103);
    e->RemovePiece(0);
    EXPECT_EQ(Edited()->GetPart(FACE_TORSO), 1001001);
    EXPECT_EQ(Edited()->GetPart(FACE_CLOTHING), 1101);
    EXPECT_EQ(e->CurrentPiece(), 0);
}

TEST_F(Editor, PagingPastTheTenthPageRelabelsThePageButtons) {
    std::string ini = "[TORSO]\r\n1=1001001\r\n[HAIR]\r\n";
    for (int k = 1; k <= 90; ++k)
        ini += std::to_string(k) + "=" + std::to_string(4000 + 2 * k) + "\r\n";
    WriteParts(ini);
    FaceMakerDialog* e = Open();
    e->SelectPartType(FACE_HAIR);
    EXPECT_EQ(e->PageCount(), 12);
    EXPECT_STREQ(e->GetPageButton(9)->GetLabelText(), "10");
    EXPECT_FALSE(e->GetArrow(0)->IsEnabled());
    for (int i = 0; i < 10; ++i)
        e->PageArrow(1);
    EXPECT_EQ(e->CurrentPage(), 10);
    // The last button is the current page, 11.
    EXPECT_STREQ(e->GetPageButton(0)->GetLabelText(), "2");
    EXPECT_STREQ(e->GetPageButton(9)->GetLabelText(), "11");
    EXPECT_TRUE(e->GetPageButton(9)->IsChecked());
    e->PageArrow(1);
    EXPECT_FALSE(e->GetArrow(1)->IsEnabled());
    EXPECT_STREQ(e->GetPageButton(9)->GetLabelText(), "12");
    // The last page holds the two pieces left.
    EXPECT_TRUE(e->GetPieceButton(1)->IsVisible());
    EXPECT_FALSE(e->GetPieceButton(2)->IsVisible());
    EXPECT_FALSE(e->GetStand(2)->IsVisible());
    // Back down before the first button relabels from the current page.
    for (int i = 0; i < 11; ++i)
        e->PageArrow(0);
    EXPECT_STREQ(e->GetPageButton(0)->GetLabelText(), "1");
    e->PageChosen(3);
    EXPECT_EQ(e->CurrentPage(), 3);
    EXPECT_EQ(e->GetPieceButton(0)->GetPicture(), 4000 + 2 * 25);
}

TEST_F(Editor, AChangedFaceAsksOnExitAndCancelStillCloses) {
    FaceMakerDialog* e = Open();
    e->SkinChosen(2);
    EXPECT_TRUE(e->IsModified());
    fake.answers = {IDYES};
    e->Exit(23);
    EXPECT_EQ(LastBox(), "Save this face?");
    EXPECT_EQ(LastCaption(), "Exit");
    SaveFaceDialog* d = CurrentSaveFaceDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsSaveForm());
    d->Cancel();
    EXPECT_EQ(CurrentSaveFaceDialog(), nullptr);
    EXPECT_EQ(CurrentFaceMaker(), nullptr);
}

TEST_F(Editor, ANameTakesLettersDigitsAndBlanksAndMustNotBeBlank) {
    FaceMakerDialog* e = Open();
    e->SkinChosen(3);
    OpenSaveFaceDialog(1);
    SaveFaceDialog* d = CurrentSaveFaceDialog();
    ASSERT_NE(d, nullptr);
    // The preview shows the edited face.
    EXPECT_EQ(d->GetPreview()->GetSkin(), 3);
    for (char c : {'.', '%', '/', '\\', '*', '-'}) {
        EXPECT_EQ(Type(d, c), 0) << c;
        EXPECT_STREQ(d->GetNameBox()->GetText(), "") << c;
    }
    TypeText(d, "   ");
    d->Accept();
    EXPECT_EQ(LastBox(), "You need to enter a name for your face.");
    EXPECT_EQ(LastCaption(), "Save face");
    EXPECT_EQ(CurrentSaveFaceDialog(), d);
    for (int i = 0; i < 3; ++i)
        Type(d, 8);
    TypeText(d, "Al 2.");
    EXPECT_STREQ(d->GetNameBox()->GetText(), "Al 2");
    d->Accept();
    EXPECT_EQ(CurrentSaveFaceDialog(), nullptr);
    ASSERT_TRUE(Exists("facemaker/Al 2.fac"));
    EXPECT_EQ(std::filesystem::file_size("facemaker/Al 2.fac"), 76u);
    FaceRecord saved;
    ASSERT_TRUE(ReadFaceFile("Al 2.fac", &saved));
    EXPECT_TRUE(saved.SameFace(Edited()->Record()));
    EXPECT_FALSE(e->IsModified());
}

TEST_F(Editor, ANameOfASavedFaceAsksToReplaceIt) {
    WriteFace("Bob.fac", Face({1001002, 1103, 1202}));
    FaceMakerDialog* e = Open();
    e->SkinChosen(0);
    OpenSaveFaceDialog(1);
    SaveFaceDialog* d = CurrentSaveFaceDialog();
    ASSERT_EQ(d->GetList()->GetItemCount(), 1);
    // Typed in other letter case, the row is selected and the box takes its case.
    TypeText(d, "bob");
    EXPECT_EQ(d->GetList()->GetSelectedIndex(), 0);
    EXPECT_STREQ(d->GetNameBox()->GetText(), "Bob");
    d->Accept();
    SaveOverDialog* over = d->GetSaveOver();
    ASSERT_NE(over, nullptr);
    // The face that would be lost is shown.
    EXPECT_EQ(over->GetPreview()->GetPart(FACE_TORSO), 1001002);
    over->Answer(1);
    EXPECT_EQ(CurrentSaveFaceDialog(), d);
    FaceRecord kept;
    ASSERT_TRUE(ReadFaceFile("Bob.fac", &kept));
    EXPECT_EQ(kept.parts[0], 1001002);
    d->Accept();
    ASSERT_NE(d->GetSaveOver(), nullptr);
    d->GetSaveOver()->Answer(0);
    EXPECT_EQ(CurrentSaveFaceDialog(), nullptr);
    ASSERT_TRUE(ReadFaceFile("Bob.fac", &kept));
    EXPECT_EQ(kept.parts[0], 1001001);
    EXPECT_EQ(kept.skin, 0);
}

// Escape is Cancel: it closes either form of the face dialog with nothing
// saved or loaded, and the question before a face is replaced with the face
// kept.
TEST_F(Editor, EscapeCancelsTheFaceDialogAndTheReplaceQuestion) {
    auto escape = [](kelPlane* plane) {
        kelEvent e;
        e.type = EVT_CHAR;
        e.key = 27;
        plane->HandleEvent(&e);
    };
    WriteFace("Bob.fac", Face({1001002, 1103, 1202}));
    FaceMakerDialog* e = Open();
    e->SkinChosen(2);
    for (int save : {1, 0}) {
        OpenSaveFaceDialog(save);
        SaveFaceDialog* d = CurrentSaveFaceDialog();
        ASSERT_NE(d, nullptr) << save;
        if (save)
            TypeText(d, "Cy");
        escape(d);
        EXPECT_EQ(CurrentSaveFaceDialog(), nullptr) << save;
        EXPECT_FALSE(Exists("facemaker/Cy.fac")) << save;
        EXPECT_EQ(Edited()->GetSkin(), 2) << save;
        EXPECT_TRUE(e->IsModified()) << save;
    }
    OpenSaveFaceDialog(1);
    SaveFaceDialog* d = CurrentSaveFaceDialog();
    ASSERT_NE(d, nullptr);
    TypeText(d, "Bob");
    d->Accept();
    ASSERT_NE(d->GetSaveOver(), nullptr);
    escape(d->GetSaveOver());
    EXPECT_EQ(d->GetSaveOver(), nullptr);
    EXPECT_EQ(CurrentSaveFaceDialog(), d);
    FaceRecord kept;
    ASSERT_TRUE(ReadFaceFile("Bob.fac", &kept));
    EXPECT_EQ(kept.parts[0], 1001002);
}

TEST_F(Editor, AFailedSaveIsShownAndTheFaceStaysChanged) {
    FaceMakerDialog* e = Open();
    e->SkinChosen(2);
    std::filesystem::remove_all("facemaker");
    WriteBytes("facemaker", "not a folder");
    OpenSaveFaceDialog(1);
    SaveFaceDialog* d = CurrentSaveFaceDialog();
    TypeText(d, "Cy");
    d->Accept();
    EXPECT_EQ(LastBox(), "Unable to save face.");
    EXPECT_TRUE(e->IsModified());
    EXPECT_EQ(CurrentSaveFaceDialog(), d);
}

TEST_F(Editor, LoadingPicksAFaceAndNeedsOne) {
    FaceMakerDialog* e = Open();
    OpenSaveFaceDialog(0);
    EXPECT_EQ(LastBox(), "You have no saved faces to restore.");
    EXPECT_EQ(LastCaption(), "Restore");
    EXPECT_EQ(CurrentSaveFaceDialog(), nullptr);
    FaceRecord b = Face({1001002, 1103, 1202, 1304, 1314});
    b.shiftX[FACE_NOSE] = 3;
    WriteFace("Bea.fac", b);
    WriteFace("al.fac", Face({1001001}));
    OpenSaveFaceDialog(0);
    SaveFaceDialog* d = CurrentSaveFaceDialog();
    ASSERT_NE(d, nullptr);
    // Sorted ignoring case; the first row is selected and previewed.
    EXPECT_STREQ(d->GetList()->GetTextAt(0), "al");
    EXPECT_STREQ(d->GetList()->GetTextAt(1), "Bea");
    EXPECT_EQ(d->GetPreview()->GetPart(FACE_TORSO), 1001001);
    d->GetList()->SelectIndex(1);
    EXPECT_EQ(d->GetPreview()->GetPart(FACE_TORSO), 1001002);
    e->SkinChosen(3);
    d->Accept();
    EXPECT_EQ(CurrentSaveFaceDialog(), nullptr);
    EXPECT_EQ(Edited()->GetPart(FACE_LEFT_EYE), 1304);
    EXPECT_EQ(Edited()->GetSkin(), 1);
    EXPECT_FALSE(e->IsModified());
}

TEST_F(Editor, AFaceWornAtTheTableCannotBeDeleted) {
    WriteFace("Ann.fac", Face({1001001}));
    WriteFace("Cy.fac", Face({1001002}));
    WritePlayer(0, "Ann", "Ann.fac");
    WritePlayer(3, "Dee", "Cy.fac");
    WritePlayer(4, "Eve", "Cy.fac");
    StartGame();
    SeatRecord& seat = game->Seat(1);
    seat.kind = kSeatHuman;
    seat.picture = 0;
    seat.SetName("Ann");
    seat.SetFaceName("Ann.fac");
    Open();
    OpenSaveFaceDialog(0);
    SaveFaceDialog* d = CurrentSaveFaceDialog();
    ASSERT_EQ(d->GetList()->GetItemCount(), 2);
    d->GetList()->SelectIndex(0);
    d->DeleteFace();
    EXPECT_EQ(LastBox(), "This face is currently in use and cannot be deleted.");
    EXPECT_EQ(LastCaption(), "Face in use!");
    EXPECT_TRUE(Exists("facemaker/Ann.fac"));
    // A face of players who are not seated: one question for each of them.
    d->GetList()->SelectIndex(1);
    fake.boxes.clear();
    fake.answers = {IDYES, IDNO};
    d->DeleteFace();
    ASSERT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(fake.boxes[0].text, "This face is associated with a player.  Are you sure you want to delete it?");
    EXPECT_EQ(fake.boxes[1].caption, "Face in use!");
    EXPECT_TRUE(Exists("facemaker/Cy.fac"));
    fake.answers = {IDYES, IDYES};
    d->DeleteFace();
    EXPECT_FALSE(Exists("facemaker/Cy.fac"));
    EXPECT_EQ(d->GetList()->GetItemCount(), 1);
}

TEST_F(Editor, DeletingTheLastFaceLeavesTheDialogWithNothingToDelete) {
    WriteFace("Solo.fac", Face({1001001, 1101, 1201}));
    Open();
    OpenSaveFaceDialog(0);
    SaveFaceDialog* d = CurrentSaveFaceDialog();
    fake.answers = {IDNO};
    d->DeleteFace();
    EXPECT_EQ(LastBox(), "Are you sure you want to delete this face?");
    EXPECT_EQ(LastCaption(), "Delete face");
    EXPECT_TRUE(Exists("facemaker/Solo.fac"));
    fake.answers = {IDYES};
    d->DeleteFace();
    EXPECT_FALSE(Exists("facemaker/Solo.fac"));
    EXPECT_EQ(CurrentSaveFaceDialog(), d);
    EXPECT_EQ(d->GetList()->GetItemCount(), 0);
    EXPECT_FALSE(d->GetDelete()->IsEnabled());
    EXPECT_FALSE(d->GetPreview()->GetFirstSprite(FACE_TORSO)->IsVisible());
}

TEST_F(Editor, TheMenuCommandsOpenAndCloseTheEditor) {
    StartGame();
    ShellRoom* room = game->CurrentShellRoom();
    ASSERT_NE(room, nullptr);
    OnMenuCommand(40211);
    ASSERT_NE(CurrentFaceMaker(), nullptr);
    OnMenuCommand(40209);
    ASSERT_NE(CurrentSaveFaceDialog(), nullptr);
    CurrentSaveFaceDialog()->Cancel();
    OnMenuCommand(40208);
    EXPECT_EQ(CurrentFaceMaker(), nullptr);
    // A room that goes takes the editor's face with it.
    OnMenuCommand(40211);
    ASSERT_NE(EditedFace(), nullptr);
    game->RequestRoom(kRoomCredits);
    Passes(2);
    EXPECT_EQ(EditedFace(), nullptr);
    EXPECT_EQ(CurrentFaceMaker(), nullptr);
}

}  // namespace
