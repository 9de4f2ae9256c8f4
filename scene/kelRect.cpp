/*
 * Paints flat rectangles into a plane and builds raised panels out of three of them. A rectangle's
 * setters store a value and invalidate; the pixels change later, when Draw is called with an area
 * to update. A panel's setters store on the panel and, once initialised_ is set, pass the value on
 * to its parts, while Init hands over whatever was set earlier. Panel and parts point at each
 * other, so whichever is deleted first has to cut the link.
 */
#include "scene/kelRect.h"

#include "scene/SceneServices.h"
#include "scene/kelPlane.h"

// ---- kelRect --------------------------------------------------------------------

kelRect::kelRect() = default;

uint32_t kelRect::Corrected(uint32_t rgb) {
    uint8_t c[3] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    scene::GammaCorrect(c);
    return Pack(c[0], c[1], c[2]);
}

// Swaps red and blue and puts the alpha in the top byte: 0x112233 with alpha 255 becomes
// 0xFF332211.
uint32_t kelRect::DrawColour(uint32_t rgb) const {
    uint32_t r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
    return r | (g << 8) | (b << 16) | (static_cast<uint32_t>(alpha_) << 24);
}

void kelRect::SetFillColorRGB(uint32_t rgb) {
    // The mask comes before the black test, so stray bits above the colour cannot switch the fill
    // on.
    rgb &= 0xFFFFFF;
    fill_ = rgb != 0;
    fillColour_ = Corrected(rgb);
    Invalidate();
}

void kelRect::SetFrameColorRGB(uint32_t rgb) {
    frame_ = true;
    frameColour_ = Corrected(rgb & 0xFFFFFF);
    Invalidate();
}

void kelRect::SetAlpha(int level) {
    alpha_ = static_cast<uint8_t>(level);
    if (initialised_ && !hidden_)
        Invalidate();
}

void kelRect::SetPosition(int x, int y) {
    // Invalidates once with the old bounds and once with the new, so that both the place left and
    // the place taken are redrawn.
    Invalidate();
    kelFeature::SetPosition(x, y);
    Invalidate();
}

void kelRect::SetSize(int width, int height) {
    Invalidate();
    kelFeature::SetSize(width, height);
    Invalidate();
}

void kelRect::Hide() {
    if (hidden_)
        return;
    hidden_ = true;
    if (initialised_)
        Invalidate();
}

void kelRect::Show() {
    if (!hidden_)
        return;
    hidden_ = false;
    if (initialised_)
        Invalidate();
}

void kelRect::Draw(const scene::Rect& update) {
    if (hidden_ || !plane_)
        return;
    // Right and bottom of the clip are exclusive, while the line calls take inclusive ends, hence
    // the - 1 below.
    scene::Rect clip = Bounds().Intersect(update);
    if (clip.IsEmpty())
        return;
    if (fill_) {
        uint32_t colour = DrawColour(fillColour_);
        for (int y = clip.top; y < clip.bottom; ++y)
            plane_->DrawHLine(clip.left, clip.right - 1, y, colour, drawMode_);
    }
    if (frame_) {
        uint32_t colour = DrawColour(frameColour_);
        // An edge is drawn only when its own row or column lies in the clip; without the tests a
        // partial update would paint outside its area. With left_ 10 and right_ 20 the right edge
        // is column 19.
        if (top_ >= clip.top && top_ < clip.bottom)
            plane_->DrawHLine(clip.left, clip.right - 1, top_, colour, drawMode_);
        if (bottom_ - 1 >= clip.top && bottom_ - 1 < clip.bottom)
            plane_->DrawHLine(clip.left, clip.right - 1, bottom_ - 1, colour, drawMode_);
        if (left_ >= clip.left && left_ < clip.right)
            plane_->DrawVLine(left_, clip.top, clip.bottom - 1, colour, drawMode_);
        if (right_ - 1 >= clip.left && right_ - 1 < clip.right)
            plane_->DrawVLine(right_ - 1, clip.top, clip.bottom - 1, colour, drawMode_);
    }
}

bool kelRect::GetLook(FeatureLook* look) {
    look->area = hidden_ || !plane_ ? scene::Rect{} : Bounds();
    look->Add(2);   // a rectangle
    // These are the values, besides the bounds, that decide what Draw paints.
    for (int64_t v : {int64_t{fill_}, int64_t{frame_}, int64_t{fillColour_}, int64_t{frameColour_},
                      int64_t{alpha_}, int64_t{drawMode_}})
        look->Add(v);
    return true;
}

// ---- EmbossedRect -----------------------------------------------------------------

