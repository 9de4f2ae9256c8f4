// The Getting Started illustrations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tools/resgen/src/Manifest.h"
#include "tools/resgen/src/Recipes.h"

using namespace resgen;

// A picture of a game dealt from one pack never shows a card twice (the
// Pinochle pack holds two of each card, Memory Match lays out pairs).
TEST(PageArt, APictureOfAOnePackGameShowsNoCardTwice) {
    std::vector<std::string> errors;
    std::vector<Entry> entries = LoadManifests(ZC_SOURCE_DIR "/tools/resgen/manifests", errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    int scenes = 0;
    for (const Entry& e : entries) {
        if (e.recipe != "pageart")
            continue;
        std::string scene = e.Str("scene");
        if (scene == "pinochle-deck" || scene == "melds" || scene.rfind("memory-", 0) == 0)
            continue;
        ++scenes;
        std::set<std::pair<int, int>> seen;
        for (const auto& card : PageSceneCards(scene, e.W(), e.H()))
            EXPECT_TRUE(seen.insert(card).second)
                << e.number << " " << scene << ": suit " << card.first << " rank " << card.second << " twice";
    }
    EXPECT_GT(scenes, 20);
}
