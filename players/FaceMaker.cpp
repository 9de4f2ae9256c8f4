/*
 * Runs the face maker dialog, where clicks on pieces, shift arrows and skin colours change the
 * record of one edited face. Choosing a part type goes through SelectPartType to ShowPage, which
 * fills the piece buttons from the parts file; their clicks come back as PieceClicked or
 * StandClicked. The dialog and the face are held in two file-level pointers, because the face can
 * outlive the dialog. A dialog needs Build after its constructor and before Show. The modified_
 * flag records unsaved changes, and Exit asks about saving only when it is set.
 */
#include "players/FaceMaker.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "controls/Owned.h"
#include "os/Win.h"
#include "platform/Script.h"
#include "platform/Window.h"
#include "players/FaceMakerFace.h"
#include "players/Layout.h"
#include "players/LoginDialog.h"
#include "players/PlayerSetup.h"
#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"
#include "shell/Game.h"

namespace {

// Set by the dialog's constructor. CloseFaceMaker clears it before disposing of the dialog, and
// the destructor clears it only if it still points to that dialog.
FaceMakerDialog* g_editor = nullptr;
// Owned by this file and not by the dialog: the next editor's constructor, CloseFaceMaker and
// FreeLeftoverFace each delete it. Methods test it for null because it is made only in Build.
FaceMakerFace* g_face = nullptr;

constexpr int kStandPicture = 2000080;
constexpr int kPiecePicture = 2000037;
constexpr int kPagePicture = 2000077;
constexpr int kTypePicture = 2000078;
constexpr int kArrowPicture = 2000042;
constexpr int kHangerPicture = 2000076;
constexpr int kLabelPicture = 2000061;
constexpr int kPageFont = 110;
constexpr int kRepeatTicks = 10;
constexpr int kLabelTicks = 9;

// The part-type buttons: their parts and the first cel of each.
constexpr int kTypeParts[FaceMakerDialog::kPartTypes] = {0, 1, 2, 3, 5, 6, 7, 8, 10, 11};
// Runs in step with kTypeParts, so both tables must change together. The numbers are two apart
// because each button uses its cel and the next one. Parts 4 and 9, the right eye and brow, have
// no button; the left one's serves both.
constexpr int kTypeCels[FaceMakerDialog::kPartTypes] = {0, 2, 4, 10, 6, 12, 14, 8, 18, 16};
// The part-type label's picture above kLabelPicture, by part.
constexpr int kLabelOffsets[kFaceParts] = {0, 1, 2, 5, 5, 3, 6, 7, 4, 4, 9, 8};
// Piece previews above the button's priority, by sprite of the part.
constexpr int kPreviewPriority[3] = {5, 3, 1};

// Four columns 101 apart and two rows, repeating after eight slots: slots 5 and 13 both land on
// (149, 103). That lets the left and right piece buttons of a pair share one stand.
int StandX(int slot) { return 48 + 101 * (slot % 4); }
int StandY(int slot) { return slot % 8 < 4 ? 18 : 103; }

}  // namespace

// ---- the small controls --------------------------------------------------------------

int FuncButton::HandleEvent(kelEvent* event) {
    // Concerns the buttons with values 20 to 23 (help, load, save, exit). The press itself is
    // tested with the pixel test as it stands; the test is then off until the mouse button comes
    // up, and is on again before the base class sees the release.
    if (value_ >= 20 && event && IsEnabled() && IsVisible()) {
        if (event->type == EVT_MOUSE_DOWN && !event->claimed && HitTest(event->x, event->y))
            SetPixelHitTest(false);
        else if (event->type == EVT_MOUSE_UP)
            SetPixelHitTest(true);
    }
    return kelButton::HandleEvent(event);
}

// The button's value becomes the operation's argument, so arrow 1 calls PageArrow(1) and skin
// button 2 calls SkinChosen(2). Operations that need no argument ignore it.
void FuncButton::Click() {
    if (editor_ && operation_)
        (editor_->*operation_)(value_ == 21 ? 0 : value_);
}

// A click on the type already checked is ignored, so the page in view stays. RemovePiece unchecks
// the types, after which the same type can be chosen again.
void PieceTypeButton::Click() {
    if (!IsChecked())
        editor_->SelectPartType(GetValue());
}

void PageButton::Click() { editor_->PageChosen(GetValue()); }

void PieceSelectButton::Click() { editor_->PieceClicked(this); }

void FeatureStand::Click() { editor_->StandClicked(GetValue()); }

// The stand's cels come in groups of four, one cel for each skin colour: skin 2 uses cels 2, 6 and
// 10.
void FeatureStand::SetSkin(int s) {
    SetCheckCels(s, s, s, s + 8, s + 4, s + 4, s + 4, s + 4);
    ApplyState();
}

PieceSelectButton::~PieceSelectButton() {
    for (kelView*& v : previews_)
        DeletePart(&v);
}

