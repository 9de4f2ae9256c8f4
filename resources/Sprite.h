#pragma once
// Sprite images (TEX): loops of cels, each cel a rectangle of run-length
// coded rows over a 256-entry colour table of its own.
//
// The data is checked once, when the sprite is made: every loop, cel, row and
// run must lie inside the resource and every run kind must be known. A
// sprite that fails counts as found nowhere (no loops), with one debug line.
#include <cstddef>
#include <cstdint>

#include "platform/PixelBuffer.h"
#include "platform/Rect.h"
#include "platform/Blend.h"
#include "resources/Resource.h"

namespace sprite_spans {
struct Span;
}

// The alpha of the draw in progress: 255 except while a view or a text
// draws with its own alpha.
extern uint8_t DrawingAlpha;

// Run kinds of a row.
enum TexRunKind {
    kRunTransparent = 1,
    kRunOpaque = 2,
    kRunAlpha = 4,
    kRunRepeat = 8,
    kRunAdd = 16,
    kRunMultiply = 32,
    kRunMultiplyAdd = 64,
    kRunColour = 130,
    kRunColourAlpha = 132,
    kRunColourRepeat = 136,
};

// Decodes pixels skip .. skip + width - 1 of one row (its bytes from row to
// rowEnd) into consecutive back-buffer pixels, with the drawing alpha.
void DecodeTexRow(uint32_t* destination, const uint8_t* row, const uint8_t* rowEnd, int skip,
                  int width, const uint32_t* colourTable);

// Bytes of a run's data after its 3-byte head; -1 for an unknown kind.
int TexRunDataBytes(int kind, int count);

// Corrects the three colour bytes of sprite colour-table entries 10 to 245.
// Without a hook the main window's palette does it (VPalette::GammaCorrect).
using SpriteGammaHook = void (*)(uint8_t* rgb);
void SetSpriteGammaHook(SpriteGammaHook hook);

// The bytes the sprites' prepared cels take (a drawing cache kept apart from
// the program's counted memory): now, and the most since the last reset.
size_t PreparedCelBytes();
size_t PeakPreparedCelBytes();
void ResetPeakPreparedCelBytes();

// The object of the sprite resource NUMBER (RES_TEX), for the manager's Get.
Resource* MakeSpriteResource(int number, ResourceManager* manager);

class TSprite : public Resource {
    friend class SpriteMosaic;

public:
    TSprite(int type, int number, ResourceManager* manager = nullptr);
    // A sprite from the bytes of a TEX resource (copied).
    TSprite(const void* data, int32_t size);
    ~TSprite() override;
    void LastReferenceReleased() override;

    // The stored values; 0 when the sprite has no loops or the loop or cel
    // is out of range.
    int LoopCount() const { return loopCount_; }
    int CelCount(int loop) const;
    int CelWidth(int loop, int cel) const;
    int CelHeight(int loop, int cel) const;
    int CelOffsetX(int loop, int cel) const;
    int CelOffsetY(int loop, int cel) const;

    // Draws the source rectangle of the cel (cel coordinates, right and
    // bottom exclusive) into the destination rectangle (the same size) of the
    // buffer, with the drawing alpha. Both are clipped together.
    void Draw(int loop, int cel, PixelBuffer* buffer, const Rect& destination, const Rect& source) const;

    // Up to two rectangles of the cel (cel coordinates) whose every pixel a
    // draw at drawing alpha 255 replaces by a colour of the cel, whatever was
    // there; how many.
    int OpaqueCovers(int loop, int cel, Rect covers[2]) const;

    // Where cel b draws otherwise than cel a, in up to `max` rectangles of
    // cel coordinates (outside them the two leave every pixel alike, over
    // whatever is there, at any drawing alpha); how many, or -1 when the
    // cels differ in size or origin or can't be compared.
    int ChangedAreas(int loopA, int celA, int loopB, int celB, Rect* areas, int max) const;

    // True when pixel (x, y) of the cel lies in a run of kind 2 or 8.
    bool IsOpaqueAt(int loop, int cel, int x, int y) const;
    // The pixel's colour (red, green, blue, alpha) and run kind.
    void GetPixel(int loop, int cel, int x, int y, Rgba* colour, int* kind) const;

