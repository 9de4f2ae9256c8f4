// The computer characters' drawings and voices, as the generator makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/resgen/src/CharacterArt.h"
#include "tools/resgen/src/Characters.h"
#include "tools/resgen/src/Voice.h"

using namespace resgen;

namespace {

// Checks the generated characters by measurement: drawings are made in memory and compared pixel
// by pixel, and voices are judged by their estimated pitch. The picture tests go through Draw,
// which uses a 233 by 196 canvas for the big view and 100 by 84 otherwise, then count differences
// from the face at rest or from another character. The voice test babbles once for each character
// and compares the pitches found by autocorrelation.
Image Draw(int k, const Pose& p, bool big, bool mirror) {
    Canvas c(big ? 233 : 100, big ? 196 : 84);
    DrawCharacter(c, k, p, big ? kBigScale : 1.0, mirror);
    return c.ToImage();
}

// The right and bottom edges lie outside, so a window of zero size holds no pixel.
bool Inside(const FaceWindow& w, int x, int y) { return x >= w.x && x < w.x + w.w && y >= w.y && y < w.y + w.h; }

// Pixels outside (or inside) the window where two pictures differ.
int Changed(const Image& a, const Image& b, const FaceWindow& w, bool inside) {
    // Both pictures must have the same size, since the first one's bounds index both. A pixel
    // counts once, however many of its channels differ.
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (Inside(w, x, y) == inside && !(a.at(x, y) == b.at(x, y))) ++n;
    return n;
}

// The fundamental of a voiced sound: the shortest lag whose autocorrelation
// comes near the best one.
double Pitch(const std::vector<float>& s) {
    // These lags span pitches from 500 Hz down to 50 Hz.
    int lo = kRate / 500, hi = kRate / 50;
    std::vector<double> r(size_t(hi + 1), 0.0);
    for (int lag = lo; lag <= hi; ++lag) {
        double sum = 0, e0 = 0, e1 = 0;
        for (size_t i = 0; i + size_t(lag) < s.size(); ++i) {
            sum += double(s[i]) * s[i + size_t(lag)];
            e0 += double(s[i]) * s[i];
            e1 += double(s[i + size_t(lag)]) * s[i + size_t(lag)];
        }
        // Dividing by the energy of both overlapping stretches keeps long lags, which have fewer
        // samples to sum, comparable with short ones. The tiny term prevents a division by zero on
        // silence.
        r[size_t(lag)] = sum / std::sqrt(e0 * e1 + 1e-12);
    }
    double best = *std::max_element(r.begin(), r.end());
    // A periodic sound matches itself at two or three periods about as well as at one, so the
    // highest value alone could give half the pitch. With peaks at lags 100, 200 and 300, the
    // first that reaches 85 percent of the best wins, here 100. The end lags are left out because
    // a peak needs both neighbours.
    for (int lag = lo + 1; lag < hi; ++lag)
        if (r[size_t(lag)] >= 0.85 * best && r[size_t(lag)] >= r[size_t(lag - 1)] && r[size_t(lag)] >= r[size_t(lag + 1)])
            return double(kRate) / lag;
    return 0;
}

}  // namespace

// The mouth and blink views replace only the face's window: a mouth shape or
// an eyelid drawn past it would stay frozen on the face. Each shape must
// also show inside the window.
TEST(CharacterArt, MouthsAndBlinksChangeOnlyTheFaceWindow) {
    for (int k = 0; k < kCharacterCount; ++k)
        for (int view = 0; view < 3; ++view) {
            // View 0 is small, view 1 small and mirrored, view 2 big. The window depends on the
            // size alone, so a mirrored face must fit the same one.
            bool big = view == 2, mirror = view == 1;
            SCOPED_TRACE(std::string(CharacterName(k)) + " view " + std::to_string(view));
            FaceWindow w = CharacterWindow(big);
            Image rest = Draw(k, Pose{}, big, mirror);
            for (int m = 1; m < 8; ++m) {
                Pose p;
                p.mouth = m;
                Image img = Draw(k, p, big, mirror);
                EXPECT_EQ(Changed(rest, img, w, false), 0) << "mouth " << m;
                EXPECT_GT(Changed(rest, img, w, true), 10) << "mouth " << m;
            }
            for (double open : {0.45, 0.0}) {
                Pose p;
                p.eyesOpen = open;
                Image img = Draw(k, p, big, mirror);
                EXPECT_EQ(Changed(rest, img, w, false), 0) << "eyes " << open;
                EXPECT_GT(Changed(rest, img, w, true), 10) << "eyes " << open;
            }
        }
}