void PieceSelectButton::HidePreviews() {
    for (kelView* v : previews_)
        if (v)
            v->Hide();
}

// The previews are views of their own, so hiding the button alone would leave the piece's picture
// on screen.
void PieceSelectButton::Hide() {
    kelRadioButton::Hide();
    HidePreviews();
}

// Turns the button into the one for a given piece. Part, index and picture are stored even when
// the picture is 0, which means an empty slot and hides the button; callers must turn -1 into 0
// first.
void PieceSelectButton::ShowPiece(int part, int index, int32_t picture, int skin) {
    part_ = part;
    picture_ = picture;
    SetValue(index);
    if (picture == 0) {
        Hide();
        return;
    }
    // A whole stand, or its left or right half for eyes and brows.
    int base = part == FACE_LEFT_EYE || part == FACE_LEFT_BROW     ? 4
               : part == FACE_RIGHT_EYE || part == FACE_RIGHT_BROW ? 8
                                                                   : 0;
    // Cels come in fours: 0 to 3 for a whole stand, 4 to 7 for the left half, 8 to 11 for the
    // right half.
    SetCheckCels(base, base + 1, base + 2, base + 3, base + 3, base + 3, base + 2, base + 3);
    ApplyState();
    kelRadioButton::Show();
    int first = FaceMakerFace::FirstSpriteOf(part);
    int count = FaceMakerFace::SpriteCountOf(part);
    struct Shown {
        int view, cel, priority;
    };
    // Collects what the piece needs before any view is touched. A sprite whose CelOf is negative
    // follows the skin colour, so the skin number is its cel.
    Shown shown[kPreviews] = {};
    int n = 0;
    for (int k = 0; k < count && n < kPreviews; ++k) {
        int sprite = first + k;
        int cel = FaceMakerFace::CelOf(sprite);
        shown[n++] = {picture + FaceMakerFace::PictureOffsetOf(sprite), cel < 0 ? skin : cel,
                      priority_ + kPreviewPriority[k]};
    }
    // A torso is shown on a hanger with its first clothing. At button priority 2 the hanger's cel
    // 0 gets 12, the clothing 11, the torso's first sprite 7 and the hanger's cel 1 gets 6. These
    // additions are not checked against kPreviews, so the array must have room for them beside the
    // torso's sprites.
    if (part == FACE_TORSO && editor_) {
        shown[n++] = {kHangerPicture, 0, priority_ + 10};
        shown[n++] = {kHangerPicture, 1, priority_ + 4};
        int32_t clothing = editor_->Parts().GetPicture(FACE_CLOTHING, 0, picture);
        if (clothing > 0)
            shown[n++] = {clothing, 0, priority_ + 9};
    }
    // Views are made when first needed and then reused; surplus ones are hidden, not freed, until
    // the destructor. If a view can't be made, only that layer is missing.
    for (int i = 0; i < kPreviews; ++i) {
        if (i >= n) {
            if (previews_[i])
                previews_[i]->Hide();
            continue;
        }
        if (!previews_[i]) {
            if (!NewPart(&previews_[i]))
                continue;
            previews_[i]->SetPlane(plane_);
            previews_[i]->Init();
        }
        kelView* v = previews_[i];
        v->SetView(shown[i].view);
        v->SetCel(shown[i].cel);
        v->SetPriority(shown[i].priority);
        v->SetPosition(GetX() + 1, GetY() + 1);
        v->Show();
    }
}

// Changes the cel of the first preview only, which avoids a whole ShowPiece when the skin colour
// changes. Pieces of other parts keep their look.
void PieceSelectButton::Recolour(int skin) {
    if (part_ != FACE_TORSO && part_ != FACE_HEAD)
        return;
    if (previews_[0])
        previews_[0]->SetCel(skin);
}

// ---- construction -------------------------------------------------------------------

FaceMakerDialog::FaceMakerDialog(const char* faceFileName) : kelDialogBox(false) {
    // CurrentFaceMaker() finds the dialog from here on, although its controls exist only after
    // Build.
    g_editor = this;
    SetPicture(kPicture);
    SetDragBarHeight(0);
    if (Window* w = MainWindow())
        w->FaceMakerOpened();
    // The menu number has to be read before SetRoomMenu replaces it, since CloseFaceMaker puts
    // this menu back.
    previousMenu_ = LoadedMenuNumber();
    SetRoomMenu(kMenu);
    // Keeps a copy, cut to the size of startName_; a null name becomes "", which Build takes as no
    // face to load.
    std::snprintf(startName_, sizeof startName_, "%s", faceFileName ? faceFileName : "");
    // A face left from an editor of before is not this one's.
    delete g_face;
    g_face = nullptr;
}

