// A room that only the tests build: the harness runs it in place of the
// program's game. It writes its own pictures, lip-sync track and sound into
// the current folder and takes the fonts from the generated packs.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "program/Parts.h"
#include "platform/RunServices.h"
#include "resources/Resource.h"
#include "sound/Sounder.h"
#include "platform/GameHost.h"
#include "resources/writers/AudioWriter.h"
#include "resources/writers/TexWriter.h"
#include "scene/kelCycle.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelPlane.h"
#include "scene/kelRailCycle.h"
#include "scene/kelRect.h"
#include "scene/kelRoom.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"

namespace {

// These numbers are repeated as string literals in the names of the files written below
// ("9104.TEX", "9105.RLS", "9106.WAV"), so a number and its file name have to change together.
constexpr int kBackground = 9104;
constexpr int kLamp = 9101;
constexpr int kBall = 9102;
constexpr int kMouth = 9103;
constexpr int kSync = 9105;
constexpr int kSpeech = 9106;

// ---- pictures ---------------------------------------------------------------

struct Canvas {
    // Four bytes per pixel, red, green, blue, alpha, row by row from the top. All bytes start at
    // 0, so whatever is never painted stays transparent.
    int w, h;
    std::vector<uint8_t> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width * height) * 4, 0) {}
    void Put(int x, int y, int r, int g, int b, int a = 255) {
        // Points outside the canvas are dropped, so shapes may run over the edge. Without this, x
        // = w would land on the first pixel of the next row, and the last row would write past px.
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        uint8_t* p = &px[static_cast<size_t>(y * w + x) * 4];
        // The casts keep only the low 8 bits, so callers clamp first: 256 would turn into 0.
        p[0] = static_cast<uint8_t>(r);
        p[1] = static_cast<uint8_t>(g);
        p[2] = static_cast<uint8_t>(b);
        p[3] = static_cast<uint8_t>(a);
    }
    // Paints without blending, so a later ellipse covers an earlier one and callers draw from back
    // to front.
    void Ellipse(double cx, double cy, double rx, double ry, int r, int g, int b) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Measures from the pixel's centre, which keeps shapes symmetric. With cx 24 and
                // rx 23 the middle rows fill x = 1 to 46: x = 0 is 23.5 away and falls outside.
                double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0)
                    Put(x, y, r, g, b);
            }
    }
    reswrite::TexCel Cel() const {
        reswrite::TexCel c;
        c.width = w;
        c.height = h;
        c.rgba = px;
        return c;
    }
};

