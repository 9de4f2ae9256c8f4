// Faces in the program: the room's face maker through the shell's hooks, and
// the composed faces of the card table's human seats.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Script.h"
#include "players/FaceMaker.h"
#include "players/FaceMakerFace.h"
#include "players/SaveFaceDialog.h"
#include "shell/ShellHooks.h"
#include "table/TableHooks.h"

namespace {

// Looks the name up in a FaceSettings built for this one call, so no list is kept between calls.
// The result is nullptr when GetFace refuses the name; otherwise the new face goes to the caller,
// and nothing here keeps a pointer to it.
CharacterFace* LoadTableFace(const char* faceName, kelPlane* plane, int priority) {
    FaceSettings faces;
    FaceRecord record;
    if (!faces.GetFace(faceName, &record))
        return nullptr;
    auto* face = new FaceMakerFace;
    if (!face)
        return nullptr;
    face->SetRecord(record);
    face->SetPriority(priority);
    face->CreateSprites(plane);
    // The face is handed over hidden, with its sprites already in the plane, so the caller has to
    // show it.
    face->Hide();
    return face;
}

// faces-expect WHAT: "editor open", "editor closed", "dialog open",
// "dialog closed" or "modified"/"unchanged" (the edited face).
ScriptStatus Expect(const std::vector<std::string>& args, int, std::string* error) {
    // The words after the command name are joined with single spaces, so the two arguments editor
    // and open match "editor open".
    std::string what;
    for (size_t i = 1; i < args.size(); ++i)
        what += (i > 1 ? " " : "") + args[i];
    FaceMakerDialog* editor = CurrentFaceMaker();
    // With no editor open both "modified" and "unchanged" fail, since each is a question put to
    // the editor.
    bool ok;
    if (what == "editor open")
        ok = editor != nullptr;
    else if (what == "editor closed")
        ok = editor == nullptr;
    else if (what == "dialog open")
        ok = CurrentSaveFaceDialog() != nullptr;
    else if (what == "dialog closed")
        ok = CurrentSaveFaceDialog() == nullptr;
    else if (what == "modified" || what == "unchanged")
        ok = editor && editor->IsModified() == (what == "modified");
    else {
        *error = "unknown: " + what;
        return ScriptStatus::Fail;
    }
    if (!ok)
        *error = "the face maker is not " + what;
    return ok ? ScriptStatus::Done : ScriptStatus::Fail;
}

// faces-describe: the edited face's record as a log line.
ScriptStatus Describe(const std::vector<std::string>&, int, std::string* error) {
    FaceMakerFace* face = EditedFace();
    if (!face) {
        *error = "no face is being edited";
        return ScriptStatus::Fail;
    }
    // Each part is written as picture(shiftX,shiftY) in record order, so an absent part without a
    // shift reads 0(0,0).
    const FaceRecord& r = face->Record();
    std::string line = "faces: skin " + std::to_string(r.skin) + " parts";
    for (int i = 0; i < kFaceParts; ++i)
        line += " " + std::to_string(r.parts[i]) + "(" + std::to_string(r.shiftX[i]) + "," +
                std::to_string(r.shiftY[i]) + ")";
    ScriptLog(line.c_str());
    return ScriptStatus::Done;
}

}  // namespace

void InstallFaces() {
    ShellHooks& hooks = Hooks();
    hooks.openFaceMaker = OpenFaceMaker;
    hooks.closeFaceMaker = CloseFaceMaker;
    hooks.openSaveFace = OpenSaveFaceDialog;
    hooks.faceMakerOpen = [] { return CurrentFaceMaker() != nullptr; };
    // The face maker's destructor leaves the edited face alive, so a face still there when the
    // room closes is freed by this hook.
    hooks.roomClosing = FreeLeftoverFace;
    TableServices().loadCustomFace = LoadTableFace;
    RegisterScriptCommand("faces-expect", Expect);
    RegisterScriptCommand("faces-describe", Describe);
}
