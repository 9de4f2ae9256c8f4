/*
 * Drives a scroll bar and a slider with simulated mouse input and checks the pixels and values
 * that result. The bar converts thumb pixels to list positions and back, and reports through
 * virtual calls that the subclasses here record in vectors. Moving the thumb ends in ScrollTo,
 * which sets the thumb again from the position it is given; track and arrow clicks end in Scroll,
 * which here leaves the thumb alone. Most expected pixels follow from the bar's length less 47,
 * the room taken by the two arrows and the thumb.
 */
#include <vector>

#include "ControlsFixture.h"
#include "controls/kelScrollBox.h"

namespace {
// A bar over a fixed number of positions that records what it is told.
class Bar : public kelScrollBox {
public:
    explicit Bar(bool horizontal = false) : kelScrollBox(horizontal) {}
    // 20 items shown 6 at a time give the positions 0 to 14, so 14 is the divisor in the pixel
    // sums below.
    int count = 20, page = 6, position = 0;
    struct Call {
        int direction, amount;
    };
    std::vector<Call> scrolls;
    std::vector<int> scrolledTo;
    int GetItemCount() override { return count; }
    int GetPageSize() override { return page; }
    // Only records: the thumb stays where it was, so a test can click the same spot twice and
    // still know what lies under it.
    void Scroll(int direction, int amount) override { scrolls.push_back({direction, amount}); }
    void ScrollTo(int p) override {
        scrolledTo.push_back(p);
        position = p;
        SetThumbPosition(p);
    }
};

class Slider : public kelSlider {
public:
    // offset counts from the low end of the range and position is the knob's own coordinate: 100
    // in a range that starts at 40 gives offset 60.
    struct Slide {
        int offset, position;
    };
    std::vector<Slide> slides;
    void OnSlide(int offset, int position) override { slides.push_back({offset, position}); }
};

class ScrollTest : public ControlsTest {
protected:
    // The vertical track at (100, 50), 16 wide and 100 high.
    Bar* MakeBar(bool enabled = true) {
        auto* bar = new Bar;
        bar->SetPlane(DefaultPlane());
        bar->Init();
        bar->SetSize(16, 100);
        bar->SetPosition(100, 50);
        bar->SetPriority(5);
        bar->Show();
        if (enabled)
            bar->EnableScrolling();
        return bar;
    }
};

TEST_F(ScrollTest, AVerticalBarLaysOutItsParts) {
    Bar* bar = MakeBar();
    EXPECT_EQ(bar->GetBackArrow()->GetY(), 50);
    EXPECT_EQ(bar->GetForwardArrow()->GetY(), 135);
    // The thumb starts at 50 + 16 = 66 and can travel 100 - 47 = 53 pixels, which puts its upper
    // limit at 119.
    EXPECT_EQ(bar->GetThumb()->GetY(), 66);
    EXPECT_EQ(bar->GetThumb()->GetMinLimit(), 66);
    EXPECT_EQ(bar->GetThumb()->GetMaxLimit(), 119);
    EXPECT_EQ(bar->GetTravel(), 53);
    EXPECT_EQ(bar->GetForwardArrow()->GetPriority(), 6);
    EXPECT_EQ(bar->GetBackArrow()->GetRepeatDelay(), 10);
}

TEST_F(ScrollTest, AHorizontalBarLaysOutAlongX) {
    auto* bar = new Bar(true);
    bar->SetPlane(DefaultPlane());
    bar->Init();
    bar->SetSize(100, 16);
    bar->SetPosition(20, 30);
    // The same sums along x: 20 + 100 - 15 = 105 for the arrow, 20 + 16 = 36 for the thumb and 36
    // + 53 = 89 for its limit.
    EXPECT_EQ(bar->GetForwardArrow()->GetX(), 105);
    EXPECT_EQ(bar->GetThumb()->GetX(), 36);
    EXPECT_EQ(bar->GetThumb()->GetMaxLimit(), 89);
}

TEST_F(ScrollTest, ThumbPositionsAndReadings) {
    Bar* bar = MakeBar();
    kelScroller* thumb = bar->GetThumb();
    bar->SetThumbPosition(7);
    // One position is 53 / 14 = 3.7857 pixels, so position 7 falls at 26.5 and is cut to 26.
    // Reading rounds to the nearest instead, so 26 / 3.7857 = 6.87 still comes back as 7.
    EXPECT_EQ(thumb->GetY(), 66 + 26);
    bar->SetThumbPosition(14);
    EXPECT_EQ(thumb->GetY(), 66 + 53);
    thumb->SetPosition(100, 66 + 30);
    bar->ThumbMoved();
    EXPECT_EQ(bar->scrolledTo.back(), 8);   // 30 / 3.7857 = 7.92
    // With everything on one page the thumb stays at the start and reads 0.
    bar->count = 4;
    bar->SetThumbPosition(0);
    EXPECT_EQ(thumb->GetY(), 66);
    thumb->SetPosition(100, 80);
    bar->ThumbMoved();
    EXPECT_EQ(bar->scrolledTo.back(), 0);
}

TEST_F(ScrollTest, NoTravelReadsPositionZero) {
    auto* bar = new Bar;
    bar->SetPlane(DefaultPlane());
    bar->Init();
    bar->SetSize(16, 47);   // arrows and thumb fill it: no travel
    bar->SetPosition(0, 0);
    EXPECT_EQ(bar->GetTravel(), 0);
    // Zero travel leaves no pixel step to divide by, so the reading has to be a fixed 0.
    bar->ThumbMoved();
    EXPECT_EQ(bar->scrolledTo.back(), 0);
}

TEST_F(ScrollTest, DraggingTheThumbScrollsAsItMoves) {
    Bar* bar = MakeBar();
    bar->SetThumbPosition(0);
    // Catches the thumb 4 pixels below its top, a gap the drag keeps: the move to 200 asks for 196
    // and is held at the limit, 119.
    Down(105, 70);
    Move(105, 200);
    EXPECT_EQ(bar->GetThumb()->GetY(), 119);
    EXPECT_EQ(bar->scrolledTo.back(), 14);
    Move(105, 70 + 26);
    Up(105, 70 + 26);
    EXPECT_EQ(bar->scrolledTo.back(), 7);
    EXPECT_FALSE(bar->GetThumb()->IsDragging());
}

TEST_F(ScrollTest, TrackClicksPageAndArrowsStep) {
    Bar* bar = MakeBar();
    // Position 10 puts the thumb at 66 + 37 = 103, so 70 and 130 both land on bare track.
    bar->SetThumbPosition(10);
    Click(105, 70);    // above the thumb
    Click(105, 130);   // below it
    ASSERT_EQ(bar->scrolls.size(), 2u);
    EXPECT_EQ(bar->scrolls[0].direction, 1);
    // A page click moves one less than the page, 6 - 1 = 5, but at least 1, as the page of 1 shows
    // further down. Direction 1 is back and 0 is forward.
    EXPECT_EQ(bar->scrolls[0].amount, 5);
    EXPECT_EQ(bar->scrolls[1].direction, 0);
    bar->page = 1;
    Click(105, 70);
    EXPECT_EQ(bar->scrolls[2].amount, 1);
    Click(105, 55);    // the back arrow
    Click(105, 140);   // the forward arrow
    EXPECT_EQ(bar->scrolls[3].direction, 1);
    EXPECT_EQ(bar->scrolls[3].amount, 1);
    EXPECT_EQ(bar->scrolls[4].direction, 0);
}

TEST_F(ScrollTest, ADisabledBarIgnoresClicksAndHidesItsThumb) {
    Bar* bar = MakeBar(false);
    EXPECT_TRUE(bar->GetThumb()->IsHidden());
    EXPECT_EQ(bar->GetFillColor(), 0xFBFBFBu);
    EXPECT_EQ(bar->GetBackArrow()->GetButtonState(), BUTTON_DISABLED);
    Click(105, 90);
    Click(105, 55);
    Click(105, 140);
    EXPECT_TRUE(bar->scrolls.empty());
    bar->EnableScrolling();
    EXPECT_TRUE(bar->GetThumb()->IsVisible());
    EXPECT_EQ(bar->GetFillColor(), 0xA1A1A1u);
}

TEST_F(ScrollTest, ASliderReportsWhileDraggedAndKeepsItsValueWhenDropped) {
    AddCels(33000, 12, 20, 1);   // knob
    AddCels(33001, 190, 6, 1);   // track
    auto* s = new Slider;
    s->SetPlane(DefaultPlane());
    s->SetView(33000);
    s->Init();
    s->SetPosition(40, 178);
    s->SetRange(40, 216);
    s->SetTrack(33001, 37, 176, 3);
    s->Show();
    EXPECT_TRUE(s->GetTrack()->IsVisible());
    Down(45, 185);
    Move(105, 185);
    ASSERT_EQ(s->slides.size(), 1u);
    EXPECT_EQ(s->slides[0].offset, 60);
    EXPECT_EQ(s->slides[0].position, 100);
    // The value changes on the drop; until then the live offset is reported through OnSlide.
    EXPECT_EQ(s->GetValue(), 0);
    Up(105, 185);
    EXPECT_EQ(s->GetValue(), 60);
    Down(105, 185);
    // The knob was caught 5 pixels in, so this asks for 395 and is held at 216, a value of 216 -
    // 40 = 176.
    Move(400, 185);
    Up(400, 185);
    EXPECT_EQ(s->GetX(), 216);
    EXPECT_EQ(s->GetValue(), 176);

    s->SetValue(500);
    EXPECT_EQ(s->GetValue(), 176);
    s->SetValue(-3);
    EXPECT_EQ(s->GetValue(), 0);
    s->SetValue(30);
    s->Hide();
    s->Show();
    EXPECT_EQ(s->GetX(), 70);
}
}  // namespace
