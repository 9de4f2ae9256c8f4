/*
 * Steps through pictures with a scroll bar, in one of two modes chosen by faces_: standard
 * pictures drawn by front_ and back_, or saved faces composed by face_. ShowStandardPicture and
 * ShowFace set the mode and then call ScrollTo, where scrolling ends up too. ScrollTo stores the
 * position, tells the dialog, changes the picture and moves the thumb. The views are made in Init,
 * while face_ exists only from the first ShowFace until the next standard picture.
 */
#include "players/PictureChooser.h"

#include <cstdio>
#include <cstring>

#include "players/FaceFiles.h"
#include "players/FaceMakerFace.h"
#include "players/LoginDialog.h"
#include "shell/Game.h"

namespace {
// The picture sits in a frame above the bar.
constexpr int kFrameDy = -96;
// Both offsets put the picture 4 inside the frame: with the bar at (100, 300) the frame is at
// (100, 204) and the picture at (104, 208).
constexpr int kPictureDx = 4, kPictureDy = -92;
}  // namespace

UserScroll::UserScroll(LoginDialog* dialog) : kelScrollBox(true), dialog_(dialog), faceList_(new FaceSettings) {}

// The views belong to the plane.
UserScroll::~UserScroll() {
    DeleteFace();
    delete faceList_;
}

// Clearing the pointer lets this be called again with no face, as ShowStandardPicture and the
// destructor may do.
void UserScroll::DeleteFace() {
    delete face_;
    face_ = nullptr;
}

void UserScroll::Init() {
    kelScrollBox::Init();
    // Pointers to the members let one loop fill all three. A view that already exists is kept, so
    // a second Init makes no duplicates. The priorities stack frame, back and front in that order.
    kelView** views[3] = {&frame_, &back_, &front_};
    int priorities[3] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        if (*views[i])
            continue;
        *views[i] = new kelView;
        if (!*views[i])
            continue;
        (*views[i])->SetPlane(plane_);
        (*views[i])->InitAt(i == 0 ? 25256 : 0, 0, 0, priority_ + priorities[i]);
    }
    PlaceViews();
    EnableScrolling();
}

void UserScroll::PlaceViews() {
    if (frame_)
        frame_->SetPosition(left_, top_ + kFrameDy);
    if (back_)
        back_->SetPosition(left_ + kPictureDx, top_ + kPictureDy);
    if (front_)
        front_->SetPosition(left_ + kPictureDx, top_ + kPictureDy);
    if (face_) {
        face_->SetOrigin(left_ + kPictureDx, top_ + kPictureDy);
        if (faces_ && !IsHidden())
            face_->Refresh();
    }
}

void UserScroll::SetPosition(int x, int y) {
    kelScrollBox::SetPosition(x, y);
    PlaceViews();
}

// Does nothing while the chooser is hidden, so ScrollTo can change the picture without bringing it
// on screen. A view numbered 0 holds no picture and isn't shown.
void UserScroll::ShowViews() {
    if (IsHidden())
        return;
    if (frame_)
        frame_->Show();
    if (faces_) {
        if (face_)
            face_->Refresh();
        return;
    }
    if (front_ && front_->GetView())
        front_->Show();
    if (back_ && back_->GetView())
        back_->Show();
}

void UserScroll::Hide() {
    kelScrollBox::Hide();
    kelView* views[3] = {frame_, back_, front_};
    for (kelView* v : views)
        if (v)
            v->Hide();
    if (face_)
        face_->Hide();
}

void UserScroll::Show() {
    kelScrollBox::Show();
    ShowViews();
}

int UserScroll::GetItemCount() { return faces_ ? FaceCount() : 15; }

// Direction 1 goes back, any other value forward. At 13 of 15 pictures, forward by 3 gives 16, cut
// to 14. The lower limit is tested last, so an empty face list (count 0) ends at 0 and not at -1.
void UserScroll::Scroll(int direction, int amount) {
    int count = GetItemCount();
    int p = direction == 1 ? position_ - amount : position_ + amount;
    if (p > count - 1)
        p = count - 1;
    if (p < 0)
        p = 0;
    ScrollTo(p);
}

void UserScroll::ScrollTo(int position) {
    position_ = position < 0 ? 0 : position;
    if (dialog_)
        dialog_->ChooserMoved(position_);
    if (faces_) {
        if (dialog_)
            dialog_->SetCurrentFaceIndex(position_);
        const FaceRecord* record = faceList_ ? faceList_->GetRecord(position_) : nullptr;
        // Without a record for this position the face keeps the one it had.
        if (face_ && record) {
            face_->SetRecord(*record);
            if (!IsHidden())
                face_->Refresh();
        }
    } else {
        if (position_ > 14)
            position_ = 14;
        if (dialog_)
            dialog_->SetCurrentStandardPicture(position_);
        // Standard picture 0 is asked for as 10, and the last one, 14, as 24.
        int sprite = Game::PlayerPictureView(position_ + 10, 1, 0);
        if (front_) {
            front_->SetView(sprite);
            front_->SetCel(front_->GetLastCel());
        }
        if (back_) {
            // The picture's first cel behind its last one, when it has two.
            back_->SetView(sprite);
            if (back_->GetLastCel() > 0) {
                back_->SetCel(0);
            } else {
                // The view must go back to 0 as well as being hidden, or ShowViews below would
                // show it again.
                back_->SetView(0);
                back_->Hide();
            }
        }
        ShowViews();
    }
    SetThumbPosition(position_);
}

// The mode has to change before ScrollTo, which picks its branch by faces_.
void UserScroll::ShowStandardPicture(int n) {
    DeleteFace();
    faces_ = false;
    ScrollTo(n);
}

// An unknown name leaves the mode, the position and the picture as they were.
void UserScroll::ShowFace(const char* faceName) {
    int index = FaceIndexOf(faceName);
    if (index < 0)
        return;
    faces_ = true;
    if (front_)
        front_->Hide();
    if (back_)
        back_->Hide();
    // Made on first use and kept while faces are shown; later calls only give it another record
    // through ScrollTo.
    if (!face_ && (face_ = new FaceMakerFace)) {
        face_->SetOrigin(left_ + kPictureDx, top_ + kPictureDy);
        face_->SetPriority(priority_ + 2);
        face_->CreateSprites(plane_);
    }
    ScrollTo(index);
    // Keeps the face off the screen while the chooser itself is hidden.
    if (face_ && IsHidden())
        face_->Hide();
}

int UserScroll::FaceCount() const { return faceList_ ? faceList_->GetCount() : 0; }

const char* UserScroll::FaceName(int index) const { return faceList_ ? faceList_->GetName(index) : ""; }

int UserScroll::FaceIndexOf(const char* faceName) const { return faceList_ ? faceList_->IndexOf(faceName) : -1; }

void UserScroll::AddFace(const char* faceName) {
    if (faceList_)
        faceList_->AddFace(faceName);
}

void UserScroll::RemoveFace(const char* faceName) {
    if (faceList_)
        faceList_->RemoveFace(faceName);
}

// Does nothing while standard pictures are shown. It doesn't scroll, so the caller has to move the
// chooser to show another picture.
void UserScroll::DeleteCurrentFace() {
    if (faces_ && faceList_)
        faceList_->RemoveAt(position_);
}
