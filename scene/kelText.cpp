/*
 * Turns a string into glyphs of a bitmap font, wrapped and aligned in a box, with an optional
 * caret. SetFont copies the font's header and glyph table and holds on to its sheet, and SetText
 * keeps its own copy of the string. Draw checks that something shows, then DrawShown paints the
 * rectangle behind and asks DrawLabel for the text as one picture, falling back to single glyphs.
 * Both ways take their positions from LayOut, which gets its lines from NextLine and its widths
 * from Advance, so they agree. CaretScript blinks the caret by switching between two timed states.
 */
#include "scene/kelText.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Debug.h"
#include "platform/Object.h"
#include "scene/SceneServices.h"
#include "scene/kelPlane.h"

namespace {
constexpr int kFontType = 4;
constexpr int kTexType = 8;
constexpr int kDefaultFont = 2;
// SetTextToFit leaves a text longer than this uncut.
constexpr int kFitLimit = 254;
// The ASCII code of '|': the caret is a glyph of the text's own font, so a font with 124 glyphs or
// fewer has none, and it takes no width there.
constexpr uint8_t kCaretGlyph = 124;

// The start of the character that byte i of text belongs to: i, or the
// lead byte of a UTF-8 sequence that i continues (a name cut there keeps
// whole characters).
int CharacterStart(const char* text, int i) {
    // Plain char may be signed, so bytes are compared as unsigned.
    auto byte = [&](int k) { return static_cast<uint8_t>(text[k]); };
    // Looks back three bytes at most, as a UTF-8 sequence has no more than four. A byte at i that
    // continues nothing skips the loop and is its own character.
    for (int lead = i; lead > 0 && lead > i - 3 && (byte(lead) & 0xC0) == 0x80;) {
        uint8_t c = byte(--lead);
        // C0, C1 and bytes from F5 up never lead a valid sequence and get length 0, like a
        // continuation byte.
        int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        // The sequence must reach as far as i. With C3 A9 at 3 and 4 and i = 4, the lead is at 3
        // and length 2 > 1, so 3 is the answer.
        if (length > i - lead) {
            // Every byte after the lead must continue it, those beyond i too; a broken sequence
            // leaves i on its own. The check stops at the terminating zero.
            for (int k = lead + 1; k < lead + length; ++k)
                if (!text[k] || (byte(k) & 0xC0) != 0x80)
                    return i;
            return lead;
        }
        // A lead or plain byte that does not reach i ends the search: what i holds is a stray
        // byte.
        if ((c & 0xC0) != 0x80)
            return i;
    }
    return i;
}

// Low byte first, put together byte by byte, so p needs no alignment and the host's byte order
// does not matter.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// A FONT resource whose header and glyph table fit in its data.
bool FontFits(Resource* res) {
    const uint8_t* data = res ? scene::ResourceData(res) : nullptr;
    if (!data)
        return false;
    // The count at offset 10 can only be read once the 12 bytes of the header are known to be
    // there.
    int size = scene::ResourceSize(res);
    if (size < 12)
        return false;
    // Counts above 256 are capped because characters are bytes and glyphs_ has 256 entries. At 8
    // bytes each, a full table needs 12 + 2048 = 2060 bytes.
    int n = U16(data + 10);
    if (n > 256)
        n = 256;
    return 12 + 8 * n <= size;
}
}  // namespace

namespace {

// A text's glyphs laid into one picture, with what they were laid out from.
struct Label {
    // The fields down to sheet are what DrawLabel compares with the text's present state. A fresh
    // Label has no sheet, so it cannot match a text that is being drawn.
    std::string text;
    int font = -1, lineHeight = 0, boxWidth = 0, boxHeight = 0, width = 0, height = 0, alignment = 0, offsetX = 0,
        offsetY = 0;
    bool caretEnabled = false, caretVisible = false, singleLine = false;
    const TSprite* sheet = nullptr;
    SpriteMosaic* picture = nullptr;   // none: nothing to draw, or drawn glyph by glyph
    bool laid = false;                 // the picture was made (at the second draw alike)
    bool oneByOne = false;             // two glyphs draw one pixel, or no pictures here
    scene::Rect place;                 // of the picture, relative to the text's left and top
};

// Never destroyed: texts may still go after the program's statics have.
std::unordered_map<const kelText*, Label>& Labels() {
    static auto* labels = new std::unordered_map<const kelText*, Label>;
    return *labels;
}

}  // namespace

