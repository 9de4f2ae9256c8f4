/*
 * Offers each message box to the observer first, then to the in-game box when a room other than
 * 9002 is present, and otherwise to the system's box. Whichever answers, the result observer is
 * told before the caller gets the answer. The hooks are null until set, and a null one is passed
 * over.
 */
#include "platform/MessageBox.h"

#include "os/Os.h"
#include "platform/GameHost.h"

namespace {
InGameMessageBox g_inGame = nullptr;
MessageBoxObserver g_observer = nullptr;
MessageBoxResultObserver g_result = nullptr;
constexpr int kIntroRoom = 9002;
}  // namespace

void SetInGameMessageBox(InGameMessageBox box) { g_inGame = box; }
void SetMessageBoxObserver(MessageBoxObserver observer) { g_observer = observer; }
void SetMessageBoxResultObserver(MessageBoxResultObserver observer) { g_result = observer; }

int ShowMessageBox(void* /*owner*/, const char* text, const char* caption, uint32_t flags) {
    if (!text)
        text = "";
    if (!caption)
        caption = "";
    int answer = 0;
    // What the observer puts in answer counts only when it returns true.
    if (!g_observer || !g_observer(text, caption, flags, &answer)) {
        VGameHost* host = CurrentGameHost();
        if (g_inGame && host && host->HasRoom() && host->RoomNumber() != kIntroRoom)
            answer = g_inGame(text, caption, flags);
        else
            answer = os::SystemMessageBox(text, caption, flags);
    }
    if (g_result)
        g_result(text, caption, flags, answer);
    return answer;
}

int ShowMessage(const char* text, const char* caption, uint32_t flags) {
    return ShowMessageBox(nullptr, text, caption, flags);
}