FaceMakerDialog::~FaceMakerDialog() {
    if (Window* w = MainWindow())
        w->FaceMakerClosed();
    // The edited face outlives the plane until the room frees it.
    if (g_face)
        g_face->TakeOutOfPlane();
    // CloseFaceMaker has already cleared the pointer by now, and it may point to a newer editor,
    // which must not be lost.
    if (g_editor == this)
        g_editor = nullptr;
}

FaceMakerFace* FaceMakerDialog::GetFace() const { return g_face; }

// The order matters: NewFace fills the buttons and changes the face, so both must exist first.
void FaceMakerDialog::Build() {
    CreateControls();
    if (!g_face) {
        g_face = new FaceMakerFace;
        if (g_face) {
            g_face->SetOrigin(kFaceX, kFaceY);
            g_face->CreateSprites(this);
        }
    }
    // The default face comes first, so a start file that can't be read still leaves a usable face.
    // The start name already has its extension, hence the true for LoadFace.
    NewFace();
    if (startName_[0])
        LoadFace(startName_, true);
}

void FaceMakerDialog::CreateControls() {
    struct Function {
        int view;
        FuncButton::Operation operation;
        int value, priority;
        bool pixels;
    };
    // The values 20 and up also switch on the special press handling in FuncButton::HandleEvent,
    // so they are not free to change.
    const Function functions[7] = {
        {2000035, &FaceMakerDialog::RandomFace, 0, 2, true}, {2000036, &FaceMakerDialog::RemovePiece, 0, 2, true},
        {2000003, &FaceMakerDialog::NewFace, 0, 2, true},    {2000059, &FaceMakerDialog::Help, 20, 2, true},
        {2000016, &FaceMakerDialog::Load, 21, 3, true},      {2000021, &FaceMakerDialog::Save, 22, 4, true},
        {2000005, &FaceMakerDialog::Exit, 23, 5, true},
    };
    for (int i = 0; i < 7; ++i) {
        const Function& f = functions[i];
        functions_[i] = new FuncButton(this, f.operation, f.value);
        if (!functions_[i])
            continue;
        functions_[i]->SetPixelHitTest(f.pixels);
        AddButton(functions_[i], f.view, 0, 0, f.priority, "", -1, -1, -1);
    }
    for (int i = 0; i < 2; ++i) {
        arrows_[i] = new FuncButton(this, &FaceMakerDialog::PageArrow, i);
        if (!arrows_[i])
            continue;
        // Both arrows share one picture: arrow 0 (back) uses cels 0 to 3, arrow 1 (forward) cels 4
        // to 7.
        arrows_[i]->SetStateCels(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3);
        arrows_[i]->SetRepeat(kRepeatTicks, kRepeatTicks);
        AddButton(arrows_[i], kArrowPicture, 0, 0, 3, "", -1, -1, -1);
    }
    // The index is the direction Nudge understands: 0 up, 1 right, 2 down, 3 left.
    const int shiftViews[4] = {2000033, 2000020, 2000002, 2000015};
    for (int i = 0; i < 4; ++i) {
        shifts_[i] = new FuncButton(this, &FaceMakerDialog::Nudge, i);
        if (!shifts_[i])
            continue;
        shifts_[i]->SetRepeat(kRepeatTicks, kRepeatTicks);
        AddButton(shifts_[i], shiftViews[i], 0, 0, 2 + i, "", -1, -1, -1);
        // Stays disabled until UpdateShiftButtons finds a part that can be moved.
        shifts_[i]->Disable();
    }
    for (int i = 0; i < 4; ++i) {
        skins_[i] = new FuncButton(this, &FaceMakerDialog::SkinChosen, i);
        if (skins_[i])
            AddButton(skins_[i], 2000025 + i, 0, 0, 2, "", -1, -1, -1);
    }
    // Types, stands, pieces and pages each get their own group, so one of each can be checked at
    // once. Where a stand and a piece must exclude each other, the click methods uncheck the other
    // group themselves.
    typeGroup_ = new kelButtonGroup;
    if (typeGroup_) {
        typeGroup_->SetPlane(this);
        typeGroup_->Init();
    }
    for (int i = 0; i < kPartTypes; ++i) {
        types_[i] = new PieceTypeButton(this, kTypeParts[i]);
        if (!types_[i])
            continue;
        int c = kTypeCels[i];
        types_[i]->SetCheckCels(c, c, c, c + 1, c, c, c, c);
        AddRadioButton(types_[i], typeGroup_, kTypePicture, 0, 0, 6, "", 1, 1, 1, i == 0, true);
    }
    standGroup_ = new kelButtonGroup;
    if (standGroup_) {
        standGroup_->SetPlane(this);
        standGroup_->Init();
    }
    for (int i = 0; i < kStands; ++i) {
        stands_[i] = new FeatureStand(this, i);
        if (!stands_[i])
            continue;
        stands_[i]->SetPixelHitTest(true);
        stands_[i]->SetSkin(1);
        AddRadioButton(stands_[i], standGroup_, kStandPicture, StandX(i), StandY(i), 3, "", -1, -1, -1, false,
                       false);
    }
    pieceGroup_ = new kelButtonGroup;
    if (pieceGroup_) {
        pieceGroup_->SetPlane(this);
        pieceGroup_->Init();
    }
    // Each slot has two buttons at the same place: the first kPageSize are for single parts and
    // left sides, the ones after them for right sides. They stay hidden until ShowPage gives them
    // a piece.
    for (int i = 0; i < kPieceButtons; ++i) {
        pieces_[i] = new PieceSelectButton(this, i);
        if (!pieces_[i])
            continue;
        AddRadioButton(pieces_[i], pieceGroup_, kPiecePicture, StandX(i), StandY(i), 2, "", -1, -1, -1, false, true);
        pieces_[i]->Hide();
    }
    pageGroup_ = new kelButtonGroup;
    if (pageGroup_) {
        pageGroup_->SetPlane(this);
        pageGroup_->Init();
    }
    for (int i = 0; i < kPageButtons; ++i) {
        pageButtons_[i] = new PageButton(this, i);
        if (!pageButtons_[i])
            continue;
        char label[8];
        std::snprintf(label, sizeof label, "%d", i + 1);
        // Buttons stand 35 apart, so the third is at x 149. Value and label are only a start;
        // RenumberPageButtons changes both when the list has more pages than buttons.
        AddRadioButton(pageButtons_[i], pageGroup_, kPagePicture, 79 + 35 * i, 189, 2, label, kPageFont, kPageFont,
                       kPageFont, i == 0, true);
        pageButtons_[i]->SetLabelOffset(4, 3);
        pageButtons_[i]->SetLabelAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
        pageButtons_[i]->SetPosition(79 + 35 * i, 189);
        pageButtons_[i]->Hide();
    }
    label_ = new kelProp;
    if (label_) {
        label_->SetPlane(this);
        label_->InitAt(kLabelPicture, 0, 0, 9);
        label_->SetCycleSpeed(kLabelTicks);
        label_->SetCycler(new kelOscillate);
        label_->Show();
    }
}

