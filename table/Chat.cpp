/*
 * Turns key presses into chat lines and shows them both in a movable, resizable log and in
 * balloons at the seats. Keys go to ChatLog::HandleEvent, where Toggle opens the input and later
 * closes it, sends the text and passes it to AddLine, which fills a log line and may call Say on
 * the seat's balloon. A ChatBalloonScript then fades and hides that balloon once a second, reading
 * its time and fade setting back from the log through the global g_log. Place, line count and
 * times live in one settings block inside the log, which StoreSettings copies out to the Game.
 * Parts are created in Init, so other methods test each pointer before using it.
 */
#include "table/Chat.h"

#include <cstdio>
#include <cstring>

#include "controls/Owned.h"
#include "os/Os.h"
#include "platform/Application.h"
#include "platform/Script.h"
#include "platform/Window.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/TableHooks.h"

namespace {

// Set by the ChatLog constructor and cleared by its destructor. It is null without a log, so the
// balloons need defaults of their own.
ChatLog* g_log = nullptr;

constexpr int kFont = 2;
constexpr int kTextPriority = 999;
constexpr int kCaretPicture = 2;
constexpr int kCaretPriority = 1001;
constexpr int kBalloonTextPriority = 997;
constexpr int kBalloonTextWidth = 124;
constexpr int kBalloonTextHeight = 73;
constexpr int kPartAlpha = 64;
constexpr int kBalloonAlpha = 200;
constexpr int kFadeRange = 150;
constexpr uint32_t kStartChatItem = 40088;
const char kPrompt[] = "Chat: ";

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr uint8_t kDelete = 127;

struct BalloonOffset {
    int dx, dy;
};
// Where the text starts within the balloon picture, indexed by balloon kind 0 to 6. TextY takes a
// further 10 off dy.
const BalloonOffset kBalloonText[7] = {{54, 60}, {42, 54}, {55, 48}, {67, 47}, {76, 55}, {67, 60}, {54, 47}};

const char* const kRemarks[10] = {
    "<applause>",   "<pant...pant...pant>", "<Rough!>", "<Woah!>",      "<Excuse me!>",
    "<Pardon me!>", "<What!?!?!>",          "<Hey!>",   "<Nice play!>", "<Please don't do that again!>",
};

bool InNetworkGame() { return NetworkSessionExists(); }

// The table hooks are optional. Without one the answer is -1, which callers take as no local seat.
int LocalPlayer() { return TableServices().localNetworkPlayer ? TableServices().localNetworkPlayer() : -1; }

ChatBalloon* BalloonOf(int player) { return TableServices().chatBalloon ? TableServices().chatBalloon(player) : nullptr; }

bool Busy() {
    VApplication* app = TheApplication();
    return app && app->IsBusy();
}

// The precisions cap what goes into the buffer: 5 + 16 + 2 + 320 characters and the terminator
// make 344 bytes, within the 360 of line.
void LogScript(const char* what, const char* text) {
    if (!ScriptLogActive())
        return;
    char line[360];
    std::snprintf(line, sizeof line, "chat %.16s: %.320s", what, text);
    ScriptLog(line);
}

template <class T>
void PlacePart(T* part, kelPlane* plane) {
    if (!part)
        return;
    part->SetPlane(plane);
    part->Init();
}

}  // namespace

int chat::GameIndex() {
    kelGame* game = CurrentGame();
    int g = game ? game->GetRoomNumber() : 0;
    return g >= 0 && g < kGames ? g : 0;
}

// Remark sounds run from 202 to 211 and index the table from its start, so 202 gives "<applause>"
// and 211 the tenth entry.
const char* chat::RemarkText(int sound) {
    return sound >= kFirstRemark && sound <= kLastRemark ? kRemarks[sound - kFirstRemark] : nullptr;
}

ChatLog* CurrentChatLog() { return g_log; }

// ---- ChatLine --------------------------------------------------------------------------

ChatLine::ChatLine() = default;

ChatLine::~ChatLine() { DeletePart(&text_); }

void ChatLine::Init() {
    kelView::Init();
    // A second Init keeps the text made by the first one.
    if (text_ || !NewPart(&text_))
        return;
    text_->SetPlane(plane_);
    text_->Setup(kFont, "", GetWidth() - 20, GetHeight(), GetLeft() + 10, GetTop(), kTextPriority,
                 ALIGN_LEFT | ALIGN_VCENTER);
}

