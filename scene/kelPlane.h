#pragma once
#include <cstdint>

#include "scene/SceneRect.h"
#include "scene/kelList.h"
#include "scene/kelObject.h"

class kelEvent;
class kelFeature;
class kelProp;
class kelView;
class kelRoom;

// Counts the changes that can alter which of a plane's actors its update
// calls: a prop that comes to have a script, cycler or mover, or to have
// none, an actor added or removed.
void NoteActorChange();

// A layer of a room with its own origin, features and input handling. The
// plane deletes its features; a disposed plane is deleted by the room's next
// update.
class kelPlane : public kelObject {
public:
    explicit kelPlane(bool modal = false);
    ~kelPlane() override;
    kelPlane(const kelPlane&) = delete;
    kelPlane& operator=(const kelPlane&) = delete;

    virtual int HandleEvent(kelEvent* event);
    virtual void Update();
    // Fills the update with the fill colour (the room's drawing cache takes
    // a fill for that colour alone).
    virtual void FillBackground(const scene::Rect& update);

    void AddFeature(kelFeature* feature);
    void RemoveFeature(kelFeature* feature);
    void AddActor(kelProp* prop);
    void RemoveActor(kelProp* prop);
    kelList& Features() { return features_; }
    kelList& Actors() { return actors_; }

    // Draws into the back buffer within the update rectangle (plane
    // coordinates, right and bottom exclusive).
    void Draw(const scene::Rect& update);
    void Show();
    void Hide();
    void Dispose();
    bool IsDisposed() const { return disposed_; }
    void SetPicture(int picture);
    int GetPicture() const { return picture_; }
    kelView* GetBackgroundView() const { return background_; }
    void MoveTo(int x, int y);

    int GetLeft() const { return left_; }
    int GetTop() const { return top_; }
    int GetWidth() const { return right_ - left_; }
    int GetHeight() const { return bottom_ - top_; }
    bool IsModal() const { return modal_; }
    bool IsShown() const { return shown_; }
    bool IsHidden() const { return !shown_; }
    int GetMouseX() const { return mouseX_; }
    int GetMouseY() const { return mouseY_; }
    bool IsDragging() const { return dragging_; }
    void SetDragBarHeight(int height) { dragBarHeight_ = height; }
    int GetDragBarHeight() const { return dragBarHeight_; }
    void SetCaptureFeature(kelFeature* feature);
    kelFeature* GetCaptureFeature() const { return capture_; }
    kelPlane* GetPreviousModal() const { return previousModal_; }
    kelRoom* GetRoom() const { return room_; }
    // A plane that is being deleted is no longer anyone's previous modal.
    void ForgetPreviousModal(kelPlane* gone, kelPlane* replacement) {
        if (previousModal_ == gone)
            previousModal_ = replacement;
    }
    void SetFill(bool on, uint32_t colour) {
        fill_ = on;
        fillColour_ = colour;
    }

    void InvalidateRect(const scene::Rect& rect);
    void InvalidateAll();

    // Drawing in plane coordinates for features: colour 0xAABBGGRR, blend mode
    // of the back buffer; ends inclusive.
    void DrawHLine(int x0, int x1, int y, uint32_t colour, int mode);
    void DrawVLine(int x, int y0, int y1, uint32_t colour, int mode);
    void FillRect(int left, int top, int right, int bottom, uint32_t colour, int mode);

    // Draws the shown planes of a list in order into the update rectangle
    // (play-area coordinates), as each plane's Draw would, but leaves out the
    // parts of sprite features that features drawn after them (in any plane)
    // cover with opaque pixels: the frame comes out the same.
    static void DrawPlanes(kelList& planes, const scene::Rect& update);
    // The same for each update in turn, nothing changing between them.
    static void DrawPlanes(kelList& planes, const scene::Rect* updates, int count);
    // Whether DrawPlanes keeps what it draws in a picture of its own and
    // copies what stays as it was from it (the frame is the same either
    // way); on at first. The picture catches up with every change when it
    // is used again.
    static void UseDrawingLayer(bool on);

protected:
    void LoadPicture();
    void BringToFront();

    kelRoom* room_ = nullptr;
    int32_t top_ = 0, left_ = 0, bottom_ = 480, right_ = 640;
    kelList features_;
    kelList actors_;
    bool shown_ = false;
    int32_t picture_ = -1;
    bool modal_ = false;
    kelFeature* capture_ = nullptr;
    int32_t mouseX_ = 0, mouseY_ = 0;
    kelPlane* previousModal_ = nullptr;
    uint32_t fillColour_ = 0;
    bool fill_ = false;
    kelView* background_ = nullptr;
    int32_t dragBarHeight_ = 20;
    bool dragging_ = false;
    int32_t dragStartX_ = 0, dragStartY_ = 0;
    bool disposed_ = false;
};