// font_ starts at -1, so this call gets past the early return in SetFont and really loads the
// font.
kelText::kelText() { SetFont(kDefaultFont); }

kelText::~kelText() {
    // The table is keyed by address, so the entry must go with the text, or a later text at the
    // same address would find it. Label does not free its picture itself, hence the delete before
    // the erase.
    auto found = Labels().find(this);
    if (found != Labels().end()) {
        scene::DeleteMosaic(found->second.picture);
        Labels().erase(found);
    }
    CountedFree(text_);
    text_ = nullptr;
    if (sheetResource_)
        scene::ReleaseResource(nullptr, sheetResource_);
    sheetResource_ = nullptr;
    sheet_ = nullptr;
}

void kelText::Init() {
    kelFeature::Init();
    Invalidate();
}

// InitAt comes before SetWidth and SetHeight, because they work out right_ and bottom_ from left_
// and top_.
void kelText::Setup(int font, const char* text, int width, int height, int x, int y, int priority, int alignment) {
    SetFont(font);
    SetText(text);
    InitAt(x, y, priority);
    SetWidth(width);
    SetHeight(height);
    SetAlignment(alignment);
}

// Loads a font by number, falling back to the default when the font is absent or damaged.
// Everything needed is copied out of the FONT resource, but the sheet stays held until the next
// font or the destructor.
void kelText::SetFont(int font) {
    if (font == font_)
        return;
    Resource* res = scene::GetResource(nullptr, kFontType, font);
    if (!FontFits(res)) {
        if (res) {
            if (scene::ResourceData(res))
                DebugPrintf("Font %d is damaged.\n", font);
            scene::ReleaseResource(nullptr, res);
        }
        font = kDefaultFont;
        res = scene::GetResource(nullptr, kFontType, font);
    }
    // This is the number that was loaded, not always the one asked for. After a fallback font_ is
    // 2, so asking for the damaged font again tries it again.
    font_ = font;
    // Cleared first in case the default font fails too: then no character has a width, there is no
    // sheet, and Draw returns at once.
    header_ = FontHeader();
    for (Glyph& g : glyphs_)
        g = Glyph();
    // Checked again, as res may now be the default font.
    if (FontFits(res)) {
        const uint8_t* data = scene::ResourceData(res);
        header_.sheet = U16(data);
        header_.overhangX = U16(data + 2);
        header_.overhangY = U16(data + 4);
        // Signed, so a font can draw its characters closer together: 0xFFFF is read as -1.
        header_.spacing = static_cast<int16_t>(U16(data + 6));
        header_.lineHeight = static_cast<int16_t>(U16(data + 8));
        header_.glyphCount = U16(data + 10);
        // The header keeps the full count while the table stops at 256; a uint8_t index stays
        // inside it either way.
        int n = header_.glyphCount > 256 ? 256 : header_.glyphCount;
        for (int i = 0; i < n; ++i) {
            const uint8_t* g = data + 12 + 8 * i;
            // The order in the data is top, left, bottom, right, as Glyph declares its fields.
            glyphs_[i] = {U16(g), U16(g + 2), U16(g + 4), U16(g + 6)};
        }
    }
    if (res)
        scene::ReleaseResource(nullptr, res);

    if (sheetResource_)
        scene::ReleaseResource(nullptr, sheetResource_);
    sheetResource_ = nullptr;
    sheet_ = nullptr;
    // Sheet number 0 means that the font has none.
    if (header_.sheet != 0) {
        Resource* sheet = scene::GetResource(nullptr, kTexType, header_.sheet);
        TSprite* sprite = sheet ? scene::AsSprite(sheet) : nullptr;
        // Drawing uses cel 0 of loop 0, so a sheet without one is not kept, and its resource is
        // released below.
        if (sprite && scene::SpriteLoopCount(sprite) > 0 && scene::SpriteCelCount(sprite, 0) > 0) {
            sheetResource_ = sheet;
            sheet_ = sprite;
        } else if (sheet) {
            scene::ReleaseResource(nullptr, sheet);
        }
    }
    // -1 means no override. SetLineHeight only stores its value, so it takes hold here, at the
    // next load of a different font.
    if (lineHeightOverride_ != -1)
        header_.lineHeight = static_cast<int16_t>(lineHeightOverride_);
    Invalidate();
}