void FaceMakerDialog::Show() {
    kelDialogBox::Show();
    for (PieceTypeButton* b : types_)
        if (b)
            b->Show();
    // Stand, piece and page buttons are left out on purpose, because ShowPage decides which of
    // them are visible.
    kelButton* buttons[] = {functions_[0], functions_[1], functions_[2], functions_[3], functions_[4],
                            functions_[5], functions_[6], shifts_[0],    shifts_[1],    shifts_[2],
                            shifts_[3],    skins_[0],     skins_[1],     skins_[2],     skins_[3],
                            arrows_[0],    arrows_[1]};
    for (kelButton* b : buttons)
        if (b)
            b->Show();
    if (g_face)
        g_face->Refresh();
}

// ---- helpers ------------------------------------------------------------------------

bool FaceMakerDialog::IsPairPart(int part) {
    return part == FACE_LEFT_EYE || part == FACE_RIGHT_EYE || part == FACE_LEFT_BROW || part == FACE_RIGHT_BROW;
}

// Relies on the numbering of the parts, where each right side directly follows its left: 4 gives 3
// and 9 gives 8. Other parts come back unchanged.
int FaceMakerDialog::TypeOf(int part) { return part == FACE_RIGHT_EYE || part == FACE_RIGHT_BROW ? part - 1 : part; }

int32_t FaceMakerDialog::Torso() const { return g_face ? g_face->GetPart(FACE_TORSO) : 0; }

PieceTypeButton* FaceMakerDialog::GetTypeButton(int part) const {
    for (int i = 0; i < kPartTypes; ++i)
        if (kTypeParts[i] == part)
            return types_[i];
    return nullptr;
}

// For a pair the longer of the two lists counts, so a slot near the end may have a piece for one
// side only.
int FaceMakerDialog::ListLength(int part) const {
    if (IsPairPart(part)) {
        int left = TypeOf(part);
        return std::max(parts_.GetCount(left, Torso()), parts_.GetCount(left + 1, Torso()));
    }
    return parts_.GetCount(part, Torso());
}

// Rounds up: with eight to a page, 17 pieces give 3 pages and an empty list gives 0.
int FaceMakerDialog::PageCount() const { return (ListLength(part_) + kPageSize - 1) / kPageSize; }

void FaceMakerDialog::CheckTypeButton(int part) {
    if (typeGroup_)
        typeGroup_->UncheckAll();
    if (PieceTypeButton* b = GetTypeButton(TypeOf(part)))
        b->Check();
}

// Takes a copy of the record from before the action, so choosing the piece already worn doesn't
// count as a change. It only ever sets the flag; new, loaded and saved faces clear it.
void FaceMakerDialog::NoteChange(const FaceRecord& before) {
    if (g_face && !before.SameFace(g_face->Record()))
        modified_ = true;
}

