/*
 * Gives each face test its own directory, freshly reset hooks and a table room, and undoes all of
 * it afterwards. The headless backend is started once for the whole run, while directory, hooks
 * and game belong to a single test. The helpers write files relative to the current directory, so
 * they work only between SetUp and TearDown.
 */
#include "FaceFixture.h"

#include "os/Os.h"
#include "players/FaceMaker.h"
#include "shell/ShellHooks.h"
#include "table/TableHooks.h"

namespace {

class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(os::Init(os::Backend::Headless));
        RegisterShellMenus();
    }
    void TearDown() override { os::Shutdown(); }
};
// The initialiser registers the environment before main runs; googletest then owns and deletes it.
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

kelRoom* MakeTable() { return new FaceTable; }

}  // namespace

void FaceTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(ZC_BINARY_DIR) / "testtmp" /
           (std::string("faces.") + info->test_suite_name() + "." + info->name());
    // Clears what a run that ended before TearDown left behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "facemaker");
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    Hooks() = ShellHooks{};
    TableServices() = TableHooks{};
    // Comes after the resets, which would otherwise wipe any hooks it sets.
    InstallFaces();
    RegisterGameRoom(2, MakeTable);
}

void FaceTest::TearDown() {
    delete game;
    game = nullptr;
    if (os::GetMenu())
        os::DestroyMenu(os::GetMenu());
    Hooks() = ShellHooks{};
    TableServices() = TableHooks{};
    RegisterGameRoom(2, nullptr);
    // Step out first, as some systems refuse to remove the current directory.
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir_);
}

void FaceTest::StartGame(bool atTable) {
    fake.ini["Room"] = atTable ? 2 : 9000;
    game = new Game;
    Pass();
}

void FaceTest::Pass() {
    // Time moves before Update, so each pass sees a new tick.
    ++fake.ticks;
    fake.ms += 17;
    game->Update();
}

void FaceTest::WriteBytes(const std::string& path, const std::string& bytes) {
    // Binary mode keeps line ends and record bytes exact; the temporary stream closes the file
    // before returning.
    std::ofstream(path, std::ios::binary) << bytes;
}

void FaceTest::WriteParts(const std::string& text) { WriteBytes("facemaker/facemaker.ini", text); }

// Bypasses WriteFaceFile, so tests can create names it refuses.
void FaceTest::WriteFace(const std::string& fileName, const FaceRecord& record) {
    uint8_t bytes[kFaceRecordSize];
    record.Store(bytes);
    WriteBytes("facemaker/" + fileName, std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

// Slots not given keep the record's defaults, and extra values are dropped.
FaceRecord FaceTest::Face(std::initializer_list<int32_t> parts) {
    FaceRecord r;
    int i = 0;
    for (int32_t p : parts)
        if (i < kFaceParts)
            r.parts[i++] = p;
    r.skin = 1;
    return r;
}

void FaceTest::Sprite(int picture, int w, int h, int ox, int oy, int cels) {
    std::vector<FakeCel> loop;
    for (int i = 0; i < cels; ++i)
        loop.push_back(Cel(w, h, ox, oy));
    fake.AddSprite(picture, {loop});
}

void FaceTest::Sprites3(int picture, int w, int h, int ox, int oy) {
    for (int k = 0; k < 3; ++k)
        Sprite(picture + k, w, h, ox, oy);
}

void FaceTest::WritePlayer(int slot, const char* name, const char* face) {
    UserRecord r;
    Game::InitUserRecord(&r);
    r.SetName(name);
    r.SetPicture(0);
    r.SetFaceName(face);
    std::string file = "user" + std::to_string(slot) + ".log";
    r.SetFileName(file.c_str());
    WriteBytes(file, std::string(reinterpret_cast<const char*>(r.bytes), sizeof r.bytes));
}