// Takes a copy of text; null is allowed and leaves no text.
void kelText::SetText(const char* text) {
    const char* held = text_;
    // The same pointer, two nulls or equal characters change nothing, so there is no copy and no
    // redraw. cutToFit_ keeps its value too.
    if (held == text || (held && text && std::strcmp(held, text) == 0))
        return;
    // The copy is made before the old text is freed, because text may point into it. If the
    // allocation fails, the text becomes null.
    char* copy = nullptr;
    if (text) {
        size_t n = std::strlen(text);
        copy = static_cast<char*>(CountedAlloc(n + 1));
        if (copy)
            std::memcpy(copy, text, n + 1);
    }
    CountedFree(text_);
    text_ = copy;
    cutToFit_ = false;
    Invalidate();
}

const char* kelText::GetText() const { return text_ ? text_ : ""; }

int kelText::Length() const { return text_ ? static_cast<int>(std::strlen(text_)) : 0; }

// Drops bytes from the end until the line is narrower than the box.
void kelText::SetTextToFit(const char* text) {
    SetText(text);
    // SetText returns early on an equal text and would leave the old mark standing.
    cutToFit_ = false;
    int n = Length();
    if (n > kFitLimit || !text_)
        return;
    // Fitting means strictly narrower. With characters 10 wide in a box of 100, ten make 100 and
    // one is dropped, leaving nine.
    while (n > 0 && GetLineWidth() >= boxWidth_) {
        text_[--n] = '\0';
        cutToFit_ = true;
    }
    // The characters were cut in place, behind SetText's back, so the redraw has to be asked for
    // here.
    if (cutToFit_)
        Invalidate();
}

// The narrow font is taken without a second check; callers that need a fit measure again, as
// SetNameToFit does.
void kelText::SetFontToFit(int font, int narrowFont) {
    SetFont(font);
    if (GetLineWidth() >= boxWidth_)
        SetFont(narrowFont);
}

void kelText::SetNameToFit(const char* name, int font, int narrowFont) { SetNameToFit("", name, "", font, narrowFont); }

void kelText::SetNameToFit(const char* before, const char* name, const char* after, int font, int narrowFont) {
    // Copies, so the arguments may point into this text's own string, which SetText frees. Null
    // counts as empty.
    std::string head = before ? before : "", whole = name ? name : "", tail = after ? after : "";
    SetText((head + whole + tail).c_str());
    SetFontToFit(font, narrowFont);
    if (GetLineWidth() < boxWidth_)
        return;
    // n is the number of bytes of the name that are kept. Each pass drops at least one whole
    // character, so the loop ends; its last try has only the dots between the two outer texts.
    for (int n = static_cast<int>(whole.size()); n > 0;) {
        n = CharacterStart(whole.c_str(), n - 1);
        // No space is left before the dots: "Ann Lee" is tried as "Ann Le...", "Ann L...",
        // "Ann..." and so on.
        while (n > 0 && whole[static_cast<size_t>(n) - 1] == ' ')
            --n;
        SetText((head + whole.substr(0, static_cast<size_t>(n)) + "..." + tail).c_str());
        if (GetLineWidth() < boxWidth_)
            return;
    }
    // Even the dots with the outer texts are too wide, so nothing is shown.
    SetText("");
}

// Invalidates once with the old edges and once with the new. right_ lies one past the last column.
void kelText::SetWidth(int width) {
    Invalidate();
    boxWidth_ = width;
    right_ = left_ + width;
    Invalidate();
}

