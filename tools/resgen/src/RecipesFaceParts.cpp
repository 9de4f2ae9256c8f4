// Face maker parts: the pieces a player composes a face from, and the parts
// file that lists them.
#include <cmath>
#include <functional>
#include <sstream>

#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"

namespace resgen {

namespace {

const uint32_t kSkins[4] = {0xF8D8C0, 0xE8B890, 0xC08860, 0x7A4A30};

// A cel cut to its drawn pixels, placed by its offset in the 100 by 84 box.
Cel Trim(const Image& img) {
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (img.at(x, y).a) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {Image(1, 1), 0, 0};
    return {img.Crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1), x0, y0};
}

using Draw = std::function<void(Canvas&)>;

Cel Piece(const Draw& d) {
    Canvas c(100, 84);
    d(c);
    return Trim(c.ToImage());
}


void Fill(Canvas& c, uint32_t col, double a = 1) {
    c.Set(Colour::Hex(col), a);
    cairo_fill(c.cr());
}

void Stroke(Canvas& c, uint32_t col, double w) {
    c.Set(Colour::Hex(col));
    cairo_set_line_width(c.cr(), w);
    cairo_stroke(c.cr());
}

// What a part entry draws: `variant` picks the style, `piece` the sprite of the part.
Sprite FacePart(const std::string& part, int variant, int piece) {
    Sprite s;
    s.loops.emplace_back();
    auto& cels = s.loops[0];
    if (part == "torso") {
        double wide = variant % 2 ? 30 : 36;
        for (int skin = 0; skin < 5; ++skin)
            cels.push_back(Piece([&](Canvas& c) {
                cairo_t* cr = c.cr();
                if (skin < 4) {
                    c.FillRect(43, 54, 14, 14, Colour::Hex(kSkins[skin]).Darker(0.08));
                    cairo_move_to(cr, 50 - wide, 84);
                    cairo_curve_to(cr, 50 - wide, 70, 40, 66, 50, 66);
                    cairo_curve_to(cr, 60, 66, 50 + wide, 70, 50 + wide, 84);
                    cairo_close_path(cr);
                    Fill(c, kSkins[skin]);
                } else {
                    cairo_move_to(cr, 49 - wide, 84);
                    cairo_curve_to(cr, 49 - wide, 69, 40, 65, 50, 65);
                    cairo_curve_to(cr, 60, 65, 51 + wide, 69, 51 + wide, 84);
                    cairo_close_path(cr);
                    Fill(c, 0x3A2A20, 0.6);
                }
            }));
    } else if (part == "clothing") {
        uint32_t cols[6] = {0x2E86C1, 0xC0392B, 0x27AE60, 0x8E44AD, 0xF39C12, 0x2C3E50};
        bool wide = variant < 3;
        double half = wide ? 36 : 30;
        cels.push_back(Piece([&](Canvas& c) {
            cairo_t* cr = c.cr();
            cairo_move_to(cr, 50 - half, 84);
            cairo_curve_to(cr, 50 - half, 72, 42, 69, 44, 68);
            cairo_line_to(cr, 50, 76 - (variant % 2) * 4);
            cairo_line_to(cr, 56, 68);
            cairo_curve_to(cr, 58, 69, 50 + half, 72, 50 + half, 84);
            cairo_close_path(cr);
            Fill(c, cols[variant % 6]);
            cairo_move_to(cr, 44, 68);
            cairo_line_to(cr, 50, 76 - (variant % 2) * 4);
            cairo_line_to(cr, 56, 68);
            Stroke(c, Colour::Hex(cols[variant % 6]).Lighter(0.5).r > 0 ? 0xFFFFFF : 0xFFFFFF, 1.5);
        }));
    } else if (part == "head") {
        double rx = variant == 1 ? 20 : variant == 2 ? 24 : 22, ry = variant == 3 ? 24 : 26;
        for (int skin = 0; skin < 5; ++skin)
            cels.push_back(Piece([&](Canvas& c) {
                cairo_t* cr = c.cr();
                if (skin < 4) {
                    if (variant == 2) c.RoundRect(50 - rx, 40 - ry, 2 * rx, 2 * ry, 12);
                    else Oval(cr, 50, 40, rx, ry);
                    Fill(c, kSkins[skin]);
                } else {
                    // Ears and outline behind the head.
                    Oval(cr, 50 - rx, 42, 4, 6);
                    Oval(cr, 50 + rx, 42, 4, 6);
                    Oval(cr, 50, 40, rx + 1, ry + 1);
                    Fill(c, 0x5A3A2A, 0.8);
                }
            }));
    } else if (part == "leye" || part == "reye") {
        double x = part == "leye" ? 41 : 59;
        uint32_t iris[3] = {0x3A6A9C, 0x5A3A1A, 0x3A8A4A};
        cels.push_back(Piece([&](Canvas& c) {
            if (piece == 0) {  // pupil and glint
                Oval(c.cr(), x, 38.5, 1.5, 1.7);
                Fill(c, 0x111111);
                Oval(c.cr(), x - 0.8, 37.6, 0.6, 0.6);
                Fill(c, 0xFFFFFF);
            } else if (piece == 1) {
                Oval(c.cr(), x, 38.5, 2.8, 3.0);
                Fill(c, iris[variant % 3]);
            } else {
                Oval(c.cr(), x, 38, variant == 1 ? 5.2 : 4.6, variant == 2 ? 3.2 : 4.0);
                Fill(c, 0xFFFFFF);
                Oval(c.cr(), x, 38, variant == 1 ? 5.2 : 4.6, variant == 2 ? 3.2 : 4.0);
                Stroke(c, 0x2A1A12, 0.9);
            }
        }));
    } else if (part == "hair") {
        uint32_t cols[5] = {0x3A2414, 0xD8A840, 0x8A3A1A, 0x1A1010, 0xB0B0B8};
        for (int layer = 0; layer < 2; ++layer)
            cels.push_back(Piece([&](Canvas& c) {
                cairo_t* cr = c.cr();
                uint32_t col = cols[variant % 5];
                if (layer == 0) {  // in front
                    if (variant == 0 || variant == 3) {
                        cairo_move_to(cr, 28, 36);
                        cairo_curve_to(cr, 26, 10, 74, 10, 72, 36);
                        cairo_curve_to(cr, 66, 24, 40, 22, 28, 36);
                    } else if (variant == 1) {
                        cairo_move_to(cr, 27, 40);
                        cairo_curve_to(cr, 24, 8, 76, 8, 73, 40);
                        cairo_curve_to(cr, 62, 24, 44, 30, 27, 40);
                    } else if (variant == 2) {
                        for (int k = 0; k < 9; ++k) Oval(cr, 30 + k * 5, 18 + std::abs(k - 4) * 1.5, 5, 5);
                    } else {
                        Oval(cr, 30, 36, 4, 8);
                        Oval(cr, 70, 36, 4, 8);
                    }
                    Fill(c, col);
                } else {  // behind the head
                    if (variant == 1) {
                        c.RoundRect(25, 22, 50, 48, 14);
                        Fill(c, Colour::Hex(col).Darker(0.15).r > 2 ? col : col);
                    } else if (variant == 2) {
                        for (int k = 0; k < 12; ++k) {
                            double a = M_PI + k * M_PI / 11;
                            Oval(cr, 50 + std::cos(a) * 25, 38 + std::sin(a) * 25, 6, 6);
                        }
                        Fill(c, col);
                    } else {
                        Oval(cr, 50, 30, 24, 14);
                        Fill(c, col);
                    }
                }
            }));
    } else if (part == "nose") {
        cels.push_back(Piece([&](Canvas& c) {
            cairo_t* cr = c.cr();
            if (piece == 0) {
                cairo_move_to(cr, 50, 42);
                if (variant == 0) cairo_curve_to(cr, 48, 47, 47, 49, 50, 50);
                else if (variant == 1) cairo_curve_to(cr, 46, 48, 46, 51, 51, 51);
                else cairo_curve_to(cr, 47, 46, 46, 49, 49, 49);
                Stroke(c, 0x6A3A2A, 1.0);
            } else if (piece == 1) {
                Oval(cr, 47.5, 49, 1, 0.7);
                Oval(cr, 52.5, 49, 1, 0.7);
                Fill(c, 0x4A2A1A, 0.7);
            } else {
                Oval(cr, 50, 48, variant == 2 ? 5 : 4, 3);
                Fill(c, 0xC08060, 0.25);
            }
        }));
    } else if (part == "mouth") {
        cels.push_back(Piece([&](Canvas& c) {
            cairo_t* cr = c.cr();
            if (piece == 0) {
                cairo_move_to(cr, 44, 57);
                if (variant == 0) cairo_curve_to(cr, 47, 60.5, 53, 60.5, 56, 57);
                else if (variant == 1) cairo_curve_to(cr, 47, 58, 53, 58, 56, 57);
                else cairo_curve_to(cr, 47, 62, 53, 62, 56, 57);
                Stroke(c, 0x6A1E1A, 1.4);
            } else if (piece == 1) {
                if (variant == 2) {
                    cairo_move_to(cr, 45, 57.5);
                    cairo_curve_to(cr, 47, 61, 53, 61, 55, 57.5);
                    cairo_close_path(cr);
                    Fill(c, 0xFFFFFF);
                } else {
                    c.FillRect(49, 58, 2, 1, Colour::Hex(0xB85A50), 0.01);
                }
            } else {
                Oval(cr, 50, 59, 6.5, 2.5);
                Fill(c, 0xD07060, 0.25);
            }
        }));
    } else if (part == "lbrow" || part == "rbrow") {
        double x = part == "lbrow" ? 41 : 59, s = part == "lbrow" ? -1 : 1;
        cels.push_back(Piece([&](Canvas& c) {
            cairo_t* cr = c.cr();
            if (piece == 0) {
                cairo_move_to(cr, x - 5, 31 + (variant == 1 ? s * -1.5 : 0));
                cairo_curve_to(cr, x - 2, 29, x + 2, 29, x + 5, 31 + (variant == 1 ? s * 1.5 : 0));
                Stroke(c, 0x3A2414, variant == 1 ? 2.4 : 1.8);
            } else {
                c.FillRect(x, 31, 1, 1, Colour::Hex(0x3A2414), 0.01);
            }
        }));
    } else if (part == "facialhair") {
        cels.push_back(Piece([&](Canvas& c) {
            cairo_t* cr = c.cr();
            if (variant == 0) {
                cairo_move_to(cr, 50, 52);
                cairo_curve_to(cr, 44, 50, 38, 52, 37, 56);
                cairo_curve_to(cr, 42, 54, 46, 55, 50, 54);
                cairo_curve_to(cr, 54, 55, 58, 54, 63, 56);
                cairo_curve_to(cr, 62, 52, 56, 50, 50, 52);
            } else if (variant == 1) {
                cairo_move_to(cr, 29, 44);
                cairo_curve_to(cr, 30, 70, 42, 72, 50, 72);
                cairo_curve_to(cr, 58, 72, 70, 70, 71, 44);
                cairo_curve_to(cr, 66, 58, 58, 55, 50, 61);
                cairo_curve_to(cr, 42, 55, 34, 58, 29, 44);
            } else {
                cairo_move_to(cr, 45, 62);
                cairo_curve_to(cr, 46, 70, 54, 70, 55, 62);
                cairo_close_path(cr);
            }
            Fill(c, 0x3A2414);
        }));
    } else if (part == "glasses") {
        int frames = variant == 2 ? 4 : 1;
        for (int f = 0; f < frames; ++f)
            cels.push_back(Piece([&](Canvas& c) {
                cairo_t* cr = c.cr();
                for (int side = -1; side <= 1; side += 2) {
                    if (variant == 0) Oval(cr, 50 + side * 9, 38, 6.5, 6);
                    else c.RoundRect(50 + side * 9 - 7, 33, 14, 10, 2);
                    if (variant == 2) {
                        c.Set(Colour::Hex(0x14161A), 0.92);
                        cairo_fill_preserve(cr);
                    }
                    Stroke(c, variant == 2 ? 0x101010 : 0x3A2A1A, 1.3);
                }
                cairo_move_to(cr, 46, 37);
                cairo_line_to(cr, 54, 37);
                Stroke(c, 0x3A2A1A, 1.3);
                if (variant == 2) {  // a glint that travels across
                    double gx = 34 + f * 9;
                    cairo_move_to(cr, gx, 41);
                    cairo_line_to(cr, gx + 4, 35);
                    Stroke(c, 0xFFFFFF, 1.2);
                }
            }));
    }
    return s;
}

struct PartSpec {
    const char* part;
    const char* section;
    int base, count, pieces;  // pieces: sprites per entry (p, p + 1, p + 2)
};
const PartSpec kParts[] = {
    {"torso", "TORSO", 1001001, 4, 1},   {"clothing", "CLOTHING", 1001101, 6, 1}, {"head", "HEAD", 1002001, 4, 1},
    {"leye", "LEYE", 1003001, 3, 3},     {"reye", "REYE", 1003101, 3, 3},         {"hair", "HAIR", 1004001, 5, 1},
    {"nose", "NOSE", 1005001, 3, 3},     {"mouth", "MOUTH", 1006001, 3, 3},       {"lbrow", "LBROW", 1007001, 2, 3},
    {"rbrow", "RBROW", 1007101, 2, 3},   {"facialhair", "FACIALHAIR", 1008001, 3, 1},
    {"glasses", "GLASSES", 1009001, 3, 1}};

void FaceParts(const Entry& e, Output& o) {
    std::ostringstream ini;

    for (const PartSpec& p : kParts) {
        for (int v = 0; v < p.count; ++v)
            for (int k = 0; k < p.pieces; ++k) o.AddSprite(p.base + v * p.pieces + k, FacePart(p.part, v, k));
        ini << (p.base == kParts[0].base ? "" : "\r\n") << "[" << p.section << "]\r\n";
        for (int v = 0; v < p.count; ++v) {
            ini << (v + 1) << "=" << (p.base + v * p.pieces);
            // Torsos: even ones (the narrow shoulders) take the narrow clothes 4-6.
            if (std::string(p.part) == "torso") ini << (v % 2 ? " 4-6" : " 1-3");
            ini << "\r\n";
        }
    }
    o.AddFile(e.Str("ini", "../facemaker/facemaker.ini"), ini.str());
    // The entry's own number is the first torso.
}

}  // namespace

std::vector<std::pair<int, int>> FacePartNumbers() {
    std::vector<std::pair<int, int>> v;
    for (const PartSpec& p : kParts)
        for (int i = 0; i < p.count * p.pieces; ++i)
            if (p.base + i != kParts[0].base) v.emplace_back(kTex, p.base + i);
    return v;
}

void RegisterFaceParts(Registry& r) { r.Add(kTex, "faceparts", FaceParts); }

}  // namespace resgen
