// The scene on the real application, window, back buffer and resource
// manager (headless): what a view and a text draw reaches the frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "resources/Resource.h"
#include "resources/writers/TexWriter.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"
#include "scene/kelSong.h"
#include "scene/kelSound.h"
#include "sound/Sounder.h"
#include "resources/writers/AudioWriter.h"
#include "scene/kelText.h"

namespace {

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

reswrite::TexCel Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, int ox = 0, int oy = 0) {
    reswrite::TexCel cel;
    cel.width = w;
    cel.height = h;
    cel.originX = ox;
    cel.originY = oy;
    cel.rgba.resize(static_cast<size_t>(w * h) * 4);
    for (size_t i = 0; i < cel.rgba.size(); i += 4) {
        cel.rgba[i] = r;
        cel.rgba[i + 1] = g;
        cel.rgba[i + 2] = b;
        cel.rgba[i + 3] = 255;
    }
    return cel;
}

void WriteTex(const std::filesystem::path& path, const reswrite::TexCel& cel) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(reswrite::BuildTexSingle(cel, reswrite::TexOptions(), &bytes));
    WriteBytes(path, bytes);
}

class PlainGame : public kelGame {
public:
    void ChangeRoom(int room) override {
        kelGame::ChangeRoom(room);
        if (room < 0)
            return;
        auto* r = new kelRoom;
        r->SetPicture(1);
        if (!GetRoom())
            SetRoom(r);
        r->Init();
    }
};

}  // namespace

class RealServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(ZC_BINARY_DIR) / "testtmp" / (std::string("scene.") + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "resource");
        WriteTex(dir_ / "resource" / "1.TEX", Solid(640, 480, 0, 0, 200));
        WriteTex(dir_ / "resource" / "2.TEX", Solid(10, 10, 255, 0, 0));
        // Glyph sheet: glyph 'A' a 4x6 white block at x 8; font 2 names it.
        reswrite::TexCel sheet = Solid(64, 8, 0, 0, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 64; ++x)
                sheet.rgba[static_cast<size_t>(y * 64 + x) * 4 + 3] = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = 8; x < 12; ++x) {
                uint8_t* p = &sheet.rgba[static_cast<size_t>(y * 64 + x) * 4];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
        WriteTex(dir_ / "resource" / "3.TEX", sheet);
        std::vector<uint8_t> font = {3, 0, 0, 0, 0, 0, 1, 0, 8, 0, 0, 1};  // 256 glyphs
        font.resize(12 + 256 * 8, 0);
        uint8_t* a = &font[12 + 'A' * 8];
        a[0] = 0, a[2] = 8, a[4] = 5, a[6] = 11;  // top 0, left 8, bottom 5, right 11
        WriteBytes(dir_ / "resource" / "2.FNT", font);
        std::ofstream(dir_ / "KORVANTE.INI") << "[Settings]\nRoom=100\n";

        oldCwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        ASSERT_TRUE(os::Init(os::Backend::Headless));
        SetSettingsFile((dir_ / "KORVANTE.INI").c_str());
        app_ = new Application;
        window_ = new Window;
        window_->Create();
        resources_ = new ResourceManager;
        game_ = new PlainGame;
        Pass();
    }
    void TearDown() override {
        delete game_;
        delete resources_;
        delete window_;
        delete app_;
        SetSettingsFile(nullptr);
        os::Shutdown();
        std::filesystem::current_path(oldCwd_);
        std::filesystem::remove_all(dir_);
    }
    void Pass() {
        os::headless::AdvanceClock(17);
        game_->Update();
    }
    uint32_t Pixel(int x, int y) { return window_->GetBackBuffer()->GetPixel(x, y); }

    std::filesystem::path dir_, oldCwd_;
    Application* app_ = nullptr;
    Window* window_ = nullptr;
    ResourceManager* resources_ = nullptr;
    PlainGame* game_ = nullptr;
};

TEST_F(RealServicesTest, ViewsAndTextReachTheFrame) {
    EXPECT_EQ(game_->GetRoomNumber(), 100);
    EXPECT_EQ(Pixel(5, 5), 0x0000C8u);
    auto* view = new kelView;
    view->InitAt(2, 100, 100, 5);
    view->Show();
    auto* text = new kelText;
    text->Setup(2, "AA", 50, 20, 200, 200, 6, ALIGN_LEFT | ALIGN_TOP);
    text->Show();
    Pass();
    EXPECT_EQ(Pixel(100, 100), 0xFF0000u);
    EXPECT_EQ(Pixel(109, 109), 0xFF0000u);
    EXPECT_EQ(Pixel(110, 110), 0x0000C8u);
    EXPECT_EQ(Pixel(200, 200), 0xFFFFFFu);  // first glyph
    EXPECT_EQ(Pixel(203, 205), 0xFFFFFFu);
    EXPECT_EQ(Pixel(204, 200), 0x0000C8u);  // the spacing column
    EXPECT_EQ(Pixel(205, 200), 0xFFFFFFu);  // second glyph
    EXPECT_EQ(os::headless::FramePixel(100, 100), 0xFF0000u);

    view->SetAlpha(128);
    Pass();
    uint32_t blended = Pixel(105, 105);
    EXPECT_NE(blended, 0xFF0000u);
    EXPECT_NE(blended, 0x0000C8u);
}