// Replaces a file of the same name. The temporary stream closes at the end of the statement, so
// the bytes are handed over before the next step runs.
void WriteBytes(const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Puts all cels into a single loop, in the order given, so a cel's index is its place in the
// vector. When BuildTex returns false nothing is written.
void WriteTex(const char* name, const std::vector<Canvas>& cels, uint32_t kinds) {
    reswrite::TexLoop loop;
    for (const Canvas& c : cels)
        loop.cels.push_back(c.Cel());
    reswrite::TexOptions options;
    options.allowedKinds = kinds;
    std::vector<uint8_t> bytes;
    if (reswrite::BuildTex({loop}, options, &bytes))
        WriteBytes(name, bytes);
}

// A dusk sky over a wooden stage.
Canvas Background() {
    Canvas c(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (y < 330) {
                double t = y / 330.0;
                c.Put(x, y, static_cast<int>(40 + 120 * t), static_cast<int>(50 + 60 * t), static_cast<int>(110 + 40 * t));
            } else {
                // Planks are 22 rows high and alternate between two shades: rows 330 to 351 are
                // the darker, 352 to 373 the lighter. Grain takes 18 off each channel, and the
                // lowest result, 44 - 18 = 26, still fits a byte.
                int plank = ((y - 330) / 22) % 2;
                int grain = ((x * 3 + y * 7) % 17) < 2 ? 18 : 0;
                c.Put(x, y, 120 + plank * 16 - grain, 78 + plank * 10 - grain, 44 + plank * 6 - grain);
            }
        }
    // Drawn after the fill, because it overwrites the first plank row with the dark edge of the
    // stage.
    for (int x = 0; x < 640; ++x)
        c.Put(x, 330, 60, 36, 20);
    return c;
}

// A lamp whose light runs through four colours.
std::vector<Canvas> Lamp() {
    const int colours[4][3] = {{230, 60, 50}, {240, 190, 40}, {70, 200, 90}, {70, 130, 240}};
    std::vector<Canvas> cels;
    for (const auto& col : colours) {
        Canvas c(48, 48);
        c.Ellipse(24, 24, 23, 23, 40, 40, 48);
        c.Ellipse(24, 24, 18, 18, col[0], col[1], col[2]);
        // The highlight is clamped because 230 + 80 = 310 would wrap to 54 in Put.
        c.Ellipse(18, 17, 5, 4, std::min(255, col[0] + 80), std::min(255, col[1] + 80), std::min(255, col[2] + 80));
        cels.push_back(c);
    }
    return cels;
}

Canvas Ball() {
    Canvas c(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
            if (dx * dx + dy * dy > 15.5 * 15.5)
                continue;
            // Brightness falls with the distance from (11, 11), up and left of the centre, which
            // makes the disc look round. The farthest pixels of the disc are under 23 away, so
            // light stays above 0.2 at the rim.
            double light = 1.0 - std::sqrt((dx + 5) * (dx + 5) + (dy + 5) * (dy + 5)) / 30.0;
            int v = static_cast<int>(std::max(0.0, light) * 255);
            c.Put(x, y, std::min(255, 120 + v), std::min(255, 20 + v / 2), std::min(255, 30 + v / 3));
        }
    return c;
}

// A face with five mouth shapes: closed, slightly open, open, wide, round.
std::vector<Canvas> Mouths() {
    std::vector<Canvas> cels;
    // Half width and half height of each mouth. The order matters: the first column of kFrames
    // indexes these shapes.
    const double openings[5][2] = {{16, 1.5}, {14, 4}, {13, 8}, {18, 11}, {7, 8}};
    for (const auto& o : openings) {
        Canvas c(110, 110);
        c.Ellipse(55, 55, 52, 52, 60, 40, 20);
        c.Ellipse(55, 55, 49, 49, 250, 205, 120);
        c.Ellipse(38, 42, 7, 9, 255, 255, 255);
        c.Ellipse(72, 42, 7, 9, 255, 255, 255);
        c.Ellipse(39, 44, 3.5, 4.5, 40, 30, 30);
        c.Ellipse(73, 44, 3.5, 4.5, 40, 30, 30);
        // The larger ellipse goes first, so a rim 2 pixels wide remains around the dark opening.
        c.Ellipse(55, 78, o[0] + 2, o[1] + 2, 150, 50, 40);
        c.Ellipse(55, 78, o[0], o[1], 90, 20, 30);
        if (o[1] > 5)
            c.Ellipse(55, 78 + o[1] * 0.5, o[0] * 0.6, o[1] * 0.35, 220, 90, 100);
        cels.push_back(c);
    }
    return cels;
}

// The mouth cels of one line of speech and how long each shows.
const uint16_t kFrames[][2] = {{2, 6}, {0, 4}, {3, 8}, {1, 4}, {4, 7}, {0, 3}, {2, 6},
                               {3, 8}, {1, 5}, {0, 4}, {2, 6}, {4, 8}, {1, 5}};

// Writes 16-bit words, low byte first: four header words, then a cel and a duration for each
// frame. The 13 frames make 8 + 13 * 4 = 60 bytes.
void WriteSync() {
    std::vector<uint8_t> b;
    auto put = [&](int v) {
        b.push_back(static_cast<uint8_t>(v & 255));
        b.push_back(static_cast<uint8_t>((v >> 8) & 255));
    };
    put(1);
    put(kSpeech);
    put(0);
    put(static_cast<int>(std::size(kFrames)));
    for (const auto& f : kFrames) {
        put(f[0]);
        put(f[1]);
    }
    WriteBytes("9105.RLS", b);
}

// A babble whose syllables follow the mouth: loud where the mouth is open.
void WriteSpeech() {
    const int rate = 22050;
    std::vector<uint8_t> samples;
    for (const auto& f : kFrames) {
        // Durations are in sixtieths of a second: 6 gives 2205 samples. Odd ones lose half a
        // sample, 5 giving 1837, so over the whole table the sound ends only 2 samples early.
        int n = f[1] * rate / 60;
        double level = f[0] == 0 ? 0.05 : 0.25 + 0.12 * f[0];
        for (int i = 0; i < n; ++i) {
            // Time runs on from the samples already written, so the tones keep their phase from
            // one frame to the next.
            double t = static_cast<double>(samples.size()) / rate;
            // Rises from 0 and falls back within each frame, so the change of level between frames
            // makes no click.
            double env = std::sin(M_PI * i / n);
            double v = level * env * (std::sin(2 * M_PI * 170 * t) + 0.4 * std::sin(2 * M_PI * 510 * t));
            // Unsigned 8-bit samples rest at 128. The loudest level, 0.73, times at most 1.4 gives
            // a swing of about 102, which stays within 0 to 255.
            samples.push_back(static_cast<uint8_t>(std::lround(128 + 100 * v)));
        }
    }
    WriteBytes("9106.WAV", reswrite::BuildWave(samples.data(), samples.size(), rate, 8, 1));
}

void WriteResources() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The generated packs (fonts) are found through "resource".
    fs::path packs = fs::path(ZC_BINARY_DIR) / "resource";
    // An existing "resource" is left alone, so a second run in the same folder works. With ec, a
    // link that can't be made doesn't throw.
    if (fs::is_directory(packs) && !fs::exists("resource"))
        fs::create_directory_symlink(packs, "resource", ec);
    WriteTex("9104.TEX", {Background()}, reswrite::kAllKinds);
    WriteTex("9101.TEX", Lamp(), reswrite::kClickableKinds);
    WriteTex("9102.TEX", {Ball()}, reswrite::kClickableKinds);
    WriteTex("9103.TEX", Mouths(), reswrite::kClickableKinds);
    WriteSync();
    WriteSpeech();
}