void kelText::SetHeight(int height) {
    Invalidate();
    boxHeight_ = height;
    bottom_ = top_ + height;
    Invalidate();
}

void kelText::SetSingleLine(bool on) {
    singleLine_ = on;
    Invalidate();
}

void kelText::SetAlignment(int flags) {
    alignment_ = flags;
    Invalidate();
}

void kelText::SetTextOffset(int x, int y) {
    offsetX_ = x;
    offsetY_ = y;
    Invalidate();
}

void kelText::SetBackColor(int r, int g, int b) { SetBackColorRGB(Pack(r, g, b)); }

// Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x102030 gives 16, 32, 48.
void kelText::SetBackColorRGB(uint32_t rgb) {
    backColour_[0] = static_cast<uint8_t>(rgb >> 16);
    backColour_[1] = static_cast<uint8_t>(rgb >> 8);
    backColour_[2] = static_cast<uint8_t>(rgb);
    SetFillColorRGB(rgb);
    Invalidate();
}

// The rectangle behind takes the level as well. The glyphs keep it in a byte, so it has to be 0 to
// 255.
void kelText::SetAlpha(int level) {
    kelRect::SetAlpha(level);
    textAlpha_ = static_cast<uint8_t>(level);
    Invalidate();
}

// Clears the visible state too, so a caret enabled again starts hidden until SetCaretVisible.
void kelText::DisableCaret() {
    caretEnabled_ = false;
    caretVisible_ = false;
    Invalidate();
}

void kelText::SetCaretVisible(bool visible) {
    // A CaretScript may go on blinking after DisableCaret; its calls end here.
    if (!caretEnabled_)
        return;
    caretVisible_ = visible;
    Invalidate();
}

// The glyph's edges are inclusive: left 10, right 14 and spacing 1 give 6. A character the font
// lacks has no width. The overhang is not counted.
int kelText::Advance(uint8_t c) const {
    if (c >= header_.glyphCount)
        return 0;
    const Glyph& g = glyphs_[c];
    return g.right - g.left + 1 + header_.spacing;
}

// The width of the whole text as if on one line, with a newline counted as a space.
int kelText::GetLineWidth() const {
    int width = 0;
    for (int i = 0, n = Length(); i < n; ++i) {
        uint8_t c = static_cast<uint8_t>(text_[i]);
        width += Advance(c == '\n' ? ' ' : c);
    }
    return width;
}

// Finds one line without changing the text. For advances of 10 in a box of 50, "one two" reaches
// 60 at the 'w', so it goes back to the space: end 3, width 30, and the next call starts at 4.
// Callers stop when start reaches the text's length.
kelText::Line kelText::NextLine(int position) const {
    const char* s = text_ ? text_ : "";
    int n = Length();
    // Spaces that a line was broken at are not carried to the next one; those that open the whole
    // text are kept.
    if (position > 0)
        while (position < n && s[position] == ' ')
            ++position;
    Line line;
    line.start = position;
    int width = 0;
    int breakAt = -1, breakWidth = 0;
    int i = position;
    for (; i < n; ++i) {
        uint8_t c = static_cast<uint8_t>(s[i]);
        // Noted before the space's own advance is added, so a line broken here is measured without
        // it.
        if (c == ' ') {
            breakAt = i;
            breakWidth = width;
        }
        // end takes in the newline, but width does not count it.
        if (c == '\n') {
            line.end = i + 1;
            line.next = i + 1;
            line.width = width;
            return line;
        }
        int advance = Advance(c);
        if (!singleLine_ && width + advance > boxWidth_) {
            // A space with nothing before it is no place to break: at position 0 that would return
            // next = 0 and the callers would never get on.
            if (breakAt >= 0 && breakWidth > 0) {
                line.end = breakAt;
                line.next = breakAt;
                line.width = breakWidth;
                return line;
            }
            // A first character wider than the box is taken all the same, so each call moves
            // forward.
            if (i == position) {
                width += advance;
                ++i;
            }
            line.end = i;
            line.next = i;
            line.width = width;
            return line;
        }
        width += advance;
    }
    line.end = n;
    line.next = n;
    line.width = width;
    return line;
}

