/*
 * Shows a message box inside the game and returns the value of the button that closed it.
 * RunInGameMessageBox creates the dialog, and Run opens it and keeps pumping messages and drawing
 * frames until Finish has set the result. A scripted answer is turned into a mouse click on the
 * matching button, so it ends the box by the same path as a player's click: Click, then Finish.
 */
#include "controls/MBDialog.h"

#include <deque>

#include "controls/Owned.h"
#include "os/Os.h"
#include "platform/GameHost.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelRoom.h"
#include "scene/kelText.h"

namespace {
constexpr int kBoxPicture = 25060;
constexpr int kTallBoxPicture = 25166;
constexpr int kButton1Picture = 25009;
constexpr int kButton2Picture = 25010;
constexpr int kFont = 2;
constexpr int kHighlightFont = 3;
constexpr int kButtonPriority = 999;
constexpr int kTextPriority = 998;

std::deque<int> g_scripted;
int g_standing = 0;
}  // namespace

void QueueScriptedAnswer(int answer) { g_scripted.push_back(answer); }

void SetStandingAnswer(int answer) { g_standing = answer; }

// Queued answers are used up in order, one per call; the standing answer serves once the queue is
// empty and isn't used up. A standing answer of 0 means there is none.
bool TakeScriptedAnswer(int* answer) {
    if (g_scripted.empty()) {
        *answer = g_standing;
        return g_standing != 0;
    }
    *answer = g_scripted.front();
    g_scripted.pop_front();
    return true;
}

int PendingScriptedAnswers() { return static_cast<int>(g_scripted.size()); }

std::string BoxLines(const char* text, const std::function<bool(const std::string&)>& fits) {
    std::string all(text), line;
    bool keep = true;
    for (size_t i = 0; i <= all.size() && keep; ++i) {
        // The end of the text closes a line too, so the last one is measured without a break after
        // it. The first line that doesn't fit stops the loop, and then every break becomes a
        // space.
        if (i == all.size() || all[i] == '\n') {
            keep = fits(line);
            line.clear();
        } else {
            line += all[i];
        }
    }
    if (!keep)
        for (char& c : all)
            if (c == '\n')
                c = ' ';
    return all;
}

// ---- MBButton -------------------------------------------------------------------

void MBButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (dialog_)
        dialog_->Finish(value_);
}

// ---- MBDialog -------------------------------------------------------------------

MBDialog::MBDialog() : kelDialogBox(true) {}

MBDialog::~MBDialog() {
    DeletePart(&text_);
    DeletePart(&button1_);
    DeletePart(&button2_);
}

// Just hides the box and leaves the result for Run's loop. The box is deleted after Run returns,
// so the button whose click led here still exists.
void MBDialog::Finish(int result) {
    Hide();
    done_ = true;
    result_ = result;
}

MBButton* MBDialog::NewButton(int view) {
    // The picture number also decides which member holds the button.
    MBButton** slot = view == kButton1Picture ? &button1_ : &button2_;
    MBButton* b = NewPart(slot, this, 0);
    if (!b)
        return nullptr;
    b->SetPlane(this);
    b->SetLabelFonts(kFont, kHighlightFont, -1);
    b->SetView(view);
    b->InitButton(0, 0);
    b->SetPriority(kButtonPriority);
    b->Enable();
    return b;
}

