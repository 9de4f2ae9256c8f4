/*
 * Edits a line of text at its end and draws a captioned frame for other controls to sit in. Keys
 * reach EditBox::HandleEvent, which builds the changed string in a temporary buffer and passes it
 * to SetText, so an edit also restarts the caret's blink. The caret is a part made once in Init
 * and driven by a script that is set from Show to Hide. kelGroupBox keeps its colours and caption
 * in its own fields and hands them to its parts, so these can be set before or after Init, but its
 * position and size must come first.
 */
#include "controls/EditBox.h"

#include <cstring>

#include "controls/Owned.h"
#include "platform/Object.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"

namespace {
// Typing stops at this length even when SetMaxLength allows more.
constexpr int kTextLimit = 254;
constexpr int kCaretPicture = 2;
constexpr int kCaretPriority = 1001;

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr uint8_t kLeft = 37;
constexpr uint8_t kDelete = 127;

// Returns a counted copy for the caller to free with CountedFree, or null for a null string or a
// failed allocation.
char* CopyString(const char* s) {
    if (!s)
        return nullptr;
    size_t n = std::strlen(s);
    auto* copy = static_cast<char*>(CountedAlloc(n + 1));
    if (copy)
        std::memcpy(copy, s, n + 1);
    return copy;
}
}  // namespace

// ---- EditBox --------------------------------------------------------------------

EditBox::EditBox() {
    priority_ = 1000;
    SetSingleLine(true);
}

EditBox::~EditBox() { DeletePart(&caretHost_); }

void EditBox::Init() {
    kelText::Init();
    if (caretHost_)
        return;
    // The box still edits without a caret, hence the null tests in the other methods.
    if (!NewPart(&caretHost_))
        return;
    caretHost_->SetPlane(plane_);
    caretHost_->SetView(kCaretPicture);
    caretHost_->Init();
    caretHost_->SetPriority(kCaretPriority);
}

void EditBox::Show() {
    kelText::Show();
    if (!caretHost_)
        return;
    EnableCaret();
    caretHost_->SetScript(new CaretScript(this));
}

void EditBox::Hide() {
    kelText::Hide();
    if (!caretHost_)
        return;
    caretHost_->SetScript(nullptr);
    DisableCaret();
}

// Sends the blink script back to state 0 with no wait left; a hidden box has no script to restart.
void EditBox::RestartBlink() {
    if (!caretHost_)
        return;
    if (kelScript* blink = caretHost_->GetScript()) {
        blink->SetNextState(0);
        blink->SetTimer(0);
    }
}

void EditBox::SetText(const char* text) {
    kelText::SetText(text);
    RestartBlink();
}

void EditBox::SetPosition(int x, int y) {
    kelText::SetPosition(x, y);
    RestartBlink();
}

int EditBox::HandleEvent(kelEvent* event) {
    if (event->type != EVT_CHAR || hidden_ || event->claimed)
        return event->claimed;
    uint8_t key = event->key;
    if ((event->modifiers & MOD_CONTROL) && key != kBackspace)
        return event->claimed;
    // The flag tells an arrow from a character: 37 with it is the Left arrow, without it the
    // percent sign, which is appended like other text.
    if (event->navigation) {
        // Of the navigation keys only the Left arrow edits (it deletes);
        // the others are left for other features.
        if (key != kLeft)
            return event->claimed;
        key = kBackspace;
    }
    if (key == kBackspace) {
        const char* text = GetText();
        size_t n = std::strlen(text);
        if (n > 0) {
            // The last character goes by moving the terminator: "abc" has n = 3, so index 2
            // becomes the end and "ab" is left.
            char* shorter = CopyString(text);
            if (shorter) {
                shorter[n - 1] = '\0';
                SetText(shorter);
                CountedFree(shorter);
            }
        }
        event->claimed = 1;
        return event->claimed;
    }
    // Enter and Escape belong to the dialog's OK and Cancel buttons; the
    // Delete key's character is no text.
    if (key == kEnter || key == kEscape || key == kDelete)
        return event->claimed;
    const char* text = GetText();
    size_t n = std::strlen(text);
    // The smaller limit wins: with a maximum of 20 a character is still added at n = 19, and the
    // next one is dropped though its event is claimed. The casts keep the comparison signed, so a
    // negative maximum blocks typing.
    if (static_cast<int>(n) < kTextLimit && static_cast<int>(n) < maxLength_) {
        auto* longer = static_cast<char*>(CountedAlloc(n + 2));
        if (longer) {
            std::memcpy(longer, text, n);
            longer[n] = static_cast<char>(key);
            longer[n + 1] = '\0';
            SetText(longer);
            CountedFree(longer);
        }
    }
    event->claimed = 1;
    return event->claimed;
}

// ---- kelGroupBox ----------------------------------------------------------------

kelGroupBox::kelGroupBox() = default;