void ChatLine::Show() {
    kelView::Show();
    if (text_)
        text_->Show();
}

void ChatLine::Hide() {
    kelView::Hide();
    if (text_)
        text_->Hide();
}

void ChatLine::SetPosition(int x, int y) {
    kelView::SetPosition(x, y);
    if (text_)
        text_->SetPosition(GetLeft() + 10, GetTop());
}

void ChatLine::SetLine(const char* text) {
    // Set even when there is no text control. AddLine finds its next free line by this flag and
    // not by the text.
    occupied_ = text && *text;
    if (text_)
        text_->SetTextToFit(text ? text : "");
}

const char* ChatLine::Line() const { return text_ ? text_->GetText() : ""; }

// ---- ChatEditText ----------------------------------------------------------------------

ChatEditText::ChatEditText() { SetSingleLine(true); }

ChatEditText::~ChatEditText() { DeletePart(&caretHost_); }

void ChatEditText::Init() {
    kelText::Init();
    if (caretHost_ || !NewPart(&caretHost_))
        return;
    caretHost_->SetPlane(plane_);
    caretHost_->SetView(kCaretPicture);
    caretHost_->Init();
    caretHost_->SetPriority(kCaretPriority);
}

void ChatEditText::Hide() {
    // The caret is a separate prop, so hiding the text alone would leave it on the screen.
    StopCaret();
    kelText::Hide();
}

void ChatEditText::StartCaret() {
    EnableCaret();
    if (caretHost_)
        caretHost_->SetScript(new CaretScript(this));
}

void ChatEditText::StopCaret() {
    if (caretHost_)
        caretHost_->SetScript(nullptr);
    DisableCaret();
}

// ---- dragging the log and its size -----------------------------------------------------

int ChatDragBar::HandleEvent(kelEvent* event) {
    // A claimed event, a busy application or a hidden bar leaves the drag state untouched.
    if (event->claimed || Busy() || !log_ || IsHidden())
        return event->claimed;
    if (event->type == EVT_MOUSE_DOWN && (event->modifiers & MOD_LEFT_BUTTON) && !dragging_ &&
        HitTest(event->x, event->y)) {
        dragging_ = true;
        // The grab point within the frame is kept so the log doesn't jump to the pointer. With the
        // frame at 100 and a press at 130, grabX_ is 30, and a move to 150 puts the frame at 120.
        grabX_ = event->x - log_->FrameLeft();
        grabY_ = event->y - log_->FrameTop();
        if (plane_)
            plane_->SetCaptureFeature(this);
        event->claimed = 1;
    } else if (dragging_ && event->type == EVT_MOUSE_MOVE) {
        log_->MoveTo(event->x - grabX_, event->y - grabY_);
        event->claimed = 1;
    } else if (dragging_ && event->type == EVT_MOUSE_UP) {
        dragging_ = false;
        // The capture is given back only if this bar still holds it, so another feature's capture
        // is not undone.
        if (plane_ && plane_->GetCaptureFeature() == this)
            plane_->SetCaptureFeature(nullptr);
        // Each move has already handed the settings to the Game through MoveTo. Saving the user
        // record waits for the release, so it happens once per drag.
        log_->StoreSettings();
        if (Game* game = TheGame())
            game->SaveUserRecord();
        event->claimed = 1;
    }
    return event->claimed;
}

