/*
 * Passes sprites and pack items on to the writers of the resources library when their headers can
 * be found at compile time; otherwise the same two functions exist but report an error, so callers
 * build either way and must check the result.
 */
#include "tools/resgen/src/Writers.h"

#include "tools/resgen/src/Manifest.h"

#if __has_include("resources/writers/TexWriter.h")
#include "resources/writers/PrfWriter.h"
#include "resources/writers/TexWriter.h"
#define RESGEN_HAVE_WRITERS 1
#endif

namespace resgen {

#ifdef RESGEN_HAVE_WRITERS

bool EncodeTex(const Sprite& s, std::vector<uint8_t>& out, std::string& error) {
    std::vector<reswrite::TexLoop> loops;
    for (const auto& loop : s.loops) {
        reswrite::TexLoop tl;
        for (const auto& c : loop) {
            reswrite::TexCel tc;
            tc.width = c.img.w;
            tc.height = c.img.h;
            tc.originX = c.ox;
            tc.originY = c.oy;
            // Four bytes per pixel in the order r, g, b, a, so pixel 3 starts at byte 12.
            tc.rgba.resize(c.img.px.size() * 4);
            for (size_t i = 0; i < c.img.px.size(); ++i) {
                const Rgba& p = c.img.px[i];
                tc.rgba[i * 4] = p.r;
                tc.rgba[i * 4 + 1] = p.g;
                tc.rgba[i * 4 + 2] = p.b;
                tc.rgba[i * 4 + 3] = p.a;
            }
            tl.cels.push_back(std::move(tc));
        }
        loops.push_back(std::move(tl));
    }
    reswrite::TexOptions opt;
    // Sprites with other policies are held to kClickableKinds; true colour ones may use all kinds
    // and set a colour distance.
    if (s.policy == RunPolicy::TrueColour) {
        opt.allowedKinds = reswrite::kAllKinds;
        opt.directColourDistance = 108;
    } else {
        opt.allowedKinds = reswrite::kClickableKinds;
    }
    return reswrite::BuildTex(loops, opt, &out, &error);
}

bool BuildPack(const std::vector<PackItem>& items, std::vector<uint8_t>& out, std::string&) {
    reswrite::PrfWriter w;
    // bytes is borrowed and followed here, so each item must point at a live vector.
    for (const auto& it : items) w.Add(it.type, it.number, *it.bytes);
    out = w.Build();
    return true;
}

#else

bool EncodeTex(const Sprite&, std::vector<uint8_t>&, std::string& error) {
    error = "no sprite writer";
    return false;
}

bool BuildPack(const std::vector<PackItem>&, std::vector<uint8_t>&, std::string& error) {
    error = "no pack writer";
    return false;
}

#endif

}  // namespace resgen
