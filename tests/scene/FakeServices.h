#pragma once
// Services for the scene tests: a clock the test sets, recorded dirty
// rectangles and draws, a 640x480 buffer for the primitives, and resources
// and sprites built in memory.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "scene/SceneRect.h"
#include "scene/SceneServices.h"

struct FakeCel {
    int width = 0, height = 0, offsetX = 0, offsetY = 0;
    // Per pixel alpha (row-major); empty means fully opaque.
    std::vector<uint8_t> alpha;
};

struct SpriteDrawCall {
    int number, loop, cel;
    // dst is where the part lands and src is the part of the cel taken, both as left, top, right,
    // bottom.
    scene::Rect dst, src;
    int alpha;
};

struct SoundCall {
    int number, loops, pan;
    bool exclusive;
};

class FakeServices : public scene::Services {
public:
    FakeServices();
    ~FakeServices() override;

    // Loop list, each a list of cels.
    void AddSprite(int number, std::vector<std::vector<FakeCel>> loops);
    void AddData(int type, int number, std::vector<uint8_t> bytes);
    // Later requests for the number get an empty entry, while handles already given out go on
    // working.
    void RemoveResource(int type, int number);
    int References(int type, int number) const;
    // Sums current and retired entries; zero means that each counted reference was given back.
    int OutstandingReferences() const;

    // Nothing in this class advances the clock, so time stands still until the test changes it.
    uint32_t ticks = 1;
    uint32_t ms = 0;
    // Emptied by ClearDirtyRects as well as by tests, so it holds what was added since the last
    // clearing.
    std::vector<scene::Rect> dirty;
    std::vector<SpriteDrawCall> draws;
    std::vector<SoundCall> sounds;
    std::vector<int> stoppedPlayIds;
    int stopAllCount = 0;
    int purgeCount = 0;
    int clearDirtyCount = 0;
    int clearPlayAreaCount = 0;
    int pumpCount = 0, presentCount = 0;
    int soundLength = 0;        // ticks PlaySound reports
    int messageBoxAnswer = 7;   // IDNO
    std::vector<std::string> messageBoxes;
    // A key not listed here yields the default passed by the caller.
    std::map<std::string, int> ini;
    std::string caption;
    std::vector<uint32_t> buffer;   // 640 x 480, 0xAABBGGRR as drawn (mode 4, opaque)
    bool opaqueCovers = false;      // fully opaque cels cover themselves
    // The caller must keep x within 0 to 639 and y within 0 to 479; the index is not checked.
    uint32_t Pixel(int x, int y) const { return buffer[static_cast<size_t>(y) * 640 + x]; }

    uint32_t TimerTicks() override { return ticks; }
    uint32_t TimeMs() override { return ms; }
    void PumpMessages() override { ++pumpCount; }
    void Present() override { ++presentCount; }
    void SetCaption(const char* text) override { caption = text; }
    int IniInt(const char* key, int def) override;
    // Returns at once with the preset answer, so a test never waits for a user. Only the text is
    // kept, not the title or the flags.
    int MessageBox(const char* text, const char*, uint32_t) override {
        messageBoxes.push_back(text);
        return messageBoxAnswer;
    }
    // Always the highest value allowed, so runs repeat exactly: RandomBelow(6) gives 5.
    int RandomBelow(int n) override { return n - 1; }
    void AddDirtyRect(int l, int t, int r, int b) override;
    void ClearDirtyRects() override {
        // Counted separately because the list itself cannot show that it was cleared.
        ++clearDirtyCount;
        dirty.clear();
    }
    void ClearPlayArea() override { ++clearPlayAreaCount; }
    void BufferHLine(int x0, int x1, int y, uint32_t colour, int mode) override;
    void BufferVLine(int x, int y0, int y1, uint32_t colour, int mode) override;
    void BufferFillRect(int x0, int y0, int x1, int y1, uint32_t colour, int mode) override;
    // Null is enough here, as the resource calls and PlaySound ignore the manager they are given.
    ResourceManager* MainResources() override { return nullptr; }
    Resource* GetResource(ResourceManager*, int type, int number) override;
    void ReleaseResource(ResourceManager*, Resource* resource) override;
    const uint8_t* ResourceData(Resource* resource) override;
    int ResourceSize(Resource* resource) override;
    void PurgeAllResources() override { ++purgeCount; }
    TSprite* AsSprite(Resource* resource) override;
    int SpriteLoopCount(TSprite* sprite) override;
    int SpriteCelCount(TSprite* sprite, int loop) override;
    int SpriteCelWidth(TSprite* sprite, int loop, int cel) override;
    int SpriteCelHeight(TSprite* sprite, int loop, int cel) override;
    int SpriteCelOffsetX(TSprite* sprite, int loop, int cel) override;
    int SpriteCelOffsetY(TSprite* sprite, int loop, int cel) override;
    bool SpriteOpaqueAt(TSprite* sprite, int loop, int cel, int x, int y) override;
    int SpritePixelAlpha(TSprite* sprite, int loop, int cel, int x, int y) override;
    void SpriteDraw(TSprite* sprite, int loop, int cel, int dl, int dt, int dr, int db, int sl, int st, int sr,
                    int sb, uint8_t alpha) override;
    int SpriteOpaqueCovers(TSprite* sprite, int loop, int cel, scene::Rect* covers) override;
    int PlaySound(int number, ResourceManager*, int loops, int* playId, int pan, bool exclusive) override;
    void StopPlayId(int playId) override { stoppedPlayIds.push_back(playId); }
    void StopAllChannels() override { ++stopAllCount; }

private:
    // Kept opaque: callers hold it only as a Resource or TSprite pointer, and those pointers must
    // not be dereferenced as real ones.
    struct Entry;
    const FakeCel* Cel(TSprite* sprite, int loop, int cel) const;
    // Keyed by type and number, so a sprite and a data resource may share a number. The pointers
    // are owned and freed in the destructor.
    std::map<std::pair<int, int>, Entry*> entries_;
    // Owned too. An entry is in either the map or this list, not both, so each is freed once.
    std::vector<Entry*> retired_;
    scene::Services* previous_ = nullptr;
    // Starts at 1 and rises with each PlaySound, so ids are not reused and 0 is never given out.
    int nextPlayId_ = 1;
};

// A cel of the given size, fully opaque.
inline FakeCel Cel(int w, int h, int ox = 0, int oy = 0) { return FakeCel{w, h, ox, oy, {}}; }
