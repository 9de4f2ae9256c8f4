#pragma once
// The picture of a computer character on the computer page: its body, its
// face over it and, for some, a companion beside it.
#include "scene/kelFeature.h"

class LoginDialog;

class AICharPreview : public kelFeature {
public:
    explicit AICharPreview(LoginDialog* dialog) : dialog_(dialog) {}
    ~AICharPreview() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void SetPriority(int priority) override;
    void Hide() override;
    void Show() override;
    void SetPosition(int x, int y) override;

    void SetCharacter(int character);
    int GetCharacter() const { return character_; }
    kelView* GetBody() const { return body_; }
    kelView* GetFace() const { return face_; }
    kelView* GetCompanion() const { return companion_; }
    // Whether a point lies on the shown picture.
    bool Covers(int x, int y) const;

private:
    LoginDialog* dialog_;
    int character_ = -1;
    kelView* body_ = nullptr;
    kelView* face_ = nullptr;
    kelView* companion_ = nullptr;
};
