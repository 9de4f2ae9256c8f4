#include "players/PictureChooser.h"

#include <cstdio>
#include <cstring>

#include "players/LoginDialog.h"
#include "shell/Game.h"

namespace {
// The picture sits in a frame above the bar.
constexpr int kFrameDy = -96;
constexpr int kPictureDx = 4, kPictureDy = -92;
}  // namespace

UserScroll::UserScroll(LoginDialog* dialog) : kelScrollBox(true), dialog_(dialog) {}

UserScroll::~UserScroll() = default;   // the views belong to the plane

void UserScroll::Init() {
    kelScrollBox::Init();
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
}

void UserScroll::SetPosition(int x, int y) {
    kelScrollBox::SetPosition(x, y);
    PlaceViews();
}

void UserScroll::ShowViews() {
    if (IsHidden())
        return;
    if (frame_)
        frame_->Show();
    if (faces_)
        return;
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
}

void UserScroll::Show() {
    kelScrollBox::Show();
    ShowViews();
}

int UserScroll::GetItemCount() { return faces_ ? faceCount_ : 15; }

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
    } else {
        if (position_ > 14)
            position_ = 14;
        if (dialog_)
            dialog_->SetCurrentStandardPicture(position_);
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
                back_->SetView(0);
                back_->Hide();
            }
        }
        ShowViews();
    }
    SetThumbPosition(position_);
}

void UserScroll::ShowStandardPicture(int n) {
    faces_ = false;
    ScrollTo(n);
}

void UserScroll::ShowFace(const char* faceName) {
    int index = FaceIndexOf(faceName);
    if (index < 0)
        return;
    faces_ = true;
    if (front_)
        front_->Hide();
    if (back_)
        back_->Hide();
    ScrollTo(index);
}

const char* UserScroll::FaceName(int index) const {
    return index >= 0 && index < faceCount_ ? faceNames_[index] : "";
}

int UserScroll::FaceIndexOf(const char* faceName) const {
    if (!faceName || !faceName[0])
        return -1;
    for (int i = 0; i < faceCount_; ++i)
        if (std::strcmp(faceNames_[i], faceName) == 0)
            return i;
    return -1;
}

void UserScroll::AddFace(const char* faceName) {
    if (!faceName || !faceName[0] || FaceIndexOf(faceName) >= 0 || faceCount_ >= kMaxFaces)
        return;
    std::snprintf(faceNames_[faceCount_++], sizeof faceNames_[0], "%s", faceName);
}

void UserScroll::RemoveFace(const char* faceName) {
    int index = FaceIndexOf(faceName);
    if (index < 0)
        return;
    for (int i = index; i + 1 < faceCount_; ++i)
        std::memcpy(faceNames_[i], faceNames_[i + 1], sizeof faceNames_[0]);
    --faceCount_;
}

void UserScroll::DeleteCurrentFace() {
    if (faces_)
        RemoveFace(FaceName(position_));
}
