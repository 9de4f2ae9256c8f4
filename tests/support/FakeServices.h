#pragma once
// Scene services a test drives: a tick it advances, settings from a map, and
// message boxes recorded and answered from a queue (No for a Yes/No box and
// OK for any other when the queue is empty).
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "os/Win.h"
#include "scene/SceneServices.h"

struct Box {
    std::string text, caption;
    uint32_t flags;
};

class FakeServices : public scene::Services {
public:
    uint32_t TimerTicks() override { return ticks; }
    int IniInt(const char* key, int def) override {
        auto it = ini.find(key);
        return it == ini.end() ? def : it->second;
    }
    int MessageBox(const char* text, const char* caption, uint32_t flags) override {
        boxes.push_back({text, caption, flags});
        if (answers.empty())
            return (flags & 0x0F) == MB_YESNO ? IDNO : IDOK;
        int a = answers.front();
        answers.pop_front();
        return a;
    }

    // Resources the test adds by type and number (fonts, say); none by default.
    Resource* GetResource(ResourceManager*, int type, int number) override {
        auto it = data.find({type, number});
        return it == data.end() ? nullptr : reinterpret_cast<Resource*>(&it->second);
    }
    const uint8_t* ResourceData(Resource* r) override { return Owned(r) ? Owned(r)->data() : nullptr; }
    int ResourceSize(Resource* r) override { return Owned(r) ? static_cast<int>(Owned(r)->size()) : 0; }

    // Sprites the test adds: one loop of cels of one size.
    void AddSprite(int number, int cels, int width, int height) {
        data[{8, number}] = {static_cast<uint8_t>(cels), static_cast<uint8_t>(width), static_cast<uint8_t>(height)};
    }
    TSprite* AsSprite(Resource* r) override { return SpriteData(r) ? reinterpret_cast<TSprite*>(r) : nullptr; }
    int SpriteLoopCount(TSprite* s) override { return Sprite(s) ? 1 : 0; }
    int SpriteCelCount(TSprite* s, int) override { return Sprite(s) ? (*Sprite(s))[0] : 0; }
    int SpriteCelWidth(TSprite* s, int, int) override { return Sprite(s) ? (*Sprite(s))[1] : 0; }
    int SpriteCelHeight(TSprite* s, int, int) override { return Sprite(s) ? (*Sprite(s))[2] : 0; }

    uint32_t ticks = 1;
    std::map<std::pair<int, int>, std::vector<uint8_t>> data;
    std::map<std::string, int> ini;
    std::vector<Box> boxes;
    std::deque<int> answers;

private:
    std::vector<uint8_t>* SpriteData(Resource* r) {
        for (auto& [key, bytes] : data)
            if (key.first == 8 && reinterpret_cast<Resource*>(&bytes) == r)
                return &bytes;
        return nullptr;
    }
    std::vector<uint8_t>* Sprite(TSprite* s) { return SpriteData(reinterpret_cast<Resource*>(s)); }
    std::vector<uint8_t>* Owned(Resource* r) {
        for (auto& [key, bytes] : data)
            if (reinterpret_cast<Resource*>(&bytes) == r)
                return &bytes;
        return nullptr;
    }
};
