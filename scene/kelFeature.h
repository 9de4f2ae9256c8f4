#pragma once
#include <cstdint>

#include "scene/SceneRect.h"
#include "scene/kelObject.h"

class kelPlane;
class kelList;
class kelEvent;
class kelScript;
class kelCycle;
class kelMotion;
class ResourceManager;
class TSprite;
class Resource;

// What decides the pixels a feature's Draw puts down: the rectangle it may
// draw in (plane coordinates) and the values it draws from. Two features
// with equal looks draw the same pixels over the same picture, so a drawing
// cache may keep what a look drew for as long as the look stays.
struct FeatureLook {
    static constexpr int kValues = 32;
    scene::Rect area;
    int count = 0;
    bool overflow = false;
    int64_t values[kValues];
    const char* text = nullptr;   // compared by its characters

    void Add(int64_t value) {
        if (count < kValues)
            values[count++] = value;
        else
            overflow = true;
    }
    void Add(const void* pointer) { Add(static_cast<int64_t>(reinterpret_cast<intptr_t>(pointer))); }
};

// Anything shown in a plane: an inclusive rectangle in plane coordinates, a
// priority (higher is drawn later and offered events earlier) and a hidden
// flag. A new feature is hidden and waits in the pending list until Init.
class kelFeature : public kelObject {
public:
    kelFeature();
    ~kelFeature() override;
    kelFeature(const kelFeature&) = delete;
    kelFeature& operator=(const kelFeature&) = delete;

    virtual void Init();
    virtual int HandleEvent(kelEvent* event);
    virtual bool HitTest(int x, int y);
    virtual void SetPriority(int priority);
    virtual void Hide();
    virtual void Show();
    virtual void MoveOffScreen();
    virtual void MoveOnScreen();
    // Draws the part inside the update rectangle (plane coordinates, right
    // and bottom exclusive).
    virtual void Draw(const scene::Rect& update);
    // For drawing with the covered parts left out: true when Draw puts the
    // pixels of one sprite cel into *area (plane coordinates) and nothing
    // else, each pixel on its own, so that it may draw any part of the area
    // alone or none of it.
    virtual bool SpriteArea(scene::Rect* area);
    // Of such a feature: the parts of its area (at most two) that it makes
    // opaque whatever was drawn there before; how many.
    virtual int OpaqueCovers(scene::Rect covers[2]);
    // The feature's look as it would draw now (see FeatureLook); false when
    // its pixels can't be told by values. A class that overrides Draw
    // overrides this too. A feature that draws nothing has an empty area.
    virtual bool GetLook(FeatureLook* look);
    virtual void SetPosition(int x, int y);
    virtual void CenterInPlane();
    virtual void SetSize(int width, int height);
    virtual int GetX();
    virtual int GetY();

    void InitAt(int x, int y, int priority);
    bool HitTestEvent(kelEvent* event);
    int GetPriority() const { return priority_; }
    bool IsHidden() const { return hidden_; }
    bool IsVisible() const { return !hidden_; }
    bool IsInitialised() const { return initialised_; }
    void SetWidth(int width) { right_ = left_ + width; }
    void SetHeight(int height) { bottom_ = top_ + height; }
    int GetWidth() const { return right_ - left_; }
    int GetHeight() const { return bottom_ - top_; }
    int GetLeft() const { return left_; }
    int GetTop() const { return top_; }
    int GetRight() const { return right_; }
    int GetBottom() const { return bottom_; }
    // The rectangle as an update rectangle (right and bottom exclusive).
    scene::Rect Bounds() const { return {left_, top_, right_, bottom_}; }

    void Invalidate();
    void InvalidateRect(const scene::Rect& rect);
    void SetPlane(kelPlane* plane);
    kelPlane* GetPlane() const { return plane_; }
    kelList* GetList() const { return list_; }
    void SetList(kelList* list) { list_ = list; }

protected:
    kelPlane* plane_ = nullptr;
    kelList* list_ = nullptr;
    int32_t left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    int32_t priority_ = 0;
    bool hidden_ = true;
    bool initialised_ = false;

private:
    static void PlaceDeferred();
    bool MoveToPriority(int priority);
    void InsertAtPriority(int priority);
};

