#pragma once
// What Memory Match shows of its players besides the board: the two seats
// with their characters and score texts (and the statistics they write),
// the lights that count a solo game's triplets, the elapsed-time counter,
// and the standings dialog at the end of a game.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "scene/kelFeature.h"
#include "scene/kelScript.h"

class BoardCharacter;
class kelGroupBox;
class kelSound;
class kelText;
class kelView;

class MemoryPlayer : public kelObject {
public:
    static constexpr int kSeatX[2] = {5, 531};
    static constexpr int kSeatY = 222;

    MemoryPlayer() = default;
    ~MemoryPlayer() override;
    MemoryPlayer(const MemoryPlayer&) = delete;
    MemoryPlayer& operator=(const MemoryPlayer&) = delete;

    // The character (seat 1 facing left) and the score text, made once;
    // then hidden.
    void Init(int seat);
    void Show();
    void Hide();
    // "%d for %d" with matches and matches + misses; empty before a try.
    void ShowSoloScore(int matches, int misses);
    void ShowMatches(int n);
    void RecordSoloGame(int score);
    void RecordTwoPlayerGame(int isWin);

    BoardCharacter* GetCharacter() const { return character_; }
    kelText* GetScoreText() const { return scoreText_; }

private:
    BoardCharacter* character_ = nullptr;
    kelText* scoreText_ = nullptr;
};

// The six lights of a solo game's triplets, beside seat 0.
class MemoryIndicator : public kelObject {
public:
    static constexpr int kPicture = 2527;
    static constexpr int kSound = 4018;

    // The lights at (x + 15 i, y + 20), hidden.
    MemoryIndicator(int x, int y);
    ~MemoryIndicator() override;
    MemoryIndicator(const MemoryIndicator&) = delete;
    MemoryIndicator& operator=(const MemoryIndicator&) = delete;

    void Reset();
    void HideAll();
    // One more light (up to six); with sound 4018 on the exclusive sound.
    void LightNext(int withSound);
    int GetLit() const { return lit_; }
    kelView* Light(int i) const { return i >= 0 && i < 6 ? lights_[i] : nullptr; }

private:
    int32_t lit_ = 0;
    kelView* lights_[6] = {};
};

// Counts the ticks while it runs (the room does not update under a modal
// dialog, so those don't count).
class MemoryTimer : public kelProp {
public:
    // The prop joins the plane with an idle script, so the plane updates it.
    void Init() override;
    void Update() override;
    int32_t ticks = 0;
    int32_t running = 0;
};

class MemoryStandingsDialog;

class MemoryDialogOkayButton : public kelButton {
public:
    // The script cued by OK.
    explicit MemoryDialogOkayButton(MemoryStandingsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    MemoryStandingsDialog* dialog_;
};

// What the standings of a game show.
struct MemoryStandingsData {
    int players = 1;
    int grid = 0, difficulty = 1;
    int matches[2] = {0, 0};
    int misses = 0, triplets = 0;
    int32_t ticks = 0;
    char names[2][16] = {};
};

class MemoryStandingsDialog : public kelDialogBox {
public:
    static constexpr int kSoloPicture = 25200;
    static constexpr int kTwoPlayerPicture = 15052;
    static constexpr int kRulePicture = 2288;
    static constexpr int kOKPicture = 25009;
    static constexpr int kTexts = 25;
    static constexpr int kAutoplayTicks = 30;

    MemoryStandingsDialog();
    ~MemoryStandingsDialog() override;

    void Build(const MemoryStandingsData& data);
    // Shown (the room's modal plane) with the controls of its kind.
    void ShowDialog(bool autoplay = false);
    void Update() override;
    // OK: hidden, and the script given cued.
    void Close();
    void SetCaller(kelScript* script) { caller_.Set(script); }

    const char* GetTitleText() const { return title_; }
    kelText* Text(int i) const { return i >= 0 && i < kTexts ? texts_[i] : nullptr; }
    kelText* GetElapsed() const { return elapsed_; }
    MemoryDialogOkayButton* GetOK() const { return ok_; }
    kelGroupBox* Box(int i) const { return i >= 0 && i < 2 ? boxes_[i] : nullptr; }
    kelView* GetRule() const { return rule_; }

private:
    void SetText(int i, const char* text, int x, int y, int width, int font = 4, int alignment = 5);

    MemoryDialogOkayButton* ok_ = nullptr;
    kelGroupBox* boxes_[2] = {};
    kelText* texts_[kTexts] = {};
    char lines_[kTexts][48] = {};
    kelText* elapsed_ = nullptr;
    char elapsedText_[64] = {};
    kelView* rule_ = nullptr;
    char title_[64] = {};
    int players_ = 1;
    kelScriptRef caller_;
    bool autoplay_ = false;
    int32_t shownTick_ = -1;
};