int ChatSizeLine::HandleEvent(kelEvent* event) {
    if (event->claimed || Busy() || !log_ || IsHidden())
        return event->claimed;
    Window* w = MainWindow();
    if (event->type == EVT_MOUSE_DOWN && (event->modifiers & MOD_LEFT_BUTTON) && HitTest(event->x, event->y)) {
        dragging_ = true;
        // The pointer's distance from the top of the input frame, so that a press without movement
        // gives back the present line count.
        offset_ = event->y - log_->InputTop();
        if (w)
            w->SetCursor(os::CURSOR_SIZENS);
        if (plane_)
            plane_->SetCaptureFeature(this);
        event->claimed = 1;
    } else if (event->type == EVT_MOUSE_MOVE) {
        if (dragging_) {
            // The height test guards the division below. A y of 10001 or more changes no line
            // count, though the move is still claimed.
            if (event->y < 10001 && log_->LineHeight() > 0) {
                // Inverts InputTop. With the frame top at 0, a frame height of 18, lines of 15 and
                // 5 lines shown, InputTop is 93; a press at 110 gives offset_ 17, and a move to
                // 140 gives (140 - 17 - 0 - 18) / 15 = 7 lines.
                int n = (event->y - offset_ - log_->FrameTop() - log_->FrameHeight()) / log_->LineHeight();
                // SetLineCount lays out the log and stores the settings, so it runs only when the
                // pointer has crossed into another line.
                if (n != log_->VisibleLines())
                    log_->SetLineCount(n);
            }
            event->claimed = 1;
        } else if (w) {
            // Without a drag the move only picks the cursor and stays unclaimed, so other features
            // can still use it.
            w->SetCursor(HitTest(event->x, event->y) ? os::CURSOR_SIZENS : os::CURSOR_ARROW);
        }
    } else if (event->type == EVT_MOUSE_UP && dragging_) {
        dragging_ = false;
        if (plane_ && plane_->GetCaptureFeature() == this)
            plane_->SetCaptureFeature(nullptr);
        if (w)
            w->SetCursor(os::CURSOR_ARROW);
        event->claimed = 1;
    }
    return event->claimed;
}

// ---- ChatLog ---------------------------------------------------------------------------

ChatLog::ChatLog() {
    g_log = this;
    // Without a Game the block keeps its initial zeros.
    if (Game* game = TheGame())
        game->GetChatSettings(settings_);
    // One sound per seat 0 to 7, so remarks from different seats each have their own player.
    // SeatSound returns null beyond that range.
    for (kelSound*& s : sounds_)
        s = new kelSound(nullptr);
    SetScript(new ChatScript);
}

ChatLog::~ChatLog() {
    // The game holds a plain pointer to the log while a line is being typed. It is cleared here
    // only if it still points to this log.
    if (kelGame* game = CurrentGame())
        if (game->GetChatLog() == this)
            game->SetChatLog(nullptr);
    if (TableServices().chatFeatureGone)
        TableServices().chatFeatureGone(this);
    DeletePart(&frame_);
    for (ChatLine*& l : lines_)
        DeletePart(&l);
    DeletePart(&input_);
    DeletePart(&inputFrame_);
    DeletePart(&dragBar_);
    DeletePart(&sizeLine_);
    for (kelSound*& s : sounds_) {
        delete s;
        s = nullptr;
    }
    // A newer log may already have taken g_log over, and then it must stay.
    if (g_log == this)
        g_log = nullptr;
}

void ChatLog::Init() {
    kelButton::Init();
    // The frame is made first and so stands for all the parts; a repeated Init stops here.
    if (frame_)
        return;
    if (NewPart(&frame_)) {
        frame_->SetPlane(plane_);
        frame_->InitAt(kFramePicture, 0, 0, kPriority);
        frame_->SetAlpha(kPartAlpha);
    }
    for (ChatLine*& l : lines_)
        if (NewPart(&l)) {
            l->SetPlane(plane_);
            l->InitAt(kLinePicture, 0, 0, kPriority);
            l->SetAlpha(kPartAlpha);
        }
    if (NewPart(&inputFrame_)) {
        inputFrame_->SetPlane(plane_);
        inputFrame_->InitAt(kInputPicture, 0, 0, kPriority);
        inputFrame_->SetAlpha(kPartAlpha);
    }
    if (NewPart(&input_)) {
        input_->SetPlane(plane_);
        input_->Setup(kFont, "", 280, 20, 0, 0, kTextPriority, ALIGN_LEFT | ALIGN_VCENTER);
    }
    // The bar takes its size from the frame, so it has to be made after it.
    if (NewPart(&dragBar_, this)) {
        dragBar_->SetPlane(plane_);
        dragBar_->Setup(kFont, "", FrameWidth(), FrameHeight() - 4, 0, 0, kTextPriority, ALIGN_LEFT | ALIGN_TOP);
    }
    if (NewPart(&sizeLine_, this)) {
        sizeLine_->SetPlane(plane_);
        sizeLine_->Setup(kFont, "", FrameWidth(), 4, 0, 0, kTextPriority, ALIGN_LEFT | ALIGN_TOP);
    }
    // The parts were made at 0, 0, and only now are all heights known. They stay hidden until
    // Show.
    Layout();
    ShowParts(false);
}

