#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/Debug.h"
#include "scene/kelRect.h"
#include "scene/kelText.h"

namespace {
constexpr int kSheet = 3000;

void Put16(std::vector<uint8_t>& b, int v) {
    b.push_back(static_cast<uint8_t>(v & 255));
    b.push_back(static_cast<uint8_t>((v >> 8) & 255));
}

// A FONT resource: every glyph 6 pixels wide and 10 high, side by side on
// the sheet (glyph i at x = 8i), so every advance is 6 + spacing.
std::vector<uint8_t> MakeFont(int sheet, int count, int spacing = 0, int lineHeight = 12, int overhangX = 0) {
    std::vector<uint8_t> b;
    Put16(b, sheet);
    Put16(b, overhangX);
    Put16(b, 0);
    Put16(b, spacing);
    Put16(b, lineHeight);
    Put16(b, count);
    for (int i = 0; i < count; ++i) {
        Put16(b, 0);          // top
        Put16(b, i * 8);      // left
        Put16(b, 9);          // bottom
        Put16(b, i * 8 + 5);  // right
    }
    return b;
}

struct DrawnGlyph {
    int code, x, y;
};
}  // namespace

class TextTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        fake.AddSprite(kSheet, {{Cel(256 * 8, 10)}});
        fake.AddData(4, 2, MakeFont(kSheet, 256));
    }
    kelText* MakeText(const char* s, int width, int height = 100, int align = ALIGN_LEFT | ALIGN_TOP) {
        auto* t = new kelText;
        t->Setup(2, s, width, height, 10, 20, 0, align);
        t->Show();
        return t;
    }
    // Glyphs drawn by the text, as code and position relative to it.
    std::vector<DrawnGlyph> Glyphs(kelText* t) {
        fake.draws.clear();
        t->Draw({0, 0, 640, 480});
        std::vector<DrawnGlyph> out;
        for (const auto& d : fake.draws)
            if (d.number == kSheet)
                out.push_back({d.src.left / 8, d.dst.left - 10, d.dst.top - 20});
        return out;
    }
    std::string Line(kelText* t, kelText::Line l) {
        return std::string(t->GetText() + l.start, t->GetText() + l.end);
    }
};

TEST_F(TextTest, WrapsAfterTheLastWordThatFits) {
    kelText* t = MakeText("one two six", 42);  // "one two" is exactly 42
    kelText::Line first = t->NextLine(0);
    EXPECT_EQ(Line(t, first), "one two");
    EXPECT_EQ(first.width, 42);
    kelText::Line second = t->NextLine(first.next);
    EXPECT_EQ(Line(t, second), "six");  // without the space before it
    EXPECT_EQ(t->GetWrappedHeight(), 24);
    auto glyphs = Glyphs(t);
    ASSERT_EQ(glyphs.size(), 10u);  // the space inside the first line is drawn too
    EXPECT_EQ(glyphs[7].code, 's');
    EXPECT_EQ(glyphs[7].x, 0);
    EXPECT_EQ(glyphs[7].y, 12);
}

TEST_F(TextTest, CutsAWordLongerThanTheBox) {
    kelText* t = MakeText("abcdefgh", 20);
    std::vector<std::string> lines;
    for (int pos = 0; pos < 8;) {
        kelText::Line l = t->NextLine(pos);
        lines.push_back(Line(t, l));
        pos = l.next;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"abc", "def", "gh"}));
    t->SetWidth(4);  // narrower than one glyph: one character per line
    EXPECT_EQ(Line(t, t->NextLine(0)), "a");
    EXPECT_EQ(t->GetWrappedHeight(), 8 * 12);
}

TEST_F(TextTest, NewlineBreaksEvenWhenBothWordsFit) {
    kelText* t = MakeText("ab\ncd", 200);
    kelText::Line first = t->NextLine(0);
    EXPECT_EQ(Line(t, first), "ab\n");
    EXPECT_EQ(first.width, 12);
    EXPECT_EQ(t->GetWrappedHeight(), 24);
    auto glyphs = Glyphs(t);
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[2].code, 10);  // the newline draws with glyph 10
    EXPECT_EQ(glyphs[3].y, 12);
}