// Whole frames drawn through the room's drawing layer, after moves, fades,
// hiding, a new text and a new order, are the frames drawn straight.
TEST_F(RealServicesTest, FramesThroughTheLayerAreTheFramesDrawnStraight) {
    auto* low = new kelView;
    low->InitAt(2, 100, 100, 5);
    low->Show();
    auto* high = new kelView;
    high->InitAt(2, 105, 105, 6);
    high->SetAlpha(128);
    high->Show();
    auto* text = new kelText;
    text->Setup(2, "AA", 50, 20, 102, 102, 7, ALIGN_LEFT | ALIGN_TOP);
    text->Show();
    auto frame = [&] {
        PixelBuffer* b = window_->GetBackBuffer();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < b->GetHeight(); ++y)
            for (int x = 0; x < b->GetWidth(); ++x)
                pixels.push_back(b->GetPixel(x, y));
        return pixels;
    };
    auto layeredPass = [&] {
        window_->InvalidatePlayArea();
        Pass();
    };
    // A whole frame through the layer on top of the last ones, then the
    // same frame drawn straight. That leaves the layer behind, so two
    // layered frames follow (the first is drawn straight too, the second
    // fills the layer) before the next change.
    auto same = [&](const char* step) {
        layeredPass();
        const std::vector<uint32_t> layered = frame();
        kelPlane::UseDrawingLayer(false);
        window_->InvalidatePlayArea();
        Pass();
        kelPlane::UseDrawingLayer(true);
        EXPECT_TRUE(layered == frame()) << step;
        layeredPass();
        layeredPass();
    };
    same("first frame");
    low->SetPosition(103, 103);
    same("moved");
    // Changed in place frame after frame, the fading view is left out of
    // the layer and drawn over it.
    for (int alpha : {100, 90, 80}) {
        high->SetAlpha(alpha);
        layeredPass();
    }
    high->SetAlpha(70);
    same("faded");
    text->SetText("A");
    same("new text");
    low->Hide();
    same("hidden");
    low->Show();
    high->SetAlpha(60);
    same("shown");
    high->SetPriority(4);
    same("drawn below");
    low->SetPosition(101, 104);
    high->SetAlpha(200);
    same("moved and faded");
    same("unchanged");
    // A back buffer made anew holds none of the layer's pixels.
    low->SetPosition(100, 100);
    layeredPass();
    window_->SetSize(640, 480);
    low->SetPosition(102, 102);
    same("a new back buffer");
}

TEST_F(RealServicesTest, DamagedPictureDrawsNothing) {
    std::vector<uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    WriteBytes(dir_ / "resource" / "7.TEX", junk);
    auto* view = new kelView;
    view->SetSize(20, 20);
    view->InitAt(7, 300, 300, 5);
    view->Show();
    Pass();
    EXPECT_EQ(view->GetSprite(), nullptr);
    EXPECT_EQ(Pixel(305, 305), 0x0000C8u);
    game_->RequestRoom(101);
    Pass();
    EXPECT_EQ(resources_->CachedCount(), 1);  // only the new room's picture is left
}

TEST_F(RealServicesTest, SongIsTheRawSamplesOfItsWaveFile) {
    std::vector<uint8_t> wave(44 + 1000 + 2, 0x80);
    WriteBytes(dir_ / "resource" / "3500.WAV", wave);
    kelSong song(3500);
    EXPECT_TRUE(song.HasSamples());
    EXPECT_EQ(song.DataOffset(), 44);
    EXPECT_EQ(song.DataLength(), 1000);
    EXPECT_EQ(song.GetData(), nullptr);  // streamed, never loaded whole
    kelSong missing(3501);
    EXPECT_FALSE(missing.HasSamples());
}

TEST_F(RealServicesTest, SoundPlaysThroughTheOutputAndCuesAtItsEnd) {
    std::vector<uint8_t> samples(22050, 0x90);
    WriteBytes(dir_ / "resource" / "4020.WAV", reswrite::BuildWave(samples.data(), samples.size(), 22050, 8, 1));
    auto* sounder = new Sounder;
    kelSound sound;
    int length = sound.Play(4020);
    EXPECT_EQ(length, 75);  // one second of samples: 60 ticks + 15
    EXPECT_NE(sound.GetPlayId(), 0);
    EXPECT_NE(sounder->FindChannel(nullptr), 0);  // channel 0 is taken
    sound.Stop();
    EXPECT_EQ(sound.GetPlayId(), 0);
    EXPECT_EQ(sounder->FindChannel(nullptr), 0);
    sound.Play(4020);
    game_->RequestRoom(102);  // a room change stops every channel
    Pass();
    EXPECT_EQ(sounder->FindChannel(nullptr), 0);
    delete sounder;
}