void kelText::Measure(int* width, int* height) const {
    int n = Length();
    int lines = 0, widest = 0;
    for (int pos = 0;;) {
        Line line = NextLine(pos);
        if (line.start >= n)
            break;
        ++lines;
        if (line.width > widest)
            widest = line.width;
        pos = line.next;
    }
    // An empty text counts as one line, which gives a lone caret a row to be aligned in.
    if (lines < 1)
        lines = 1;
    *width = widest - header_.overhangX;
    *height = lines * header_.lineHeight;
}

int kelText::GetWrappedWidth() const {
    int w, h;
    Measure(&w, &h);
    return w;
}

int kelText::GetWrappedHeight() const {
    int w, h;
    Measure(&w, &h);
    return h;
}

// Places the measured block as a whole: 40 wide and centred in a box of 100, it starts 30 from the
// left.
scene::Rect kelText::InkRect() const {
    int w, h;
    Measure(&w, &h);
    int x = left_, y = top_;
    if (alignment_ & ALIGN_RIGHT)
        x += boxWidth_ - w;
    else if (alignment_ & ALIGN_HCENTER)
        x += (boxWidth_ - w) / 2;
    if (alignment_ & ALIGN_BOTTOM)
        y += boxHeight_ - h;
    else if (alignment_ & ALIGN_VCENTER)
        y += (boxHeight_ - h) / 2;
    return {x, y, x + w, y + h - 1};
}

bool kelText::GlyphPiece(uint8_t c, int x, int y, const scene::Rect& clip, scene::Rect* from, scene::Rect* to) const {
    if (c >= header_.glyphCount)
        return false;
    const Glyph& g = glyphs_[c];
    // Edges in the wrong order mean there is nothing to draw, though Advance may still count the
    // character.
    if (g.right < g.left || g.bottom < g.top)
        return false;
    // Turns inclusive edges into exclusive ones and adds the overhang: left 10, right 14 and
    // overhangX 2 make 10 to 17. A glyph can therefore reach into the next one's place.
    scene::Rect src{g.left, g.top, g.right + header_.overhangX + 1, g.bottom + header_.overhangY + 1};
    scene::Rect dst{x, y, x + src.Width(), y + src.Height()};
    // What clip cuts from a side of the place is cut from the same side of the sheet rectangle, so
    // the glyph is never scaled.
    scene::Rect cut = dst.Intersect(clip);
    if (cut.IsEmpty())
        return false;
    *from = {src.left + (cut.left - dst.left), src.top + (cut.top - dst.top), src.right - (dst.right - cut.right),
             src.bottom - (dst.bottom - cut.bottom)};
    *to = cut;
    return true;
}

// clip is in the plane's coordinates, so the plane's own position is added only after the cut.
void kelText::DrawGlyph(uint8_t c, int x, int y, const scene::Rect& clip) {
    scene::Rect src, cut;
    if (!GlyphPiece(c, left_ + x, top_ + y, clip, &src, &cut))
        return;
    cut = cut.Offset(plane_->GetLeft(), plane_->GetTop());
    scene::SpriteDraw(sheet_, 0, 0, cut.left, cut.top, cut.right, cut.bottom, src.left, src.top, src.right,
                      src.bottom, textAlpha_);
}

