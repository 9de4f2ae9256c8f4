/*
 * Shows a face record as a stack of sprites and answers mouse clicks on them. Fixed tables give
 * each part a run of neighbouring sprites, and the layout step walks that run to set picture, cel,
 * bounds and position. Changes to a part, the skin or a shift go into the record first, then the
 * whole face is laid out again from it. Layout also writes back to the record, because shifts that
 * leave the box are pulled in. Sprites must be created before anything can show, since empty slots
 * are skipped.
 */
#include "players/FaceMakerFace.h"

#include <algorithm>

#include "controls/Owned.h"
#include "players/LoginDialog.h"
#include "players/PlayerSetup.h"
#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelEvent.h"
#include "scene/kelPlane.h"
#include "shell/Game.h"

namespace {

// How a sprite derives from its part's picture: for picture 500, an offset of 2 shows picture 502.
struct SpriteSpec {
    int pictureOffset;   // p, p + 1 or p + 2
    int cel;             // -1: the skin colour
    int priority;        // above the base
};

// Sprites 0 to 26, part by part.
constexpr SpriteSpec kSpriteSpecs[FaceMakerFace::kSprites] = {
    {0, -1, 10}, {0, 4, 1},                    // torso, and its shadow behind everything
    {0, 0, 15},                                // clothing
    {0, -1, 20}, {0, 4, 2},                    // head, and its back (ears, outline)
    {0, 0, 62},  {1, 0, 61}, {2, 0, 60},       // left eye
    {0, 0, 62},  {1, 0, 61}, {2, 0, 60},       // right eye
    {0, 0, 110}, {0, 1, 6},                    // hair in front of all but the glasses, and behind the head
    {0, 0, 32},  {1, 0, 31}, {2, 0, 30},       // nose
    {0, 0, 52},  {1, 0, 51}, {2, 0, 50},       // mouth
    {0, 0, 45},  {1, 0, 44}, {2, 0, 43},       // left brow
    {0, 0, 42},  {1, 0, 41}, {2, 0, 40},       // right brow
    {0, 0, 80},                                // facial hair
    {0, 0, 120},                               // glasses
};
// Indexed by part, and tied to the order of kSpriteSpecs: each start is the previous start plus
// its count. Part 5 starts at 11 with 2 sprites, so part 6 starts at 13; the last, 26 + 1, reaches
// kSprites.
constexpr int kFirstSprite[kFaceParts] = {0, 2, 3, 5, 8, 11, 13, 16, 19, 22, 25, 26};
constexpr int kSpriteCount[kFaceParts] = {2, 1, 2, 3, 3, 2, 3, 3, 3, 3, 1, 1};

bool ValidPart(int part) { return part >= 0 && part < kFaceParts; }

// Saturates to the record's signed byte: 128 stays at 127, where a plain cast would wrap to -128.
int8_t Shift(int v) { return static_cast<int8_t>(std::clamp(v, -128, 127)); }

}  // namespace

// ---- FacialFeature ------------------------------------------------------------------

int FacialFeature::HandleEvent(kelEvent* event) {
    if (!event || hidden_)
        return 0;
    bool buttons = (event->modifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON)) != 0;
    if (event->type == EVT_MOUSE_DOWN) {
        // Claiming the press keeps the face's overlapping sprites, which test the same flag, from
        // arming as well.
        if (buttons && !event->claimed && HitTest(event->x, event->y)) {
            pressed_ = true;
            event->claimed = 1;
            return 1;
        }
        return 0;
    }
    if (event->type != EVT_MOUSE_UP || !pressed_)
        return 0;
    // Disarmed before the checks below, so a release off the sprite cancels the click for good.
    pressed_ = false;
    if (event->claimed || !HitTest(event->x, event->y))
        return 0;
    if (event->modifiers & MOD_LEFT_BUTTON) {
        Game* game = TheGame();
        // With either dialog already open, or outside a game, the release stays unclaimed.
        if (game && game->IsInGame() && !CurrentPlayerSetup() && !CurrentLoginDialog()) {
            event->claimed = 1;
            game->ShowPlayersDialog();
            return 1;
        }
        return 0;
    }
    if (event->modifiers & MOD_RIGHT_BUTTON) {
        event->claimed = 1;
        return 1;
    }
    return 0;
}

