/*
 * Encodes loops of RGBA cels into one block of bytes: a fixed head, a 256-entry colour table, then
 * each cel's rows as runs with a length in front. BuildTex checks all the input first, takes the
 * caller's table or makes one from the pictures, and sorts each row's pixels into classes.
 * RowEncoder turns every stretch of one class into runs of the allowed kinds. The caller's output
 * is replaced only on success, so a failure leaves it as it was.
 */
#include "resources/writers/TexWriter.h"

#include <algorithm>
#include <cstring>

namespace reswrite {
namespace {

enum Cls : uint8_t { T, I, A, D, DA, L };

// Keeps both the nearest index and the original colour, because the class decides later which of
// them is written.
struct Px {
    Cls cls;
    uint8_t index;
    uint8_t r, g, b, a;
};

// Low byte first. Negative origins come out in two's complement: -2 is written as FE FF.
void Put16(std::vector<uint8_t>& v, int x) {
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
}

// Three bytes in all; the run costs used in Repeating include them.
void RunHeader(std::vector<uint8_t>& v, int kind, int count) {
    v.push_back(static_cast<uint8_t>(kind));
    Put16(v, count);
}

// Appends the runs of one row to a buffer it only refers to. The allowed kinds decide which form a
// class takes.
class RowEncoder {
public:
    RowEncoder(uint32_t allowed, std::vector<uint8_t>& out) : allowed_(allowed), out_(out) {}

    bool Has(int kind) const { return (allowed_ & KindBit(kind)) != 0; }

    // A stretch of one class; pixels [begin, end) of px.
    void Stretch(const std::vector<Px>& px, size_t begin, size_t end, int lightKind) {
        // The first pixel's class stands for the whole stretch, so the caller must pass pixels of
        // a single class.
        switch (px[begin].cls) {
        case T:
            Plain(1, end - begin, px, begin);
            break;
        case A:
            Plain(Has(4) ? 4 : 132, end - begin, px, begin);
            break;
        case DA:
            Plain(132, end - begin, px, begin);
            break;
        case L:
            Plain(lightKind, end - begin, px, begin);
            break;
        case I:
            // A kind of 0 tells Repeating that this form is not allowed. An index costs 1 byte per
            // literal pixel and 3 + 1 = 4 per repeat.
            Repeating(px, begin, end, Has(2) ? 2 : 0, Has(8) ? 8 : 0, 1, 4);
            break;
        case D:
            // Three colour bytes per literal pixel, and 3 + 3 = 6 per repeat.
            Repeating(px, begin, end, Has(130) ? 130 : 0, Has(136) ? 136 : 0, 3, 6);
            break;
        }
    }

private:
    // Writes one pixel's bytes for the kind. Direct colours go out as blue, green, red, the
    // reverse of the input order.
    void Data(int kind, const Px& p) {
        switch (kind) {
        case 2: case 8: case 16: case 32: case 64:
            out_.push_back(p.index);
            break;
        case 4:
            out_.push_back(p.index);
            out_.push_back(p.a);
            break;
        case 130: case 136:
            out_.push_back(p.b);
            out_.push_back(p.g);
            out_.push_back(p.r);
            break;
        case 132:
            out_.push_back(p.b);
            out_.push_back(p.g);
            out_.push_back(p.r);
            out_.push_back(p.a);
            break;
        default:
            break;
        }
    }

    // n pixels of one kind, split at 65,535.
    void Plain(int kind, size_t n, const std::vector<Px>& px, size_t begin) {
        // The count field has 16 bits, so 70,000 pixels become runs of 65,535 and 4,465. A length
        // of 0 writes nothing.
        while (n > 0) {
            const size_t c = std::min<size_t>(n, 65535);
            RunHeader(out_, kind, static_cast<int>(c));
            if (kind != 1)
                for (size_t i = 0; i < c; ++i)
                    Data(kind, px[begin + i]);
            begin += c;
            n -= c;
        }
    }

    // Unlike Plain, each run carries the data of one pixel only, however long it is.
    void Repeat(int kind, const Px& p, size_t n) {
        while (n > 0) {
            const size_t c = std::min<size_t>(n, 65535);
            RunHeader(out_, kind, static_cast<int>(c));
            Data(kind, p);
            n -= c;
        }
    }

    static bool Same(const Px& a, const Px& b) {
        return a.cls == I ? a.index == b.index : a.r == b.r && a.g == b.g && a.b == b.b;
    }