// Hands each character to place before moving on by its advance. Both ways of drawing use it,
// which keeps their positions the same.
template <typename Place>
void kelText::LayOut(Place place) const {
    int textWidth, textHeight;
    Measure(&textWidth, &textHeight);
    int y = 0;
    if (alignment_ & ALIGN_BOTTOM)
        y = boxHeight_ - textHeight;
    else if (alignment_ & ALIGN_VCENTER)
        y = (boxHeight_ - textHeight) / 2;
    y += offsetY_;
    auto alignedX = [&](int lineWidth) {
        int x = 0;
        // Room for the caret is kept while it is enabled, even when it is blinked off, so the text
        // doesn't jump.
        int caret = caretEnabled_ ? Advance(kCaretGlyph) : 0;
        // Comes before the alignment flags. A line of 130 with a caret of 5 in a box of 100 starts
        // at -35, so it ends at 95 and the caret fills the rest.
        if (singleLine_ && lineWidth + caret > boxWidth_)
            x = boxWidth_ - lineWidth - caret;
        else if (alignment_ & ALIGN_RIGHT)
            x = boxWidth_ - lineWidth;
        else if (alignment_ & ALIGN_HCENTER)
            x = (boxWidth_ - lineWidth) / 2;
        return x + offsetX_;
    };
    int n = Length();
    // With no text no line sets x, and the caret goes where an empty line would start.
    int x = alignedX(0);
    // y has already moved past the last line when the loop ends, and the caret belongs on that
    // line.
    int lastRowY = y;
    for (int pos = 0;;) {
        Line line = NextLine(pos);
        if (line.start >= n)
            break;
        x = alignedX(line.width);
        for (int i = line.start; i < line.end; ++i) {
            uint8_t c = static_cast<uint8_t>(text_[i]);
            place(c, x, y);
            x += Advance(c);
        }
        lastRowY = y;
        y += header_.lineHeight;
        pos = line.next;
    }
    if (caretEnabled_ && caretVisible_)
        place(kCaretGlyph, x, lastRowY);
}

// The first draw of a layout only records it and returns false, the second builds the picture, and
// later ones reuse it.
bool kelText::DrawLabel(const scene::Rect& clip) {
    Label& label = Labels()[this];
    const int width = right_ - left_, height = bottom_ - top_;
    // Position and alpha are not compared: the picture is relative to the text's corner, and alpha
    // is applied as it is drawn. So a text can move or fade and keep its picture.
    const bool same = label.font == font_ && label.lineHeight == header_.lineHeight && label.boxWidth == boxWidth_ &&
                      label.boxHeight == boxHeight_ && label.width == width && label.height == height &&
                      label.alignment == alignment_ && label.offsetX == offsetX_ && label.offsetY == offsetY_ &&
                      label.caretEnabled == caretEnabled_ && label.caretVisible == caretVisible_ &&
                      label.singleLine == singleLine_ && label.sheet == sheet_ && label.text == text_;
    if (!same) {
        scene::DeleteMosaic(label.picture);
        // Also clears laid and oneByOne, so a new layout gets a new try at a picture.
        label = Label();
        label.text = text_;
        label.font = font_;
        label.lineHeight = header_.lineHeight;
        label.boxWidth = boxWidth_;
        label.boxHeight = boxHeight_;
        label.width = width;
        label.height = height;
        label.alignment = alignment_;
        label.offsetX = offsetX_;
        label.offsetY = offsetY_;
        label.caretEnabled = caretEnabled_;
        label.caretVisible = caretVisible_;
        label.singleLine = singleLine_;
        label.sheet = sheet_;
        return false;   // a text drawn once (a dialog's) is not worth a picture
    }
    if (!label.laid) {
        // Set before the work, so a failed try is not repeated at every draw.
        label.laid = true;
        // Each glyph's sheet rectangle and its place, cut to the text's
        // rectangle as the glyph by glyph drawing cuts it.
        struct Piece {
            scene::Rect from, to;
        };
        std::vector<Piece> pieces;
        const scene::Rect box{0, 0, width, height};
        LayOut([&](uint8_t c, int x, int y) {
            scene::Rect src, cut;
            if (!GlyphPiece(c, x, y, box, &src, &cut))
                return;
            pieces.push_back({src, cut});
            // The first piece starts the rectangle; joining it to the empty one would stretch the
            // picture to the box's corner.
            label.place = label.place.IsEmpty() ? cut
                                                : scene::Rect{std::min(label.place.left, cut.left),
                                                              std::min(label.place.top, cut.top),
                                                              std::max(label.place.right, cut.right),
                                                              std::max(label.place.bottom, cut.bottom)};
        });
        if (!label.place.IsEmpty()) {
            label.picture = scene::NewMosaic(label.place.Width(), label.place.Height());
            bool laid = label.picture != nullptr;
            for (size_t i = 0; laid && i < pieces.size(); ++i) {
                const Piece& p = pieces[i];
                // Places are shifted so that the picture's own corner is 0, 0.
                laid = scene::MosaicAdd(label.picture, sheet_, 0, 0, p.from.left, p.from.top, p.from.right,
                                        p.from.bottom, p.to.left - label.place.left, p.to.top - label.place.top);
            }
            // One refused piece gives up the whole picture, and this layout is drawn glyph by
            // glyph until it changes.
            if (!laid || !scene::MosaicFinish(label.picture)) {
                scene::DeleteMosaic(label.picture);
                label.picture = nullptr;
                label.oneByOne = true;
            }
        }
    }
    if (label.oneByOne)
        return false;
    if (!label.picture)
        return true;   // no glyph shows
    const scene::Rect shown = label.place.Offset(left_, top_);
    const scene::Rect cut = shown.Intersect(clip);
    if (cut.IsEmpty())
        return true;
    // From the plane to the picture: shown at 50 and cut at 60, drawing starts at the picture's
    // column 10.
    const scene::Rect src = cut.Offset(-shown.left, -shown.top);
    const scene::Rect dst = cut.Offset(plane_->GetLeft(), plane_->GetTop());
    scene::MosaicDraw(label.picture, dst.left, dst.top, dst.right, dst.bottom, src.left, src.top, src.right,
                      src.bottom, textAlpha_);
    return true;
}

