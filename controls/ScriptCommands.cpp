// Scenario commands of the controls. "answer" replaces the runner's own so
// that a scripted answer reaches whichever box comes next: an in-game box
// clicks the matching button, a system box (before the first room, or in
// the intro room) takes it as before.
#include <string>
#include <vector>

#include "controls/Gallery.h"
#include "controls/Install.h"
#include "controls/kelDialogBox.h"
#include "controls/MBDialog.h"
#include "os/headless/Headless.h"
#include "platform/GameHost.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"
#include "scene/kelText.h"

namespace {
using Args = std::vector<std::string>;
constexpr int kIntroRoom = 9002;

// Before a box is shown: a system box gets the next scripted answer from
// the backend's queue, as the runner's own command put it there.
bool HandOverToSystemBox(const char*, const char*, uint32_t, int*) {
    VGameHost* host = CurrentGameHost();
    bool inGame = host && host->HasRoom() && host->RoomNumber() != kIntroRoom && CurrentRoom();
    int answer;
    if (!inGame && TakeScriptedAnswer(&answer))
        os::headless::QueueMessageBoxAnswer(answer);
    return false;
}

ScriptStatus CmdAnswer(const Args& a, int, std::string* error) {
    static const struct {
        const char* word;
        int answer;
    } kAnswers[] = {{"yes", IDYES}, {"no", IDNO}, {"ok", IDOK}, {"cancel", IDCANCEL}};
    for (const auto& k : kAnswers) {
        if (a.size() >= 2 && a[1] == k.word) {
            SetMessageBoxObserver(HandOverToSystemBox);
            QueueScriptedAnswer(k.answer);
            return ScriptStatus::Done;
        }
    }
    *error = "expects yes, no, ok or cancel";
    return ScriptStatus::Fail;
}

// answer-always ok|yes|no|cancel|off: the answer of every box that comes
// while no answer is queued (boxes that come at no fixed moment, from the
// network say).
ScriptStatus CmdAnswerAlways(const Args& a, int, std::string* error) {
    static const struct {
        const char* word;
        int answer;
    } kAnswers[] = {{"yes", IDYES}, {"no", IDNO}, {"ok", IDOK}, {"cancel", IDCANCEL}, {"off", 0}};
    for (const auto& k : kAnswers) {
        if (a.size() >= 2 && a[1] == k.word) {
            SetMessageBoxObserver(HandOverToSystemBox);
            SetStandingAnswer(k.answer);
            return ScriptStatus::Done;
        }
    }
    *error = "expects yes, no, ok, cancel or off";
    return ScriptStatus::Fail;
}

// controls-gallery: the gallery room in place of the current one.
ScriptStatus CmdGallery(const Args&, int calls, std::string* error) {
    if (calls > 0)
        return ScriptStatus::Done;
    if (!OpenGallery(CurrentGame())) {
        *error = "no room to replace, or a dialog is open";
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Wait;
}

// gallery-status TEXT: the gallery's status line reads exactly TEXT.
ScriptStatus CmdStatus(const Args& a, int, std::string* error) {
    GalleryRoom* gallery = CurrentGallery();
    if (!gallery) {
        *error = "the gallery is not open";
        return ScriptStatus::Fail;
    }
    std::string want;
    for (size_t i = 1; i < a.size(); ++i)
        want += (i > 1 ? " " : "") + a[i];
    if (gallery->Status() != want) {
        *error = "the status is \"" + gallery->Status() + "\"";
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}

// dialogs-inside: every visible feature of every shown dialog (a plane
// smaller than the play area) lies inside its dialog.
ScriptStatus CmdDialogsInside(const Args&, int, std::string* error) {
    kelRoom* room = CurrentRoom();
    if (!room) {
        *error = "no room";
        return ScriptStatus::Fail;
    }
    std::string outside;
    int dialogs = 0;
    kelList& planes = room->Planes();
    for (int i = 0; i < planes.Count(); ++i) {
        auto* plane = planes.Get<kelPlane>(i);
        if (!plane || !plane->IsShown() || (plane->GetWidth() >= 640 && plane->GetHeight() >= 480))
            continue;
        ++dialogs;
        int w = plane->GetWidth(), h = plane->GetHeight();
        // A centred dialog's title box is as wide as the dialog from x 7.
        auto* dialog = dynamic_cast<kelDialogBox*>(plane);
        kelFeature* title = dialog ? dialog->GetTitle() : nullptr;
        kelList& features = plane->Features();
        for (int j = 0; j < features.Count(); ++j) {
            auto* f = features.Get<kelFeature>(j);
            if (!f || f == title || f->IsHidden() || f->GetWidth() <= 0 || f->GetHeight() <= 0)
                continue;
            if (f->GetLeft() < 0 || f->GetTop() < 0 || f->GetRight() > w || f->GetBottom() > h)
                outside += " (" + std::to_string(f->GetLeft()) + "," + std::to_string(f->GetTop()) + ")-(" +
                           std::to_string(f->GetRight()) + "," + std::to_string(f->GetBottom()) + ") in " +
                           std::to_string(w) + "x" + std::to_string(h) + " picture " +
                           std::to_string(plane->GetPicture()) + ";";
        }
    }
    if (dialogs == 0) {
        *error = "no dialog is open";
        return ScriptStatus::Fail;
    }
    if (!outside.empty()) {
        *error = "outside their dialog:" + outside;
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}
}  // namespace

void InstallControls() {
    InstallInGameMessageBox();
    RegisterScriptCommand("answer", CmdAnswer);
    RegisterScriptCommand("answer-always", CmdAnswerAlways);
    RegisterScriptCommand("controls-gallery", CmdGallery);
    RegisterScriptCommand("gallery-status", CmdStatus);
    RegisterScriptCommand("dialogs-inside", CmdDialogsInside);
}
