#pragma once
// The picture chooser of the sign-in dialog: a horizontal scroll bar that
// steps through the 15 standard pictures or the saved faces, with the
// picture in a frame above it.
#include "controls/kelScrollBox.h"

class LoginDialog;
class kelView;

class UserScroll : public kelScrollBox {
public:
    explicit UserScroll(LoginDialog* dialog);
    ~UserScroll() override;

    void Init() override;
    void Hide() override;
    void Show() override;
    void SetPosition(int x, int y) override;
    int GetItemCount() override;
    int GetPageSize() override { return 1; }
    void Scroll(int direction, int amount) override;
    void ScrollTo(int position) override;

    void MoveTo(int position) { ScrollTo(position); }
    int GetPosition() const { return position_; }
    void ShowStandardPicture(int n);
    void ShowFace(const char* faceName);
    void DeleteCurrentFace();
    bool ShowingFaces() const { return faces_; }

    // The saved faces the chooser offers.
    int FaceCount() const { return faceCount_; }
    const char* FaceName(int index) const;
    int FaceIndexOf(const char* faceName) const;
    void AddFace(const char* faceName);
    void RemoveFace(const char* faceName);

    kelView* GetFrame() const { return frame_; }
    kelView* GetFrontView() const { return front_; }
    kelView* GetBackView() const { return back_; }

private:
    void PlaceViews();
    void ShowViews();

    LoginDialog* dialog_;
    int position_ = 0;
    bool faces_ = false;
    kelView* front_ = nullptr;
    kelView* back_ = nullptr;
    kelView* frame_ = nullptr;
    // Saved faces: none while the program has no face maker.
    static constexpr int kMaxFaces = 127;
    char faceNames_[kMaxFaces][28] = {};
    int faceCount_ = 0;
};
