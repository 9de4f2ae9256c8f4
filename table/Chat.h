#pragma once
// Chat at a network game's table: the chat log window (its lines, the input
// line, the drag bar and the size line), the balloons beside the seats, the
// canned remarks and the chat settings kept in the player record. The
// network session creates the log and the balloons; they are features of
// the room's plane, which deletes them.
#include <cstdint>

#include "controls/kelButton.h"
#include "scene/kelFeature.h"
#include "scene/kelScript.h"
#include "scene/kelText.h"

class kelSound;

namespace chat {
// The chat settings block (168 bytes of the player record, little-endian).
constexpr int kSettingsSize = 168;
constexpr int kLogShown = 0;
constexpr int kBalloons = 4;
constexpr int kFade = 8;
constexpr int kLogTime = 12;       // 16-bit, seconds
constexpr int kBalloonTime = 14;   // 16-bit, seconds
constexpr int kPositions = 16;     // 15 pairs of 32-bit x, y
constexpr int kLineCounts = 136;   // 15 16-bit counts
constexpr int kGames = 15;

constexpr int kLines = 25;
constexpr int kPromptLength = 6;   // "Chat: "
constexpr int kMaxTyped = 254;
constexpr int kMaxSent = 230;
constexpr int kMaxShown = 200;
constexpr int kFirstRemark = 202;
constexpr int kLastRemark = 211;

// The current room's place in the settings block's positions and line
// counts (0 for a room outside 0 to 14).
int GameIndex();
// The text of a canned remark, null for another sound.
const char* RemarkText(int sound);
}  // namespace chat

class ChatBalloon;

// One line of the log: a background with its text.
class ChatLine : public kelView {
public:
    ChatLine();
    ~ChatLine() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void SetPosition(int x, int y) override;
    kelText* GetText() const { return text_; }
    bool Occupied() const { return occupied_; }
    void SetLine(const char* text);
    const char* Line() const;

private:
    kelText* text_ = nullptr;
    bool occupied_ = false;
};

// The input line with its blinking caret.
class ChatEditText : public kelText {
public:
    ChatEditText();
    ~ChatEditText() override;
    void Init() override;
    void Hide() override;
    void StartCaret();
    void StopCaret();

private:
    kelProp* caretHost_ = nullptr;
};

class ChatLog;

// The bar over the log's frame: dragging it moves the log.
class ChatDragBar : public kelText {
public:
    explicit ChatDragBar(ChatLog* log) : log_(log) {}
    int HandleEvent(kelEvent* event) override;

private:
    ChatLog* log_;
    bool dragging_ = false;
    int grabX_ = 0, grabY_ = 0;
};

// The line under the input frame: dragging it changes the line count.
class ChatSizeLine : public kelText {
public:
    explicit ChatSizeLine(ChatLog* log) : log_(log) {}
    int HandleEvent(kelEvent* event) override;

private:
    ChatLog* log_;
    bool dragging_ = false;
    int offset_ = 0;
};

// The log-time timer, restarted with every line.
class ChatScript : public kelScript {
public:
    ChatScript() : kelScript(nullptr) {}
};

class ChatLog : public kelButton {
public:
    static constexpr int kFramePicture = 25059;
    static constexpr int kLinePicture = 25058;
    static constexpr int kInputPicture = 25057;
    static constexpr int kPriority = 998;

    ChatLog();
    ~ChatLog() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    int HandleEvent(kelEvent* event) override;
    void Click() override { Toggle(); }

    // Starts a line, or sends the line being typed.
    void Toggle();
    void MoveTo(int x, int y);
    void SetLineCount(int n);
    void AddLine(int seat, const char* text);
    void AddRemark(int seat, int sound);
    void EnableModeItems(bool enable);

    // ---- the settings block ----
    int LogShown() const;
    int BalloonsOn() const;
    int FadeOn() const;
    int LogTime() const;
    int BalloonTime() const;
    void SetFlag(int offset, int value);
    void SetTime(int offset, int value);
    // The block handed to the player record.
    void StoreSettings();
    int StoredX(int game) const;
    int StoredY(int game) const;
    int StoredLineCount(int game) const;
    void SetStoredPlace(int game, int x, int y, int lines);

    bool IsTyping() const { return typing_ != 0; }
    int VisibleLines() const { return visible_; }
    int FrameLeft() const;
    int FrameTop() const;
    int FrameWidth() const;
    int FrameHeight() const;
    int LineHeight() const;
    int InputTop() const;
    // The text of line i (0 to 24), "" when empty.
    const char* LineText(int i) const;
    kelSound* SeatSound(int seat) const { return seat >= 0 && seat < 8 ? sounds_[seat] : nullptr; }

private:
    void Layout();
    void ShowParts(bool show);
    bool BalloonTyping() const;
    void AppendTyped(uint8_t c);

    uint8_t settings_[chat::kSettingsSize] = {};
    int32_t typing_ = 0;
    int32_t visible_ = 5;
    bool balloonTyping_ = false;
    bool shown_ = false;
    int x_ = 0, y_ = 0;
    kelView* frame_ = nullptr;
    ChatLine* lines_[chat::kLines] = {};
    ChatEditText* input_ = nullptr;
    kelView* inputFrame_ = nullptr;
    ChatDragBar* dragBar_ = nullptr;
    ChatSizeLine* sizeLine_ = nullptr;
    kelSound* sounds_[8] = {};
    // The input's place while it lies over the local balloon.
    int savedX_ = 0, savedY_ = 0, savedW_ = 0, savedH_ = 0;
};

// A balloon's life: shown for its time plus a second, faded once a second
// when fading is on, then hidden.
class ChatBalloonScript : public kelScript {
public:
    explicit ChatBalloonScript(ChatBalloon* balloon) : kelScript(nullptr), balloon_(balloon) {}
    void SetState(int state) override;

private:
    ChatBalloon* balloon_;
    int steps_ = 0;
    int fadeStep_ = 0;
};

class ChatBalloon : public kelProp {
public:
    static constexpr int kPicture = 25042;
    static constexpr int kPictureKind6 = 25159;
    static constexpr int kPriority = 996;

    ChatBalloon(int x, int y, int kind);
    ~ChatBalloon() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void Hide() override;
    void SetPosition(int x, int y) override;
    void SetAlpha(int level);

    // Shows the text in the balloon and starts its life over.
    void Say(const char* text);
    // Shown and held (no life) while the player types into it.
    void Hold();
    kelText* GetText() const { return text_; }
    int Kind() const { return kind_; }
    int TextX() const;
    int TextY() const;
    // The balloon's time and fade from the chat log's settings (5 and on
    // without a log).
    int BalloonTime() const;
    bool Fades() const;

private:
    int kind_;
    kelText* text_ = nullptr;
};

// The current chat log, null outside network games.
ChatLog* CurrentChatLog();