void FaceMakerDialog::UpdateShiftButtons() {
    // Torso and clothing can't be shifted, and a part that is absent (0) or unknown to the parts
    // file (-1) has nothing to move.
    bool movable = g_face && part_ >= FACE_HEAD && g_face->GetPart(part_) > 0;
    for (FuncButton* b : shifts_)
        SetEnabled(b, movable);
}

void FaceMakerDialog::UpdateArrows() {
    int pages = PageCount();
    SetEnabled(arrows_[0], page_ > 0);
    SetEnabled(arrows_[1], page_ + 1 < pages);
}

// Slides the row of numbers just far enough to include page_, and leaves it alone when the page is
// already in it. With six buttons labelled 1 to 6, going to page_ 6 gives base 1 and labels 2 to
// 7.
void FaceMakerDialog::RenumberPageButtons() {
    if (!pageButtons_[0] || !pageButtons_[kPageButtons - 1])
        return;
    int firstValue = pageButtons_[0]->GetValue();
    int lastValue = pageButtons_[kPageButtons - 1]->GetValue();
    int base;
    if (page_ > lastValue)
        base = page_ - (kPageButtons - 1);
    else if (page_ < firstValue)
        base = page_;
    else
        return;
    for (int i = 0; i < kPageButtons; ++i) {
        if (!pageButtons_[i])
            continue;
        pageButtons_[i]->SetValue(base + i);
        char label[8];
        std::snprintf(label, sizeof label, "%d", base + i + 1);
        pageButtons_[i]->SetLabel(label);
    }
}

// Carries the face's skin colour over to the skin buttons, stands and previews, so it must run
// after the face's own SetSkin.
void FaceMakerDialog::ApplySkin() {
    int skin = g_face ? g_face->GetSkin() : 1;
    for (int i = 0; i < 4; ++i) {
        if (!skins_[i])
            continue;
        if (i == skin)
            skins_[i]->SetStateCels(3, 4, 3, 5);
        else
            skins_[i]->SetStateCels(0, 1, 0, 2);
        skins_[i]->ApplyState();
    }
    for (FeatureStand* s : stands_)
        if (s)
            s->SetSkin(skin);
    for (PieceSelectButton* p : pieces_)
        if (p)
            p->Recolour(skin);
}

// ---- the part types and pages ---------------------------------------------------------

void FaceMakerDialog::SelectPartType(int part) {
    if (part < 0 || part >= kFaceParts)
        return;
    if (label_)
        label_->SetView(kLabelPicture + kLabelOffsets[part]);
    if (standGroup_)
        standGroup_->UncheckAll();
    int current = part;
    // One type button stands for both sides; when only the right one is present, that side becomes
    // current so that its piece is found and checked.
    if (g_face && (part == FACE_LEFT_EYE || part == FACE_LEFT_BROW) && g_face->GetPart(part) == 0 &&
        g_face->GetPart(part + 1) != 0)
        current = part + 1;
    part_ = current;
    bool pair = IsPairPart(part_);
    for (FeatureStand* s : stands_)
        SetEnabled(s, pair);
    // Fits an int8_t because a list holds at most kMaxFacePieces (127) pieces. ShowPage and
    // UpdateShiftButtons depend on part_ and piece_, so both are set before those calls.
    piece_ = static_cast<int8_t>(g_face ? parts_.IndexOf(part_, g_face->GetPart(part_), Torso()) : -1);
    UpdateShiftButtons();
    ShowPage(-1, false);
}