kelGroupBox::~kelGroupBox() {
    // The frame and caption stay with the plane, which deletes them.
    ForgetPart(&outer_);
    ForgetPart(&inner_);
    ForgetPart(&captionText_);
    CountedFree(caption_);
    caption_ = nullptr;
}

// Fits the caption to its text plus 8 pixels, but at most the frame's width less 15: in a frame
// 290 wide the limit is 275. The text is set first because the line width is measured from it.
void kelGroupBox::SizeCaption() {
    if (!captionText_ || !caption_)
        return;
    captionText_->SetText(caption_);
    int w = GetWidth();
    int line = captionText_->GetLineWidth() + 8;
    captionText_->SetWidth(line < w - 15 ? line : w - 15);
    captionText_->SetHeight(captionText_->GetLineHeight() + 1);
}

void kelGroupBox::Init() {
    kelFeature::Init();
    int x = GetLeft(), y = GetTop(), w = GetWidth(), h = GetHeight();
    if (!outer_ && NewPart(&outer_))
        outer_->SetPlane(plane_);
    if (!inner_ && NewPart(&inner_))
        inner_->SetPlane(plane_);
    if (!captionText_ && NewPart(&captionText_))
        captionText_->SetPlane(plane_);
    if (outer_) {
        // The two rectangles are one pixel smaller than the group and one pixel apart, so together
        // they fill it exactly: for 290 by 102 at (20, 42), both are 289 by 101, at (20, 42) and
        // (21, 43).
        outer_->SetSize(w - 1, h - 1);
        outer_->SetPosition(x, y);
        outer_->Init();
    }
    if (inner_) {
        inner_->SetSize(w - 1, h - 1);
        inner_->SetPosition(x + 1, y + 1);
        inner_->Init();
    }
    if (captionText_) {
        // Five pixels above the top edge, so the caption lies across the frame line and its
        // face-coloured background interrupts it.
        captionText_->SetPosition(x + 10, y - 5);
        captionText_->SetBackColorRGB(face_);
        captionText_->SetAlignment(ALIGN_HCENTER | ALIGN_TOP);
        if (captionFont_ != -1)
            captionText_->SetFont(captionFont_);
        SizeCaption();
        captionText_->Init();
    }
    // Colours set before the parts existed were only stored, so they are handed on now.
    SetFaceColorRGB(face_);
    SetHighlightColorRGB(highlight_);
    SetShadowColorRGB(shadow_);
    SetPriority(GetPriority());
    if (!hidden_)
        Show();
}

void kelGroupBox::SetCaption(const char* text) {
    CountedFree(caption_);
    caption_ = CopyString(text);
    if (captionText_) {
        if (caption_)
            SizeCaption();
        else
            captionText_->SetText(nullptr);
    }
}

void kelGroupBox::SetCaptionFont(int font) {
    captionFont_ = font;
    if (captionText_ && font != -1) {
        captionText_->SetFont(font);
        SizeCaption();
    }
}

void kelGroupBox::SetFaceColorRGB(uint32_t rgb) {
    face_ = rgb & 0xFFFFFF;
    if (inner_)
        inner_->SetFillColorRGB(face_);
    if (captionText_)
        captionText_->SetBackColorRGB(face_);
}

void kelGroupBox::SetHighlightColorRGB(uint32_t rgb) {
    highlight_ = rgb & 0xFFFFFF;
    if (outer_) {
        outer_->SetFrameColorRGB(highlight_);
        outer_->SetFillColorRGB(0);
    }
}

void kelGroupBox::SetShadowColorRGB(uint32_t rgb) {
    shadow_ = rgb & 0xFFFFFF;
    if (inner_) {
        inner_->SetFrameColorRGB(shadow_);
        inner_->SetFillColorRGB(face_);
    }
}

// A group at priority 1 has its inner rectangle at 1, the outer at 2 and the caption at 3.
// Controls inside need more than the group's own priority to clear the fill.
void kelGroupBox::SetPriority(int priority) {
    kelFeature::SetPriority(priority);
    if (outer_)
        outer_->SetPriority(priority + 1);
    if (inner_)
        inner_->SetPriority(priority);
    if (captionText_)
        captionText_->SetPriority(priority + 2);
}

void kelGroupBox::Show() {
    kelFeature::Show();
    if (outer_)
        outer_->Show();
    if (inner_)
        inner_->Show();
    if (captionText_ && caption_)
        captionText_->Show();
}

void kelGroupBox::Hide() {
    kelFeature::Hide();
    if (outer_)
        outer_->Hide();
    if (inner_)
        inner_->Hide();
    if (captionText_)
        captionText_->Hide();
}

// Changes the group's own bounds alone; the parts take them up when Init runs.
void kelGroupBox::SetPosition(int x, int y) { kelFeature::SetPosition(x, y); }

void kelGroupBox::SetSize(int width, int height) { kelFeature::SetSize(width, height); }