    // A cel made ready for drawing, in one block: this record, the rows'
    // first spans (height + 1), where the rows' pixels lie (height), the
    // spans and the pixels. A row keeps the pixels from its first span's to
    // its last span's end: pixel x of row y is pixels[rowBase[y] + x].
    struct Prepared {
        const int32_t* rowSpans;
        const int32_t* rowBase;
        const sprite_spans::Span* spans;
        const uint32_t* pixels;
        // Up to two rectangles of opaque pixels (see OpaqueCovers).
        Rect covers[2];
        int coverCount;
        bool solid;   // every pixel opaque (a background): rows copy straight
        size_t bytes;   // of the whole block
    };

    const uint32_t* ColourTable() const { return colours_; }
    // Row y of a cel: its first run and the end of its bytes; false when out
    // of range.
    bool Row(int loop, int cel, int y, const uint8_t** row, const uint8_t** end) const;

private:
    struct Cel {
        int16_t width, height, originX, originY;
        int32_t firstRow;
    };
    struct Loop {
        int16_t celCount;
        int32_t firstCel;
    };
    struct RowRef {
        int32_t offset;   // of the first run, in the resource data
        int32_t length;
    };
    void Parse();
    // Cel `index` (of all loops) made ready for drawing, on its first draw;
    // null when memory ran out.
    const Prepared* PreparedCel(int index) const;
    // The slow part of PreparedCel: finds the sprite's slots and makes the cel.
    const Prepared* PrepareCel(int index) const;
    // ChangedAreas between cels a and b (of all loops), worked out once.
    int FindChangedAreas(int a, int b, Rect* areas, int max) const;
    const Cel* CelAt(int loop, int cel) const;
    // The run holding pixel x of a row, or null; *runData its data.
    static const uint8_t* FindRun(const uint8_t* p, const uint8_t* end, int x, int* into);

    int loopCount_ = 0;
    Loop* loops_ = nullptr;
    Cel* cels_ = nullptr;
    RowRef* rows_ = nullptr;
    uint32_t colours_[256] = {};
};

// Pieces of sprite cels laid into one picture that draws like one cel: a
// label's glyphs from its font sheet, drawn in one go instead of glyph by
// glyph. The picture gives the pixels the pieces give drawn one after the
// other: a piece that draws a pixel an earlier one draws goes into a layer
// above that one's, and the layers are drawn in order.
class SpriteMosaic {
public:
    static constexpr int kMaxLayers = 4;

    SpriteMosaic() = default;
    ~SpriteMosaic();
    SpriteMosaic(const SpriteMosaic&) = delete;
    SpriteMosaic& operator=(const SpriteMosaic&) = delete;

    // An empty picture; false when memory ran out.
    bool Reset(int width, int height);
    // Lays the source rectangle of a cel at (x, y) of the picture (clipped
    // to it); false when that takes more layers than there are, or memory.
    bool Add(const TSprite& sprite, int loop, int cel, const Rect& source, int x, int y);
    // After the last piece: ready to draw.
    bool Finish();
    // As TSprite::Draw: the source rectangle of the picture into the
    // destination rectangle of the buffer, with the drawing alpha. A pixel
    // drawn depends only on the one under it, so each row keeps what its
    // last few draws were over and what they gave: a row drawn again over
    // the same pixels is copied.
    void Draw(PixelBuffer* buffer, const Rect& destination, const Rect& source);
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Layers() const { return layerCount_; }

private:
    struct Layer {
        uint32_t* pixels = nullptr;
        uint8_t* ops = nullptr;   // per pixel: 0 none, else the span kind + 1
        void* drawn = nullptr;    // the spans, once finished
    };
    void Free();
    bool AddLayer();
    void Forget();

    int width_ = 0, height_ = 0;
    Layer layers_[kMaxLayers];
    int layerCount_ = 0;
    uint8_t* top_ = nullptr;   // per pixel: 0 none, else the highest layer drawing it + 1
    void* seen_ = nullptr;     // the rows' draws, made on the first draw
};
