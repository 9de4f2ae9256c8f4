// Computer characters (PLYR records, faces, mouths, blinks, habits, spoken lines)
// and the player pictures.
#include <algorithm>
#include <cmath>

#include "resources/writers/AudioWriter.h"
#include "tools/resgen/src/CharacterArt.h"
#include "tools/resgen/src/Characters.h"
#include "tools/resgen/src/Formats.h"
#include "tools/resgen/src/HabitSounds.h"
#include "tools/resgen/src/LineFiles.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Situations.h"
#include "tools/resgen/src/SpokenLines.h"
#include "tools/resgen/src/Voice.h"

namespace resgen {

namespace {

// Builds the resources of the ten computer characters and the fifteen player pictures. For a
// character it renders the portrait in three views, cuts mouth and blink cels to fit a hole in the
// face, adds habits with their timing and sound, writes the record that ties the numbers together,
// and then renders the spoken lines from the character's line file. Resource numbers are fixed
// offsets from two bases per character, and CharacterNumbers repeats those offsets, so the two
// must change together. Player pictures come from a table of looks whose order matches the number
// tables beside it.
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

// The position in this list is the picture number, which also indexes kBlinkOfPicture and
// kPictureViews. Inserting or moving a look without moving its row in both tables gives it another
// picture's resource numbers.
std::vector<Look> Pictures() {
    std::vector<Look> v;
    v.push_back(Make("Cat", Look::Cat, 0xE8A050, 0, 0, 0x58A040, 0x2E86C1, 0xA9CCE3));
    v.push_back(Make("Dog", Look::Dog, 0xC8A070, 0, 0, 0x4A3A2A, 0xC0392B, 0xF5CBA7));
    Look w = Make("Woman", Look::Human, 0xF4D0B4, 0x8A4A20, 2, 0x3A6A9C, 0x884EA0, 0xD7BDE2);
    // Extras that Make does not take are set before push_back, which stores a copy; a later change
    // to w would not reach the list.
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

// The SYNC number of each picture's blink. A 0 means the picture does not blink, and PlayerPicture
// then writes one-cel sprites and no SYNC group.
const int kBlinkOfPicture[15] = {0, 0, 1297, 0, 1299, 1293, 1288, 1295, 1289, 1292, 1291, 1290, 1298, 1296, 0};
// Sprite numbers for the normal, mirrored and big views. Where the first two are equal no mirrored
// sprite is written: picture 0 uses 1531 for both, while picture 2 has 1533 and 1534.
const int kPictureViews[15][3] = {{1531, 1531, 1552}, {1525, 1525, 1542}, {1533, 1534, 1549}, {1528, 1529, 1546},
                                  {1536, 1537, 1550}, {1527, 1527, 1545}, {1519, 1519, 1538}, {1530, 1530, 1547},
                                  {1520, 1520, 1539}, {1517, 1518, 1543}, {1526, 1526, 1544}, {1523, 1524, 1541},
                                  {1535, 1535, 1551}, {1532, 1532, 1548}, {1521, 1522, 1540}};

Image Render(const Look& l, const Pose& p, bool big, bool mirror) {
    int w = big ? 233 : 100, h = big ? 196 : 84;
    Canvas c(w, h);
    DrawFace(c, l, p, big ? kBigScale : 1.0, mirror);
    return c.ToImage();
}

// Uses the same two canvas sizes as Render, so one face window per size fits both characters and
// player pictures.
Image RenderCharacter(int k, const Pose& p, bool big, bool mirror) {
    int w = big ? 233 : 100, h = big ? 196 : 84;
    Canvas c(w, h);
    DrawCharacter(c, k, p, big ? kBigScale : 1.0, mirror);
    return c.ToImage();
}

// The face with the window cleared, so the mouth prop below shows through.
Image Holed(Image img, FaceWindow w) {
    // img was passed by value, so the caller's picture keeps its pixels. The window must lie
    // within the image.
    for (int y = w.y; y < w.y + w.h; ++y)
        for (int x = w.x; x < w.x + w.w; ++x) img.at(x, y) = {};
    return img;
}

}  // namespace

// Fields a case does not name keep the defaults of Voice; case 2, for instance, leaves the rate
// alone. Character 9 is served by the default branch, as is any number outside 0 to 8.
Voice CharacterVoice(int k) {
    Voice v;
    switch (k) {
        case 0: v.pitch = 98, v.rate = 0.85, v.breath = 0.06, v.formant = 0.92, v.vibrato = 0.015; break;
        case 1: v.pitch = 215, v.rate = 1.15, v.formant = 1.08; break;
        case 2: v.pitch = 165, v.formant = 0.85, v.vibrato = 0.12, v.vibratoHz = 9; break;
        case 3: v.pitch = 330, v.rate = 1.2, v.breath = 0.03, v.formant = 1.25; break;
        case 4: v.pitch = 122, v.rate = 0.9, v.breath = 0.08, v.formant = 0.95; break;
        case 5: v.pitch = 112, v.rate = 0.95, v.breath = 0.14, v.gravel = 0.5, v.formant = 0.95; break;
        case 6: v.pitch = 232, v.breath = 0.1, v.vibrato = 0.05, v.vibratoHz = 6.5, v.formant = 1.05; break;
        case 7: v.pitch = 72, v.rate = 0.8, v.breath = 0.08, v.gravel = 0.35, v.formant = 0.72; break;
        case 8: v.pitch = 192, v.rate = 1.05, v.formant = 1.05; break;
        default: v.pitch = 260, v.rate = 1.1, v.buzzy = true, v.formant = 1.3, v.ring = 70; break;
    }
    return v;
}

namespace {

// The sound of each habit, about as long as its frames.
std::vector<float> HabitAudio(int k, int habit, const Voice& v) {
    // Babble also reports frames, but a habit's frames come from its plan, so these are dropped.
    std::vector<SyncFrame> unused;
    // Numbers the habits of the characters in one run. With three habits each, character 4's
    // second habit is 4 * 3 + 1 = 13, and the very last one falls to the default branch.
    switch (k * kHabitsPerCharacter + habit) {
        case 0: return Join(Hmm(v, 0.25, 0.1), Hmm(v, 0.3, -0.15), 0.08);
        case 1: return Join(Riffle(0.6), Hmm(v, 0.35, 0.2), 0.3);
        case 2: return Join(Hmm(v, 0.5, 0.1), Laugh(v, 3), 0.1);
        case 3: {
            // A fixed seed makes the babble the same on every run.
            Rng rng(3);
            return Join(Ring(2), Babble(v, rng, 3, true, unused), 0.05);
        }
        case 4: return Join(Join(Silence(0.15), Slurp(0.45)), Hmm(v, 0.3, -0.2), 0.1);
        case 5: return Join(Ticks(5, 0.2), Hmm(v, 0.25, -0.1), 0.05);
        case 6: return Boing(v.pitch, 0.65);
        case 7: return Join(Bubbles(5, 0.45), Bubbles(4, 0.4), 0.35);
        case 8: return Join(Bubbles(2, 0.3), Bubbles(3, 0.5), 0.25);
        case 9: return Join(GumPop(0.8), Laugh(v, 2), 0.15);
        case 10: return Laugh(v, 4);
        case 11: return Raspberry(0.6);
        case 12: return Bass({82.4, 110.0, 123.5, 146.8, 123.5, 98.0}, 0.2);
        case 13: return MixIn(Snaps(3, 0.27), Hmm(v, 0.8, 0.15), 0.02, 0.5);
        case 14: return Laugh(v, 4);
        case 15: {
            // A second, much higher voice next to the character's own: here it babbles first and v
            // answers, while in case 17 the two laugh over each other.
            Voice pierre;
            pierre.pitch = 420, pierre.rate = 1.4, pierre.formant = 1.4, pierre.breath = 0.3;
            Rng rng(15);
            return Join(Babble(pierre, rng, 4, false, unused), Hmm(v, 0.35, 0.15), 0.05);
        }
        case 16: return Theremin(900, 300, 1.0);
        case 17: {
            Voice pierre;
            pierre.pitch = 420, pierre.formant = 1.4;
            return MixIn(Laugh(v, 4), Laugh(pierre, 4), 0.05, 0.5);
        }
        case 18: return Clicks(7, 8.0 / 60);
        // The step is written as a fraction of 60, about 0.133. The double matters, as 8 / 60 in
        // integers would be 0.
        case 19: return Hmm(v, 0.8, 0.3);
        case 20: return Laugh(v, 4);
        case 21: return Join(Hmm(v, 0.5, 0.3), Hmm(v, 0.45, -0.35), 0.05);
        case 22: return Roar(v.pitch, 0.75);
        case 23: return Hmm(v, 0.7, -0.25);
        case 24: return MixIn(Wind(1.0), Hmm(v, 0.3, 0.15), 0.6, 0.6);
        case 25: return Join(Join(Silence(0.3), Chirps(3)), Chirps(3), 0.15);
        case 26:
            return Join(Join(Whistle(1800, 2400, 0.2), Whistle(2400, 1700, 0.25), 0.05), Whistle(1800, 2500, 0.3), 0.1);
        case 27: return Swish(4, 12.0 / 60);
        case 28: return Theremin(500, 800, 0.9);
        default: return Hmm(v, 0.9, -0.4);
    }
}

// Puts the images into a single loop in the order given. The cel numbers in SYNC frames refer to
// that order, so reordering the images changes what a blink or habit shows.
Sprite Cels(std::vector<Image> imgs, int ox = 0, int oy = 0) {
    Sprite s;
    s.loops.emplace_back();
    for (auto& i : imgs) s.loops[0].push_back({std::move(i), ox, oy});
    return s;
}

// Writes everything for one character. Sprites, habits and the record are added before the line
// file is read, so a bad line file loses the speech but leaves the rest in the output.
void Character(const Entry& e, Output& o) {
    int k = e.Int("char", -1);
    // A missing char reads as -1 and is turned away by the same test as a number out of range.
    if (k < 0 || k > 9) return o.Fail("char=0..9");
    int N = CharacterSpriteBase(k), B = CharacterSyncBase(k);
    CharacterRecord rec;
    rec.name = CharacterName(k);
    for (int v = 0; v < 3; ++v) {
        // View 0 is normal, 1 mirrored and 2 big. The record's arrays and the sprite numbers below
        // use the same order.
        bool big = v == 2, mirror = v == 1;
        FaceWindow w = CharacterWindow(big);
        Pose rest;
        // The hole, the mouth cels and the blink cels share the window w, so a cel placed at the
        // recorded mouthX and mouthY fills the hole exactly.
        o.AddSprite(N + v, OneCel(Holed(RenderCharacter(k, rest, big, mirror), w)), "chars");
        std::vector<Image> mouths, blinks;
        for (int m = 0; m < 8; ++m) {
            Pose p;
            p.mouth = m;
            mouths.push_back(RenderCharacter(k, p, big, mirror).Crop(w.x, w.y, w.w, w.h));
        }
        // Cel 0 is open, 1 nearly half shut and 2 shut. The blink frames further down name these
        // cels.
        for (double open : {1.0, 0.45, 0.0}) {
            Pose p;
            p.eyesOpen = open;
            blinks.push_back(RenderCharacter(k, p, big, mirror).Crop(w.x, w.y, w.w, w.h));
        }
        // Together with the faces this fills N to N + 8: faces at N + v, mouths at N + 3 + v and
        // blinks at N + 6 + v.
        o.AddSprite(N + 3 + v, Cels(std::move(mouths)), "chars");
        o.AddSprite(N + 6 + v, Cels(std::move(blinks)), "chars");
        rec.face[v] = N + v;
        rec.mouth[v] = N + 3 + v;
        rec.mouthX[v] = w.x;
        rec.mouthY[v] = w.y;
        rec.blink[v] = N + 6 + v;
    }
    // Habits: main, alternate and big-portrait views, a SYNC group and a sound each.
    Voice voice = CharacterVoice(k);
    rec.habitCount = 3;
    // The big views are recorded as a base and a count, so their numbers must stay consecutive,
    // unlike the main and alternate views, which are listed one by one.
    rec.bigHabitBase = N + 20;
    rec.bigHabitCount = 3;
    for (int hb = 0; hb < 3; ++hb) {
        HabitPlan plan = CharacterHabit(k, hb);
        for (int v = 0; v < 3; ++v) {
            std::vector<Image> cels;
            for (const Pose& p : plan.cels) cels.push_back(RenderCharacter(k, p, v == 2, v == 1));
            // For the second habit, hb = 1, the three views go to N + 11, N + 14 and N + 21.
            int num = v == 0 ? N + 10 + hb : v == 1 ? N + 13 + hb : N + 20 + hb;
            o.AddSprite(num, Cels(std::move(cels)), "habits");
        }
        rec.habitMain[hb] = N + 10 + hb;
        rec.habitAlt[hb] = N + 13 + hb;
        rec.habitGroup[hb] = N + 91 + hb;
        SyncEntry se;
        se.sound = uint16_t(CharacterHabitSound(k, hb));
        se.restCel = 0;
        // The frames refer to cels by position in plan.cels, which is why each view renders the
        // whole list in order.
        se.frames = plan.frames;
        o.AddBytes(kSync, N + 91 + hb, SyncResource({se}), "habits");
        o.AddBytes(kWave, CharacterHabitSound(k, hb), Wave8(ToPcm8(HabitAudio(k, hb, voice))), "habits");
    }
    // Blinks: a single and a double blink, silent.
    {
        SyncEntry one, two;
        one.restCel = two.restCel = 0;
        // Pairs of cel and duration: half shut, shut for longest, half shut, open. The double
        // blink holds the eyes open for 5 between its two closings.
        one.frames = {{1, 2}, {2, 4}, {1, 2}, {0, 1}};
        two.frames = {{1, 2}, {2, 3}, {1, 2}, {0, 5}, {1, 2}, {2, 3}, {1, 2}, {0, 1}};
        // The single blink fills two of the three entries and the double blink the third.
        o.AddBytes(kSync, N + 90, SyncResource({one, one, two}), "blinks");
        rec.blinkGroup = N + 90;
    }
    rec.syncBase = B;
    // Written only once the face, habit, blink and sync fields above are filled in.
    o.AddBytes(kPlyr, e.number, PlyrResource(rec), "chars");
    // Lines: one group per situation the character speaks of, each line
    // spoken in the character's voices.
    CharacterLines lines;
    // o.errors may already hold messages from before this point, so the test is whether the count
    // grew, not whether the list is empty.
    size_t before = o.errors.size();
    if (ReadLineFile(LineFilePath(LinesDir(), k), lines, o.errors)) CheckCharacterLines(lines, k, o.errors);
    if (o.errors.size() != before) return;
    // Counts lines across all situations, because the sound numbers run on from one group to the
    // next. If the first group has three lines, the second starts at 3; resetting j per group
    // would reuse sound numbers.
    int j = 0;
    for (const Situation& s : SpokenSituations()) {
        // CharacterNumbers applies the same test, which keeps its list equal to the groups written
        // here.
        if (!CharacterSays(k, s)) continue;
        std::vector<SyncEntry> entries;
        for (const LineSpec& line : lines.groups[s.number]) {
            SpokenLine spoken;
            std::string error;
            // The first line that fails ends the recipe. Groups finished before it have already
            // been added, and the current one is not.
            if (!RenderLine(lines, line, spoken, error)) {
                o.errors.push_back(error);
                return;
            }
            SyncEntry se;
            se.sound = uint16_t(CharacterLineSound(k, j++));
            se.restCel = 0;
            // Only the frames are moved out; spoken.pcm is still needed for the sound below.
            se.frames = std::move(spoken.frames);
            o.AddBytes(kCmp, se.sound, reswrite::BuildCmp(spoken.pcm.data(), spoken.pcm.size()), "gensyncs");
            entries.push_back(std::move(se));
        }
        o.AddBytes(kSync, B + SituationOffset(s.number), SyncResource(entries), "gensyncs");
    }
}

// The sheet's cels are drawn at the entry's size (small pictures for lists
// and seat boxes).
void PictureSheet(const Entry& e, Output& o) {
    std::vector<Image> cels;
    Pose rest;
    int w = e.W(), h = e.H();
    // The smaller ratio fits the 100 by 84 drawing inside the cel without distortion. A 50 by 50
    // cel gives 0.5 and about 0.6, so 0.5 is used.
    double scale = std::min(w / 100.0, h / 84.0);
    for (int i = 0; i < 25; ++i) {
        Canvas c(w, h);
        // Cels 0 to 9 are the characters and 10 to 24 the player pictures, so picture 2 is cel 12.
        if (i < 10) DrawCharacter(c, i, rest, scale, false);
        else DrawFace(c, PictureLook(i - 10), rest, scale, false);
        cels.push_back(c.ToImage());
    }
    o.AddSprite(e.number, Cels(std::move(cels)));
}

// Writes two or three views of one picture, and for a picture that blinks, the SYNC group that
// plays it.
void PlayerPicture(const Entry& e, Output& o) {
    int p = e.Int("pic", -1);
    if (p < 0 || p > 14) return o.Fail("pic=0..14");
    const Look& L = PictureLook(p);
    int blink = kBlinkOfPicture[p];
    for (int v = 0; v < 3; ++v) {
        // Equal numbers mean the mirrored view shares the normal sprite; going on would add the
        // same number twice.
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
        FaceWindow w = CharacterWindow(big);
        // The band of rows that holds the eyes, 30 to 45 at normal size and scaled for the big
        // view.
        int ey = int(std::round((big ? kBigScale : 1.0) * 30)), eh = int(std::round((big ? kBigScale : 1.0) * 16));
        Image top = face;
        // Clears the band across the window's width only, so the open or shut eyes of the cel
        // beneath show through and the rest of the face covers it.
        for (int y = ey; y < ey + eh; ++y)
            for (int x = w.x; x < w.x + w.w; ++x) top.at(x, y) = {};
        o.AddSprite(kPictureViews[p][v], Cels({face, Render(L, shut, big, mirror), top}));
    }
    if (blink) {
        SyncEntry one, two;
        one.restCel = two.restCel = 0;
        // These sprites have no half-shut cel, so a blink goes straight from shut, cel 1, to open,
        // cel 0.
        one.frames = {{1, 5}, {0, 1}};
        two.frames = {{1, 4}, {0, 5}, {1, 4}, {0, 1}};
        o.AddBytes(kSync, blink, SyncResource({one, one, two}), "blinks");
    }
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. p must be 0 to 14 and is not checked here.
const Look& PictureLook(int p) {
    static const std::vector<Look> v = Pictures();
    return v[size_t(p)];
}

// Lists sprites, SYNC groups and habit sounds by type and number, using the same offsets as
// Character. The record itself and the sounds of the spoken lines are not in the list.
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
    for (const Situation& s : SpokenSituations())
        if (CharacterSays(k, s)) v.emplace_back(kSync, B + SituationOffset(s.number));
    return v;
}

namespace {

// What a character's lines ask the synthesizers (nothing when its file
// is unreadable: the recipe reports that).
std::vector<SynthRequest> CharacterSpeech(const Entry& e) {
    CharacterLines lines;
    std::vector<std::string> errors;
    int k = e.Int("char", -1);
    // The range test comes first, so no path is built for a number outside 0 to 9.
    if (k < 0 || k > 9 || !ReadLineFile(LineFilePath(LinesDir(), k), lines, errors)) return {};
    return LineRequests(lines);
}

}  // namespace

void RegisterCharacters(Registry& r) {
    // The recipe and its speech requests are registered under the same type and name, and both
    // read the char value of the entry.
    r.Add(kPlyr, "character", Character);
    r.AddSpeech(kPlyr, "character", CharacterSpeech);
    r.Add(kTex, "pictures", PictureSheet);
    r.Add(kTex, "playerpicture", PlayerPicture);
}

}  // namespace resgen