void FaceMakerDialog::ShowPage(int first, bool keepPageButtons) {
    // Hair previews get priorities 7, 5 and 3 from a button at 2, so a stand at 6 comes between
    // the first and the second.
    int standPriority = part_ == FACE_HAIR ? 6 : 3;
    for (FeatureStand* s : stands_)
        if (s)
            s->SetPriority(standPriority);
    // A negative first asks for the page with the current piece: at eight to a page, piece 10
    // gives first 8. Without a current piece it is the first page.
    if (first < 0)
        first = piece_ >= 0 ? kPageSize * (piece_ / kPageSize) : 0;
    int pages = PageCount();
    for (int i = 0; i < kPageButtons; ++i) {
        if (!pageButtons_[i])
            continue;
        if (i < pages)
            pageButtons_[i]->Show();
        else
            pageButtons_[i]->Hide();
    }
    // After a click on a page button its group is left as it is. Otherwise page_ is set first,
    // because renumbering slides towards it, and the button is looked for last, because its value
    // may just have changed.
    if (!keepPageButtons) {
        if (pageGroup_)
            pageGroup_->UncheckAll();
        page_ = static_cast<uint8_t>(first / kPageSize);
        RenumberPageButtons();
        for (PageButton* b : pageButtons_)
            if (b && b->GetValue() == page_)
                b->Check();
    }
    UpdateArrows();
    int skin = g_face ? g_face->GetSkin() : 1;
    int32_t torso = Torso();
    bool pair = IsPairPart(part_);
    int left = TypeOf(part_);
    for (int slot = 0; slot < kPageSize; ++slot) {
        int index = first + slot;
        PieceSelectButton* a = pieces_[slot];
        PieceSelectButton* b = pieces_[slot + kPageSize];
        FeatureStand* stand = stands_[slot];
        if (!a || !b)
            continue;
        int32_t pa = parts_.GetPicture(pair ? left : part_, index, torso);
        // For a part without sides the second button gets -1, which becomes picture 0 below and
        // hides it.
        int32_t pb = pair ? parts_.GetPicture(left + 1, index, torso) : -1;
        a->ShowPiece(pair ? left : part_, index, pa > 0 ? pa : 0, skin);
        b->ShowPiece(left + 1, index, pb > 0 ? pb : 0, skin);
        bool any = pa > 0 || pb > 0;
        if (stand) {
            if (any && part_ != FACE_TORSO && part_ != FACE_HEAD)
                stand->Show();
            else
                stand->Hide();
        }
        // Only the button of the current side may be checked, although both buttons of a slot have
        // the same index. HasPiece keeps an empty slot from being checked.
        PieceSelectButton* current = pair && part_ != left ? b : a;
        for (PieceSelectButton* p : {a, b}) {
            if (p == current && p->HasPiece() && index == piece_)
                p->Check();
            else
                p->Uncheck();
        }
    }
}

// Value 0 goes back and 1 forward. A step past either end is ignored.
void FaceMakerDialog::PageArrow(int value) {
    int pages = PageCount();
    int page = page_ + (value ? 1 : -1);
    if (page < 0 || page >= pages)
        return;
    page_ = static_cast<uint8_t>(page);
    UpdateArrows();
    ShowPage(page_ * kPageSize, false);
}

void FaceMakerDialog::PageChosen(int page) {
    if (page < 0 || page >= PageCount())
        return;
    page_ = static_cast<uint8_t>(page);
    UpdateArrows();
    // Passes true so that the numbers don't shift under the button just clicked.
    ShowPage(page * kPageSize, true);
}

// ---- choosing pieces -------------------------------------------------------------------

void FaceMakerDialog::PieceClicked(PieceSelectButton* button) {
    if (!g_face || !button || !button->HasPiece())
        return;
    // A copy, not a reference, since NoteChange needs the state from before SetPart.
    FaceRecord before = g_face->Record();
    int part = button->GetPart();
    g_face->SetPart(part, button->GetPicture());
    // Clothing lists belong to a torso, so the old clothing can't stay; the new torso's first one
    // takes its place.
    if (part == FACE_TORSO)
        g_face->SetPart(FACE_CLOTHING, parts_.GetPicture(FACE_CLOTHING, 0, button->GetPicture()));
    // For a pair this is the side that was clicked. With the stands unchecked below, Nudge then
    // moves that side alone.
    part_ = part;
    piece_ = static_cast<int8_t>(button->GetValue());
    UpdateShiftButtons();
    if (standGroup_)
        standGroup_->UncheckAll();
    NoteChange(before);
}

// Puts on both sides of a pair at once. A side whose list has no picture at this index keeps what
// it had.
void FaceMakerDialog::StandClicked(int slot) {
    if (!g_face || !IsPairPart(part_))
        return;
    if (pieceGroup_)
        pieceGroup_->UncheckAll();
    FaceRecord before = g_face->Record();
    int left = TypeOf(part_);
    int index = page_ * kPageSize + slot;
    int32_t right = parts_.GetPicture(left + 1, index, Torso());
    int32_t picture = parts_.GetPicture(left, index, Torso());
    if (right > 0)
        g_face->SetPart(left + 1, right);
    if (picture > 0)
        g_face->SetPart(left, picture);
    // The left side stands for the pair; that both are meant is known only from the checked stand,
    // which Nudge looks for.
    part_ = left;
    piece_ = static_cast<int8_t>(index);
    UpdateShiftButtons();
    NoteChange(before);
}

