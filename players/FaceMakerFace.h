#pragma once
// A face record on screen: 27 sprites in one plane, placed from an origin,
// stacked by fixed priorities and laid out part by part with the record's
// skin colour and shifts. It is the player's own face at the card table,
// the face in the sign-in dialog's chooser, the face being edited and the
// previews of the face dialogs.
#include "players/FaceFiles.h"
#include "scene/kelFeature.h"
#include "table/TableHooks.h"

class kelPlane;

// One sprite of a composed face, hit-tested by its pixels. A left click on
// the face at a card table opens Player Setup.
class FacialFeature : public kelProp {
public:
    int HandleEvent(kelEvent* event) override;
    bool IsPressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

class FaceMakerFace : public CharacterFace {
public:
    static constexpr int kSprites = 27;
    // The box every part but the torso and clothing stays in.
    static constexpr int kBoxWidth = 100;
    static constexpr int kBoxHeight = 84;
    static constexpr int kStartPriority = 10;
    // Glasses of several cels show the next one every this many ticks.
    static constexpr int kGlassesTicks = 10;

    FaceMakerFace() = default;
    ~FaceMakerFace() override;
    FaceMakerFace(const FaceMakerFace&) = delete;
    FaceMakerFace& operator=(const FaceMakerFace&) = delete;

    // Creates the sprites not yet made, in the plane (none: the current
    // room's first plane), and gives them their priorities.
    void CreateSprites(kelPlane* plane);
    void SetOrigin(int x, int y) override;
    void SetPriority(int base) override;
    // Lays out and shows parts 0 to 11.
    void Refresh() override;
    void Hide() override;
    int GetPart(int part) override;

    void SetPart(int part, int picture);
    void SetSkin(int skin);
    int GetSkin() const { return record_.skin; }
    // Every part absent, skin colour 1, no shifts.
    void Clear();
    // One pixel up or down (horizontal false) or left or right; the next
    // layout keeps it in the part's box.
    void Move(int part, bool horizontal, bool positive);
    // The part's shift bounds from its sprites as they are now set.
    int LowestY(int part);
    int HighestY(int part);
    int LowestX(int part);
    int HighestX(int part);

    const FaceRecord& Record() const { return record_; }
    // Takes a whole record (not laid out until the next Refresh).
    void SetRecord(const FaceRecord& record) { record_ = record; }
    FacialFeature* GetFirstSprite(int part) const;
    FacialFeature* GetSprite(int index) const { return index >= 0 && index < kSprites ? sprites_[index] : nullptr; }
    int GetOriginX() const { return originX_; }
    int GetOriginY() const { return originY_; }
    int GetBasePriority() const { return priority_; }
    // Takes the sprites out of their plane, which no longer deletes them.
    void TakeOutOfPlane();

    // The first sprite and the number of sprites of a part.
    static int FirstSpriteOf(int part);
    static int SpriteCountOf(int part);
    // The sprite's picture number from the part's (p, p + 1 or p + 2), its
    // cel (-1: the skin colour) and its priority above the base.
    static int PictureOffsetOf(int sprite);
    static int CelOf(int sprite);
    static int PriorityOffsetOf(int sprite);

private:
    struct Bounds {
        bool any = false;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, maxWidth = 0, maxHeight = 0;
    };
    void LayOut(int part);
    Bounds PartBounds(int part);

    int originX_ = 0, originY_ = 0;
    int priority_ = kStartPriority;
    FaceRecord record_;
    FacialFeature* sprites_[kSprites] = {};
};
