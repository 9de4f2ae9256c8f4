#pragma once
#include "controls/kelButton.h"
#include "scene/kelRect.h"

class kelScrollBox;
class kelText;

// An arrow of a scroll bar: each click scrolls its bar by one.
class kelScrollButton : public kelButton {
public:
    // direction 1 scrolls back (up or left), 0 forward (down or right).
    kelScrollButton(kelScrollBox* owner, int direction) : owner_(owner), direction_(direction) {}
    void Click() override;
    int GetDirection() const { return direction_; }

private:
    kelScrollBox* owner_;
    int direction_;
};

// The thumb of a scroll bar, dragged along the bar between its limits.
class kelScroller : public kelActor {
public:
    explicit kelScroller(kelScrollBox* owner) : owner_(owner) {}
    int HandleEvent(kelEvent* event) override;

    void SetLimits(int minimum, int maximum) {
        min_ = minimum;
        max_ = maximum;
    }
    int GetMinLimit() const { return min_; }
    int GetMaxLimit() const { return max_; }
    bool IsDragging() const { return dragging_; }

private:
    kelScrollBox* owner_;
    bool dragging_ = false;
    int grabX_ = 0, grabY_ = 0;
    int min_ = 0, max_ = 0;
};

// A scroll bar: a track with an arrow at each end and a thumb. It asks its
// subclass how many positions there are and how many fit on a page, and
// tells it to scroll.
class kelScrollBox : public kelRect {
public:
    explicit kelScrollBox(bool horizontal = false);
    ~kelScrollBox() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void SetPriority(int priority) override;
    void Hide() override;
    void Show() override;
    void SetPosition(int x, int y) override;
    void SetSize(int width, int height) override;

    virtual int GetItemCount() = 0;
    virtual int GetPageSize() = 0;
    virtual void Scroll(int direction, int amount) = 0;
    virtual void ScrollTo(int position) = 0;

    // 0 for the default pictures.
    void SetViews(int back, int forward, int thumb);
    void EnableScrolling();
    void DisableScrolling();
    bool IsScrollingEnabled() const { return enabled_; }
    // Places the thumb for a position.
    void SetThumbPosition(int position);
    // Reads the position from where the user left the thumb.
    void ThumbMoved();
    void PageClick(kelEvent* event);

    bool IsHorizontal() const { return horizontal_; }
    int GetTravel() const { return travel_; }
    kelScrollButton* GetBackArrow() const { return back_; }
    kelScrollButton* GetForwardArrow() const { return forward_; }
    kelScroller* GetThumb() const { return thumb_; }

protected:
    void LayOut();
    int Range();

    kelScrollButton* back_ = nullptr;
    kelScrollButton* forward_ = nullptr;
    kelScroller* thumb_ = nullptr;
    bool horizontal_;
    bool enabled_ = true;
    int travel_ = 0;
    int backView_ = 0, forwardView_ = 0, thumbView_ = 0;
};

// A knob dragged along one axis between two coordinates over an optional
// track. It reports the offset while dragged and keeps it as its value when
// dropped.
class kelSlider : public kelActor {
public:
    explicit kelSlider(bool horizontal = true, int ignored = 0);
    ~kelSlider() override;

    int HandleEvent(kelEvent* event) override;
    void Hide() override;
    void Show() override;
    virtual void OnSlide(int offset, int position);

    void SetTrack(int view, int x, int y, int priority);
    // The knob's coordinate range along its axis.
    void SetRange(int minimum, int maximum);
    // The creator places and styles the label.
    void SetLabel(const char* text);
    // Clamped to 0 .. |maximum - minimum|.
    void SetValue(int value);
    int GetValue() const { return value_; }
    int GetMinimum() const { return min_; }
    int GetMaximum() const { return max_; }
    bool IsDragging() const { return dragging_; }
    kelText* GetLabel() const { return label_; }
    kelView* GetTrack() const { return track_; }

private:
    kelText* label_ = nullptr;
    kelView* track_ = nullptr;
    bool horizontal_;
    bool dragging_ = false;
    int grabX_ = 0, grabY_ = 0;
    int min_ = 0, max_ = 0;
    int value_ = 0;
};