void FaceMakerDialog::Nudge(int direction) {
    if (!g_face || part_ <= FACE_CLOTHING || g_face->GetPart(part_) <= 0)
        return;
    bool both = false;
    if (IsPairPart(part_)) {
        bool pieceChecked = false;
        for (PieceSelectButton* p : pieces_)
            pieceChecked = pieceChecked || (p && p->IsVisible() && p->IsChecked());
        bool standChecked = false;
        for (FeatureStand* s : stands_)
            standChecked = standChecked || (s && s->IsVisible() && s->IsEnabled() && s->IsChecked());
        // Both sides move only when a stand is checked and no piece is. Hidden pieces and hidden
        // or disabled stands don't count.
        both = !pieceChecked && standChecked;
    }
    // With both eyes this is {3, 4}. For hair it is {5, 6}, but a count of 1 leaves the second
    // entry unread.
    int moved[2] = {both ? TypeOf(part_) : part_, TypeOf(part_) + 1};
    int count = both ? 2 : 1;
    const FaceRecord& r = g_face->Record();
    // Both move only while neither would leave its box.
    for (int i = 0; i < count; ++i) {
        int p = moved[i];
        if (g_face->GetPart(p) <= 0)
            continue;
        bool inside = direction == 0   ? r.shiftY[p] - 1 >= g_face->LowestY(p)
                      : direction == 1 ? r.shiftX[p] + 1 <= g_face->HighestX(p)
                      : direction == 2 ? r.shiftY[p] + 1 <= g_face->HighestY(p)
                                       : r.shiftX[p] - 1 >= g_face->LowestX(p);
        if (!inside)
            return;
    }
    // Has to be copied before the first Move, because r refers to the live record.
    FaceRecord before = r;
    // The two flags of Move are horizontal and increasing: direction 3 (left) gives true and
    // false, direction 2 (down) false and true.
    for (int i = 0; i < count; ++i)
        if (g_face->GetPart(moved[i]) > 0)
            g_face->Move(moved[i], direction == 1 || direction == 3, direction == 1 || direction == 2);
    NoteChange(before);
}

void FaceMakerDialog::RemovePiece(int) {
    if (!g_face)
        return;
    FaceRecord before = g_face->Record();
    // Torso, clothing and head are never simply taken off; they fall back to the first piece of
    // their list, and a new torso brings its own first clothing.
    if (part_ <= FACE_HEAD) {
        int32_t first = parts_.GetPicture(part_, 0, Torso());
        g_face->SetPart(part_, first);
        if (part_ == FACE_TORSO)
            g_face->SetPart(FACE_CLOTHING, parts_.GetPicture(FACE_CLOTHING, 0, first));
        piece_ = 0;
        ShowPage(0, false);
    } else {
        // Removing an eye or a brow takes off both sides, whichever one is current.
        if (IsPairPart(part_)) {
            g_face->SetPart(TypeOf(part_), 0);
            g_face->SetPart(TypeOf(part_) + 1, 0);
        } else {
            g_face->SetPart(part_, 0);
        }
        if (typeGroup_)
            typeGroup_->UncheckAll();
        if (pieceGroup_)
            pieceGroup_->UncheckAll();
        piece_ = -1;
    }
    UpdateShiftButtons();
    NoteChange(before);
}

void FaceMakerDialog::SkinChosen(int skin) {
    if (!g_face)
        return;
    // Compared before SetSkin, or the old colour would be lost and no change could be seen.
    if (g_face->GetSkin() != skin)
        modified_ = true;
    g_face->SetSkin(skin);
    ApplySkin();
}

void FaceMakerDialog::NewFace(int) {
    if (!g_face)
        return;
    g_face->Clear();
    // The torso is picked first because the clothing lookup needs it.
    int32_t torso = parts_.GetPicture(FACE_TORSO, 0, 0);
    g_face->SetPart(FACE_TORSO, torso);
    g_face->SetPart(FACE_CLOTHING, parts_.GetPicture(FACE_CLOTHING, 0, torso));
    g_face->SetPart(FACE_HEAD, parts_.GetPicture(FACE_HEAD, 0, torso));
    CheckTypeButton(FACE_TORSO);
    SelectPartType(FACE_TORSO);
    // SelectPartType has already filled the page by now, so ApplySkin is needed to recolour what
    // it put there.
    g_face->SetSkin(1);
    ApplySkin();
    modified_ = false;
}

void FaceMakerDialog::RandomFace(int) {
    if (!g_face)
        return;
    NewFace();
    // Must follow NewFace, which clears the flag.
    modified_ = true;
    g_face->SetSkin(scene::RandomBelow(kFaceSkins));
    int32_t torso = 0;
    for (int part = 0; part < kFaceParts; ++part) {
        // Drawn for each part, even where it isn't used, so every part takes one number from the
        // random sequence here. Only facial hair and glasses depend on it: a 1 leaves them off.
        int coin = scene::RandomBelow(2);
        // The right eye and brow take the left one's place in their lists.
        if (part == FACE_RIGHT_EYE || part == FACE_RIGHT_BROW)
            continue;
        if (coin && (part == FACE_FACIAL_HAIR || part == FACE_GLASSES)) {
            g_face->SetPart(part, 0);
            continue;
        }
        // The torso comes first in the loop, so the clothing is chosen from the new torso's list.
        int index = scene::RandomBelow(parts_.GetCount(part, torso));
        int32_t picture = parts_.GetPicture(part, index, torso);
        g_face->SetPart(part, picture);
        if (part == FACE_TORSO)
            torso = picture;
        if (part == FACE_LEFT_EYE || part == FACE_LEFT_BROW)
            g_face->SetPart(part + 1, parts_.GetPicture(part + 1, index, torso));
    }
    // NewFace left a torso as the current part, so its new index is looked up and ShowPage opens
    // the page it is on.
    piece_ = static_cast<int8_t>(parts_.IndexOf(part_, g_face->GetPart(part_), Torso()));
    UpdateShiftButtons();
    ShowPage(-1, false);
    ApplySkin();
}

