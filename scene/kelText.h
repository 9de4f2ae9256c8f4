#pragma once
#include <cstdint>

#include "scene/kelRect.h"
#include "scene/kelScript.h"

class Resource;

// Alignment flags of a text: one horizontal and one vertical.
enum : int {
    ALIGN_LEFT = 1,
    ALIGN_RIGHT = 2,
    ALIGN_TOP = 4,
    ALIGN_BOTTOM = 8,
    ALIGN_VCENTER = 16,
    ALIGN_HCENTER = 32,
};

// A string laid out in a box (word wrap, alignment, offsets) and drawn from
// the glyphs of a bitmap font, with an optional caret.
class kelText : public kelRect {
public:
    struct FontHeader {
        uint16_t sheet = 0;
        uint16_t overhangX = 0;
        uint16_t overhangY = 0;
        int16_t spacing = 0;
        int16_t lineHeight = 0;
        uint16_t glyphCount = 0;
    };
    struct Glyph {
        uint16_t top = 0, left = 0, bottom = 0, right = 0;
    };
    // One laid-out line: characters [start, end) drawn, next line from next.
    struct Line {
        int start = 0, end = 0, next = 0, width = 0;
    };

    kelText();
    ~kelText() override;

    void Init() override;
    void Draw(const scene::Rect& update) override;
    bool GetLook(FeatureLook* look) override;
    virtual void SetText(const char* text);
    virtual const char* GetText() const;

    void Setup(int font, const char* text, int width, int height, int x, int y, int priority, int alignment);
    void SetFont(int font);
    int GetFont() const { return font_; }
    void SetTextToFit(const char* text);
    // SetTextToFit dropped the end of the text to fit it in the box.
    bool WasCutToFit() const { return cutToFit_; }
    // The font, or the narrow one when the text is too wide for the box in it.
    void SetFontToFit(int font, int narrowFont);
    // A name on one line of the box: in the font when it fits, else in the
    // narrow font, cut with "..." at its end when it doesn't fit that either.
    void SetNameToFit(const char* name, int font, int narrowFont);
    // The same for a name between two texts that stay whole ("& " before,
    // "'s Hand" after): only the name is cut.
    void SetNameToFit(const char* before, const char* name, const char* after, int font, int narrowFont);
    void SetWidth(int width);
    void SetHeight(int height);
    int GetBoxWidth() const { return boxWidth_; }
    int GetBoxHeight() const { return boxHeight_; }
    void SetAlignment(int flags);
    int GetAlignment() const { return alignment_; }
    void SetTextOffset(int x, int y);
    void SetLineHeight(int height) { lineHeightOverride_ = height; }
    int GetLineHeight() const { return header_.lineHeight; }
    void SetBackColor(int r, int g, int b);
    void SetBackColorRGB(uint32_t rgb);
    void SetAlpha(int level);
    int GetLineWidth() const;
    int GetWrappedWidth() const;
    int GetWrappedHeight() const;
    // Where the wrapped lines are drawn, in the plane: their size placed in
    // the box by the alignment (the last row is the spacing to a next line).
    scene::Rect InkRect() const;
    void EnableCaret() { caretEnabled_ = true; }
    void DisableCaret();
    void SetCaretVisible(bool visible);
    bool IsCaretEnabled() const { return caretEnabled_; }
    bool IsCaretVisible() const { return caretVisible_; }
    // One line that never wraps: when it is wider than the box, its end and
    // the caret stay in the box and its start is cut off at the left.
    void SetSingleLine(bool on);
    bool IsSingleLine() const { return singleLine_; }

    const FontHeader& GetFontHeader() const { return header_; }
    int Advance(uint8_t c) const;
    // Breaks the line that starts at position.
    Line NextLine(int position) const;

private:
    void Measure(int* width, int* height) const;
    // Every character to draw (the caret last) with its place relative to
    // the text's left and top, in drawing order.
    template <typename Place>
    void LayOut(Place place) const;
    // A glyph placed at (x, y): its sheet rectangle and place, cut to clip
    // (in the coordinates of x and y); false when nothing of it shows.
    bool GlyphPiece(uint8_t c, int x, int y, const scene::Rect& clip, scene::Rect* from, scene::Rect* to) const;
    void DrawGlyph(uint8_t c, int x, int y, const scene::Rect& clip);
    // Draws the glyphs as one picture, made when the text is drawn again with
    // the same layout; false when they are to be drawn one by one.
    bool DrawLabel(const scene::Rect& clip);
    // Draw for a text that shows in clip, a part of update.
    [[gnu::noinline]] void DrawShown(const scene::Rect& update, const scene::Rect& clip);
    int Length() const;

    uint8_t backColour_[3] = {0, 0, 0};
    int32_t boxWidth_ = 128, boxHeight_ = 64;
    char* text_ = nullptr;
    FontHeader header_;
    Glyph glyphs_[256];
    int alignment_ = ALIGN_LEFT | ALIGN_TOP;
    int font_ = -1;
    int lineHeightOverride_ = -1;
    Resource* sheetResource_ = nullptr;
    TSprite* sheet_ = nullptr;
    uint8_t textAlpha_ = 255;
    int32_t offsetX_ = 0, offsetY_ = 0;
    bool caretEnabled_ = false;
    bool caretVisible_ = false;
    bool singleLine_ = false;
    bool cutToFit_ = false;
};

// Blinks a text's caret: half a second on, half a second off.
class CaretScript : public kelScript {
public:
    explicit CaretScript(kelText* text) : kelScript(nullptr), text_(text) {}
    void SetState(int state) override;

private:
    kelText* text_;
};