int ChatLog::FrameLeft() const { return x_; }
int ChatLog::FrameTop() const { return y_; }
// The fixed numbers in these getters stand in while a part is missing or has no size, so the
// layout and the divisions by the line height keep working.
int ChatLog::FrameWidth() const { return frame_ && frame_->GetWidth() > 0 ? frame_->GetWidth() : 300; }
int ChatLog::FrameHeight() const { return frame_ && frame_->GetHeight() > 0 ? frame_->GetHeight() : 18; }
int ChatLog::LineHeight() const { return lines_[0] && lines_[0]->GetHeight() > 0 ? lines_[0]->GetHeight() : 15; }
int ChatLog::InputTop() const { return y_ + FrameHeight() + visible_ * LineHeight(); }

int ChatLog::LogShown() const { return rec::GetI32(settings_ + chat::kLogShown); }
int ChatLog::BalloonsOn() const { return rec::GetI32(settings_ + chat::kBalloons); }
int ChatLog::FadeOn() const { return rec::GetI32(settings_ + chat::kFade); }
int ChatLog::LogTime() const { return rec::GetI16(settings_ + chat::kLogTime); }
int ChatLog::BalloonTime() const { return rec::GetI16(settings_ + chat::kBalloonTime); }
// This changes only the log's own copy. StoreSettings must follow for the Game to get it.
void ChatLog::SetFlag(int offset, int value) { rec::SetI32(settings_ + offset, value); }
void ChatLog::SetTime(int offset, int value) { rec::SetI16(settings_ + offset, static_cast<int16_t>(value)); }
int ChatLog::StoredX(int game) const { return rec::GetI32(settings_ + chat::kPositions + 8 * game); }
int ChatLog::StoredY(int game) const { return rec::GetI32(settings_ + chat::kPositions + 8 * game + 4); }
int ChatLog::StoredLineCount(int game) const { return rec::GetI16(settings_ + chat::kLineCounts + 2 * game); }
// The game number is not checked here and must be 0 to 14, as GameIndex gives it. Game 3 has x at
// 16 + 24 = 40, y at 44 and its count at 136 + 6 = 142.
void ChatLog::SetStoredPlace(int game, int x, int y, int lines) {
    rec::SetI32(settings_ + chat::kPositions + 8 * game, x);
    rec::SetI32(settings_ + chat::kPositions + 8 * game + 4, y);
    rec::SetI16(settings_ + chat::kLineCounts + 2 * game, static_cast<int16_t>(lines));
}

void ChatLog::StoreSettings() {
    if (Game* game = TheGame())
        game->SetChatSettings(settings_);
}

const char* ChatLog::LineText(int i) const {
    return i >= 0 && i < chat::kLines && lines_[i] ? lines_[i]->Line() : "";
}


void ChatLog::ShowParts(bool show) {
    auto set = [show](kelFeature* f) {
        if (!f)
            return;
        if (show)
            f->Show();
        else
            f->Hide();
    };
    set(frame_);
    for (int i = 0; i < chat::kLines; ++i)
        if (lines_[i]) {
            // Lines fill the array from its end: with 5 visible, 20 to 24 are shown and 0 to 19
            // stay hidden.
            if (show && i >= chat::kLines - visible_)
                lines_[i]->Show();
            else
                lines_[i]->Hide();
        }
    set(input_);
    set(inputFrame_);
    set(dragBar_);
    set(sizeLine_);
}

void ChatLog::Show() {
    kelButton::Show();
    shown_ = true;
    ShowParts(true);
    // ShowParts also shows the input, which must not have a caret until a line is started.
    if (input_ && !typing_)
        input_->StopCaret();
}

void ChatLog::Hide() {
    if (typing_) {
        // Hiding ends the line without sending it.
        if (input_)
            input_->SetText(balloonTyping_ ? "" : kPrompt);
        // This runs before shown_ is cleared and may show the input frame again, so
        // ShowParts(false) has to come after it.
        Toggle();
    }
    kelButton::Hide();
    shown_ = false;
    ShowParts(false);
}