void MBDialog::Open(const char* caption, const char* text, uint32_t flags) {
    SetPicture(flags & kTallBox ? kTallBoxPicture : kBoxPicture);
    Center();
    Show();

    MBButton* b1 = NewButton(kButton1Picture);
    MBButton* b2 = NewButton(kButton2Picture);
    const int W = GetWidth(), H = GetHeight();
    int w1 = b1 ? b1->GetWidth() : 0, h1 = b1 ? b1->GetHeight() : 0;
    int w2 = b2 ? b2->GetWidth() : 0;
    bool yesNo = (flags & MB_YESNO) != 0;
    // Yes/No wins when both flags are set. With neither, the second button is created but not
    // shown here.
    bool okCancel = !yesNo && (flags & MB_OKCANCEL) != 0;
    if (b1) {
        b1->SetLabel(yesNo ? "Yes" : "OK");
        b1->SetHotkey(13);
        b1->SetAltHotkey(yesNo ? 'y' : ' ');
        b1->SetValue(yesNo ? IDYES : IDOK);
    }
    if (yesNo || okCancel) {
        if (b2) {
            b2->SetLabel(yesNo ? "No" : "Cancel");
            b2->SetHotkey(27);
            if (yesNo)
                b2->SetAltHotkey('n');
            b2->SetValue(yesNo ? IDNO : IDCANCEL);
            b2->SetPosition(W / 2 + 5, H - h1 - 18);
            b2->Show();
        }
        if (b1) {
            // Two equally wide buttons end up centred with a gap of 10: for W 300 and widths of
            // 80, the first starts at 65 and ends at 145, and the second starts at 155.
            b1->SetPosition((W - w1 - w2 - 10) / 2, H - h1 - 18);
            b1->Show();
        }
    } else if (b1) {
        b1->SetPosition((W - w1) / 2, H - h1 - 18);
        b1->Show();
    }

    SetTitle(caption, kFont);

    if (NewPart(&text_)) {
        text_->SetPlane(this);
        text_->SetFont(kFont);
        text_->Init();
        text_->SetPosition(20, 20);
        text_->SetWidth(W - 40);
        kelText* measure = text_;
        // Each line is tried in the text control itself, to be measured in the font it will be
        // drawn in. This overwrites the control's text, so the final text must be set afterwards.
        std::string shown = BoxLines(text ? text : "", [measure, W](const std::string& line) {
            measure->SetText(line.c_str());
            return measure->GetLineWidth() <= W - 40;
        });
        text_->SetText(shown.c_str());
        text_->SetHeight(H - 55);
        text_->SetAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
        text_->SetPriority(kTextPriority);
        text_->Show();
    }
}

MBButton* MBDialog::ButtonFor(int answer) {
    // A hidden second button can't match, and an answer that neither button gives falls to the
    // first: IDCANCEL for a box with just OK clicks OK.
    if (button2_ && button2_->IsVisible() && button2_->GetValue() == answer)
        return button2_;
    return button1_;
}

void MBDialog::ClickThroughWindow(MBButton* button) {
    // Button positions are relative to the dialog, so both are added: a dialog at 100 with a
    // button at 65, 80 wide, is clicked at x 205.
    int x = GetLeft() + button->GetLeft() + button->GetWidth() / 2;
    int y = GetTop() + button->GetTop() + button->GetHeight() / 2;
    if (Window* w = MainWindow()) {
        // Window messages need the window's offsets added; the events delivered straight to the
        // host below go without them.
        LPARAM at = MAKELPARAM(x + w->OffsetX(), y + w->OffsetY());
        os::SendMessage(WM_MOUSEMOVE, 0, at);
        os::SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        os::SendMessage(WM_LBUTTONUP, 0, at);
        return;
    }
    VGameHost* host = CurrentGameHost();
    if (!host)
        return;
    PlatformEvent e;
    e.x = x;
    e.y = y;
    e.type = EVT_MOUSE_MOVE;
    host->DeliverEvent(e);
    e.modifiers = MOD_LEFT_BUTTON;
    e.type = EVT_MOUSE_DOWN;
    host->DeliverEvent(e);
    e.type = EVT_MOUSE_UP;
    host->DeliverEvent(e);
}

int MBDialog::Run(const char* caption, const char* text, uint32_t flags) {
    Open(caption, text, flags);
    int answer;
    // The button is tested first, so that a queued answer isn't used up when there is nothing to
    // click.
    if (button1_ && TakeScriptedAnswer(&answer))
        ClickThroughWindow(ButtonFor(answer));
    while (!done_) {
        // A program that is ending doesn't wait for an answer: the box
        // gives what Escape would.
        if (GameIsQuitting()) {
            MBButton* escape = button2_ && button2_->IsVisible() ? button2_ : button1_;
            Finish(escape ? escape->GetValue() : IDCANCEL);
            break;
        }
        scene::SetPassStartTime(scene::TimeMs());
        scene::PumpMessages();
        // Handling messages can close the box, and a closed one shouldn't cost another frame.
        if (done_)
            break;
        scene::Present();
        scene::WaitForFrameBudget();
    }
    return result_;
}

// ---- the platform's message boxes -----------------------------------------------

int RunInGameMessageBox(const char* text, const char* caption, uint32_t flags) {
    // With no current room to show the box in, the system's own message box asks instead.
    if (!CurrentRoom())
        return os::SystemMessageBox(text, caption, flags);
    auto* box = new MBDialog;
    if (!box)
        return os::SystemMessageBox(text, caption, flags);
    // Run takes the caption first, the reverse of this function's own order.
    int result = box->Run(caption, text, flags);
    delete box;
    return result;
}

void InstallInGameMessageBox() { SetInGameMessageBox(RunInGameMessageBox); }