    // Literal runs with repeats of one value taken out where that is
    // shorter: perPixel bytes per literal pixel, repeatCost bytes per repeat.
    void Repeating(const std::vector<Px>& px, size_t begin, size_t end, int literal, int repeat,
                   size_t perPixel, size_t repeatCost) {
        if (!repeat) {
            Plain(literal, end - begin, px, begin);
            return;
        }
        // Equal runs not worth a repeat stay pending from here, so that neighbours share one
        // literal header.
        size_t lit = begin;   // start of the pending literal stretch
        size_t i = begin;
        while (i < end) {
            size_t j = i + 1;
            while (j < end && Same(px[j], px[i]))
                ++j;
            const size_t k = j - i;
            // atStart means no literal is pending, which is also true right after a repeat. With
            // indices, 5 equal pixels in the middle save 5 against a cost of 4 + 3 = 7 and stay
            // literal, while at either end the cost is only 4 and they become a repeat.
            const bool atStart = i == lit, atEnd = j == end;
            size_t saving = k * perPixel;   // bytes a repeat saves against literal pixels
            // splitting a literal in two costs its second header
            size_t cost = repeatCost + (!atStart && !atEnd ? 3 : 0);
            // A repeat that fills the whole stretch also saves the literal's header: 2 equal
            // indices save 2 + 3 = 5, more than 4.
            if (atStart && atEnd)
                saving += 3;
            // Without a literal kind every run has to be a repeat, even a single pixel.
            if (!literal || saving > cost) {
                if (i > lit) {
                    if (literal)
                        Plain(literal, i - lit, px, lit);
                    else
                        for (size_t q = lit; q < i; ++q)
                            Repeat(repeat, px[q], 1);
                }
                Repeat(repeat, px[i], k);
                lit = j;
            }
            i = j;
        }
        // Writes whatever was still pending when the stretch ended.
        if (end > lit) {
            if (literal)
                Plain(literal, end - lit, px, lit);
            else
                for (size_t q = lit; q < end; ++q)
                    Repeat(repeat, px[q], 1);
        }
    }

    uint32_t allowed_;
    std::vector<uint8_t>& out_;
};

bool Fail(std::string* error, const std::string& why) {
    if (error)
        *error = why;
    return false;
}

}  // namespace

bool BuildTex(const std::vector<TexLoop>& loops, const TexOptions& options,
              std::vector<uint8_t>* out, std::string* error) {
    // Kind 1 is needed in any case, for skipped pixels and for the end of each row.
    const uint32_t allowed = options.allowedKinds | KindBit(1);
    auto has = [&](int kind) { return (allowed & KindBit(kind)) != 0; };
    const bool indexOpaque = has(2) || has(8);
    const bool directOpaque = has(130) || has(136);
    if (!indexOpaque && !directOpaque)
        return Fail(error, "no kind for opaque pixels allowed");
    // Counts and sizes are held to 32767, so they stay positive even when read as signed 16-bit
    // numbers.
    if (loops.size() > 32767)
        return Fail(error, "too many loops");

    for (const TexLoop& loop : loops) {
        if (loop.cels.size() > 32767)
            return Fail(error, "too many cels in a loop");
        for (const TexCel& cel : loop.cels) {
            // Negative sizes must be refused before the pixel count below, where the cast to
            // size_t would turn them into huge values.
            if (cel.width < 0 || cel.width > 32767 || cel.height < 0 || cel.height > 32767)
                return Fail(error, "cel size outside 0..32767");
            if (cel.rgba.size() < static_cast<size_t>(cel.width) * cel.height * 4)
                return Fail(error, "cel pixels missing");
            // 0 means the cel is not blended.
            const int light = cel.blend == TexBlend::Add ? 16 : cel.blend == TexBlend::Multiply ? 32
                              : cel.blend == TexBlend::MultiplyAdd ? 64 : 0;
            if (light && !has(light))
                return Fail(error, "blend kind not allowed");
        }
    }

    // Declared at this level because table may point to it and the matcher refers to it until the
    // last row is done.
    ColourTable quantised;
    const ColourTable* table = options.table;
    if (!table) {
        ColourHistogram histogram;
        for (const TexLoop& loop : loops)
            for (const TexCel& cel : loop.cels)
                histogram.AddRgba(cel.rgba.data(), static_cast<size_t>(cel.width) * cel.height);
        quantised = histogram.Quantise(256);
        table = &quantised;
    }
    // One matcher serves all cels, so a colour seen in one is already cached for the next.
    ColourMatcher matcher(*table);

    std::vector<uint8_t> bytes;
    Put16(bytes, 0);
    Put16(bytes, 0);
    Put16(bytes, 0);
    Put16(bytes, 0);
    // All 256 entries are written even if fewer are used, so the loop count sits at offset 8 + 768
    // = 776.
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k)
            bytes.push_back(table->rgb[i][k]);
    Put16(bytes, static_cast<int>(loops.size()));

