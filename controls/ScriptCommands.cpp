// Scenario commands of the controls. "answer" replaces the runner's own so
// that a scripted answer reaches whichever box comes next: an in-game box
// clicks the matching button, a system box (before the first room, or in
// the intro room) takes it as before.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "controls/EditBox.h"
#include "controls/Gallery.h"
#include "controls/Install.h"
#include "controls/kelDialogBox.h"
#include "controls/MBDialog.h"
#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "controls/kelListBox.h"
#include "controls/kelListBoxEx.h"
#include "os/headless/Headless.h"
#include "platform/GameHost.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelRect.h"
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

// How far a text keeps from a frame or a group box's border.
constexpr int kTextMargin = 3;
// How far a text keeps from a picture or a line beside it; above and below
// the text's box already holds the spacing of its lines.
constexpr int kPictureGap = 2;

std::string RectText(const scene::Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

std::string Quoted(const char* text, size_t n) { return "\"" + ScriptText(std::string(text).substr(0, n).c_str()) + "\""; }

// The shown dialogs of the room: planes smaller than the play area.
std::vector<kelPlane*> ShownDialogs() {
    std::vector<kelPlane*> out;
    kelRoom* room = CurrentRoom();
    if (!room)
        return out;
    kelList& planes = room->Planes();
    for (int i = 0; i < planes.Count(); ++i) {
        auto* plane = planes.Get<kelPlane>(i);
        if (plane && plane->IsShown() && !(plane->GetWidth() >= 640 && plane->GetHeight() >= 480))
            out.push_back(plane);
    }
    return out;
}

bool IsFigure(const char* text) {
    bool digit = false;
    for (const char* p = text; *p; ++p) {
        if (*p >= '0' && *p <= '9')
            digit = true;
        else if (!std::strchr("+-,. $%", *p))
            return false;
    }
    return digit;
}

// Texts in one column (boxes of one left edge and width, one above the
// other) line up: figures by their right edges or their middles, other
// texts by one edge or their middles.
std::string ColumnProblems(const std::vector<kelText*>& texts) {
    std::string problems;
    std::vector<bool> seen(texts.size(), false);
    for (size_t a = 0; a < texts.size(); ++a) {
        if (seen[a])
            continue;
        std::vector<kelText*> column;
        for (size_t b = a; b < texts.size(); ++b)
            if (texts[b]->GetLeft() == texts[a]->GetLeft() && texts[b]->GetBoxWidth() == texts[a]->GetBoxWidth()) {
                seen[b] = true;
                column.push_back(texts[b]);
            }
        if (column.size() < 2)
            continue;
        bool figures = true, lefts = true, rights = true, middles = true;
        scene::Rect first = column[0]->InkRect();
        for (kelText* t : column) {
            scene::Rect ink = t->InkRect();
            figures = figures && IsFigure(t->GetText());
            lefts = lefts && ink.left == first.left;
            rights = rights && ink.right == first.right;
            middles = middles && std::abs((ink.left + ink.right) - (first.left + first.right)) <= 2;
        }
        std::string names;
        for (kelText* t : column)
            names += " " + Quoted(t->GetText(), 20) + " " + RectText(t->InkRect());
        if (figures && !rights && !middles)
            problems += " the figures" + names + " line up by neither their right edges nor their middles;";
        else if (!figures && !lefts && !rights && !middles)
            problems += " the column" + names + " is not aligned;";
    }
    return problems;
}

bool Inside(const scene::Rect& inner, const scene::Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A drawn frame of the dialog: a framed rectangle or a raised panel, big
// enough to hold a text. Thinner ones are lines.
bool IsFrame(kelFeature* f) {
    if (dynamic_cast<kelText*>(f))
        return false;
    auto* rect = dynamic_cast<kelRect*>(f);
    return (rect && rect->HasFrame()) || dynamic_cast<EmbossedRect*>(f);
}

// Pictures and lines a text may lie on but not touch from beside: shown
// views that are not buttons nor button groups, and frames too thin to
// hold a text.
bool IsPictureOrLine(kelFeature* f) {
    if (f->GetWidth() <= 0 || f->GetHeight() <= 0)
        return false;
    if (IsFrame(f) || dynamic_cast<kelGroupBox*>(f))
        return f->GetWidth() <= kTextMargin || f->GetHeight() <= kTextMargin;
    return dynamic_cast<kelView*>(f) && !dynamic_cast<kelButton*>(f) && !dynamic_cast<kelButtonGroup*>(f);
}

// Where a picture has ink: its cel without the transparent margins; a line
// or a frame is all ink.
scene::Rect DrawnPart(kelFeature* f) {
    auto* view = dynamic_cast<kelView*>(f);
    if (!view)
        return f->Bounds();
    scene::Rect drawn = view->GetDrawnRect(), opaque = view->GetOpaqueRect();
    if (opaque.IsEmpty())
        return drawn;
    return {drawn.left + opaque.left, drawn.top + opaque.top, drawn.left + opaque.right, drawn.top + opaque.bottom};
}

// A tab's label over a tab of a row behind its own: the rows of a tab group
// overlap, and the front row covers the one behind where they do.
bool OnTabBehind(const kelText* label, kelButton* button, const std::vector<kelButton*>& buttons) {
    auto* under = dynamic_cast<kelTab*>(button);
    if (!under || !under->GetTabGroup())
        return false;
    for (kelButton* b : buttons)
        if (auto* tab = dynamic_cast<kelTab*>(b); tab && tab->GetLabel() == label)
            return tab->GetTabGroup() == under->GetTabGroup() && tab->GetTop() > under->GetTop();
    return false;
}

// Every shown text of the dialog fits its box (its wrapped lines are no
// wider and no taller), the group box or frame it starts in, and keeps off
// the pictures and lines beside it (it may lie on one); no two texts, nor a
// text and a button, draw over each other.
std::string TextProblems(kelPlane* plane) {
    std::string problems;
    auto* dialog = dynamic_cast<kelDialogBox*>(plane);
    std::vector<kelText*> texts;
    std::vector<kelGroupBox*> boxes;
    kelList& features = plane->Features();
    std::vector<kelButton*> buttons;
    std::vector<kelFeature*> frames, pictures;
    for (int j = 0; j < features.Count(); ++j) {
        kelFeature* f = features.Get<kelFeature>(j);
        if (!f || !f->IsVisible())
            continue;
        if (auto* box = dynamic_cast<kelGroupBox*>(f))
            boxes.push_back(box);
        if (auto* button = dynamic_cast<kelButton*>(f))
            buttons.push_back(button);
        if (IsPictureOrLine(f))
            pictures.push_back(f);
        else if (IsFrame(f))
            frames.push_back(f);
    }
    if (kelText* title = dialog ? dialog->GetTitle() : nullptr; title && title->IsVisible() && title->WasCutToFit())
        problems += " the title " + Quoted(title->GetText(), 60) + " is cut short by its bar;";
    for (int j = 0; j < features.Count(); ++j) {
        auto* t = dynamic_cast<kelText*>(features.Get<kelFeature>(j));
        if (!t || (dialog && t == dialog->GetTitle()) || t->IsHidden() || !t->GetText() || !*t->GetText())
            continue;
        // An edit field's line scrolls in its box: its start may be cut off.
        if (t->IsSingleLine())
            continue;
        if (t->GetWrappedWidth() > t->GetBoxWidth() || t->GetWrappedHeight() > t->GetBoxHeight())
            problems += " " + Quoted(t->GetText(), 40) + " does not fit its box;";
        scene::Rect ink = t->InkRect();
        // A few pixels from the dialog's edge, where its frame is drawn.
        if (ink.left < kTextMargin || ink.top < kTextMargin || ink.right > plane->GetWidth() - 1 - kTextMargin ||
            ink.bottom > plane->GetHeight() - 1 - kTextMargin)
            problems += " " + Quoted(t->GetText(), 40) + " " + RectText(ink) + " touches the dialog's frame (" +
                        std::to_string(plane->GetWidth()) + "x" + std::to_string(plane->GetHeight()) + ");";
        for (kelGroupBox* box : boxes) {
            if (t == box->GetCaptionText())
                continue;
            bool starts = t->GetLeft() > box->GetLeft() && t->GetLeft() < box->GetRight() &&
                          t->GetTop() > box->GetTop() && t->GetTop() < box->GetBottom();
            if (starts && (ink.left < box->GetLeft() + kTextMargin || ink.top < box->GetTop() + kTextMargin ||
                           ink.right > box->GetRight() - kTextMargin || ink.bottom > box->GetBottom() - kTextMargin))
                problems += " " + Quoted(t->GetText(), 40) + " " + RectText(ink) + " touches the border of the group box \"" +
                            box->GetCaption() + "\" " + RectText(box->Bounds()) + ";";
        }
        // A list's rows fill its frame from edge to edge.
        bool row = dynamic_cast<kelListText*>(t) || dynamic_cast<kelListTextEx*>(t);
        for (kelFeature* frame : frames) {
            if (row)
                break;
            scene::Rect b = frame->Bounds();
            bool starts = t->GetLeft() > b.left && t->GetLeft() < b.right && t->GetTop() > b.top && t->GetTop() < b.bottom;
            // Above and below, the box's spacing keeps the letters off the line.
            if (starts && !Inside(ink, {b.left + kTextMargin, b.top + 1, b.right - kTextMargin, b.bottom - 1}))
                problems += " " + Quoted(t->GetText(), 40) + " " + RectText(ink) + " touches the frame at " +
                            RectText(b) + ";";
        }
        for (kelFeature* picture : pictures) {
            scene::Rect b = DrawnPart(picture);
            // On the picture, or the picture set in the text's room (blanks
            // kept for it).
            if (Inside(ink, b) || (b.left >= ink.left && b.right <= ink.right))
                continue;
            if (!ink.Intersect({b.left - kPictureGap, b.top, b.right + kPictureGap, b.bottom}).IsEmpty())
                problems += " " + Quoted(t->GetText(), 40) + " " + RectText(ink) + " touches the picture at " +
                            RectText(b) + ";";
        }
        for (kelButton* button : buttons)
            if (button->GetLabel() != t && !OnTabBehind(t, button, buttons) && !ink.Intersect(button->Bounds()).IsEmpty())
                problems += " " + Quoted(t->GetText(), 40) + " " + RectText(ink) + " runs into a button at " +
                            RectText(button->Bounds()) + ";";
        texts.push_back(t);
    }
    problems += ColumnProblems(texts);
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b)
            if (!texts[a]->InkRect().Intersect(texts[b]->InkRect()).IsEmpty())
                problems += " " + Quoted(texts[a]->GetText(), 30) + " " + RectText(texts[a]->InkRect()) + " runs into " +
                            Quoted(texts[b]->GetText(), 30) + " " + RectText(texts[b]->InkRect()) + ";";
    return problems;
}

// dialogs-inside: every visible feature of every shown dialog (a plane
// smaller than the play area) lies inside its dialog.
ScriptStatus CmdDialogsInside(const Args&, int, std::string* error) {
    if (!CurrentRoom()) {
        *error = "no room";
        return ScriptStatus::Fail;
    }
    std::string outside;
    std::vector<kelPlane*> dialogs = ShownDialogs();
    for (kelPlane* plane : dialogs) {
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
    if (dialogs.empty()) {
        *error = "no dialog is open";
        return ScriptStatus::Fail;
    }
    if (!outside.empty()) {
        *error = "outside their dialog:" + outside;
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}

// texts-fit: the texts of every shown dialog fit and stay apart.
ScriptStatus CmdTextsFit(const Args&, int, std::string* error) {
    std::string problems;
    for (kelPlane* plane : ShownDialogs())
        problems += TextProblems(plane);
    if (!problems.empty()) {
        *error = "texts:" + problems;
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}

// hover-each: the pointer rests on the middle of every shown control of the
// front dialog in turn, and after each rest its texts fit and stay apart
// (help lines change as the pointer moves).
ScriptStatus CmdHoverEach(const Args&, int, std::string* error) {
    std::vector<kelPlane*> dialogs = ShownDialogs();
    if (dialogs.empty()) {
        *error = "no dialog is open";
        return ScriptStatus::Fail;
    }
    kelPlane* plane = dialogs.back();
    std::vector<kelFeature*> controls;
    kelList& features = plane->Features();
    for (int j = 0; j < features.Count(); ++j) {
        auto* f = features.Get<kelFeature>(j);
        if (f && f->IsVisible() && f->GetWidth() > 0 && f->GetHeight() > 0)
            controls.push_back(f);
    }
    std::string problems;
    for (kelFeature* f : controls) {
        kelEvent e;
        e.type = EVT_MOUSE_MOVE;
        e.x = (f->GetLeft() + f->GetRight()) / 2;
        e.y = (f->GetTop() + f->GetBottom()) / 2;
        e.plane = plane;
        plane->HandleEvent(&e);
        std::string p = TextProblems(plane);
        if (!p.empty())
            problems += " at (" + std::to_string(e.x) + "," + std::to_string(e.y) + "):" + p;
    }
    if (!problems.empty()) {
        *error = "texts:" + problems;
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
    RegisterScriptCommand("texts-fit", CmdTextsFit);
    RegisterScriptCommand("hover-each", CmdHoverEach);
}