// ---- FaceMakerFace: the table of sprites --------------------------------------------

int FaceMakerFace::FirstSpriteOf(int part) { return ValidPart(part) ? kFirstSprite[part] : 0; }
int FaceMakerFace::SpriteCountOf(int part) { return ValidPart(part) ? kSpriteCount[part] : 0; }
// These three index the table unchecked, so sprite must be 0 to 26; the part lookups above return
// 0 for a bad part.
int FaceMakerFace::PictureOffsetOf(int sprite) { return kSpriteSpecs[sprite].pictureOffset; }
int FaceMakerFace::CelOf(int sprite) { return kSpriteSpecs[sprite].cel; }
int FaceMakerFace::PriorityOffsetOf(int sprite) { return kSpriteSpecs[sprite].priority; }

FacialFeature* FaceMakerFace::GetFirstSprite(int part) const {
    return ValidPart(part) ? sprites_[kFirstSprite[part]] : nullptr;
}

// ---- FaceMakerFace ----------------------------------------------------------------

// The sprites are parts of their plane too: one the plane deleted first is
// no longer in the table.
FaceMakerFace::~FaceMakerFace() {
    for (FacialFeature*& s : sprites_)
        DeletePart(&s);
}

// The sprites stay in the table and still belong to this face. Clearing each plane pointer makes a
// second call skip them.
void FaceMakerFace::TakeOutOfPlane() {
    for (FacialFeature* s : sprites_) {
        if (!s || !s->GetPlane())
            continue;
        s->GetPlane()->RemoveActor(s);
        s->SetPlane(nullptr);
    }
}

// Can be called again: filled slots are left alone and keep their plane.
void FaceMakerFace::CreateSprites(kelPlane* plane) {
    for (FacialFeature*& s : sprites_) {
        if (s)
            continue;
        if (!NewPart(&s))
            continue;
        if (plane)
            s->SetPlane(plane);
        s->SetPixelHitTest(true);
        s->Init();
    }
    // Priorities only reach sprites that exist, so the remembered base is applied again to the new
    // ones.
    SetPriority(priority_);
}

// Only stores the origin; the sprites move at the next Refresh.
void FaceMakerFace::SetOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
}

// With base 10 the torso's shadow gets 11 and the glasses 130.
void FaceMakerFace::SetPriority(int base) {
    priority_ = base;
    for (int i = 0; i < kSprites; ++i)
        if (sprites_[i])
            sprites_[i]->SetPriority(base + kSpriteSpecs[i].priority);
}

void FaceMakerFace::Hide() {
    for (FacialFeature* s : sprites_)
        if (s)
            s->Hide();
}

int FaceMakerFace::GetPart(int part) { return ValidPart(part) ? record_.parts[part] : 0; }

void FaceMakerFace::SetPart(int part, int picture) {
    if (!ValidPart(part))
        return;
    record_.parts[part] = picture;
    Refresh();
}

void FaceMakerFace::SetSkin(int skin) {
    record_.skin = static_cast<uint8_t>(std::clamp(skin, 0, kFaceSkins - 1));
    Refresh();
}

void FaceMakerFace::Clear() {
    for (int part = 0; part < kFaceParts; ++part) {
        // Zeroed before SetPart, which lays out the face at once.
        record_.shiftX[part] = 0;
        record_.shiftY[part] = 0;
        SetPart(part, 0);
    }
    SetSkin(1);
}

void FaceMakerFace::Move(int part, bool horizontal, bool positive) {
    if (!ValidPart(part))
        return;
    int8_t& shift = horizontal ? record_.shiftX[part] : record_.shiftY[part];
    shift = Shift(shift + (positive ? 1 : -1));
    Refresh();
}

void FaceMakerFace::Refresh() {
    for (int part = 0; part < kFaceParts; ++part)
        LayOut(part);
}