// ---- the room -----------------------------------------------------------------

// Walks the ball from one side of the stage to the other and back.
class BallScript : public kelScript {
public:
    explicit BallScript(kelActor* ball) : ball_(ball) {}
    void SetState(int state) override {
        kelScript::SetState(state);
        if (state == 0) {
            ball_->SetMotion(new kelMoveTo(this, 520, 400));
        } else if (state == 1) {
            // The move names this script as its caller, so its end cues the script. SetNextState
            // makes that cue return to state 0 instead of going on to state 2, which does nothing.
            ball_->SetMotion(new kelMoveTo(this, 90, 400));
            SetNextState(0);
        }
    }

private:
    kelActor* ball_;
};

// Says the line, pauses, says it again.
class SpeechScript : public kelScript {
public:
    explicit SpeechScript(kelProp* mouth) : mouth_(mouth) {}
    void SetState(int state) override {
        kelScript::SetState(state);
        if (state == 0) {
            auto* rail = new kelRailCycle(this);
            mouth_->SetCycler(rail);
            // The rail cycler gets the game's sound before the track is queued. The script is the
            // cycler's caller, and the cue at the end of the line brings state 1.
            if (kelGame* game = CurrentGame())
                rail->SetSound(game->GetSoundA());
            rail->QueueSync(kSync, 0);
        } else if (state == 1) {
            // 45 ticks are three quarters of a second; the timer's cue then leads back to state 0.
            SetTimer(45);
            SetNextState(0);
        }
    }

private:
    kelProp* mouth_;
};

class TestRoom : public kelRoom {
public:
    TestRoom() { picture_ = kBackground; }
    void Init() override {
        kelRoom::Init();

        // Nothing made here is deleted here: the plane's features go when the room changes.
        auto* lamp = new kelProp;
        lamp->InitAt(kLamp, 40, 40, 10);
        lamp->SetCycleSpeed(8);
        lamp->SetCycler(new kelForward);
        lamp->Show();

        auto* ball = new kelActor;
        ball->InitAt(kBall, 90, 400, 20);
        ball->SetMoveSpeed(1);
        ball->SetStepSize(6);
        ball->Show();
        ball->SetScript(new BallScript(ball));

        auto* mouth = new kelProp;
        mouth->InitAt(kMouth, 60, 170, 10);
        mouth->Show();
        mouth->SetScript(new SpeechScript(mouth));

        auto* panel = new EmbossedRect;
        panel->SetSize(330, 150);
        // The panel's face gets priority 5 + 3 = 8, so the text below takes 9 to stay in front.
        // The text box leaves a margin of 15 on every side of the panel.
        panel->InitAt(270, 40, 5);
        panel->Show();

        auto* text = new kelText;
        text->Setup(2,
                    "A room of the scene library: a lamp cycles its cels, a ball walks the stage, "
                    "the face speaks in lip sync and this text wraps after the last word that fits.",
                    300, 120, 285, 55, 9, ALIGN_LEFT | ALIGN_TOP);
        text->SetBackColorRGB(0xF4F1E8);
        // Must come before SetCaretVisible, which has no effect while the caret is not enabled.
        text->EnableCaret();
        text->Show();
        text->SetCaretVisible(true);
        auto* caret = new kelProp;  // drives the caret's blink
        caret->Init();
        caret->SetScript(new CaretScript(text));
    }
};

class TestRoomGame : public kelGame {
public:

    // Builds the same room for every number from 0 up; a negative number builds none. The room
    // becomes the game's current one before Init, if it isn't already, so the cast is created with
    // a room in place.
    void ChangeRoom(int room) override {
        kelGame::ChangeRoom(room);
        if (room < 0)
            return;
        auto* r = new TestRoom;
        if (!GetRoom())
            SetRoom(r);
        r->Init();
    }
};

VGameHost* MakeTestRoomGame() { return new TestRoomGame; }

}  // namespace

// In this harness the program's parts are the test room alone.
void InstallProgramParts() {
    // The lambdas create the services only when called, so nothing is constructed here.
    SetRunServices(RunServices{[]() -> VResourceCache* { return new ResourceManager; },
                               []() -> VSoundOutput* { return new Sounder; }});
    // The files are written before the factory is set, so they are there when a game made by it
    // enters its room.
    WriteResources();
    SetGameFactory(MakeTestRoomGame);
}