void FaceMakerDialog::Help(int) { ShowHelpTopic(kHelpTopic); }

void FaceMakerDialog::Load(int) { OpenSaveFaceDialog(0); }

void FaceMakerDialog::Save(int) { OpenSaveFaceDialog(1); }

void FaceMakerDialog::Exit(int) {
    if (modified_) {
        if (scene::MessageBox("Save this face?", "Exit", MB_TASKMODAL | MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // The face maker stays open here, since the return skips CloseFaceMaker; the flag is
            // set before the save dialog opens. Answering no goes on to close and drops the
            // changes.
            exitAfterSave_ = true;
            OpenSaveFaceDialog(1);
            return;
        }
    }
    CloseFaceMaker();
}

// ---- saving and loading ---------------------------------------------------------------

bool FaceMakerDialog::SaveFace(const char* name) {
    char file[40];
    // A null name is taken as empty, and snprintf cuts the result to 39 characters.
    std::snprintf(file, sizeof file, "%s.fac", name ? name : "");
    return SaveFaceFile(file);
}

bool FaceMakerDialog::SaveFaceFile(const char* fileName) {
    // On failure modified_ keeps its value, so unsaved changes still bring up the question in
    // Exit.
    if (!g_face || !WriteFaceFile(fileName, g_face->Record())) {
        scene::MessageBox("Unable to save face.", "File Error", MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (ScriptLogActive()) {
        std::string line = std::string("faces: saved ") + fileName;
        ScriptLog(line.c_str());
    }
    // An open login dialog gets the file name itself; only without one does the name go to the
    // game's face owner.
    if (LoginDialog* login = CurrentLoginDialog()) {
        login->FaceSaved(fileName);
    } else if (Game* game = TheGame()) {
        if (::FaceOwner* owner = game->FaceOwner())
            owner->SetFaceFile(fileName);
        game->FaceSaved();
    }
    modified_ = false;
    return true;
}

void FaceMakerDialog::LoadFace(const char* name, bool complete) {
    if (!g_face || !name)
        return;
    char file[40];
    // A complete name already ends in its extension; otherwise ".fac" is added.
    std::snprintf(file, sizeof file, complete ? "%s" : "%s.fac", name);
    FaceRecord record;
    // An unreadable file leaves the edited face and modified_ as they were.
    if (!ReadFaceFile(file, &record))
        return;
    g_face->SetRecord(record);
    CheckTypeButton(part_);
    // Passing the left side lets SelectPartType decide anew which side is current, as the loaded
    // face may lack the one chosen before.
    SelectPartType(TypeOf(part_));
    g_face->Refresh();
    ApplySkin();
    modified_ = false;
}

// ---- the room's face maker -------------------------------------------------------------

FaceMakerDialog* CurrentFaceMaker() { return g_editor; }

FaceMakerFace* EditedFace() { return g_face; }

// The file name counts only when a new editor is made; an editor already open is shown again with
// its face as it is.
void OpenFaceMaker(const char* faceFileName) {
    if (!g_editor) {
        auto* editor = new FaceMakerDialog(faceFileName);
        if (!editor)
            return;
        editor->Build();
    }
    g_editor->Show();
}

void CloseFaceMaker() {
    FaceMakerDialog* editor = g_editor;
    if (!editor)
        return;
    // The save dialog goes first, while the editor and its face still exist.
    if (CurrentSaveFaceDialog())
        CloseSaveFaceDialog();
    // With both pointers cleared before Dispose, the dialog's destructor finds no face to take out
    // of the plane, and CurrentFaceMaker() gives null for the rest of the closing.
    delete g_face;
    g_face = nullptr;
    g_editor = nullptr;
    editor->Dispose();
    SetRoomMenu(editor->PreviousMenu());
    // The qualified call runs kelDialogBox's own Show and passes by any override in the dialog's
    // class; the login dialog below is shown the same way.
    if (MultiPlayerDialog* setup = CurrentPlayerSetup())
        setup->kelDialogBox::Show();
    if (LoginDialog* login = CurrentLoginDialog()) {
        login->AfterFaceMakerClosed();
        login->kelDialogBox::Show();
    }
}

// Does nothing harmful when no face is left, since deleting a null pointer has no effect.
void FreeLeftoverFace() {
    delete g_face;
    g_face = nullptr;
}
