#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class MBDialog;

// A button of the in-game message box: gives its result code.
class MBButton : public kelButton {
public:
    MBButton(MBDialog* dialog, int value) : dialog_(dialog), value_(value) {}
    void Click() override;
    int GetValue() const { return value_; }
    void SetValue(int value) { value_ = value; }

private:
    MBDialog* dialog_;
    int value_;
};

// The in-game message box: a modal dialog drawn in the play area that runs
// a loop of its own (messages and frames only; no tick, script or room
// advances) until one of its buttons is clicked.
// The text a box shows: its own line breaks when every line fits the box's
// width (fits tells), else the breaks become spaces, so that a line the box
// must wrap anyway doesn't leave a ragged short piece before the break.
std::string BoxLines(const char* text, const std::function<bool(const std::string&)>& fits);

class MBDialog : public kelDialogBox {
public:
    // Bit of the program's own in the flags: the taller picture.
    static constexpr uint32_t kTallBox = 0x10000000;

    MBDialog();
    ~MBDialog() override;

    // Shows the box and returns the value of the button clicked.
    int Run(const char* caption, const char* text, uint32_t flags);
    // Builds and shows the box without waiting (Run does this first).
    void Open(const char* caption, const char* text, uint32_t flags);
    void Finish(int result);
    bool IsDone() const { return done_; }
    int GetResult() const { return result_; }
    MBButton* GetButton1() const { return button1_; }
    MBButton* GetButton2() const { return button2_; }
    kelText* GetText() const { return text_; }

private:
    MBButton* NewButton(int view);
    // The button that answers with this result; for an answer the box does
    // not offer, the first one (as the system box would).
    MBButton* ButtonFor(int answer);
    void ClickThroughWindow(MBButton* button);

    bool done_ = false;
    int result_ = 0;
    kelText* text_ = nullptr;
    MBButton* button1_ = nullptr;
    MBButton* button2_ = nullptr;
};

// Runs an MBDialog in the current room; the platform's ShowMessageBox calls
// it while a room is shown.
int RunInGameMessageBox(const char* text, const char* caption, uint32_t flags);
// Connects RunInGameMessageBox to the platform's message boxes.
void InstallInGameMessageBox();

// Answers for the next boxes, given ahead by a script (the harness's
// "answer"): an in-game box clicks the matching button through the window,
// a system box takes the answer as its own.
void QueueScriptedAnswer(int answer);
bool TakeScriptedAnswer(int* answer);
int PendingScriptedAnswers();
// The answer of every box when none is queued (0: none; boxes wait).
void SetStandingAnswer(int answer);
