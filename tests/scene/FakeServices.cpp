/*
 * Answers the scene's service calls from memory and records what the scene asked for. AddSprite
 * and AddData store an Entry under its type and number; GetResource hands out that Entry's address
 * as a Resource, AsSprite passes the same address on as a TSprite, and the other calls cast it
 * back. Sprite queries then find their cel through Cel, which checks the bounds. Reference counts
 * live in the Entry, and a replaced Entry is kept until the destructor so that handles already
 * given out stay valid.
 */
#include "FakeServices.h"

// One resource behind both handle types. An entry with found false stands for a number that was
// asked for but never added. Sprites fill loops and leave bytes empty; data does the reverse.
struct FakeServices::Entry {
    int type = 0, number = 0;
    bool found = false;
    std::vector<uint8_t> bytes;
    std::vector<std::vector<FakeCel>> loops;
    int refs = 0;
};

// Becomes the installed services at once and remembers the ones it displaced. Nested instances
// must therefore go in reverse order, or the wrong services are put back.
FakeServices::FakeServices() : buffer(640 * 480, 0) { previous_ = scene::InstallServices(this); }

FakeServices::~FakeServices() {
    // Put the earlier services back before the entries are freed, so that this object is no longer
    // the installed one while it is torn down.
    scene::InstallServices(previous_);
    for (auto& kv : entries_)
        delete kv.second;
    for (Entry* e : retired_)
        delete e;
}

void FakeServices::AddSprite(int number, std::vector<std::vector<FakeCel>> loops) {
    // Retires an older entry with this number first. Handles to the old one keep their old
    // picture, and the next GetResource sees the new one.
    RemoveResource(8, number);
    auto* e = new Entry;
    e->type = 8;
    e->number = number;
    e->found = true;
    e->loops = std::move(loops);
    entries_[{8, number}] = e;
}

void FakeServices::AddData(int type, int number, std::vector<uint8_t> bytes) {
    RemoveResource(type, number);
    auto* e = new Entry;
    e->type = type;
    e->number = number;
    e->found = true;
    e->bytes = std::move(bytes);
    entries_[{type, number}] = e;
}

void FakeServices::RemoveResource(int type, int number) {
    auto it = entries_.find({type, number});
    if (it != entries_.end()) {
        // The entry may still be referenced, so it is moved aside instead of deleted. A later
        // ReleaseResource can then still lower its count.
        retired_.push_back(it->second);
        entries_.erase(it);
    }
}

// Counts only the current entry; references to one that was replaced or removed show up in
// OutstandingReferences alone.
int FakeServices::References(int type, int number) const {
    auto it = entries_.find({type, number});
    return it == entries_.end() ? 0 : it->second->refs;
}

int FakeServices::OutstandingReferences() const {
    int n = 0;
    for (auto& kv : entries_)
        n += kv.second->refs;
    for (Entry* e : retired_)
        n += e->refs;
    return n;
}

int FakeServices::IniInt(const char* key, int def) {
    auto it = ini.find(key);
    return it == ini.end() ? def : it->second;
}

void FakeServices::AddDirtyRect(int l, int t, int r, int b) {
    // Rectangles with no width or height are not recorded, so tests can count entries in dirty
    // without allowing for them.
    if (r > l && b > t)
        dirty.push_back({l, t, r, b});
}

void FakeServices::BufferHLine(int x0, int x1, int y, uint32_t colour, int mode) {
    // Both ends are painted: x0 = 3 and x1 = 5 gives three pixels. Going through BufferFillRect
    // applies the same mode check and clipping.
    for (int x = x0; x <= x1; ++x)
        BufferFillRect(x, y, x, y, colour, mode);
}

void FakeServices::BufferVLine(int x, int y0, int y1, uint32_t colour, int mode) {
    for (int y = y0; y <= y1; ++y)
        BufferFillRect(x, y, x, y, colour, mode);
}

void FakeServices::BufferFillRect(int x0, int y0, int x1, int y1, uint32_t colour, int mode) {
    // Other modes leave the buffer untouched, so Pixel shows only what was drawn in mode 4.
    if (mode != 4)
        return;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x >= 0 && x < 640 && y >= 0 && y < 480)
                buffer[static_cast<size_t>(y) * 640 + x] = colour;
}

// Does not return null for an unknown number: it stores an empty entry with found false and counts
// the reference on it. This lets a test check that a missing resource is released too.
Resource* FakeServices::GetResource(ResourceManager*, int type, int number) {
    auto key = std::make_pair(type, number);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        auto* e = new Entry;
        e->type = type;
        e->number = number;
        it = entries_.emplace(key, e).first;
    }
    ++it->second->refs;
    return reinterpret_cast<Resource*>(it->second);
}

void FakeServices::ReleaseResource(ResourceManager*, Resource* resource) {
    auto* e = reinterpret_cast<Entry*>(resource);
    // A null handle or a count already at zero is ignored, so the count never goes negative. The
    // entry stays in place at zero and can be fetched again.
    if (e && e->refs > 0)
        --e->refs;
}