TEST(CharacterArt, EveryCharacterIsAFaceOfItsOwn) {
    std::vector<Image> faces;
    for (int k = 0; k < kCharacterCount; ++k) faces.push_back(Draw(k, Pose{}, false, false));
    for (int a = 0; a < kCharacterCount; ++a)
        for (int b = a + 1; b < kCharacterCount; ++b) {
            double diff = 0;
            for (size_t i = 0; i < faces[size_t(a)].px.size(); ++i) {
                const Rgba &p = faces[size_t(a)].px[i], &q = faces[size_t(b)].px[i];
                diff += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
            // The mean difference per colour channel must exceed 20. A small picture has 8400
            // pixels, or 25200 channel values, so the sum must pass 504000.
            EXPECT_GT(diff / double(faces[size_t(a)].px.size() * 3), 20.0)
                << CharacterName(a) << " and " << CharacterName(b) << " look alike";
        }
}

TEST(CharacterArt, HabitsStartAtRestAndPlayTheirOwnCels) {
    for (int k = 0; k < kCharacterCount; ++k)
        for (int h = 0; h < kHabitsPerCharacter; ++h) {
            SCOPED_TRACE(std::string(CharacterName(k)) + " habit " + std::to_string(h));
            HabitPlan plan = CharacterHabit(k, h);
            ASSERT_GE(plan.cels.size(), 2u);
            EXPECT_EQ(plan.cels[0].habit, -1);
            ASSERT_FALSE(plan.frames.empty());
            // The last frame returns to cel 0, so the face is at rest again when the habit ends.
            EXPECT_EQ(plan.frames.back().cel, 0);
            for (const SyncFrame& f : plan.frames) {
                EXPECT_LT(f.cel, plan.cels.size());
                EXPECT_GT(f.ticks, 0);
            }
            // Every habit cel looks different from the face at rest.
            Image rest = Draw(k, plan.cels[0], false, false);
            // The empty window contains nothing, so counting the pixels outside it compares the
            // whole picture.
            for (size_t c = 1; c < plan.cels.size(); ++c)
                EXPECT_GT(Changed(rest, Draw(k, plan.cels[c], false, false), FaceWindow{0, 0, 0, 0}, false), 30) << c;
        }
}

// Bart and Marvin speak lowest, Diruri highest, and no two voices share a pitch.
TEST(CharacterArt, VoicesHaveTheirOwnPitch) {
    double pitch[kCharacterCount];
    for (int k = 0; k < kCharacterCount; ++k) {
        // Every character starts from the same seed, so the pitches differ through the voices and
        // not through different random numbers.
        Rng rng(5);
        std::vector<SyncFrame> frames;
        pitch[k] = Pitch(Babble(CharacterVoice(k), rng, 4, false, frames));
        EXPECT_GT(pitch[k], 50) << CharacterName(k);
    }
    for (int k = 0; k < kCharacterCount; ++k) {
        // Characters 0 and 7 are the two lowest; neither has to lie below the other, only apart
        // from it by the ratio tested below.
        if (k != 0 && k != 7) {
            EXPECT_LT(pitch[0], pitch[k]) << CharacterName(k);
            EXPECT_LT(pitch[7], pitch[k]) << CharacterName(k);
        }
        if (k != 3) {
            EXPECT_GT(pitch[3], pitch[k]) << CharacterName(k);
        }
        // A ratio asks for the same musical distance at low and high pitch: 100 and 104 Hz pass,
        // 100 and 102 Hz don't.
        for (int j = k + 1; j < kCharacterCount; ++j)
            EXPECT_GT(std::max(pitch[k], pitch[j]) / std::min(pitch[k], pitch[j]), 1.03)
                << CharacterName(k) << " and " << CharacterName(j);
    }
}
