// Computer characters (PLYR records, faces, mouths, blinks, habits, lines)
// and the player pictures.
#include <algorithm>
#include <cmath>

#include "resources/writers/AudioWriter.h"
#include "tools/resgen/src/Characters.h"
#include "tools/resgen/src/Formats.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Voice.h"

namespace resgen {

namespace {

Look Make(const char* name, Look::Species sp, uint32_t skin, uint32_t hair, int style, uint32_t eyes, uint32_t shirt,
          uint32_t bg) {
    Look l;
    l.name = name;
    l.species = sp;
    l.skin = skin;
    l.hair = hair;
    l.hairStyle = style;
    l.eyes = eyes;
    l.shirt = shirt;
    l.bg = bg;
    return l;
}

std::vector<Look> Characters() {
    std::vector<Look> v;
    Look a = Make("Rosa", Look::Human, 0xB87A55, 0x2A1810, 3, 0x5A3A1A, 0xC0392B, 0xF0A45A);
    a.earrings = true, a.lipstick = true, a.accent = 0xF1C40F;
    Look b = Make("Gus", Look::Human, 0xF2CDAE, 0xE8E8E8, 8, 0x4A6A8C, 0x6B4E31, 0x8FA87A);
    b.mustache = true, b.glasses = 2, b.headShape = 3;
    Look c = Make("Mabel", Look::Human, 0xF7D9C4, 0xC8C8D0, 4, 0x6A8A5A, 0x8E5A9E, 0xE0B8D8);
    c.glasses = 1, c.lipstick = true, c.headShape = 1;
    Look d = Make("Dex", Look::Human, 0xF4D2B0, 0xE8C050, 5, 0x3A7AC0, 0x2E86C1, 0x9FD3F0);
    d.freckles = true;
    Look e = Make("Priya", Look::Human, 0xC68E60, 0x1A1010, 2, 0x2E6B3A, 0x16A085, 0xA8E0C8);
    e.earrings = true, e.accent = 0xE67E22, e.headShape = 1;
    Look f = Make("Boris", Look::Human, 0xE8B890, 0x2A1A12, 0, 0x4A3A2A, 0x34495E, 0xA0A8B8);
    f.beard = true, f.hat = 2, f.accent = 0xA93226, f.headShape = 3, f.browTilt = 1.0;
    Look g = Make("Lulu", Look::Human, 0xFBE0CC, 0xF06AA8, 6, 0x7A4AA8, 0xF5B041, 0xF8D0E8);
    g.hat = 4, g.accent = 0x8E44AD, g.freckles = true;
    Look h = Make("Zib", Look::Alien, 0x8FD36A, 0x5A8A3A, 0, 0xC0392B, 0x5B2C6F, 0x2C3E6B);
    h.hat = 5, h.accent = 0xF4D03F, h.headShape = 1;
    Look i = Make("Hank", Look::Human, 0xD9A070, 0x6B4020, 1, 0x4A5A3A, 0xA04000, 0xE8C89A);
    i.hat = 3, i.stubble = true, i.accent = 0x7B5A3A, i.browTilt = 0.5, i.headShape = 2;
    Look j = Make("Coco", Look::Human, 0x7A4A30, 0x1A1010, 7, 0x3A2A1A, 0xF4D03F, 0xD35400);
    j.glasses = 3, j.earrings = true, j.accent = 0xECF0F1;
    v = {a, b, c, d, e, f, g, h, i, j};
    return v;
}

std::vector<Look> Pictures() {
    std::vector<Look> v;
    v.push_back(Make("Cat", Look::Cat, 0xE8A050, 0, 0, 0x58A040, 0x2E86C1, 0xA9CCE3));
    v.push_back(Make("Dog", Look::Dog, 0xC8A070, 0, 0, 0x4A3A2A, 0xC0392B, 0xF5CBA7));
    Look w = Make("Woman", Look::Human, 0xF4D0B4, 0x8A4A20, 2, 0x3A6A9C, 0x884EA0, 0xD7BDE2);
    w.lipstick = true, w.earrings = true;
    v.push_back(w);
    v.push_back(Make("Bear", Look::Bear, 0x8A5A3A, 0, 0, 0x2A1A10, 0x27AE60, 0xA9DFBF));
    Look m = Make("Man", Look::Human, 0xE8C0A0, 0x3A2A1A, 1, 0x4A6A3A, 0x2874A6, 0xAED6F1);
    v.push_back(m);
    v.push_back(Make("Panda", Look::Panda, 0xF4F4F4, 0, 0, 0x2A2A2A, 0x1E8449, 0xD5F5E3));
    Look girl = Make("Girl", Look::Human, 0xFBE3D0, 0xD4A030, 6, 0x3A7AC0, 0xE74C3C, 0xFADBD8);
    girl.hat = 4, girl.accent = 0x3498DB, girl.freckles = true;
    v.push_back(girl);
    v.push_back(Make("Fox", Look::Fox, 0xE07A30, 0, 0, 0x3A2A1A, 0x5D6D7E, 0xF9E79F));
    Look boy = Make("Boy", Look::Human, 0xC89070, 0x2A1A10, 1, 0x3A2A1A, 0x17A589, 0xA3E4D7);
    boy.hat = 1, boy.accent = 0x2E4053;
    v.push_back(boy);
    Look gp = Make("Grandpa", Look::Human, 0xF0D0B8, 0xF0F0F0, 8, 0x5A7A9C, 0x7D6608, 0xF6DDCC);
    gp.beard = true, gp.glasses = 1;
    v.push_back(gp);
    v.push_back(Make("Robot", Look::Robot, 0xB8C4D0, 0, 0, 0x3AA0E0, 0x5D6D7E, 0x34495E));
    Look al = Make("Alien", Look::Alien, 0xB08CE0, 0, 0, 0x111111, 0x1ABC9C, 0x17202A);
    al.hat = 5, al.accent = 0x58D68D;
    v.push_back(al);
    v.push_back(Make("Frog", Look::Frog, 0x6AB04C, 0, 0, 0x3A2A10, 0xD4AC0D, 0xABEBC6));
    Look gm = Make("Grandma", Look::Human, 0xF8DCCC, 0xB0B0B8, 4, 0x6A5A8C, 0xC0392B, 0xFDEBD0);
    gm.glasses = 2;
    v.push_back(gm);
    Look punk = Make("Rocker", Look::Human, 0xF0C8A8, 0x3A9AD0, 5, 0x2A2A2A, 0x17202A, 0xE59866);
    punk.earrings = true, punk.glasses = 3, punk.accent = 0xBDC3C7;
    v.push_back(punk);
    return v;
}

const int kBlinkOfPicture[15] = {0, 0, 1297, 0, 1299, 1293, 1288, 1295, 1289, 1292, 1291, 1290, 1298, 1296, 0};
const int kPictureViews[15][3] = {{1531, 1531, 1552}, {1525, 1525, 1542}, {1533, 1534, 1549}, {1528, 1529, 1546},
                                  {1536, 1537, 1550}, {1527, 1527, 1545}, {1519, 1519, 1538}, {1530, 1530, 1547},
                                  {1520, 1520, 1539}, {1517, 1518, 1543}, {1526, 1526, 1544}, {1523, 1524, 1541},
                                  {1535, 1535, 1551}, {1532, 1532, 1548}, {1521, 1522, 1540}};

const double kBig = 233.0 / 100.0;

Image Render(const Look& l, const Pose& p, bool big, bool mirror) {
    int w = big ? 233 : 100, h = big ? 196 : 84;
    Canvas c(w, h);
    DrawFace(c, l, p, big ? kBig : 1.0, mirror);
    return c.ToImage();
}

struct Window { int x, y, w, h; };
Window WindowOf(bool big) {
    if (!big) return {kWinX, kWinY, kWinW, kWinH};
    return {int(std::floor(kWinX * kBig)), int(std::floor(kWinY * kBig)), int(std::ceil(kWinW * kBig)),
            int(std::ceil(kWinH * kBig))};
}

// The face with the window cleared, so the mouth prop below shows through.
Image Holed(Image img, Window w) {
    for (int y = w.y; y < w.y + w.h; ++y)
        for (int x = w.x; x < w.x + w.w; ++x) img.at(x, y) = {};
    return img;
}

// Habit animations: frames as poses, played by their SYNC entry.
std::vector<Pose> HabitPoses(int habit) {
    std::vector<Pose> v;
    Pose rest;
    v.push_back(rest);
    if (habit == 0) {  // wink
        Pose p = rest;
        p.winkLeft = true;
        p.mouth = 0;
        v.push_back(p);
        p.mouth = 7;
        v.push_back(p);
        Pose q = rest;
        q.browRaise = 1;
        v.push_back(q);
    } else if (habit == 1) {  // laugh
        for (int k = 0; k < 3; ++k) {
            Pose p = rest;
            p.eyesOpen = 0.1;
            p.mouth = k % 2 ? 2 : 7;
            p.tilt = (k % 2 ? -0.05 : 0.05);
            v.push_back(p);
        }
    } else {  // look around
        for (double lx : {-1.0, -1.0, 1.0, 1.0}) {
            Pose p = rest;
            p.lookX = lx;
            p.browRaise = 0.6;
            p.mouth = 6;
            v.push_back(p);
        }
    }
    return v;
}

std::vector<SyncFrame> HabitFrames(int habit) {
    if (habit == 0) return {{1, 14}, {2, 16}, {3, 18}, {0, 6}};
    if (habit == 1) return {{1, 10}, {2, 10}, {1, 10}, {3, 10}, {1, 10}, {2, 10}, {0, 4}};
    return {{1, 25}, {2, 10}, {3, 25}, {4, 10}, {0, 4}};
}

std::vector<float> HabitSound(const Voice& v, int habit) {
    if (habit == 0) return Hum(v, 0.6);
    if (habit == 1) return Laugh(v, 5);
    return Whistle(900 + v.pitch, 1500 + v.pitch, 0.9);
}

Voice VoiceOf(int k) {
    const double pitch[10] = {225, 105, 250, 150, 210, 88, 300, 180, 118, 195};
    const double rate[10] = {1.05, 0.85, 0.9, 1.15, 1.0, 0.8, 1.2, 1.1, 0.9, 1.0};
    Voice v;
    v.pitch = pitch[k];
    v.rate = rate[k];
    v.buzzy = k == 7;
    v.breath = k == 1 || k == 5 ? 0.12 : 0.05;
    return v;
}

Sprite Cels(std::vector<Image> imgs, int ox = 0, int oy = 0) {
    Sprite s;
    s.loops.emplace_back();
    for (auto& i : imgs) s.loops[0].push_back({std::move(i), ox, oy});
    return s;
}

void Character(const Entry& e, Output& o) {
    int k = e.Int("char", -1);
    if (k < 0 || k > 9) return o.Fail("char=0..9");
    const Look& L = CharacterLook(k);
    int N = CharacterSpriteBase(k), B = CharacterSyncBase(k);
    CharacterRecord rec;
    rec.name = L.name;
    for (int v = 0; v < 3; ++v) {
        bool big = v == 2, mirror = v == 1;
        Window w = WindowOf(big);
        Pose rest;
        o.AddSprite(N + v, OneCel(Holed(Render(L, rest, big, mirror), w)), "chars");
        std::vector<Image> mouths, blinks;
        for (int m = 0; m < 8; ++m) {
            Pose p;
            p.mouth = m;
            mouths.push_back(Render(L, p, big, mirror).Crop(w.x, w.y, w.w, w.h));
        }
        for (double open : {1.0, 0.45, 0.0}) {
            Pose p;
            p.eyesOpen = open;
            blinks.push_back(Render(L, p, big, mirror).Crop(w.x, w.y, w.w, w.h));
        }
        o.AddSprite(N + 3 + v, Cels(std::move(mouths)), "chars");
        o.AddSprite(N + 6 + v, Cels(std::move(blinks)), "chars");
        rec.face[v] = N + v;
        rec.mouth[v] = N + 3 + v;
        rec.mouthX[v] = w.x;
        rec.mouthY[v] = w.y;
        rec.blink[v] = N + 6 + v;
    }
    // Habits: main, alternate and big-portrait views, a SYNC group and a sound each.
    Voice voice = VoiceOf(k);
    rec.habitCount = 3;
    rec.bigHabitBase = N + 20;
    rec.bigHabitCount = 3;
    for (int hb = 0; hb < 3; ++hb) {
        std::vector<Pose> poses = HabitPoses(hb);
        for (int v = 0; v < 3; ++v) {
            std::vector<Image> cels;
            for (const Pose& p : poses) cels.push_back(Render(L, p, v == 2, v == 1));
            int num = v == 0 ? N + 10 + hb : v == 1 ? N + 13 + hb : N + 20 + hb;
            o.AddSprite(num, Cels(std::move(cels)), "habits");
        }
        rec.habitMain[hb] = N + 10 + hb;
        rec.habitAlt[hb] = N + 13 + hb;
        rec.habitGroup[hb] = N + 91 + hb;
        SyncEntry se;
        se.sound = uint16_t(CharacterHabitSound(k, hb));
        se.restCel = 0;
        se.frames = HabitFrames(hb);
        o.AddBytes(kSync, N + 91 + hb, SyncResource({se}), "habits");
        o.AddBytes(kWave, CharacterHabitSound(k, hb), Wave8(ToPcm8(HabitSound(voice, hb))), "habits");
    }
    // Blinks: a single and a double blink, silent.
    {
        SyncEntry one, two;
        one.restCel = two.restCel = 0;
        one.frames = {{1, 2}, {2, 4}, {1, 2}, {0, 1}};
        two.frames = {{1, 2}, {2, 3}, {1, 2}, {0, 5}, {1, 2}, {2, 3}, {1, 2}, {0, 1}};
        o.AddBytes(kSync, N + 90, SyncResource({one, one, two}), "blinks");
        rec.blinkGroup = N + 90;
    }
    rec.syncBase = B;
    o.AddBytes(kPlyr, e.number, PlyrResource(rec), "chars");
    // Lines: one to three per situation group, each a babble in the character's voice.
    Rng rng(uint64_t(k) * 1000003u + 17);
    int j = 0;
    for (int off : SpeechOffsets()) {
        int lines = 1 + int((uint32_t(off) * 2654435761u + uint32_t(k) * 40503u) >> 16) % 3;
        std::vector<SyncEntry> entries;
        for (int l = 0; l < lines && j < 1000; ++l, ++j) {
            SyncEntry se;
            se.sound = uint16_t(CharacterLineSound(k, j));
            se.restCel = 0;
            std::vector<float> audio = Babble(voice, rng, 2 + rng.Below(5), rng.Below(4) == 0, se.frames);
            std::vector<int16_t> pcm = ToPcm16(audio, 0.7);
            o.AddBytes(kCmp, se.sound, reswrite::BuildCmp(pcm.data(), pcm.size()), "gensyncs");
            entries.push_back(std::move(se));
        }
        o.AddBytes(kSync, B + off, SyncResource(entries), "gensyncs");
    }
}

// The sheet's cels are drawn at the entry's size (small pictures for lists
// and seat boxes).
void PictureSheet(const Entry& e, Output& o) {
    std::vector<Image> cels;
    Pose rest;
    int w = e.W(), h = e.H();
    double scale = std::min(w / 100.0, h / 84.0);
    for (int i = 0; i < 25; ++i) {
        Canvas c(w, h);
        DrawFace(c, i < 10 ? CharacterLook(i) : PictureLook(i - 10), rest, scale, false);
        cels.push_back(c.ToImage());
    }
    o.AddSprite(e.number, Cels(std::move(cels)));
}

void PlayerPicture(const Entry& e, Output& o) {
    int p = e.Int("pic", -1);
    if (p < 0 || p > 14) return o.Fail("pic=0..14");
    const Look& L = PictureLook(p);
    int blink = kBlinkOfPicture[p];
    for (int v = 0; v < 3; ++v) {
        if (v == 1 && kPictureViews[p][1] == kPictureViews[p][0]) continue;
        bool big = v == 2, mirror = v == 1;
        Pose open, shut;
        shut.eyesOpen = 0;
        Image face = Render(L, open, big, mirror);
        if (!blink) {
            o.AddSprite(kPictureViews[p][v], OneCel(face));
            continue;
        }
        // Cel 0 eyes open, 1 shut (the blink plays them below), the last the face
        // with its eyes cut out, shown on top.
        Window w = WindowOf(big);
        int ey = int(std::round((big ? kBig : 1.0) * 30)), eh = int(std::round((big ? kBig : 1.0) * 16));
        Image top = face;
        for (int y = ey; y < ey + eh; ++y)
            for (int x = w.x; x < w.x + w.w; ++x) top.at(x, y) = {};
        o.AddSprite(kPictureViews[p][v], Cels({face, Render(L, shut, big, mirror), top}));
    }
    if (blink) {
        SyncEntry one, two;
        one.restCel = two.restCel = 0;
        one.frames = {{1, 5}, {0, 1}};
        two.frames = {{1, 4}, {0, 5}, {1, 4}, {0, 1}};
        o.AddBytes(kSync, blink, SyncResource({one, one, two}), "blinks");
    }
}

}  // namespace

const Look& CharacterLook(int k) {
    static const std::vector<Look> v = Characters();
    return v[size_t(k)];
}

const Look& PictureLook(int p) {
    static const std::vector<Look> v = Pictures();
    return v[size_t(p)];
}

const std::vector<int>& SpeechOffsets() {
    static const std::vector<int> v = [] {
        // Generic situations 0-47, Hearts 118-132, Spades 151-160, 193-205, 211-226, 256.
        const int generic[100] = {0,   20,  40,  50,  60,  65,  80,  95,  105, 115, 120, 135, 150, 165, 175, 180, 185,
                                  200, 210, 215, 220, 230, 240, 245, 250, 260, 270, 275, 280, 290, 300, 305, 310, 315,
                                  320, 325, 330, 340, 350, 353, 355, 357, 359, 361, 363, 365, 367, 369, 372, 0};
        const int game[166] = {400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416,
                               417, 418, 423, 428, 430, 432, 433, 435, 437, 439, 441, 443, 445, 448, 451, 452, 453,
                               458, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472, 473, 474, 476, 479, 482, 487,
                               492, 496, 497, 499, 501, 505, 509, 513, 517, 519, 521, 522, 523, 524, 528, 532, 534,
                               536, 537, 539, 543, 547, 549, 551, 553, 555, 556, 557, 562, 564, 568, 572, 576, 580,
                               581, 582, 583, -1,  584, 585, 586, 587, 588, 589, 590, 591, 592, 593, 594, 595, 596,
                               597, 598, 599, 600, 601, 602, 607, 612, 615, 618, 620, 622, 627, 632, 636, 640, 642,
                               644, 647, 650, 653, 656, 661, 666, 671, 676, 678, 680, 682, 687, 692, 694, 699, 704,
                               706, 708, 710, 711, 712, 715, 718, 721, 724, 726, 728, 730, 732, 733};
        std::vector<int> out;
        auto add = [&](int off) {
            if (off >= 0 && std::find(out.begin(), out.end(), off) == out.end()) out.push_back(off);
        };
        for (int s = 0; s <= 48; ++s) add(generic[s]);
        for (int s : {118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 151, 152, 153, 154,
                      155, 156, 157, 158, 159, 160})
            add(game[s - 100]);
        for (int s = 193; s <= 205; ++s) add(game[s - 100]);
        for (int s = 211; s <= 226; ++s) add(game[s - 100]);
        return out;
    }();
    return v;
}

std::vector<std::pair<int, int>> CharacterNumbers(int k) {
    std::vector<std::pair<int, int>> v;
    int N = CharacterSpriteBase(k), B = CharacterSyncBase(k);
    for (int i = 0; i < 9; ++i) v.emplace_back(kTex, N + i);
    for (int hb = 0; hb < 3; ++hb) {
        v.emplace_back(kTex, N + 10 + hb);
        v.emplace_back(kTex, N + 13 + hb);
        v.emplace_back(kTex, N + 20 + hb);
        v.emplace_back(kSync, N + 91 + hb);
        v.emplace_back(kWave, CharacterHabitSound(k, hb));
    }
    v.emplace_back(kSync, N + 90);
    for (int off : SpeechOffsets()) v.emplace_back(kSync, B + off);
    return v;
}

void RegisterCharacters(Registry& r) {
    r.Add(kPlyr, "character", Character);
    r.Add(kTex, "pictures", PictureSheet);
    r.Add(kTex, "playerpicture", PlayerPicture);
}

}  // namespace resgen