// A feature showing one cel of a sprite resource.
class kelView : public kelFeature {
public:
    kelView();
    ~kelView() override;

    void Init() override;
    bool HitTest(int x, int y) override;
    void Hide() override;
    void Show() override;
    void Draw(const scene::Rect& update) override;
    bool SpriteArea(scene::Rect* area) override;
    int OpaqueCovers(scene::Rect covers[2]) override;
    bool GetLook(FeatureLook* look) override;
    void SetPosition(int x, int y) override;
    int GetX() override { return anchorX_; }
    int GetY() override { return anchorY_; }

    void InitAt(int view, int x, int y, int priority);
    using kelFeature::InitAt;
    void SetView(int view);
    void SetLoop(int loop);
    void SetCel(int cel);
    int GetView() const { return view_; }
    int GetLoop() const { return loop_; }
    int GetCel() const { return cel_; }
    int GetLastCel() const { return lastCel_; }
    int GetLastLoop() const { return lastLoop_; }
    int GetCelOffsetX();
    int GetCelOffsetY();
    void SetAlpha(int level);
    int GetAlpha() const { return alpha_; }
    void SetPixelHitTest(bool on) { pixelHitTest_ = on; }
    // The cel without its transparent margins, relative to its top-left.
    scene::Rect GetOpaqueRect();
    void GetTransparentMargins(int* left, int* top, int* right, int* bottom);
    scene::Rect GetDrawnRect() const { return drawn_; }
    TSprite* GetSprite() const { return sprite_; }
    void SetResourceManager(ResourceManager* manager) { manager_ = manager; }
    ResourceManager* GetResourceManager() const { return manager_; }

protected:
    void InvalidateDrawn();
    void ReleaseSprite();

    ResourceManager* manager_ = nullptr;
    int32_t view_ = 0;
    int32_t loop_ = 0, cel_ = 0;
    TSprite* sprite_ = nullptr;
    Resource* spriteResource_ = nullptr;
    scene::Rect drawn_;
    int32_t lastCel_ = 0, lastLoop_ = 0;
    uint8_t alpha_ = 255;
    bool pixelHitTest_ = false;
    // Of an actor: it has a mover (see kelProp::HasWorkers). Kept here, in
    // room the other members leave, so no object grows.
    bool moving_ = false;
    int32_t anchorX_ = 0, anchorY_ = 0;
};

// A view that is alive: it carries a script and a cel cycler and is updated
// once per pass.
class kelProp : public kelView {
public:
    kelProp();
    ~kelProp() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    virtual void Update();

    void SetScript(kelScript* script);
    kelScript* GetScript() const { return script_; }
    void SetCycler(kelCycle* cycler);
    kelCycle* GetCycler() const { return cycler_; }
    void SetCycleSpeed(int ticks) { cycleSpeed_ = ticks; }
    int GetCycleSpeed() const { return cycleSpeed_; }
    // False when Update has nothing to do: no script, no cycler, no mover.
    bool HasWorkers() const { return script_ || cycler_ || moving_; }

protected:
    int32_t cycleSpeed_ = 4;
    kelScript* script_ = nullptr;
    kelCycle* cycler_ = nullptr;
};

// A prop that a mover can walk about.
class kelActor : public kelProp {
public:
    kelActor();
    ~kelActor() override;

    void Update() override;

    void SetMotion(kelMotion* mover);
    kelMotion* GetMotion() const { return mover_; }
    void SetMoveSpeed(int ticks) { moveSpeed_ = ticks; }
    int GetMoveSpeed() const { return moveSpeed_; }
    void SetStepSize(int pixels) { stepSize_ = pixels; }
    // 0 reads as 25, a negative size as its magnitude.
    int GetStepSize() const;

protected:
    int32_t moveSpeed_ = 4;
    int32_t stepSize_ = 25;
    kelMotion* mover_ = nullptr;
};
