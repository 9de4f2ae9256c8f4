// The partnerships' names on a score panel.
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "scene/kelText.h"
#include "table/PartnerNames.h"
#include "tests/support/TestFonts.h"

namespace {

constexpr int kFont = 40, kNarrowFont = 41, kSheet = 1904;

class PartnerNames : public SceneTest {
protected:
    // Sides' texts 90 wide; the regular face 7 pixels a letter, the narrow
    // one narrow pixels.
    void Fonts(int narrow) {
        fake.AddSprite(kSheet, {{Cel(64, 16)}});
        fake.AddData(4, 2, EvenFont(kSheet, 7));
        fake.AddData(4, kFont, EvenFont(kSheet, 7));
        fake.AddData(4, kNarrowFont, EvenFont(kSheet, narrow));
        for (kelText*& t : texts) {
            t = new kelText;
            t->Setup(kFont, "", 90, 30, 0, 0, 1, ALIGN_LEFT | ALIGN_TOP);
        }
    }
    kelText* texts[2] = {};
};

// Both sides keep the regular face while every line fits it, take the
// narrow one together when one doesn't, and a name too wide for that as
// well is cut with "..." before its "&".
TEST_F(PartnerNames, BothSidesNarrowTogetherThenTheNameEndsInDots) {
    const struct {
        int narrow;
        const char *first, *second, *shown0, *shown1;
        int font;
    } cases[] = {
        {5, "Ethel", "Marvin", "Ethel &\nMarvin", "Roswell &\nGax", kFont},
        {5, "Christabelmaria", "Marvin", "Christabelmaria &\nMarvin", "Roswell &\nGax", kNarrowFont},
        {6, "Christabelmaria", "Marvin", "Christabe... &\nMarvin", "Roswell &\nGax", kNarrowFont},
        {6, "Jasper", "\xC5se Wilhelm\xF6wn", "Jasper &\n\xC5se Wilhelm\xF6wn", "Roswell &\nGax", kNarrowFont},
        {6, "Jasper", "Wilhelmina Mowe", "Jasper &\nWilhelmina...", "Roswell &\nGax", kNarrowFont},
    };
    for (const auto& c : cases) {
        Fonts(c.narrow);
        const char* const names[2][2] = {{c.first, c.second}, {"Roswell", "Gax"}};
        ShowPartnerNames(texts, names, kFont, kNarrowFont);
        EXPECT_EQ(std::string(texts[0]->GetText()), c.shown0) << c.first;
        EXPECT_EQ(std::string(texts[1]->GetText()), c.shown1) << c.first;
        EXPECT_EQ(texts[0]->GetFont(), c.font) << c.first;
        EXPECT_EQ(texts[1]->GetFont(), c.font) << c.first;
        for (kelText*& t : texts) {
            delete t;
            t = nullptr;
        }
    }
}

}  // namespace