TEST_F(TextTest, AlignmentUsesIntegerHalves) {
    struct Case {
        int align, box, x, y;
    } cases[] = {
        {ALIGN_LEFT | ALIGN_TOP, 100, 0, 0},
        {ALIGN_RIGHT | ALIGN_TOP, 100, 88, 0},
        {ALIGN_HCENTER | ALIGN_TOP, 101, 44, 0},
        {ALIGN_LEFT | ALIGN_BOTTOM, 100, 0, 38},
        {ALIGN_HCENTER | ALIGN_VCENTER, 100, 44, 19},
    };
    for (const Case& c : cases) {
        kelText* t = MakeText("ab", c.box, 50, c.align);
        auto glyphs = Glyphs(t);
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[0].x, c.x) << c.align;
        EXPECT_EQ(glyphs[0].y, c.y) << c.align;
    }
}

TEST_F(TextTest, CaretFollowsTheTextOrStandsAtTheAlignedStart) {
    kelText* t = MakeText("", 100, 50, ALIGN_HCENTER | ALIGN_TOP);
    t->SetCaretVisible(true);  // not enabled yet: no effect
    EXPECT_FALSE(t->IsCaretVisible());
    t->EnableCaret();
    t->SetCaretVisible(true);
    auto glyphs = Glyphs(t);
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].code, 124);
    EXPECT_EQ(glyphs[0].x, 50);
    t->SetAlignment(ALIGN_LEFT | ALIGN_TOP);
    t->SetText("ab cd");
    t->SetWidth(20);
    glyphs = Glyphs(t);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs.back().code, 124);
    EXPECT_EQ(glyphs.back().x, 12);  // after "cd" on the second row
    EXPECT_EQ(glyphs.back().y, 12);
    t->DisableCaret();
    EXPECT_FALSE(t->IsCaretVisible());
}

TEST_F(TextTest, ASingleLineWiderThanItsBoxKeepsItsEndAndCaretInside) {
    kelText* t = MakeText("abcdefgh", 30, 20);  // 8 glyphs make 48
    t->SetSingleLine(true);
    t->EnableCaret();
    t->SetCaretVisible(true);
    EXPECT_EQ(t->GetWrappedHeight(), 12);   // one line
    auto glyphs = Glyphs(t);
    // Shifted left by 48 + 6 - 30: "abcd" lie left of the box.
    ASSERT_EQ(glyphs.size(), 5u);
    const int codes[5] = {'e', 'f', 'g', 'h', 124};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(glyphs[static_cast<size_t>(i)].code, codes[i]);
        EXPECT_EQ(glyphs[static_cast<size_t>(i)].x, 6 * i);
        EXPECT_EQ(glyphs[static_cast<size_t>(i)].y, 0);
    }
    // A text that fits stays at the start of the box.
    t->SetText("ab");
    glyphs = Glyphs(t);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].x, 0);
    EXPECT_EQ(glyphs[2].x, 12);
}

TEST_F(TextTest, CaretScriptBlinksEveryHalfSecond) {
    kelText* t = MakeText("x", 100);
    t->EnableCaret();
    auto* prop = new kelProp;
    prop->Init();
    prop->SetScript(new CaretScript(t));
    Pass();
    EXPECT_TRUE(t->IsCaretVisible());
    Passes(29);
    EXPECT_TRUE(t->IsCaretVisible());
    Pass();
    EXPECT_FALSE(t->IsCaretVisible());
    Passes(30);
    EXPECT_TRUE(t->IsCaretVisible());
}

TEST_F(TextTest, MissingOrDamagedFontFallsBackToFontTwo) {
    fake.AddData(4, 7, MakeFont(kSheet, 256, 2));
    kelText* t = MakeText("ab", 100);
    t->SetFont(7);
    EXPECT_EQ(t->GetFont(), 7);
    EXPECT_EQ(t->Advance('a'), 8);
    t->SetFont(55);  // missing
    EXPECT_EQ(t->GetFont(), 2);
    EXPECT_EQ(t->Advance('a'), 6);
    std::vector<uint8_t> damaged = MakeFont(kSheet, 256);
    damaged.resize(12 + 8 * 100);  // claims 256 glyphs, holds 100
    fake.AddData(4, 8, damaged);
    t->SetFont(8);
    EXPECT_EQ(t->GetFont(), 2);
    EXPECT_EQ(fake.References(4, 8), 0);
    EXPECT_EQ(fake.References(4, 2), 0);  // font resources go back at once
}