void kelText::Draw(const scene::Rect& update) {
    // Most texts asked are hidden or elsewhere: that answer costs no more
    // than the test.
    if (!text_ || !initialised_ || !sheet_ || !plane_ || hidden_)
        return;
    const scene::Rect clip = Bounds().Intersect(update);
    if (clip.IsEmpty())
        return;   // the rectangle under the text draws nothing here either
    DrawShown(update, clip);
}

void kelText::DrawShown(const scene::Rect& update, const scene::Rect& clip) {
    // The rectangle goes first, so the glyphs lie on top of it.
    kelRect::Draw(update);
    if (DrawLabel(clip))
        return;
    LayOut([&](uint8_t c, int x, int y) { DrawGlyph(c, x, y, clip); });
}

bool kelText::GetLook(FeatureLook* look) {
    // The same test as in Draw: a text that would draw nothing reports an empty area.
    if (!text_ || !initialised_ || !sheet_ || !plane_ || hidden_) {
        look->area = {};
        return true;
    }
    kelRect::GetLook(look);
    look->Add(3);   // a text on it
    look->text = text_;
    look->Add(sheet_);
    // A later sheet could lie at the same address, so the pointer alone does not tell them apart.
    look->Add(scene::SpriteSerial(sheet_));
    // The values that layout and glyph drawing read besides the string. textAlpha_ is among them,
    // though DrawLabel leaves it out of its comparison.
    for (int64_t v : {int64_t{font_}, int64_t{header_.overhangX}, int64_t{header_.overhangY},
                      int64_t{header_.spacing}, int64_t{header_.lineHeight}, int64_t{header_.glyphCount},
                      int64_t{boxWidth_}, int64_t{boxHeight_}, int64_t{offsetX_}, int64_t{offsetY_},
                      int64_t{alignment_}, int64_t{caretEnabled_}, int64_t{caretVisible_}, int64_t{singleLine_},
                      int64_t{textAlpha_}})
        look->Add(v);
    return true;
}

// State 0 shows the caret and state 1 hides it; each sets the timer and names the other as next.
// Other states set neither. The script does not own text_, which may be null.
void CaretScript::SetState(int state) {
    kelScript::SetState(state);
    if (state == 0) {
        if (text_)
            text_->SetCaretVisible(true);
        SetTimer(30);
        SetNextState(1);
    } else if (state == 1) {
        if (text_)
            text_->SetCaretVisible(false);
        SetTimer(30);
        SetNextState(0);
    }
}