// Measures the sprites as they are now set, so view, loop and cel must be in place first. With no
// loaded sprite, any stays false and the numbers zero.
FaceMakerFace::Bounds FaceMakerFace::PartBounds(int part) {
    Bounds b;
    if (!ValidPart(part))
        return b;
    for (int i = kFirstSprite[part]; i < kFirstSprite[part] + kSpriteCount[part]; ++i) {
        FacialFeature* s = sprites_[i];
        TSprite* sprite = s ? s->GetSprite() : nullptr;
        if (!sprite)
            continue;
        int ox = s->GetCelOffsetX(), oy = s->GetCelOffsetY();
        int w = scene::SpriteCelWidth(sprite, s->GetLoop(), s->GetCel());
        int h = scene::SpriteCelHeight(sprite, s->GetLoop(), s->GetCel());
        // The first sprite seeds the extremes; starting from zero would turn offsets 20 and 30
        // into a minimum of 0.
        if (!b.any) {
            b = {true, ox, ox, oy, oy, w, h};
            continue;
        }
        b.minX = std::min(b.minX, ox);
        b.maxX = std::max(b.maxX, ox);
        b.minY = std::min(b.minY, oy);
        b.maxY = std::max(b.maxY, oy);
        b.maxWidth = std::max(b.maxWidth, w);
        b.maxHeight = std::max(b.maxHeight, h);
    }
    return b;
}

// A smallest offset of 12 allows a shift down to -12, which puts that cel at the box's edge.
int FaceMakerFace::LowestY(int part) { return -PartBounds(part).minY; }

int FaceMakerFace::HighestY(int part) {
    Bounds b = PartBounds(part);
    // Offset 20 and height 30 leave 84 - 20 - 30 = 34; a part too big for the box gets 0.
    return std::max(0, kBoxHeight - b.maxY - b.maxHeight);
}

int FaceMakerFace::LowestX(int part) { return -PartBounds(part).maxX; }

int FaceMakerFace::HighestX(int part) {
    Bounds b = PartBounds(part);
    return std::max(0, kBoxWidth - b.minX - b.maxWidth);
}

void FaceMakerFace::LayOut(int part) {
    int first = kFirstSprite[part], count = kSpriteCount[part];
    int32_t picture = record_.parts[part];
    // An absent part loses its view and cycler, but its shift stays in the record.
    if (picture == 0) {
        for (int i = first; i < first + count; ++i) {
            if (!sprites_[i])
                continue;
            sprites_[i]->Hide();
            sprites_[i]->SetView(0);
            sprites_[i]->SetCycler(nullptr);
        }
        return;
    }
    for (int i = first; i < first + count; ++i) {
        FacialFeature* s = sprites_[i];
        if (!s)
            continue;
        const SpriteSpec& spec = kSpriteSpecs[i];
        // A picture the parts file did not have (-1) shows nothing.
        s->SetView(picture > 0 ? picture + spec.pictureOffset : picture);
        s->SetLoop(0);
        s->SetCel(spec.cel < 0 ? record_.skin : spec.cel);
    }
    if (part == FACE_GLASSES) {
        if (FacialFeature* s = sprites_[first]) {
            if (s->GetLastCel() > 0) {
                // Refresh runs after every change, so a cycler already there is kept rather than
                // replaced.
                if (!s->GetCycler()) {
                    s->SetCycleSpeed(kGlassesTicks);
                    s->SetCycler(new kelForward);
                }
            } else {
                s->SetCycler(nullptr);
                s->SetCycleSpeed(4);
            }
        }
    }
    // Torso and clothing are exempt from the box. For the rest this must follow the loop above,
    // which sets the cels being measured.
    if (part >= FACE_HEAD) {
        Bounds b = PartBounds(part);
        if (b.any) {
            int lowY = -b.minY, highY = std::max(0, kBoxHeight - b.maxY - b.maxHeight);
            int lowX = -b.maxX, highX = std::max(0, kBoxWidth - b.minX - b.maxWidth);
            // The lower bound first: the upper one wins where they cross.
            int y = std::min(std::max(static_cast<int>(record_.shiftY[part]), lowY), highY);
            int x = std::min(std::max(static_cast<int>(record_.shiftX[part]), lowX), highX);
            // Written back so that steps past the edge don't pile up: with a limit of 34, a shift
            // of 35 returns to 34, and one step back shows at once.
            record_.shiftY[part] = Shift(y);
            record_.shiftX[part] = Shift(x);
        }
    }
    // A second pass, because the final shift depends on the bounds of all the part's sprites
    // together.
    for (int i = first; i < first + count; ++i) {
        FacialFeature* s = sprites_[i];
        if (!s)
            continue;
        s->SetPosition(originX_ + record_.shiftX[part], originY_ + record_.shiftY[part]);
        s->Show();
    }
}