namespace {
// One of the three rectangles of a panel.
class EmbossedPart : public kelRect {
public:
    explicit EmbossedPart(EmbossedRect* owner) : owner_(owner) {}
    ~EmbossedPart() override {
        if (owner_)
            owner_->PartDeleted(this);
    }
    void Release() { owner_ = nullptr; }

private:
    EmbossedRect* owner_;
};
}  // namespace

EmbossedRect::EmbossedRect() = default;

EmbossedRect::~EmbossedRect() {
    kelRect* parts[3] = {shadow_, highlight_, face_};
    shadow_ = highlight_ = face_ = nullptr;
    for (kelRect* part : parts) {
        if (part) {
            // Release stops the part's destructor from calling back into the dying panel. The cast
            // holds because Init fills the slots with EmbossedPart objects only.
            static_cast<EmbossedPart*>(part)->Release();
            delete part;
        }
    }
}

kelRect* EmbossedRect::GetShadow() const { return shadow_; }
kelRect* EmbossedRect::GetHighlight() const { return highlight_; }
kelRect* EmbossedRect::GetFace() const { return face_; }

void EmbossedRect::PartDeleted(kelRect* part) {
    if (shadow_ == part)
        shadow_ = nullptr;
    if (highlight_ == part)
        highlight_ = nullptr;
    if (face_ == part)
        face_ = nullptr;
}

void EmbossedRect::Init() {
    kelFeature::Init();
    kelRect** parts[3] = {&shadow_, &highlight_, &face_};
    for (kelRect** part : parts) {
        // Only empty slots are filled, so a repeated Init keeps the parts that still exist.
        if (!*part) {
            *part = new EmbossedPart(this);
            if (*part) {
                (*part)->SetPlane(plane_);
                (*part)->Init();
            }
        }
    }
    Place();
    ApplyColours();
}

// Derives the parts' geometry from the panel's. A panel at (10, 20) of 100 by 50 gives a shadow of
// the same box, a highlight at (9, 20) of 101 by 51 and a face at (10, 21) of 99 by 49. The
// highlight thus reaches one pixel further left and down, and the face leaves the shadow's top row
// and right column free.
void EmbossedRect::Place() {
    int x = left_, y = top_, w = GetWidth(), h = GetHeight();
    if (shadow_) {
        shadow_->SetPosition(x, y);
        shadow_->SetSize(w, h);
        shadow_->SetPriority(priority_ + 2);
    }
    if (highlight_) {
        highlight_->SetPosition(x - 1, y);
        highlight_->SetSize(w + 1, h + 1);
        highlight_->SetPriority(priority_ + 1);
    }
    if (face_) {
        face_->SetPosition(x, y + 1);
        face_->SetSize(w - 1, h - 1);
        face_->SetPriority(priority_ + 3);
    }
}

void EmbossedRect::ApplyColours() {
    if (shadow_)
        shadow_->SetFrameColorRGB(shadowColour_);
    if (highlight_)
        highlight_->SetFrameColorRGB(highlightColour_);
    if (face_) {
        face_->SetFrameColorRGB(faceColour_);
        // A black face colour switches this fill off and leaves just the frame.
        face_->SetFillColorRGB(faceColour_);
    }
}

void EmbossedRect::SetPriority(int priority) {
    kelFeature::SetPriority(priority);
    if (initialised_)
        Place();
}

void EmbossedRect::SetPosition(int x, int y) {
    kelFeature::SetPosition(x, y);
    if (initialised_)
        Place();
}

void EmbossedRect::SetSize(int width, int height) {
    kelFeature::SetSize(width, height);
    if (initialised_)
        Place();
}

void EmbossedRect::Hide() {
    kelFeature::Hide();
    for (kelRect* part : {shadow_, highlight_, face_})
        if (part)
            part->Hide();
}

void EmbossedRect::Show() {
    kelFeature::Show();
    for (kelRect* part : {shadow_, highlight_, face_})
        if (part)
            part->Show();
}

void EmbossedRect::SetShadowColorRGB(uint32_t rgb) {
    shadowColour_ = rgb;
    if (initialised_ && shadow_)
        shadow_->SetFrameColorRGB(rgb);
}

void EmbossedRect::SetHighlightColorRGB(uint32_t rgb) {
    highlightColour_ = rgb;
    if (initialised_ && highlight_)
        highlight_->SetFrameColorRGB(rgb);
}

void EmbossedRect::SetFaceColorRGB(uint32_t rgb) {
    faceColour_ = rgb;
    if (initialised_ && face_) {
        face_->SetFrameColorRGB(rgb);
        face_->SetFillColorRGB(rgb);
    }
}
