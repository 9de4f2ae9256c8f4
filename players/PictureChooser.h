#pragma once
// The picture chooser of the sign-in dialog: a horizontal scroll bar that
// steps through the 15 standard pictures or the saved faces, with the
// picture (or the composed face) in a frame above it.
#include "controls/kelScrollBox.h"

class FaceMakerFace;
class FaceSettings;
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

    // The saved faces the chooser offers, read from the face folder when
    // the chooser is made.
    int FaceCount() const;
    const char* FaceName(int index) const;
    int FaceIndexOf(const char* faceName) const;
    // Reads the face file into the list (added or brought up to date).
    void AddFace(const char* faceName);
    // Takes the face out of the list and deletes its file.
    void RemoveFace(const char* faceName);

    kelView* GetFrame() const { return frame_; }
    kelView* GetFrontView() const { return front_; }
    kelView* GetBackView() const { return back_; }
    // The composed face while a face is shown, else null.
    FaceMakerFace* GetFace() const { return face_; }

private:
    void PlaceViews();
    void ShowViews();
    void DeleteFace();

    LoginDialog* dialog_;
    int position_ = 0;
    bool faces_ = false;
    kelView* front_ = nullptr;
    kelView* back_ = nullptr;
    kelView* frame_ = nullptr;
    FaceSettings* faceList_ = nullptr;
    FaceMakerFace* face_ = nullptr;
};
