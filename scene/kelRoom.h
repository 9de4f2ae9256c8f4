#pragma once
#include "scene/kelList.h"
#include "scene/kelObject.h"

class kelEvent;
class kelPlane;
class kelScript;

// One screen: planes from back (first) to front (last), a script, the modal
// and capture planes. A room constructed while the game has none (after
// kelGame::ChangeRoom disposed of the old one) becomes the current room, so
// planes made in its constructor and Init join it.
class kelRoom : public kelObject {
public:
    kelRoom();
    ~kelRoom() override;
    kelRoom(const kelRoom&) = delete;
    kelRoom& operator=(const kelRoom&) = delete;

    virtual void Init();
    virtual int HandleEvent(kelEvent* event);
    virtual void Update();
    virtual void OnModalBegin() {}
    virtual void OnModalEnd() {}

    void SetScript(kelScript* script);
    kelScript* GetScript() const { return script_; }
    void SetPicture(int picture);
    int GetPicture() const { return picture_; }
    void AddPlane(kelPlane* plane);
    void RemovePlane(kelPlane* plane);
    kelList& Planes() { return planes_; }
    kelPlane* FirstPlane() const;
    void SetModalPlane(kelPlane* plane);
    kelPlane* GetModalPlane() const { return modal_; }
    void SetCapturePlane(kelPlane* plane) { capture_ = plane; }
    kelPlane* GetCapturePlane() const { return capture_; }
    // The plane for an input at play-area (x, y).
    kelPlane* PlaneAt(int x, int y) const;

protected:
    kelScript* script_ = nullptr;
    kelList planes_;
    int picture_ = 0;
    kelPlane* modal_ = nullptr;
    kelPlane* capture_ = nullptr;
};