const uint8_t* FakeServices::ResourceData(Resource* resource) {
    auto* e = reinterpret_cast<Entry*>(resource);
    if (!e->found)
        return nullptr;
    // Sprites have no raw bytes here, so the address of this byte serves as a non-null answer
    // meaning that the resource was found. ResourceSize gives 0 for them, so nothing may be read
    // through it.
    static const uint8_t kSpriteData = 0;
    return e->type == 8 ? &kSpriteData : e->bytes.data();
}

int FakeServices::ResourceSize(Resource* resource) {
    auto* e = reinterpret_cast<Entry*>(resource);
    return static_cast<int>(e->bytes.size());
}

TSprite* FakeServices::AsSprite(Resource* resource) {
    auto* e = reinterpret_cast<Entry*>(resource);
    // Decided by type alone, so a missing sprite also gets a handle. It has no loops, and its
    // sizes read as 0.
    return e->type == 8 ? reinterpret_cast<TSprite*>(e) : nullptr;
}

// The shared lookup for the cel queries. A null sprite or an index out of range gives null, which
// the callers turn into 0.
const FakeCel* FakeServices::Cel(TSprite* sprite, int loop, int cel) const {
    auto* e = reinterpret_cast<Entry*>(sprite);
    if (!e || loop < 0 || loop >= static_cast<int>(e->loops.size()))
        return nullptr;
    const auto& cels = e->loops[static_cast<size_t>(loop)];
    if (cel < 0 || cel >= static_cast<int>(cels.size()))
        return nullptr;
    return &cels[static_cast<size_t>(cel)];
}

int FakeServices::SpriteLoopCount(TSprite* sprite) {
    return static_cast<int>(reinterpret_cast<Entry*>(sprite)->loops.size());
}

int FakeServices::SpriteCelCount(TSprite* sprite, int loop) {
    auto* e = reinterpret_cast<Entry*>(sprite);
    if (loop < 0 || loop >= static_cast<int>(e->loops.size()))
        return 0;
    return static_cast<int>(e->loops[static_cast<size_t>(loop)].size());
}

int FakeServices::SpriteCelWidth(TSprite* s, int loop, int cel) {
    const FakeCel* c = Cel(s, loop, cel);
    return c ? c->width : 0;
}
int FakeServices::SpriteCelHeight(TSprite* s, int loop, int cel) {
    const FakeCel* c = Cel(s, loop, cel);
    return c ? c->height : 0;
}
int FakeServices::SpriteCelOffsetX(TSprite* s, int loop, int cel) {
    const FakeCel* c = Cel(s, loop, cel);
    return c ? c->offsetX : 0;
}
int FakeServices::SpriteCelOffsetY(TSprite* s, int loop, int cel) {
    const FakeCel* c = Cel(s, loop, cel);
    return c ? c->offsetY : 0;
}

int FakeServices::SpritePixelAlpha(TSprite* s, int loop, int cel, int x, int y) {
    const FakeCel* c = Cel(s, loop, cel);
    if (!c || x < 0 || y < 0 || x >= c->width || y >= c->height)
        return 0;
    if (c->alpha.empty())
        return 255;
    // Rows follow one another: in a cel 5 wide, x = 1 and y = 2 is index 11. The vector must hold
    // width times height values.
    return c->alpha[static_cast<size_t>(y * c->width + x)];
}

int FakeServices::SpriteOpaqueCovers(TSprite* s, int loop, int cel, scene::Rect* covers) {
    const FakeCel* c = Cel(s, loop, cel);
    // Reports a cover only when the test has switched opaqueCovers on and the cel has no alpha
    // list. A list holding nothing but 255 still counts as not covering.
    if (!opaqueCovers || !c || !c->alpha.empty())
        return 0;
    covers[0] = scene::Rect{0, 0, c->width, c->height};
    return 1;
}

bool FakeServices::SpriteOpaqueAt(TSprite* s, int loop, int cel, int x, int y) {
    return SpritePixelAlpha(s, loop, cel, x, y) == 255;
}

void FakeServices::SpriteDraw(TSprite* sprite, int loop, int cel, int dl, int dt, int dr, int db, int sl, int st,
                              int sr, int sb, uint8_t alpha) {
    auto* e = reinterpret_cast<Entry*>(sprite);
    // The call is only logged; no sprite pixels reach buffer.
    draws.push_back({e->number, loop, cel, {dl, dt, dr, db}, {sl, st, sr, sb}, alpha});
}

int FakeServices::PlaySound(int number, ResourceManager*, int loops, int* playId, int pan, bool exclusive) {
    sounds.push_back({number, loops, pan, exclusive});
    *playId = nextPlayId_++;
    // The length is the one the test set, whatever the sound number. Each call gets a new play id,
    // which can be matched against stoppedPlayIds.
    return soundLength;
}