TEST_F(TextTest, EveryTruncatedFontFallsBack) {
    std::vector<uint8_t> full = MakeFont(kSheet, 20, 3);
    kelText* t = MakeText("a", 100);
    for (size_t n = 0; n < full.size(); ++n) {
        fake.AddData(4, 30, std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(n)));
        t->SetFont(30);
        EXPECT_EQ(t->GetFont(), 2) << n;
        t->SetFont(2);
    }
    fake.AddData(4, 30, full);
    t->SetFont(30);
    EXPECT_EQ(t->GetFont(), 30);
    EXPECT_EQ(t->Advance('a'), 0);  // beyond the font's 20 glyphs: no glyph
    EXPECT_EQ(t->Advance(5), 9);
}

TEST_F(TextTest, NoSheetOrNoStringDrawsNothing) {
    fake.AddData(4, 9, MakeFont(4444, 256));  // its sheet does not exist
    kelText* t = MakeText("ab", 100);
    t->SetBackColor(10, 20, 30);
    t->SetFont(9);
    fake.draws.clear();
    t->Draw({0, 0, 640, 480});
    EXPECT_TRUE(fake.draws.empty());
    EXPECT_EQ(fake.Pixel(12, 22), 0u);  // nor the background
    kelText* empty = MakeText(nullptr, 100);
    EXPECT_STREQ(empty->GetText(), "");
    fake.draws.clear();
    empty->Draw({0, 0, 640, 480});
    EXPECT_TRUE(fake.draws.empty());
}

TEST_F(TextTest, TextToFitDropsCharactersFromTheEnd) {
    kelText* t = MakeText("", 30);
    t->SetTextToFit("abcdefgh");  // 5 glyphs make 30, which does not fit
    EXPECT_STREQ(t->GetText(), "abcd");
    EXPECT_TRUE(t->WasCutToFit());
    t->SetTextToFit("abcd");
    EXPECT_FALSE(t->WasCutToFit());
    t->SetTextToFit("abcdefgh");
    t->SetText("xyz");
    EXPECT_FALSE(t->WasCutToFit());
    std::string longText(300, 'x');
    t->SetTextToFit(longText.c_str());
    EXPECT_EQ(std::string(t->GetText()), longText);
}

// A name keeps the font while it fits, takes the narrow font when only
// that fits, and is cut with "..." (no blank before it) when neither does.
TEST_F(TextTest, NameToFitNarrowsThenCutsWithAnEllipsis) {
    fake.AddData(4, 13, MakeFont(kSheet, 256, -2));   // advances of 4
    kelText* t = MakeText("", 42);
    const struct {
        const char *name, *shown;
        int font;
    } cases[] = {
        {"abcdef", "abcdef", 2},                  // 36 in font 2
        {"abcdefghij", "abcdefghij", 13},         // 60 in font 2, 40 narrow
        {"abcdefghijklm", "abcdefg...", 13},      // 52 narrow: seven letters and the dots make 40
        {"abcdef ghijklm", "abcdef...", 13},      // the blank before the dots goes
        {"abc", "abc", 2},                        // back to the font for a short name
        {"", "", 2},
    };
    for (const auto& c : cases) {
        t->SetNameToFit(c.name, 2, 13);
        EXPECT_STREQ(t->GetText(), c.shown) << c.name;
        EXPECT_EQ(t->GetFont(), c.font) << c.name;
        EXPECT_LT(t->GetLineWidth(), t->GetBoxWidth()) << c.name;
    }
}