void ChatLog::Layout() {
    int fw = FrameWidth(), fh = FrameHeight(), lh = LineHeight();
    int y = y_;
    if (frame_)
        frame_->SetPosition(x_, y);
    if (dragBar_) {
        dragBar_->SetPosition(x_, y);
        dragBar_->SetSize(fw, fh - 4);
    }
    y += fh;
    // Only the visible lines are placed. Hidden ones keep their old positions until SetLineCount
    // brings them in and lays out again.
    for (int i = chat::kLines - visible_; i < chat::kLines; ++i) {
        if (lines_[i])
            lines_[i]->SetPosition(x_, y);
        y += lh;
    }
    if (inputFrame_)
        inputFrame_->SetPosition(x_, y);
    int ih = inputFrame_ && inputFrame_->GetHeight() > 0 ? inputFrame_->GetHeight() : 20;
    // While the player types into the balloon, the input has the balloon's place and size and must
    // not be pulled back to the log.
    if (input_ && !balloonTyping_) {
        input_->SetPosition(x_ + 10, y);
        input_->SetWidth(fw - 20);
        input_->SetHeight(ih);
    }
    if (sizeLine_) {
        // The size line covers the lowest 4 pixels of the input frame rather than adding height.
        sizeLine_->SetPosition(x_, y + ih - 4);
        sizeLine_->SetSize(fw, 4);
    }
}

// Keeps the whole log within 640 by 480, stores the place for the current game and lays the parts
// out. It is also the way SetLineCount applies a new height.
void ChatLog::MoveTo(int x, int y) {
    // Values beyond 30000 go to 0, not to the far edge: with a frame 300 wide, x 700 becomes 340
    // but x 31000 becomes 0.
    if (x < 0 || x > 30000)
        x = 0;
    if (y < 0 || y > 30000)
        y = 0;
    int ih = inputFrame_ && inputFrame_->GetHeight() > 0 ? inputFrame_->GetHeight() : 20;
    int maxX = 640 - FrameWidth(), maxY = 480 - FrameHeight() - ih - visible_ * LineHeight();
    if (x > maxX)
        x = maxX;
    if (y > maxY)
        y = maxY;
    // Needed again because a log larger than the screen makes the limit itself negative; the top
    // left corner then wins.
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    x_ = x;
    y_ = y;
    int g = chat::GameIndex();
    rec::SetI32(settings_ + chat::kPositions + 8 * g, x);
    rec::SetI32(settings_ + chat::kPositions + 8 * g + 4, y);
    if (visible_ >= 1 && visible_ <= chat::kLines)
        rec::SetI16(settings_ + chat::kLineCounts + 2 * g, static_cast<int16_t>(visible_));
    StoreSettings();
    Layout();
}

void ChatLog::SetLineCount(int n) {
    if (n < 1)
        n = 1;
    if (n > chat::kLines)
        n = chat::kLines;
    visible_ = n;
    MoveTo(x_, y_);
    if (shown_)
        ShowParts(true);
    else
        ShowParts(false);
}

