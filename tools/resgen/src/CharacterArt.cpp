/*
 * Draws a character's portrait and supplies the poses and timed frames of its habits. The
 * character number k picks the name, the drawing function and the block of cases in
 * CharacterHabit, so all three must keep the same order. CharacterHabit hands short Step lists to
 * Plan, which turns them into full poses; such a pose is what DrawCharacter passes on to the
 * character's own drawing function.
 */
#include "tools/resgen/src/CharacterArt.h"

#include <cmath>

#include "tools/resgen/src/CharacterParts.h"

namespace resgen {

namespace {

// A count raised without a new entry here leaves a null name, which CharacterName would return.
const char* const kNames[kCharacterCount] = {"Bart",    "Elayne", "Gax",    "Diruri", "Jasper",
                                             "Maurice", "Ethel",  "Marvin", "Robin",  "Roswell"};

using Draw = void (*)(Canvas&, const Pose&);
// Same order as kNames. DrawCharacter calls the entry unchecked, so each index below the count
// needs a function.
const Draw kDraw[kCharacterCount] = {art::DrawBart,    art::DrawElayne, art::DrawGax,    art::DrawDiruri,
                                     art::DrawJasper,  art::DrawMaurice, art::DrawEthel, art::DrawMarvin,
                                     art::DrawRobin,   art::DrawRoswell};

// One cel of a habit: the drawing's step and the face on it.
struct Step {
    // The tables below use designated initialisers, which must follow the declaration order, so
    // moving a field breaks them. A field left out keeps the neutral default given here.
    int step;
    double eyes = 1;
    int mouth = 0;
    double lookX = 0, lookY = 0, brow = 0, tilt = 0, bob = 0;
    bool wink = false;
};

// Expects the steps numbered 1, 2, 3 and so on in list order, because the first number of each
// frame is an index into cels.
HabitPlan Plan(int habit, std::initializer_list<Step> steps, std::vector<SyncFrame> frames) {
    HabitPlan h;
    // Cel 0 is a default entry holding no step of the habit. It shifts the others so that step 1
    // lands at index 1, and the closing {0, 4} of each table goes back to it.
    h.cels.emplace_back();
    for (const Step& s : steps) {
        Pose p;
        // Habit and step travel inside the pose, so the drawing function can tell which cel it is
        // asked for.
        p.habit = habit;
        p.step = s.step;
        p.eyesOpen = s.eyes;
        p.mouth = s.mouth;
        p.lookX = s.lookX;
        p.lookY = s.lookY;
        p.browRaise = s.brow;
        p.tilt = s.tilt;
        p.bob = s.bob;
        p.winkLeft = s.wink;
        h.cels.push_back(p);
    }
    h.frames = std::move(frames);
    return h;
}

}  // namespace

// An index out of range gives an empty string, not null.
const char* CharacterName(int k) { return k >= 0 && k < kCharacterCount ? kNames[k] : ""; }

FaceWindow CharacterWindow(bool big) {
    if (!big) return {kWinX, kWinY, kWinW, kWinH};
    // Scaled positions round down and sizes round up to whole pixels: a position of 19.5 becomes
    // 19 and a width of 37.5 becomes 38.
    return {int(std::floor(kWinX * kBigScale)), int(std::floor(kWinY * kBigScale)), int(std::ceil(kWinW * kBigScale)),
            int(std::ceil(kWinH * kBigScale))};
}

void DrawCharacter(Canvas& c, int k, const Pose& pose, double scale, bool mirror) {
    // Guards the table lookup below; an unknown character draws nothing.
    if (k < 0 || k >= kCharacterCount) return;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // From here on the units are those of the artwork, 100 wide and 84 high, whatever the output
    // size.
    cairo_scale(cr, scale, scale);
    if (mirror) {
        // Together with the negative scale this maps x to 100 - x, so a point at 30 lands at 70
        // and the portrait stays in its own box.
        cairo_translate(cr, 100, 0);
        cairo_scale(cr, -1, 1);
    }
    // The inner save confines the clip, and any state the drawing function changes, to the
    // portrait itself.
    cairo_save(cr);
    c.RoundRect(0, 0, 100, 84, 6);
    cairo_clip(cr);
    kDraw[k](c, pose);
    cairo_restore(cr);
    // The clip is lifted by now, so it can't trim the outline. The half-unit inset keeps a line
    // one unit wide inside the 100 by 84 box.
    c.RoundRect(0.5, 0.5, 99, 83, 6);
    art::Ink(c, art::C(0x2A2630), 1.0, 0.85);
    cairo_restore(cr);
}

HabitPlan CharacterHabit(int k, int h) {
    // Flattens character and habit into one case number: with three cases per character, k = 3 and
    // h = 1 give case 10, and the remainder recovers habit 1. Keep h below kHabitsPerCharacter,
    // since a larger one would run into the next character's cases.
    int n = k * kHabitsPerCharacter + h, habit = n % kHabitsPerCharacter;
    switch (n) {
        // Bart: tips his hat, looks over a hand of cards and winks, twirls his moustache and chuckles.
        case 0: return Plan(habit, {{.step = 1, .brow = 0.3}, {.step = 2, .eyes = 0.08, .bob = 1.2}, {.step = 3, .brow = 0.3}},
                            {{1, 10}, {2, 24}, {3, 10}, {0, 4}});
        // Cel 1 serves both as the way in and the way out, around the long hold of cel 2 and the
        // wink in cel 3.
        case 1: return Plan(habit, {{.step = 1, .lookX = 0.8, .lookY = 0.7}, {.step = 2, .lookX = 0.8, .lookY = 0.7, .brow = 0.4},
                                {.step = 3, .lookX = -0.2, .brow = 0.2, .wink = true}},
                            {{1, 8}, {2, 34}, {3, 22}, {1, 8}, {0, 4}});
        // Two loops in one table: cels 1 and 2 alternate for the twirl, then 3 and 4 for the
        // chuckle, where the tilt changes sign to rock the head.
        case 2: return Plan(habit, {{.step = 1, .lookX = -0.6, .lookY = 0.2}, {.step = 2, .eyes = 0.5, .lookX = -0.6},
                                {.step = 3, .eyes = 0.1, .mouth = 7, .tilt = 0.04}, {.step = 4, .eyes = 0.1, .mouth = 2, .tilt = -0.03}},
                            {{1, 10}, {2, 10}, {1, 10}, {2, 10}, {3, 8}, {4, 8}, {3, 8}, {0, 4}});
        // Elayne: answers her phone, sips a coffee, checks her watch.
        case 3: return Plan(habit, {{.step = 1, .lookX = -0.6, .lookY = 0.8, .brow = 0.5}, {.step = 2, .mouth = 2, .lookX = -0.8},
                                {.step = 3, .mouth = 3, .lookX = -0.8, .brow = 0.4}, {.step = 4, .mouth = 6, .lookX = -0.8}},
                            {{1, 26}, {2, 7}, {3, 8}, {4, 7}, {3, 7}, {2, 8}, {4, 12}, {0, 4}});
        case 4: return Plan(habit, {{.step = 1, .lookY = 0.6}, {.step = 2, .eyes = 0.1}, {.step = 3, .brow = 0.6}},
                            {{1, 10}, {2, 32}, {3, 18}, {0, 4}});
        // The gaze swings from lookY 1 to -1 in the last cel, so the reaction reads as a change of
        // mood.
        case 5: return Plan(habit, {{.step = 1, .lookX = 0.7, .lookY = 1}, {.step = 2, .mouth = 5, .lookX = 0.7, .lookY = 1, .brow = 0.7},
                                {.step = 3, .mouth = 6, .lookY = -1, .brow = 0.3}},
                            {{1, 16}, {2, 22}, {3, 22}, {0, 4}});
        // Gax: wobbles, passes himself off as a man in a bowler hat, puts eyes out on stalks.
        case 6: return Plan(habit, {{.step = 1, .mouth = 4, .brow = 1}, {.step = 2, .mouth = 3}, {.step = 3, .mouth = 4}},
                            {{1, 6}, {2, 6}, {1, 6}, {2, 6}, {3, 8}, {0, 4}});
        // Plays 1, 2, 3, 2, 1, so the disguise comes off by the same cels that put it on, with cel
        // 3 held longest.
        case 7: return Plan(habit, {{.step = 1, .eyes = 0.1}, {.step = 2, .eyes = 0.1, .mouth = 6}, {.step = 3, .wink = true}},
                            {{1, 8}, {2, 8}, {3, 40}, {2, 8}, {1, 8}, {0, 4}});
        // Cel 1 returns between 2 and 3, so the eyes go left, right and left before both come back
        // to the middle.
        case 8: return Plan(habit, {{.step = 1, .lookX = -1, .lookY = -1}, {.step = 2, .lookX = 1, .lookY = -1}, {.step = 3, .mouth = 4, .lookY = -1}},
                            {{1, 16}, {2, 16}, {1, 12}, {3, 16}, {0, 4}});
        // Diruri: blows a bubble that pops, giggles, sticks her tongue out.
        case 9: return Plan(habit, {{.step = 1, .lookY = 0.6}, {.step = 2, .lookY = 0.8}, {.step = 3, .lookY = 0.3, .brow = 1},
                                {.step = 4, .eyes = 0.05, .mouth = 4, .brow = 1}},
                            {{1, 14}, {2, 14}, {3, 18}, {4, 26}, {0, 4}});
        // Equal and opposite tilts make the head rock; three rounds of 8 and 8 keep the beat even.
        case 10: return Plan(habit, {{.step = 1, .eyes = 0.05, .mouth = 7, .tilt = 0.06}, {.step = 2, .eyes = 0.05, .mouth = 2, .tilt = -0.06, .bob = 1}},
                             {{1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 8}, {2, 8}, {0, 4}});
        case 11: return Plan(habit, {{.step = 1, .eyes = 0.05, .brow = 0.5}, {.step = 2, .lookX = 0.5, .brow = 1}},
                             {{1, 30}, {2, 14}, {0, 4}});
        // Jasper: plays his bass, snaps his fingers and scats, laughs and sets his hat at an angle.
        case 12: return Plan(habit, {{.step = 1, .eyes = 0.05, .mouth = 6, .bob = 1}, {.step = 2, .eyes = 0.05, .tilt = 0.04},
                                 {.step = 3, .eyes = 0.05, .mouth = 6, .tilt = -0.04, .bob = 1}},
                             {{1, 10}, {2, 10}, {3, 10}, {2, 10}, {1, 10}, {3, 12}, {0, 4}});
        // The mouth and the bob change together, so each beat moves the body as well as the face.
        case 13: return Plan(habit, {{.step = 1, .eyes = 0.5, .mouth = 4, .lookX = 0.6, .bob = 1}, {.step = 2, .eyes = 0.5, .mouth = 1, .lookX = 0.6}},
                             {{1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 8}, {2, 8}, {0, 4}});
        case 14: return Plan(habit, {{.step = 1, .eyes = 0.2, .mouth = 7, .tilt = 0.03}, {.step = 2, .eyes = 0.2, .mouth = 2, .tilt = -0.03}},
                             {{1, 12}, {2, 12}, {1, 12}, {2, 12}, {0, 4}});
        // Maurice: Pierre whispers in his ear, a bright light from the sky, both laugh.
        case 15: return Plan(habit, {{.step = 1, .lookX = 1, .brow = 0.8}, {.step = 2, .lookX = 1, .brow = 0.8}, {.step = 3, .eyes = 0.3, .mouth = 6, .bob = 1.5}},
                             {{1, 10}, {2, 8}, {1, 10}, {2, 8}, {1, 10}, {3, 14}, {0, 4}});
        // No cel repeats here: the three are stages of one event, and the look turns aside only in
        // the last.
        case 16: return Plan(habit, {{.step = 1, .mouth = 4, .lookY = -1, .brow = 1}, {.step = 2, .mouth = 2, .lookY = -1, .brow = 1},
                                 {.step = 3, .mouth = 6, .lookX = -1, .brow = 0.6, .bob = 2}},
                             {{1, 16}, {2, 22}, {3, 18}, {0, 4}});
        case 17: return Plan(habit, {{.step = 1, .eyes = 0.1, .mouth = 7, .tilt = 0.04}, {.step = 2, .eyes = 0.1, .mouth = 2, .tilt = -0.04}},
                             {{1, 9}, {2, 9}, {1, 9}, {2, 9}, {1, 9}, {0, 4}});
        // Ethel: knits, peers over her glasses, cackles.
        case 18: return Plan(habit, {{.step = 1, .lookY = 1}, {.step = 2, .lookY = 1}},
                             {{1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 8}, {0, 4}});
        case 19: return Plan(habit, {{.step = 1, .lookY = -0.9, .brow = 1}, {.step = 2, .mouth = 6, .lookY = -0.9, .brow = 1}},
                             {{1, 20}, {2, 32}, {0, 4}});
        // Starts and ends on cel 1, which therefore shows for 24 in all against 16 for cel 2.
        case 20: return Plan(habit, {{.step = 1, .eyes = 0.1, .mouth = 7, .tilt = -0.05, .bob = -1}, {.step = 2, .eyes = 0.1, .mouth = 2, .tilt = 0.03}},
                             {{1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 8}, {0, 4}});
        // Marvin: reaches for a card with his tiny arms, roars, looks shyly at his arms.
        case 21: return Plan(habit, {{.step = 1, .eyes = 0.05, .mouth = 3}, {.step = 2, .eyes = 0.05, .mouth = 3}, {.step = 3, .mouth = 4, .lookY = 1, .brow = 1}},
                             {{1, 8}, {2, 8}, {1, 8}, {2, 8}, {3, 26}, {0, 4}});
        // The short first cel is a wind-up; the roar is then held over two cels that keep the
        // mouth and drop the tilt and bob.
        case 22: return Plan(habit, {{.step = 1, .mouth = 2, .brow = 0.5}, {.step = 2, .eyes = 0.05, .mouth = 7, .tilt = -0.04, .bob = -1},
                                 {.step = 3, .eyes = 0.05, .mouth = 7}},
                             {{1, 6}, {2, 20}, {3, 16}, {0, 4}});
        case 23: return Plan(habit, {{.step = 1, .mouth = 6, .lookY = 1, .brow = 0.8}, {.step = 2, .lookX = -1, .lookY = 0.3, .brow = 0.6}},
                             {{1, 30}, {2, 26}, {0, 4}});
        // Robin: looks out through binoculars, a robin lands on her hat, whistles a bird call.
        case 24: return Plan(habit, {{.step = 1, .tilt = -0.05}, {.step = 2, .tilt = 0.05}}, {{1, 24}, {2, 24}, {1, 16}, {0, 4}});
        // Cel 1 appears once as the arrival; after it cels 2 and 3 alternate, differing in step
        // and brow.
        case 25: return Plan(habit, {{.step = 1, .lookX = 0.8, .lookY = -1}, {.step = 2, .lookX = 0.7, .lookY = -1},
                                 {.step = 3, .lookX = 0.7, .lookY = -1, .brow = 0.6}},
                             {{1, 10}, {2, 16}, {3, 10}, {2, 8}, {3, 10}, {2, 12}, {0, 4}});
        case 26: return Plan(habit, {{.step = 1, .lookY = -0.5, .brow = 0.4}, {.step = 2, .lookX = 0.4, .lookY = -0.5, .brow = 0.6}},
                             {{1, 20}, {2, 20}, {1, 16}, {0, 4}});
        // Roswell: sways on his mop, tilts his head with glowing eyes, yawns.
        case 27: return Plan(habit, {{.step = 1, .eyes = 0.5, .tilt = -0.05}, {.step = 2, .eyes = 0.5, .tilt = 0.05}},
                             {{1, 12}, {2, 12}, {1, 12}, {2, 12}, {0, 4}});
        // Both cels share one tilt, so the head stays still while the gaze and the drawing's step
        // change.
        case 28: return Plan(habit, {{.step = 1, .tilt = 0.12}, {.step = 2, .lookX = 0.5, .tilt = 0.12}}, {{1, 16}, {2, 24}, {1, 10}, {0, 4}});
        // The eyes go 0.5, 0.05, 0.3, so they close and reopen in stages and don't snap.
        case 29: return Plan(habit, {{.step = 1, .eyes = 0.5, .mouth = 1}, {.step = 2, .eyes = 0.05, .mouth = 2, .bob = -1}, {.step = 3, .eyes = 0.3, .mouth = 1}},
                             {{1, 10}, {2, 30}, {3, 14}, {0, 4}});
        // A number outside the table gives a plan built without Plan, so it lacks even cel 0;
        // check for that before indexing.
        default: return {};
    }
}

}  // namespace resgen