// Between texts that stay whole only the name is cut; a cut keeps Latin-1
// letters (one byte each) and never splits a UTF-8 character.
TEST_F(TextTest, NameToFitCutsOnlyTheNameAndKeepsWholeCharacters) {
    fake.AddData(4, 13, MakeFont(kSheet, 256, -2));   // advances of 4: 14 characters fit in 60
    kelText* t = MakeText("", 60);
    const struct {
        const char *before, *name, *after, *shown;
    } cases[] = {
        {"& ", "Wilhelmina Mow", "", "& Wilhelmin..."},
        {"", "\xC5se Wilhelm\xF6wn", "'s Hand", "\xC5se...'s Hand"},
        {"", "Maximilian Ross", ": $1,200", "Max...: $1,200"},
        {"", "Elayne", " &", "Elayne &"},
        {"", "abcdefghij\xC3\xA9xyz", "", "abcdefghij..."},          // UTF-8 of an e acute
        {"", "abcdefghij\xE9xyzw", "", "abcdefghij\xE9..."},          // Latin-1 e acute
    };
    for (const auto& c : cases) {
        t->SetNameToFit(c.before, c.name, c.after, 2, 13);
        EXPECT_EQ(std::string(t->GetText()), c.shown) << c.name;
        EXPECT_LT(t->GetLineWidth(), t->GetBoxWidth()) << c.name;
    }
}

TEST_F(TextTest, MeasureSubtractsTheOverhang) {
    fake.AddData(4, 10, MakeFont(kSheet, 256, 0, 14, 2));
    kelText* t = MakeText("abc de", 200);
    t->SetFont(10);
    EXPECT_EQ(t->GetWrappedWidth(), 36 - 2);
    EXPECT_EQ(t->GetWrappedHeight(), 14);
    t->SetLineHeight(20);  // applied at the next font change
    EXPECT_EQ(t->GetWrappedHeight(), 14);
    t->SetFont(2);
    EXPECT_EQ(t->GetLineHeight(), 20);
}

TEST_F(TextTest, RectangleFillsItsWidthAndFramesInBlack) {
    auto* r = new kelRect;
    r->InitAt(100, 100, 0);
    r->SetSize(10, 5);
    r->SetFillColorRGB(0x102030);
    r->Show();
    EXPECT_TRUE(r->HitTest(110, 100));
    r->Draw({0, 0, 640, 480});
    EXPECT_EQ(fake.Pixel(109, 100), 0xFF302010u);
    EXPECT_EQ(fake.Pixel(110, 100), 0u);
    EXPECT_EQ(fake.Pixel(100, 104), 0xFF302010u);
    EXPECT_EQ(fake.Pixel(100, 105), 0u);

    auto* framed = new kelRect;
    framed->InitAt(200, 200, 0);
    framed->SetSize(4, 4);
    framed->SetFillColorRGB(0xFFFFFF);
    framed->SetFrameColor(0, 0, 0);
    framed->SetFillColor(0, 0, 0);  // black switches the fill off
    EXPECT_FALSE(framed->HasFill());
    EXPECT_TRUE(framed->HasFrame());
    framed->Show();
    framed->Draw({0, 0, 640, 480});
    EXPECT_EQ(fake.Pixel(200, 200), 0xFF000000u);
    EXPECT_EQ(fake.Pixel(203, 203), 0xFF000000u);
    EXPECT_EQ(fake.Pixel(201, 201), 0u);  // inside: no fill
}

TEST_F(TextTest, EmbossedRectPlacesItsPartsAndSurvivesItsPlane) {
    int32_t live = Object::LiveCount();
    auto* panel = new EmbossedRect;
    panel->SetSize(50, 30);
    panel->InitAt(40, 60, 5);
    kelRect* shadow = panel->GetShadow();
    kelRect* highlight = panel->GetHighlight();
    kelRect* face = panel->GetFace();
    ASSERT_TRUE(shadow && highlight && face);
    EXPECT_EQ(shadow->Bounds(), (scene::Rect{40, 60, 90, 90}));
    EXPECT_EQ(highlight->Bounds(), (scene::Rect{39, 60, 90, 91}));
    EXPECT_EQ(face->Bounds(), (scene::Rect{40, 61, 89, 90}));
    EXPECT_EQ(face->GetPriority(), 8);
    EXPECT_TRUE(face->IsHidden());
    panel->Show();
    EXPECT_TRUE(face->IsVisible());
    panel->SetPosition(0, 0);
    EXPECT_EQ(face->Bounds(), (scene::Rect{0, 1, 49, 30}));
    EXPECT_EQ(face->GetFillColor(), 0xDDDDDDu);
    // The room change deletes the plane's features in list order: the face
    // (highest priority) goes before the panel.
    game->RequestRoom(200);
    Pass();
    EXPECT_EQ(Object::LiveCount(), live);   // the panel and its three parts are gone
}