void ChatLog::EnableModeItems(bool enable) {
    os::Menu menu = os::GetMenu();
    if (!menu)
        return;
    for (uint32_t item : {40078u, 40079u, 40080u})
        os::EnableMenuItem(menu, item, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
    os::DrawMenuBar();
}

// Typing goes into the balloon only when the log is switched off in the settings and the local
// player has a seat with a balloon.
bool ChatLog::BalloonTyping() const {
    int local = LocalPlayer();
    return !LogShown() && local >= 0 && BalloonOf(local);
}

// Starts a line or ends it, depending on typing_. Callers that want to drop the text first reset
// the input to what an empty line holds, and this then finds nothing to send.
void ChatLog::Toggle() {
    kelGame* game = CurrentGame();
    int local = LocalPlayer();
    if (!typing_) {
        if (game)
            game->SetChatLog(this);
        balloonTyping_ = BalloonTyping();
        if (input_) {
            if (balloonTyping_) {
                ChatBalloon* b = BalloonOf(local);
                // The one input control serves both places, so its place in the log is kept here
                // and restored when the line ends.
                savedX_ = input_->GetLeft();
                savedY_ = input_->GetTop();
                savedW_ = input_->GetBoxWidth();
                savedH_ = input_->GetBoxHeight();
                if (inputFrame_)
                    inputFrame_->Hide();
                // Removes the balloon's running script, which could otherwise fade or hide it in
                // the middle of typing.
                b->Hold();
                if (b->GetText())
                    b->GetText()->SetText("");
                input_->SetPosition(b->TextX(), b->TextY());
                input_->SetWidth(kBalloonTextWidth);
                input_->SetHeight(kBalloonTextHeight);
                input_->SetSingleLine(false);
                input_->SetAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
                input_->SetText("");
            } else {
                input_->SetText(kPrompt);
            }
            input_->Show();
            input_->StartCaret();
        }
    } else {
        if (game && game->GetChatLog() == this)
            game->SetChatLog(nullptr);
        // The text is copied because the input is emptied further down.
        char typed[chat::kMaxTyped + 1] = "";
        const char* text = input_ ? input_->GetText() : "";
        // The prompt is part of the input's text and must not be sent. In the balloon there is
        // none to skip.
        if (!balloonTyping_ && std::strncmp(text, kPrompt, chat::kPromptLength) == 0)
            text += chat::kPromptLength;
        std::snprintf(typed, sizeof typed, "%s", text);
        if (input_ && balloonTyping_) {
            input_->SetPosition(savedX_, savedY_);
            input_->SetWidth(savedW_);
            input_->SetHeight(savedH_);
            input_->SetSingleLine(true);
            input_->SetAlignment(ALIGN_LEFT | ALIGN_VCENTER);
            if (inputFrame_ && shown_)
                inputFrame_->Show();
            // Hidden before the line is added, so that AddLine can bring it back with the finished
            // text if balloons are on.
            if (ChatBalloon* b = BalloonOf(local))
                b->Hide();
        }
        if (typed[0]) {
            if (InNetworkGame()) {
                // Cuts a long line to 230 characters before both sending and showing, so both
                // sides get the same text. On a shorter one this writes past its terminator but
                // inside the array.
                typed[chat::kMaxSent] = 0;
                LogScript("sent", typed);
                if (TableServices().sendChatLine)
                    TableServices().sendChatLine(typed);
                AddLine(local, typed);
            } else {
                // Outside a network game AddLine shows no name, so the seat number doesn't matter.
                AddLine(0, typed);
            }
        }
        if (input_) {
            input_->SetText("");
            input_->StopCaret();
            input_->Hide();
        }
        balloonTyping_ = false;
    }
    // typing_ still has its old value here: starting a line grays the items and ending it enables
    // them.
    EnableModeItems(typing_ != 0);
    typing_ = !typing_;
    // The menu text goes by the new value, offering "Send" while a line is open and "Start"
    // otherwise.
    if (os::Menu menu = os::GetMenu()) {
        char text[64];
        std::snprintf(text, sizeof text, "%s Chat Line\t<Enter>", typing_ ? "Send" : "Start");
        os::ModifyMenuText(menu, kStartChatItem, MF_BYCOMMAND, text);
        os::DrawMenuBar();
    }
}

// Adds the character, measures the result and takes it back if it doesn't fit, since the width
// depends on the font.
void ChatLog::AppendTyped(uint8_t c) {
    if (!input_)
        return;
    const char* text = input_->GetText();
    size_t n = std::strlen(text);
    // The count includes the prompt, so the log's input takes at most 254 - 6 = 248 typed
    // characters.
    if (n >= static_cast<size_t>(chat::kMaxTyped))
        return;
    char longer[chat::kMaxTyped + 2];
    std::memcpy(longer, text, n);
    longer[n] = static_cast<char>(c);
    longer[n + 1] = 0;
    input_->SetText(longer);
    // The balloon wraps its text and is limited by height; the log has a single line and is
    // limited by width.
    bool fits = balloonTyping_ ? input_->GetWrappedHeight() <= kBalloonTextHeight
                               : input_->GetLineWidth() <= FrameWidth() - 20;
    if (!fits) {
        longer[n] = 0;
        input_->SetText(longer);
    }
}

// While no line is open, only Enter is taken, and only by a shown and enabled log. During typing
// every key event is claimed, including those that do nothing, so no other feature acts on it.
int ChatLog::HandleEvent(kelEvent* event) {
    if (!event->IsKey())
        return event->claimed;
    if (!typing_) {
        if (event->claimed || !shown_ || !IsEnabled() || event->type != EVT_CHAR)
            return event->claimed;
        // Enter arrives as the control character 13, with the control bit.
        if (event->key == kEnter) {
            Toggle();
            event->claimed = 1;
        }
        return event->claimed;
    }
    if (event->type == EVT_CHAR && !event->navigation) {
        uint8_t key = event->key;
        if (key == kEnter) {
            Toggle();
        } else if (key == kBackspace) {
            const char* text = input_ ? input_->GetText() : "";
            size_t n = std::strlen(text);
            // Backspace must leave the 6 characters of the prompt standing. Without an input n is
            // 0, so the test below also keeps the null pointer from being used.
            size_t keep = balloonTyping_ ? 0 : chat::kPromptLength;
            if (n > keep) {
                char shorter[chat::kMaxTyped + 2];
                std::snprintf(shorter, sizeof shorter, "%s", text);
                shorter[n - 1] = 0;
                input_->SetText(shorter);
            }
        } else if (key == kEscape) {
            // With only the prompt or nothing left, Toggle closes the line without sending.
            if (input_)
                input_->SetText(balloonTyping_ ? "" : kPrompt);
            Toggle();
        } else if (key >= 32 && key != kDelete) {
            AppendTyped(key);
        }
    }
    event->claimed = 1;
    return event->claimed;
}

// Puts the text in the next free visible line, scrolling when the last one is taken, then restarts
// the log timer and shows the seat's balloon if there is one.
void ChatLog::AddLine(int seat, const char* text) {
    if (!text)
        return;
    int first = chat::kLines - visible_;
    int lowest = -1;
    for (int i = first; i < chat::kLines; ++i)
        if (lines_[i] && lines_[i]->Occupied())
            lowest = i;
    // The line after the lowest occupied one is used: with 5 visible and 20 and 21 occupied, the
    // target is 22.
    int target = lowest < 0 ? first : lowest + 1;
    if (lines_[chat::kLines - 1] && lines_[chat::kLines - 1]->Occupied()) {
        for (int i = 0; i + 1 < chat::kLines; ++i)
            if (lines_[i] && lines_[i + 1])
                lines_[i]->SetLine(lines_[i + 1]->Line());
        target = chat::kLines - 1;
    }
    char shown[320];
    // Seat -1 marks a line without a sender: it gets no name and no balloon.
    bool named = InNetworkGame() && seat != -1;
    const char* name = named && TableServices().networkPlayerName ? TableServices().networkPlayerName(seat) : "";
    if (named)
        std::snprintf(shown, sizeof shown, "%s: %s", name ? name : "", text);
    else
        std::snprintf(shown, sizeof shown, "%s", text);
    if (target >= 0 && target < chat::kLines && lines_[target])
        lines_[target]->SetLine(shown);
    // Reads the line back because SetTextToFit may not keep the whole text.
    LogScript("line", target >= 0 && target < chat::kLines && lines_[target] ? lines_[target]->Line() : shown);
    if (script_)
        script_->SetSeconds(LogTime());
    ChatBalloon* b = named ? BalloonOf(seat) : nullptr;
    if (b && BalloonsOn()) {
        // The balloon gets the bare text, as its place already tells who speaks.
        b->Say(text);
        LogScript("balloon", text);
    }
}

void ChatLog::AddRemark(int seat, int sound) {
    const char* text = chat::RemarkText(sound);
    if (!text)
        return;
    AddLine(seat, text);
    Game* game = TheGame();
    // The local player's own remark is written but not played here.
    if (seat != LocalPlayer() && game && game->SoundEffectsOn())
        if (kelSound* s = SeatSound(seat))
            s->Play(sound);
}

// ---- balloons --------------------------------------------------------------------------

void ChatBalloonScript::SetState(int state) {
    // State 0 sets up the life, state 1 repeats once a second and state 2 hides the balloon. With
    // a time of 5, steps_ is 5 and fadeStep_ 150 / 5 = 30, so alpha goes from 200 through 170,
    // 140, 110 and 80 to 50, and the balloon goes a second later, after 6 in all.
    kelScript::SetState(state);
    if (!balloon_)
        return;
    switch (state) {
    case 0:
        balloon_->SetAlpha(kBalloonAlpha);
        steps_ = balloon_->BalloonTime();
        // Keeps the division below from dividing by zero.
        if (steps_ < 1)
            steps_ = 1;
        fadeStep_ = kFadeRange / steps_;
        SetNextState(1);
        SetSeconds(1);
        break;
    case 1:
        if (balloon_->Fades())
            balloon_->SetAlpha(balloon_->GetAlpha() - fadeStep_);
        if (steps_ < 2) {
            SetNextState(2);
        } else {
            --steps_;
            SetNextState(1);
        }
        SetSeconds(1);
        break;
    case 2:
        balloon_->Hide();
        break;
    default:
        break;
    }
}

ChatBalloon::ChatBalloon(int x, int y, int kind) : kind_(kind) {
    anchorX_ = x;
    anchorY_ = y;
    SetPixelHitTest(true);
}

ChatBalloon::~ChatBalloon() {
    if (TableServices().chatFeatureGone)
        TableServices().chatFeatureGone(this);
    DeletePart(&text_);
}

void ChatBalloon::Init() {
    kelProp::Init();
    if (text_ || !NewPart(&text_))
        return;
    text_->SetPlane(plane_);
    text_->Setup(kFont, "", kBalloonTextWidth, kBalloonTextHeight, TextX(), TextY(), kBalloonTextPriority,
                 ALIGN_HCENTER | ALIGN_VCENTER);
    text_->Hide();
}

// A kind outside 0 to 6 uses the first offset. Kind 1 anchored at 100, 200 puts its text at 142,
// 244.
int ChatBalloon::TextX() const { return anchorX_ + kBalloonText[kind_ >= 0 && kind_ <= 6 ? kind_ : 0].dx; }
int ChatBalloon::TextY() const { return anchorY_ + kBalloonText[kind_ >= 0 && kind_ <= 6 ? kind_ : 0].dy - 10; }

void ChatBalloon::SetPosition(int x, int y) {
    // The base moves first, because TextX and TextY work from the anchor.
    kelProp::SetPosition(x, y);
    if (text_)
        text_->SetPosition(TextX(), TextY());
}

void ChatBalloon::SetAlpha(int level) {
    kelView::SetAlpha(level);
    // The text is a separate control and would stay at full strength while the picture fades.
    if (text_)
        text_->SetAlpha(level);
}

int ChatBalloon::BalloonTime() const {
    ChatLog* log = CurrentChatLog();
    int t = log ? log->BalloonTime() : 5;
    // Only 2, 5 and 10 seconds are accepted; a stored 7 or 0 counts as 5.
    return t == 2 || t == 5 || t == 10 ? t : 5;
}

bool ChatBalloon::Fades() const {
    ChatLog* log = CurrentChatLog();
    return log ? log->FadeOn() != 0 : true;
}

void ChatBalloon::Hide() {
    kelProp::Hide();
    if (text_)
        text_->Hide();
}

void ChatBalloon::Say(const char* text) {
    if (text_) {
        text_->SetText(text);
        text_->Show();
    }
    Show();
    // The remaining steps live in the script, so a new one gives this text its full time even when
    // an earlier text was still showing.
    SetScript(new ChatBalloonScript(this));
}

void ChatBalloon::Hold() {
    SetScript(nullptr);
    // An interrupted fade may have left the balloon faint, and no script is left to reset it.
    SetAlpha(kBalloonAlpha);
    Show();
    if (text_)
        text_->Show();
}

int ChatBalloon::HandleEvent(kelEvent* event) {
    ChatLog* log = CurrentChatLog();
    // During typing clicks don't close a balloon, which keeps the one under the input in place.
    if (event->claimed || IsHidden() || (log && log->IsTyping()))
        return event->claimed;
    if (event->type == EVT_MOUSE_DOWN && HitTest(event->x, event->y)) {
        event->claimed = 1;
        Hide();
    }
    return event->claimed;
}