    std::vector<Px> px;
    std::vector<uint8_t> row;
    for (const TexLoop& loop : loops) {
        Put16(bytes, static_cast<int>(loop.cels.size()));
        for (const TexCel& cel : loop.cels) {
            Put16(bytes, cel.width);
            Put16(bytes, cel.height);
            Put16(bytes, 0);
            Put16(bytes, 0);
            Put16(bytes, cel.originX);
            Put16(bytes, cel.originY);
            const int light = cel.blend == TexBlend::Add ? 16 : cel.blend == TexBlend::Multiply ? 32
                              : cel.blend == TexBlend::MultiplyAdd ? 64 : 0;
            for (int y = 0; y < cel.height; ++y) {
                px.assign(static_cast<size_t>(cel.width), Px{});
                const uint8_t* s = cel.rgba.data() + static_cast<size_t>(y) * cel.width * 4;
                for (int x = 0; x < cel.width; ++x, s += 4) {
                    Px& p = px[x];
                    p.r = s[0];
                    p.g = s[1];
                    p.b = s[2];
                    p.a = s[3];
                    int distance = 0;
                    p.index = static_cast<uint8_t>(matcher.Nearest(p.r, p.g, p.b, &distance));
                    // The distance is squared: with a limit of 300, a difference of 10 in each
                    // channel is exactly 300 and not yet far, while 10, 10, 11 gives 321 and is.
                    const bool far = distance > options.directColourDistance;
                    // The order of these tests matters: alpha 0 is skipped even in a blended cel,
                    // and any other pixel of such a cel is stored by index alone, without its
                    // alpha.
                    if (p.a == 0) {
                        p.cls = T;
                    } else if (light) {
                        p.cls = L;
                    } else if (p.a < 255 && (has(4) || has(132))) {
                        // If both translucent kinds are allowed, colours near a table entry take
                        // index and alpha and far ones keep their exact colour; otherwise the one
                        // allowed kind takes them all.
                        p.cls = has(132) && (!has(4) || far) ? DA : A;
                    } else if (p.a < 128) {
                        p.cls = T;   // no translucent kind: the pixel is dropped or kept whole
                    } else {
                        // Falls back to whichever opaque form is allowed; the check at the top
                        // made sure there is one.
                        p.cls = directOpaque && (!indexOpaque || far) ? D : I;
                    }
                }
                // A wholly transparent row ends at 0 and consists of the end run alone.
                int last = cel.width;   // trailing transparent pixels are not written
                while (last > 0 && px[last - 1].cls == T)
                    --last;
                row.clear();
                RowEncoder enc(allowed, row);
                for (int x = 0; x < last;) {
                    int e = x + 1;
                    while (e < last && px[e].cls == px[x].cls)
                        ++e;
                    enc.Stretch(px, static_cast<size_t>(x), static_cast<size_t>(e), light);
                    x = e;
                }
                // A run of no pixels ends the row. It cannot be mistaken for a skip, since Plain
                // never writes a count of 0.
                RunHeader(row, 1, 0);
                // The length in front of the row has 16 bits and includes the end run.
                if (row.size() > 65535)
                    return Fail(error, "row longer than 65,535 bytes");
                Put16(bytes, static_cast<int>(row.size()));
                bytes.insert(bytes.end(), row.begin(), row.end());
            }
        }
    }
    *out = std::move(bytes);
    return true;
}

bool BuildTexSingle(const TexCel& cel, const TexOptions& options, std::vector<uint8_t>* out,
                    std::string* error) {
    // Wraps the cel as the only one of a single loop, so the same checks and limits apply.
    std::vector<TexLoop> loops(1);
    loops[0].cels.push_back(cel);
    return BuildTex(loops, options, out, error);
}

}  // namespace reswrite
