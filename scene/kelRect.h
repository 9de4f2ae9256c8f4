#pragma once
#include <cstdint>

#include "scene/kelFeature.h"

// A feature that draws a filled and/or framed rectangle.
class kelRect : public kelFeature {
public:
    kelRect();
    ~kelRect() override = default;

    void Hide() override;
    void Show() override;
    void Draw(const scene::Rect& update) override;
    bool GetLook(FeatureLook* look) override;
    void SetPosition(int x, int y) override;
    void SetSize(int width, int height) override;

    // Black switches the fill off.
    void SetFillColorRGB(uint32_t rgb);
    void SetFillColor(int r, int g, int b) { SetFillColorRGB(Pack(r, g, b)); }
    // Black is a valid frame colour.
    void SetFrameColorRGB(uint32_t rgb);
    void SetFrameColor(int r, int g, int b) { SetFrameColorRGB(Pack(r, g, b)); }
    void SetAlpha(int level);
    int GetAlpha() const { return alpha_; }
    int GetDrawMode() const { return drawMode_; }
    bool HasFill() const { return fill_; }
    bool HasFrame() const { return frame_; }
    uint32_t GetFillColor() const { return fillColour_; }
    uint32_t GetFrameColor() const { return frameColour_; }

    static uint32_t Pack(int r, int g, int b) {
        return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) |
               static_cast<uint32_t>(b & 255);
    }

protected:
    static uint32_t Corrected(uint32_t rgb);
    // 0xRRGGBB with the rectangle's alpha, in the drawing byte order.
    uint32_t DrawColour(uint32_t rgb) const;

    bool fill_ = false;
    bool frame_ = false;
    uint32_t fillColour_ = 0;
    uint32_t frameColour_ = 0;
    uint8_t alpha_ = 255;
    int drawMode_ = 4;
};

// A raised panel of three rectangles: shadow and highlight outlines and the
// face. The rectangles are features of the plane; the panel draws nothing.
class EmbossedRect : public kelFeature {
public:
    EmbossedRect();
    ~EmbossedRect() override;

    void Init() override;
    void SetPriority(int priority) override;
    void Hide() override;
    void Show() override;
    void SetPosition(int x, int y) override;
    void SetSize(int width, int height) override;

    void SetShadowColor(int r, int g, int b) { SetShadowColorRGB(kelRect::Pack(r, g, b)); }
    void SetHighlightColor(int r, int g, int b) { SetHighlightColorRGB(kelRect::Pack(r, g, b)); }
    void SetFaceColor(int r, int g, int b) { SetFaceColorRGB(kelRect::Pack(r, g, b)); }
    void SetShadowColorRGB(uint32_t rgb);
    void SetHighlightColorRGB(uint32_t rgb);
    void SetFaceColorRGB(uint32_t rgb);

    kelRect* GetShadow() const;
    kelRect* GetHighlight() const;
    kelRect* GetFace() const;

    // A part tells its panel when it is deleted (its plane may delete it
    // first).
    void PartDeleted(kelRect* part);

private:
    void Place();
    void ApplyColours();

    kelRect* shadow_ = nullptr;
    kelRect* highlight_ = nullptr;
    kelRect* face_ = nullptr;
    uint32_t shadowColour_ = 0xA1A1A1;
    uint32_t highlightColour_ = 0xFBFBFB;
    uint32_t faceColour_ = 0xDDDDDD;
};
