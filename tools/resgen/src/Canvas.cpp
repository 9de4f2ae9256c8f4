/*
 * Draws shapes, text and pictures on a cairo surface and converts between its premultiplied pixels
 * and the straight alpha of Image. Drawing shares one context, so path, source and font carry over
 * between calls: RoundRect only leaves a path, and the fills replace the source colour. ToImage
 * and Grain go to the pixel memory directly, which is why they flush the surface first.
 */
#include "tools/resgen/src/Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "tools/resgen/src/Fonts.h"

namespace resgen {

Canvas::Canvas(int w, int h) : w_(w), h_(h) {
    surf_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr_ = cairo_create(surf_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surf_);
}

Image Canvas::ToImage() {
    cairo_surface_flush(surf_);
    Image img(w_, h_);
    const uint8_t* data = cairo_image_surface_get_data(surf_);
    int stride = cairo_image_surface_get_stride(surf_);
    for (int y = 0; y < h_; ++y) {
        // Rows are stepped by stride, not by width, since cairo may pad them.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w_; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            Rgba& o = img.at(x, y);
            o.a = uint8_t(a);
            // Zero alpha has no colour to recover and would divide by zero below.
            if (a == 0) continue;
            // Undoes the premultiplying with rounding: alpha 128 and stored red 64 give (64 * 255
            // + 64) / 128 = 128. The min catches a channel larger than its alpha.
            o.r = uint8_t(std::min<uint32_t>(255, (((p >> 16) & 255) * 255 + a / 2) / a));
            o.g = uint8_t(std::min<uint32_t>(255, (((p >> 8) & 255) * 255 + a / 2) / a));
            o.b = uint8_t(std::min<uint32_t>(255, ((p & 255) * 255 + a / 2) / a));
        }
    }
    return img;
}

namespace {
// A cairo surface holding the picture (premultiplied); the caller destroys it.
cairo_surface_t* SurfaceOf(const Image& img) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.w, img.h);
    uint8_t* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int j = 0; j < img.h; ++j) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(j) * size_t(stride));
        for (int i = 0; i < img.w; ++i) {
            const Rgba& p = img.at(i, j);
            uint32_t a = p.a;
            // Cairo expects colour already multiplied by alpha. The division truncates: red 200 at
            // alpha 128 is stored as 100 and comes back from ToImage as 199.
            row[i] = (a << 24) | ((p.r * a / 255) << 16) | ((p.g * a / 255) << 8) | (p.b * a / 255);
        }
    }
    // Cairo must be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(s);
    return s;
}
}  // namespace

void Canvas::Paste(const Image& img, double x, double y, double alpha) {
    cairo_surface_t* s = SurfaceOf(img);
    cairo_save(cr_);
    cairo_set_source_surface(cr_, s, x, y);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
    cairo_surface_destroy(s);
}

void Canvas::PasteScaled(const Image& img, double cx, double cy, double w, double h, double angle, double alpha) {
    if (img.w <= 0 || img.h <= 0) return;
    cairo_surface_t* s = SurfaceOf(img);
    cairo_save(cr_);
    // The picture meets these transforms in reverse order: centred on the origin, scaled, turned,
    // then moved to (cx, cy).
    cairo_translate(cr_, cx, cy);
    cairo_rotate(cr_, angle);
    cairo_scale(cr_, w / img.w, h / img.h);
    cairo_set_source_surface(cr_, s, -img.w / 2.0, -img.h / 2.0);
    // The filter belongs to the source pattern, so it can only be set once the source is in place.
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BEST);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
    cairo_surface_destroy(s);
}

void Canvas::RoundRect(double x, double y, double w, double h, double r) {
    // Capped so that opposite corners don't overlap: a 10 by 4 box asked for radius 6 gets 2.
    r = std::min({r, w / 2, h / 2});
    // Without this, cairo would join an earlier current point to the first arc with a line.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::FillRect(double x, double y, double w, double h, const Colour& c, double a) {
    cairo_rectangle(cr_, x, y, w, h);
    Set(c, a);
    cairo_fill(cr_);
}

void Canvas::VGradient(double x, double y, double w, double h, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

void Canvas::Bevel(double x, double y, double w, double h, const Colour& face, bool sunk, int depth) {
    Colour hi = face.Lighter(0.75), sh = face.Darker(0.35), dk = face.Darker(0.65);
    FillRect(x, y, w, h, sunk ? dk : dk);
    // Each fill leaves uncovered a one-unit edge of an earlier one. With w = 20 the face covers
    // columns 1 to 17, leaving column 0 and columns 18 and 19 as edge lines.
    FillRect(x, y, w - 1, h - 1, sunk ? sh : hi);
    FillRect(x + 1, y + 1, w - 2, h - 2, sunk ? hi : sh);
    FillRect(x + 1, y + 1, w - 3, h - 3, face);
    if (depth > 1) {
        FillRect(x + 1, y + 1, w - 3, 1, sunk ? sh : hi.Mix(face, 0.3));
        FillRect(x + 1, y + 1, 1, h - 3, sunk ? sh : hi.Mix(face, 0.3));
    }
}

// Text and TextWidth both select the font here, so a measured width matches what is drawn with the
// same arguments.
void Canvas::SelectFont(double size, bool bold, bool serif, bool italic) {
    cairo_font_face_t* face = CairoFace(serif ? FaceKind::Serif : FaceKind::Sans, bold, italic);
    cairo_set_font_face(cr_, face);
    cairo_set_font_size(cr_, size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr_, o);
    cairo_font_options_destroy(o);
}

double Canvas::TextWidth(const std::string& utf8, double size, bool bold, bool serif, bool italic) {
    SelectFont(size, bold, serif, italic);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8.c_str(), &e);
    return e.x_advance;
}

void Canvas::Text(const std::string& utf8, double x, double y, double size, const Colour& c, int align, bool bold,
                  bool serif, bool italic, double alpha) {
    SelectFont(size, bold, serif, italic);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8.c_str(), &e);
    // The advance, not the inked width, sets the alignment. With advance 60 and x = 100, centred
    // text starts at 70 and right-aligned text at 40.
    double dx = align == 1 ? -e.x_advance / 2 : align == 2 ? -e.x_advance : 0;
    cairo_move_to(cr_, x + dx, y);
    Set(c, alpha);
    cairo_show_text(cr_, utf8.c_str());
    // Drops the current point that cairo leaves after the text, so the next path doesn't start
    // from it.
    cairo_new_path(cr_);
}

void Canvas::Grain(Rng& rng, double amount) {
    cairo_surface_flush(surf_);
    uint8_t* data = cairo_image_surface_get_data(surf_);
    int stride = cairo_image_surface_get_stride(surf_);
    for (int y = 0; y < h_; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w_; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // One factor serves all three channels, between 1 - amount and 1 + amount: a draw of
            // 0.75 with amount 0.1 gives 1.05. Transparent pixels use up a draw too, so the
            // sequence doesn't depend on the picture.
            double f = 1.0 + (rng.Unit() - 0.5) * 2 * amount;
            auto ch = [&](int sh) {
                double v = ((p >> sh) & 255) * f;
                // A premultiplied channel may not exceed its alpha, so brightening stops there.
                return uint32_t(std::clamp(v, 0.0, double(a)));
            };
            row[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(surf_);
}

}  // namespace resgen
