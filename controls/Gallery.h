#pragma once
// A room with one of every control, for tests and scenario runs only: the
// program's menus never lead here. Every action is written to the status
// line and to the scenario log ("gallery: ...").
#include <string>

#include "scene/kelRoom.h"

class kelGame;
class kelText;
class kelTabGroup;
class kelButtonGroup;
class kelSlider;
class EditBox;
class GalleryList;
class GalleryListEx;
class GalleryScroll;
class GalleryButton;
class kelDialogBox;

constexpr int kGalleryRoom = 9990;

class GalleryRoom : public kelRoom {
public:
    enum Action {
        kOk, kCancel, kLocked, kRepeat, kBack, kFront, kDialog, kMessage,
        kSound, kMusic, kLockedBox, kSpeed, kTab, kDialogOk, kDialogCancel,
    };

    GalleryRoom();
    ~GalleryRoom() override;
    void Init() override;

    // A control reports what happened to it.
    void Act(int action, int value);
    void ListSelected(const char* which, const char* text);
    void SliderMoved(int value, bool dropped);
    void Scrolled(int position);
    void SetStatus(const std::string& text);
    const std::string& Status() const { return status_; }

private:
    void BuildButtons();
    void BuildToggles();
    void BuildEditAndSlider();
    void BuildTabs();
    void BuildLists();
    void OpenDialog();

    kelText* statusText_ = nullptr;
    kelText* repeatText_ = nullptr;
    kelText* sliderText_ = nullptr;
    kelText* scrollText_ = nullptr;
    EditBox* edit_ = nullptr;
    kelButtonGroup* speed_ = nullptr;
    kelTabGroup* tabs_ = nullptr;
    kelDialogBox* dialog_ = nullptr;
    EditBox* dialogEdit_ = nullptr;
    int repeats_ = 0;
    std::string status_;
};

// Replaces the current room of the game with the gallery (not while a
// dialog is open); false when it can't.
bool OpenGallery(kelGame* game);
// The gallery on screen, or null.
GalleryRoom* CurrentGallery();
