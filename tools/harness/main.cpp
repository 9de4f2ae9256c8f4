// Runs the program on the headless backend from a script of input and
// expectations; exits 0 only when every expectation holds.
//
//   harness [--dir DIR] [--ini FILE] [--seed N] [--date YYYY-MM-DD] [--log FILE]
//           [--net-pace F] [--clock-ms MS] [--every-frame] SCRIPT
//
// A pass's picture is drawn only when the script or the program may look at
// it before the next pass is shown (a shot, input that can open a dialog
// taking the picture); --every-frame draws every pass as the window does.
// Both give the same pictures and logs.
//
// --log FILE: the run's log, written as the run goes (without it the log
// goes to a nameless file, for until-log to read back).
//
// --net-pace F: while a network session exists the virtual clock runs at
// most F times as fast as real time, so instances that play together keep
// step (the broker and the other instances live in real time).
//
// --clock-ms MS: the virtual clock starts at MS milliseconds instead of
// 10,000 (a program that has been running for days).
//
// One command a line ('#' starts a comment line); coordinates are play-area
// coordinates. Commands of other libraries join through RegisterScriptCommand.
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/GameHost.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Script.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "program/Parts.h"
#include "scene/kelGame.h"
#include "tools/harness/BareGame.h"
#include "tools/harness/RunLog.h"

namespace {

struct Line {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

struct Runner {
    std::vector<Line> lines;
    size_t next = 0;
    int calls = 0;
    ScriptCommand command = nullptr;   // of the line waiting (calls > 0)
    bool running = false;   // a line's command is on the stack
    int nestedPasses = 0;   // passes of a message box that command opened
    bool failed = false;
    bool finished = false;
    bool restart = false;
    std::string restartLine;   // the command line of the next start
    bool ending = false;
    std::string debugPart;
    std::vector<std::string> boxes;   // texts since the last expect-box
    uint64_t logCursor = 0;   // the place in the log after the line until-log last found
    int room = -1;
    uint32_t startTick = 0;
    std::filesystem::path startDir;
    bool drawWhenSeen = true;   // a pass's picture is drawn only when it may be looked at
};
Runner g;

std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out;
}

std::string Unescaped(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The log file (a nameless one without --log), written out every pass.
RunLog g_log;

void Log(const std::string& line) { g_log.Add(line); }

uint32_t Now() { return Timer::TicksFromMs(os::TimeMs64()); }

// The text after the first n words of a line.
std::string Rest(const Line& line, int n) {
    std::string t = line.text;
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = t.find_first_not_of(" \t", pos);
        pos = t.find_first_of(" \t", pos);
        if (pos == std::string::npos)
            return "";
    }
    pos = t.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : t.substr(pos);
}

bool Number(const std::string& s, long* out) {
    if (s.empty())
        return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 0);
    if (*end)
        return false;
    *out = v;
    return true;
}

// A key: a number, one letter or digit, or a name.
bool KeyCode(const std::string& s, int* vk, int* ch) {
    *ch = 0;
    long n;
    if (s.size() == 1 && std::isalnum(static_cast<unsigned char>(s[0]))) {
        *vk = std::toupper(static_cast<unsigned char>(s[0]));
        *ch = std::tolower(static_cast<unsigned char>(s[0]));
        return true;
    }
    struct {
        const char* name;
        int vk, ch;
    } static const kNames[] = {
        {"RETURN", VK_RETURN, 13}, {"ENTER", VK_RETURN, 13}, {"ESCAPE", VK_ESCAPE, 27}, {"ESC", VK_ESCAPE, 27},
        {"TAB", VK_TAB, 9},        {"BACK", VK_BACK, 8},     {"BACKSPACE", VK_BACK, 8}, {"SPACE", VK_SPACE, 32},
        {"LEFT", VK_LEFT, 0},      {"RIGHT", VK_RIGHT, 0},   {"UP", VK_UP, 0},          {"DOWN", VK_DOWN, 0},
        {"HOME", VK_HOME, 0},      {"END", VK_END, 0},       {"PRIOR", VK_PRIOR, 0},    {"PAGEUP", VK_PRIOR, 0},
        {"NEXT", VK_NEXT, 0},      {"PAGEDOWN", VK_NEXT, 0}, {"INSERT", VK_INSERT, 0},  {"DELETE", VK_DELETE, 0},
        {"SHIFT", VK_SHIFT, 0},    {"CONTROL", VK_CONTROL, 0}, {"CTRL", VK_CONTROL, 0}, {"ALT", VK_MENU, 0},
        {"MENU", VK_MENU, 0},      {"F10", VK_F10, 0},
    };
    std::string upper;
    for (char c : s)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& k : kNames) {
        if (upper == k.name) {
            *vk = k.vk;
            *ch = k.ch;
            return true;
        }
    }
    if (upper.size() >= 2 && upper[0] == 'F' && Number(upper.substr(1), &n) && n >= 1 && n <= 12) {
        *vk = VK_F1 + static_cast<int>(n) - 1;
        return true;
    }
    if (Number(s, &n) && n > 0 && n < 256) {
        *vk = static_cast<int>(n);
        return true;
    }
    return false;
}

// ---- built-in commands --------------------------------------------------------

using Args = std::vector<std::string>;

bool Ints(const Args& a, size_t count, long* v, std::string* error) {
    if (a.size() < count + 1) {
        *error = "expects " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!Number(a[i + 1], &v[i])) {
            *error = "not a number: " + a[i + 1];
            return false;
        }
    }
    return true;
}

// Posts once, then waits a pass per message so that the next line sees its
// effect.
ScriptStatus Posted(int calls, int messages) { return calls > messages ? ScriptStatus::Done : ScriptStatus::Wait; }

ScriptStatus CmdTicks(const Args& a, int calls, std::string* error) {
    static uint32_t target;
    long n;
    if (!Ints(a, 1, &n, error))
        return ScriptStatus::Fail;
    if (calls == 0)
        target = Now() + static_cast<uint32_t>(n);
    return static_cast<int32_t>(Now() - target) >= 0 ? ScriptStatus::Done : ScriptStatus::Wait;
}

ScriptStatus CmdMouse(const Args& a, int calls, std::string* error) {
    long v[2];
    if (!Ints(a, 2, v, error))
        return ScriptStatus::Fail;
    int x = static_cast<int>(v[0]), y = static_cast<int>(v[1]);
    const std::string& c = a[0];
    if (calls == 0) {
        if (c == "move")
            os::headless::MouseMove(x, y);
        else if (c == "click")
            os::headless::Click(x, y);
        else if (c == "rclick")
            os::headless::Click(x, y, true);
        else if (c == "down")
            os::headless::MouseDown(x, y);
        else if (c == "up")
            os::headless::MouseUp(x, y);
    }
    return Posted(calls, c == "click" || c == "rclick" ? 2 : 1);
}

ScriptStatus CmdDrag(const Args& a, int calls, std::string* error) {
    long v[4];
    if (!Ints(a, 4, v, error))
        return ScriptStatus::Fail;
    constexpr int kSteps = 8;
    if (calls == 0) {
        os::headless::MouseDown(static_cast<int>(v[0]), static_cast<int>(v[1]));
    } else if (calls <= kSteps) {
        int x = static_cast<int>(v[0] + (v[2] - v[0]) * calls / kSteps);
        int y = static_cast<int>(v[1] + (v[3] - v[1]) * calls / kSteps);
        os::headless::MouseMove(x, y);
    } else if (calls == kSteps + 1) {
        os::headless::MouseUp(static_cast<int>(v[2]), static_cast<int>(v[3]));
    } else {
        return ScriptStatus::Done;
    }
    return ScriptStatus::Wait;
}

ScriptStatus CmdKey(const Args& a, int calls, std::string* error) {
    int vk, ch;
    if (a.size() < 2 || !KeyCode(a[1], &vk, &ch)) {
        *error = "expects a key";
        return ScriptStatus::Fail;
    }
    const std::string& c = a[0];
    int messages = 1;
    if (c == "key") {
        messages = (ch ? 3 : 2) + (vk == VK_DELETE ? 1 : 0);
        if (calls == 0)
            os::headless::KeyPress(vk, ch);
    } else if (c == "keyup") {
        if (calls == 0)
            os::headless::KeyUp(vk);
    } else if (c == "keydown") {
        // Held until its keyup (Shift for arranging a hand).
        if (calls == 0)
            os::headless::KeyDown(vk);
    } else {
        messages = 3;
        if (calls == 0)
            os::headless::AltKey(vk);
    }
    return Posted(calls, messages);
}

ScriptStatus CmdChar(const Args& a, int calls, std::string* error) {
    if (a.size() < 2) {
        *error = "expects a character";
        return ScriptStatus::Fail;
    }
    long n;
    int ch = a[1].size() == 1 ? static_cast<unsigned char>(a[1][0]) : Number(a[1], &n) ? static_cast<int>(n) : -1;
    if (ch < 0 || ch > 255) {
        *error = "not a character: " + a[1];
        return ScriptStatus::Fail;
    }
    if (calls == 0)
        os::headless::Char(ch);
    return Posted(calls, 1);
}

ScriptStatus CmdText(const Args&, int calls, std::string*) {
    static int messages;
    if (calls == 0) {
        // Typed as the window types it: a character a byte.
        std::string text = ProgramText(Rest(g.lines[g.next], 1));
        os::headless::Type(text.c_str());
        messages = 0;
        for (char c : text)
            messages += std::isalnum(static_cast<unsigned char>(c)) ? 3 : 1;
    }
    return Posted(calls, messages);
}

ScriptStatus CmdMenu(const Args& a, int calls, std::string* error) {
    long id;
    if (!Ints(a, 1, &id, error))
        return ScriptStatus::Fail;
    if (calls == 0 && !os::headless::MenuCommand(static_cast<uint32_t>(id))) {
        *error = "the menu bar has no enabled item " + a[1];
        return ScriptStatus::Fail;
    }
    return Posted(calls, 1);
}

ScriptStatus CmdClose(const Args&, int calls, std::string*) {
    if (calls == 0)
        os::headless::Close();
    return Posted(calls, 1);
}

ScriptStatus CmdAnswer(const Args& a, int, std::string* error) {
    static const struct {
        const char* word;
        int answer;
    } kAnswers[] = {{"yes", IDYES}, {"no", IDNO}, {"ok", IDOK}, {"cancel", IDCANCEL}};
    for (const auto& k : kAnswers) {
        if (a.size() >= 2 && a[1] == k.word) {
            os::headless::QueueMessageBoxAnswer(k.answer);
            return ScriptStatus::Done;
        }
    }
    *error = "expects yes, no, ok or cancel";
    return ScriptStatus::Fail;
}

ScriptStatus CmdShot(const Args& a, int, std::string* error) {
    if (a.size() < 2) {
        *error = "expects a file name";
        return ScriptStatus::Fail;
    }
    std::filesystem::path p = g.startDir / a[1];
    if (!os::headless::WriteFramePng(p.c_str())) {
        *error = "can't write " + p.string();
        return ScriptStatus::Fail;
    }
    Log("shot " + a[1]);
    return ScriptStatus::Done;
}

// expect-plain X0 Y0 X1 Y1: every pixel of the rectangle (its corners
// included) shows one colour, as a strip between a frame and the text
// beside it does.
ScriptStatus CmdExpectPlain(const Args& a, int, std::string* error) {
    long v[4];
    if (!Ints(a, 4, v, error))
        return ScriptStatus::Fail;
    if (v[0] > v[2] || v[1] > v[3] || v[0] < 0 || v[1] < 0 || v[2] >= os::headless::FrameWidth() ||
        v[3] >= os::headless::FrameHeight()) {
        *error = "not a rectangle of the frame";
        return ScriptStatus::Fail;
    }
    auto hex = [](uint32_t c) {
        char text[8];
        std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
        return std::string(text);
    };
    const uint32_t first = os::headless::FramePixel(static_cast<int>(v[0]), static_cast<int>(v[1]));
    for (long y = v[1]; y <= v[3]; ++y)
        for (long x = v[0]; x <= v[2]; ++x) {
            uint32_t c = os::headless::FramePixel(static_cast<int>(x), static_cast<int>(y));
            if (c != first) {
                *error = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + hex(c) + ", (" +
                         std::to_string(v[0]) + "," + std::to_string(v[1]) + ") " + hex(first);
                return ScriptStatus::Fail;
            }
        }
    return ScriptStatus::Done;
}

ScriptStatus CmdExpectBox(const Args&, int, std::string* error) {
    std::string want = Unescaped(Rest(g.lines[g.next], 1));
    bool seen = false;
    for (const std::string& b : g.boxes)
        seen = seen || b == want;
    if (!seen) {
        *error = g.boxes.empty() ? "no box was shown" : "the boxes shown were: \"" + Escaped(g.boxes.back()) + "\"";
        return ScriptStatus::Fail;
    }
    g.boxes.clear();
    return ScriptStatus::Done;
}

int CurrentRoom() {
    VGameHost* host = CurrentGameHost();
    return host && host->HasRoom() ? host->RoomNumber() : -1;
}

ScriptStatus CmdExpectRoom(const Args& a, int, std::string* error) {
    long n;
    if (!Ints(a, 1, &n, error))
        return ScriptStatus::Fail;
    if (CurrentRoom() != n) {
        *error = "the room is " + std::to_string(CurrentRoom());
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}

ScriptStatus CmdUntilRoom(const Args& a, int calls, std::string* error) {
    static uint32_t start;
    long v[2] = {0, 3600};
    if (a.size() < 2 || !Number(a[1], &v[0]) || (a.size() > 2 && !Number(a[2], &v[1]))) {
        *error = "expects a room number and maybe a tick limit";
        return ScriptStatus::Fail;
    }
    if (calls == 0)
        start = Now();
    if (CurrentRoom() == v[0])
        return ScriptStatus::Done;
    if (Now() - start > static_cast<uint32_t>(v[1])) {
        *error = "still in room " + std::to_string(CurrentRoom()) + " after " + std::to_string(v[1]) + " ticks";
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Wait;
}

ScriptStatus CmdExpectMenu(const Args& a, int, std::string* error) {
    long id;
    if (a.size() < 3 || !Number(a[1], &id)) {
        *error = "expects an id and enabled, grayed, checked or unchecked";
        return ScriptStatus::Fail;
    }
    os::headless::MenuItemState s = os::headless::MenuItem(static_cast<uint32_t>(id));
    bool ok;
    if (!s.found) {
        *error = "no item " + a[1] + " in the menu bar";
        return ScriptStatus::Fail;
    }
    if (a[2] == "enabled")
        ok = !s.grayed;
    else if (a[2] == "grayed")
        ok = s.grayed;
    else if (a[2] == "checked")
        ok = s.checked;
    else if (a[2] == "unchecked")
        ok = !s.checked;
    else {
        *error = "unknown state " + a[2];
        return ScriptStatus::Fail;
    }
    if (!ok)
        *error = std::string("item \"") + s.text + "\" is" + (s.grayed ? " grayed" : " enabled") +
                 (s.checked ? ", checked" : ", unchecked");
    return ok ? ScriptStatus::Done : ScriptStatus::Fail;
}

// until-menu ID STATE TICKS: waits until the item is in that state.
ScriptStatus CmdUntilMenu(const Args& a, int calls, std::string* error) {
    static uint32_t start;
    long limit;
    if (a.size() < 4 || !Number(a[3], &limit)) {
        *error = "expects an id, a state and a tick limit";
        return ScriptStatus::Fail;
    }
    if (calls == 0)
        start = Now();
    ScriptStatus status = CmdExpectMenu(Args(a.begin(), a.begin() + 3), calls, error);
    if (status == ScriptStatus::Done || Now() - start > static_cast<uint32_t>(limit))
        return status;
    error->clear();
    return ScriptStatus::Wait;
}

ScriptStatus CmdUntilLog(const Args& a, int calls, std::string* error) {
    static uint32_t start;
    static std::string text;
    static uint64_t scanned;   // the place up to which this command has looked
    static long limit;
    if (calls == 0 && (a.size() < 3 || !Number(a.back(), &limit))) {
        *error = "expects a text and a tick limit";
        return ScriptStatus::Fail;
    }
    if (calls == 0) {
        std::string rest = Rest(g.lines[g.next], 1);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
            rest.pop_back();
        rest = rest.substr(0, rest.find_last_of(" \t"));   // without the tick limit
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
            rest.pop_back();
        text = Unescaped(rest);
        start = Now();
        scanned = g.logCursor;
    }
    if (g_log.Find(text, &scanned)) {
        g.logCursor = scanned;
        return ScriptStatus::Done;
    }
    if (Now() - start > static_cast<uint32_t>(limit)) {
        *error = "no log line with \"" + text + "\" after " + std::to_string(limit) + " ticks";
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Wait;
}

void EndProgram();

// readonly FILE: takes the write permission of a file of the run's folder
// away (a damaged installation for the program to meet).
ScriptStatus CmdReadOnly(const Args& a, int, std::string* error) {
    if (a.size() < 2 || a[1].find('/') != std::string::npos || a[1] == "..") {
        *error = "expects a file of the run's folder";
        return ScriptStatus::Fail;
    }
    std::error_code ec;
    std::filesystem::permissions(a[1], std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read, ec);
    if (ec) {
        *error = "can't change " + a[1];
        return ScriptStatus::Fail;
    }
    return ScriptStatus::Done;
}

// restart [ARGS...]: ends the program at once and starts it again in the same
// folder, with ARGS as its command line.
ScriptStatus CmdRestart(const Args&, int calls, std::string*) {
    if (calls == 0) {
        g.restart = true;
        g.restartLine = Rest(g.lines[g.next], 1);
        EndProgram();
    }
    return ScriptStatus::Wait;
}

// kill-self: the program dies at once, as a crash would (no clean exit, no
// goodbye to the network).
ScriptStatus CmdKillSelf(const Args&, int, std::string*) {
    std::fflush(nullptr);
    raise(SIGKILL);
    return ScriptStatus::Done;
}

// memory-peak-below MB: fails when the process's resident memory has reached
// MB megabytes (of 1,000,000 bytes) at its most so far (VmHWM).
ScriptStatus CmdMemoryPeakBelow(const Args& a, int, std::string* error) {
    long limit;
    if (a.size() != 2 || !Number(a[1], &limit) || limit <= 0) {
        *error = "usage: memory-peak-below MB";
        return ScriptStatus::Fail;
    }
    long peakKb = -1;
    std::ifstream status("/proc/self/status");
    for (std::string text; peakKb < 0 && std::getline(status, text);)
        if (text.compare(0, 6, "VmHWM:") == 0)
            peakKb = std::atol(text.c_str() + 6);
    if (peakKb < 0) {
        *error = "no VmHWM in /proc/self/status";
        return ScriptStatus::Fail;
    }
    const double peakMb = static_cast<double>(peakKb) * 1024 / 1e6;
    if (peakMb >= static_cast<double>(limit)) {
        char text[96];
        std::snprintf(text, sizeof text, "the resident memory peaked at %.1f MB", peakMb);
        *error = text;
        return ScriptStatus::Fail;
    }
    Log("memory: peak below " + std::to_string(limit) + " MB");
    return ScriptStatus::Done;
}

void RegisterBuiltIns() {
    RegisterScriptCommand("kill-self", CmdKillSelf);
    RegisterScriptCommand("memory-peak-below", CmdMemoryPeakBelow);
    RegisterScriptCommand("ticks", CmdTicks);
    for (const char* c : {"move", "click", "rclick", "down", "up"})
        RegisterScriptCommand(c, CmdMouse);
    RegisterScriptCommand("drag", CmdDrag);
    for (const char* c : {"key", "keydown", "keyup", "syskey"})
        RegisterScriptCommand(c, CmdKey);
    RegisterScriptCommand("char", CmdChar);
    RegisterScriptCommand("text", CmdText);
    RegisterScriptCommand("menu", CmdMenu);
    RegisterScriptCommand("close", CmdClose);
    RegisterScriptCommand("answer", CmdAnswer);
    RegisterScriptCommand("shot", CmdShot);
    RegisterScriptCommand("expect-plain", CmdExpectPlain);
    RegisterScriptCommand("expect-box", CmdExpectBox);
    RegisterScriptCommand("expect-room", CmdExpectRoom);
    RegisterScriptCommand("until-room", CmdUntilRoom);
    RegisterScriptCommand("expect-menu", CmdExpectMenu);
    RegisterScriptCommand("until-menu", CmdUntilMenu);
    RegisterScriptCommand("until-log", CmdUntilLog);
    RegisterScriptCommand("restart", CmdRestart);
    RegisterScriptCommand("readonly", CmdReadOnly);
}

// ---- the run ------------------------------------------------------------------

void Fail(const Line& line, const std::string& why) {
    if (g.failed)
        return;
    g.failed = true;
    std::fprintf(stderr, "line %d: %s: %s\n", line.number, line.text.c_str(), why.c_str());
    Log("failed at line " + std::to_string(line.number));
}

void EndProgram() {
    g.ending = true;
    if (VGameHost* host = CurrentGameHost())
        host->Quit(true);
}

void NoteRoom() {
    int room = CurrentRoom();
    if (room != g.room) {
        g.room = room;
        if (room != -1)
            Log("room " + std::to_string(room));
    }
}

// A message box that a line's command opens runs passes of its own; the
// line is not run again inside them (its box would open again, and again).
// The box takes an answer queued before; one that waits on is a failure.
constexpr int kUnansweredBoxPasses = 600;

// Commands that neither look at the picture nor give the program input.
bool LeavesFrameAlone(const std::string& command) {
    static const char* const kQuiet[] = {"ticks",      "until-log",  "until-room", "until-menu", "expect-menu",
                                         "expect-room", "expect-box", "answer",     "answer-always", "state",
                                         "autoplay",   "players-speed", "net-forge"};
    for (const char* q : kQuiet)
        if (command == q)
            return true;
    return false;
}

// Whether the waiting line, or the lines after it up to one that surely
// waits a pass, may look at the picture or give input.
bool LinesMayLookAtFrame(size_t waiting) {
    if (!LeavesFrameAlone(g.lines[waiting].words[0]))
        return true;
    for (size_t i = waiting + 1; i < g.lines.size(); ++i) {
        const std::vector<std::string>& w = g.lines[i].words;
        if (!LeavesFrameAlone(w[0]))
            return true;
        long n = 0;
        if (w[0] == "ticks" && w.size() > 1 && Number(w[1], &n) && n > 0)
            return false;
    }
    return false;
}

// Whether the next pass may look at this pass's picture: input is waiting
// (a message can show a dialog that takes the picture), or the waiting line
// may end then and a later line that can run in the same pass, before one
// that surely waits, looks at the picture or gives input.
bool NextPassMayLookAtFrame() {
    if (os::InputWaiting())
        return true;
    if (g.ending || g.finished || g.next >= g.lines.size())
        return false;
    // The lines' part of the answer changes only with the waiting line.
    static size_t askedFor = SIZE_MAX;
    static bool linesMayLook = true;
    if (askedFor != g.next) {
        askedFor = g.next;
        linesMayLook = LinesMayLookAtFrame(g.next);
    }
    return linesMayLook;
}

void RunLines();

void Pass() {
    g_log.Flush();
    RunLines();
    // Pictures nobody can look at are not drawn.
    if (g.drawWhenSeen)
        VWindow::SetDrawWhenSeen(!NextPassMayLookAtFrame());
}

void RunLines() {
    NoteRoom();
    if (g.ending)
        return;
    if (g.running) {
        if (++g.nestedPasses > kUnansweredBoxPasses) {
            Fail(g.lines[g.next], "a message box it opened was never answered");
            EndProgram();
        }
        return;
    }
    while (g.next < g.lines.size()) {
        const Line& line = g.lines[g.next];
        // A waiting line keeps the command it found.
        ScriptCommand command = g.calls > 0 ? g.command : FindScriptCommand(line.words[0]);
        if (!command) {
            Fail(line, "unknown command");
            EndProgram();
            return;
        }
        std::string error;
        g.running = true;
        g.nestedPasses = 0;
        ScriptStatus s = command(line.words, g.calls, &error);
        g.running = false;
        if (s == ScriptStatus::Wait) {
            ++g.calls;
            g.command = command;
            return;
        }
        if (s == ScriptStatus::Fail) {
            Fail(line, error);
            EndProgram();
            return;
        }
        ++g.next;
        g.calls = 0;
    }
    g.finished = true;
    EndProgram();
}

void DebugLine(const char* text) {
    g.debugPart += text;
    size_t nl;
    while ((nl = g.debugPart.find('\n')) != std::string::npos) {
        Log("debug " + g.debugPart.substr(0, nl));
        g.debugPart.erase(0, nl + 1);
    }
}

void OsLine(const char* line, void*) {
    if (std::strncmp(line, "msgbox ", 7) != 0)   // boxes are logged with their answers below
        Log(line);
}

void BoxShown(const char* text, const char* caption, uint32_t flags, int answer) {
    g.boxes.push_back(text);
    char tail[48];
    std::snprintf(tail, sizeof tail, " flags=0x%X answer=%d", flags, answer);
    Log("box \"" + Escaped(caption) + "\" \"" + Escaped(text) + "\"" + tail);
}

void GameLine(const char* line) { Log(line); }

bool ReadScript(const char* path) {
    std::ifstream in(path);
    if (!in)
        return false;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        std::istringstream words(text);
        Line line{number, text, {}};
        for (std::string w; words >> w;)
            line.words.push_back(w);
        if (line.words.empty() || line.words[0][0] == '#')
            continue;
        g.lines.push_back(line);
    }
    return true;
}

// Seconds since 1970 at noon (UTC) of a date.
bool ParseDate(const char* s, int64_t* out) {
    int y, m, d;
    if (std::sscanf(s, "%4d-%2d-%2d", &y, &m, &d) != 3 || m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    *out = (era * 146097 + doe - 719468) * 86400 + 12 * 3600;
    return true;
}

void FinishShownFrame(void*) {
    if (Window* w = CurrentWindow())
        w->FinishFrame();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: harness [--dir DIR] [--ini FILE] [--seed N] [--date YYYY-MM-DD] [--log FILE] [--net-pace F] "
                 "[--clock-ms MS] [--every-frame] SCRIPT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char *dir = nullptr, *ini = nullptr, *date = nullptr, *logPath = nullptr, *script = nullptr;
    const char* seed = nullptr;
    const char* netPace = nullptr;
    const char* clockMs = nullptr;
    bool everyFrame = false;   // draw every pass's picture
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char** out) {
            if (i + 1 >= argc)
                return false;
            *out = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--dir")
            ok = value(&dir);
        else if (a == "--ini")
            ok = value(&ini);
        else if (a == "--seed")
            ok = value(&seed);
        else if (a == "--date")
            ok = value(&date);
        else if (a == "--log")
            ok = value(&logPath);
        else if (a == "--net-pace")
            ok = value(&netPace);
        else if (a == "--clock-ms")
            ok = value(&clockMs);
        else if (a == "--every-frame")
            everyFrame = true;
        else if (!script && a.size() && a[0] != '-')
            script = argv[i];
        else
            ok = false;
        if (!ok)
            return Usage();
    }
    if (!script)
        return Usage();
    g.startDir = std::filesystem::current_path();
    if (!ReadScript(script)) {
        std::fprintf(stderr, "harness: can't read %s\n", script);
        return 2;
    }
    std::string iniPath = ini ? std::filesystem::absolute(ini).string() : "";
    if (dir && chdir(dir) != 0) {
        std::fprintf(stderr, "harness: no folder %s\n", dir);
        return 2;
    }
    if (!os::Init(os::Backend::Headless)) {
        std::fprintf(stderr, "harness: the headless backend did not start\n");
        return 2;
    }
    // Every read of the clock moves it on by 1 ms, so loops that only watch
    // it still advance; the result is the same on every run.
    os::headless::SetClockStepPerRead(1);
    if (date) {
        int64_t t;
        if (!ParseDate(date, &t))
            return Usage();
        os::headless::SetCalendarTime(t);
    }
    if (clockMs) {
        char* end = nullptr;
        const unsigned long long ms = std::strtoull(clockMs, &end, 10);
        if (!*clockMs || *end)
            return Usage();
        os::headless::SetClock(ms);
    }
    if (netPace) {
        double f = std::atof(netPace);
        if (f <= 0)
            return Usage();
        os::headless::SetRealTimePace(f, NetworkSessionExists);
    }
    if (seed) {
        long n;
        if (!Number(seed, &n))
            return Usage();
        SetSeedOverride(true, static_cast<int32_t>(n));
    }
    {
        // The program writes to its settings file ("LastLogin"), so every run
        // gets a file of its own in the run's folder: a copy of --ini, or an
        // empty one. The script's file and the program folder's stay as they are.
        std::error_code ec;
        std::filesystem::path copy = std::filesystem::absolute("harness-settings.ini");
        if (ini)
            std::filesystem::copy_file(iniPath, copy, std::filesystem::copy_options::overwrite_existing, ec);
        else
            std::ofstream(copy, std::ios::trunc).close();
        if (ec || !std::filesystem::exists(copy)) {
            std::fprintf(stderr, "harness: can't write %s\n", copy.c_str());
            return 2;
        }
        iniPath = copy.string();
        SetSettingsFile(iniPath.c_str());
    }

    if (!g_log.Open(logPath ? (g.startDir / logPath).c_str() : nullptr)) {
        std::fprintf(stderr, "harness: can't write %s\n", logPath ? logPath : "a log file");
        return 2;
    }
    os::headless::SetLogSink(OsLine, nullptr);
    g.drawWhenSeen = !everyFrame;
    os::headless::SetFrameWantedHook(FinishShownFrame, nullptr);
    SetDebugSink(DebugLine);
    SetMessageBoxResultObserver(BoxShown);
    SetScriptLogSink(GameLine);
    RegisterBuiltIns();
    InstallProgramParts();
    if (!GetGameFactory())
        SetGameFactory(MakeBareGame);
    SetPassHook(Pass);
    g.startTick = Now();

    int exitCode = ProgramMain("");
    while (g.restart && !g.failed) {
        g.restart = false;
        g.ending = false;
        ++g.next;
        g.calls = 0;
        Log("exit " + std::to_string(exitCode));
        Log("restart " + g.restartLine);
        // A new start knows nothing of the last one's switches.
        ReloginRequested = false;
        AutoReturnRoom = 0;
        exitCode = ProgramMain(g.restartLine.c_str());
    }
    Log("exit " + std::to_string(exitCode));
    SetDebugSink(nullptr);
    SetScriptLogSink(nullptr);

    // The line that ended the program counts as done once it has acted;
    // boxes and log lines of the last pass can still be expected after the
    // end.
    if (!g.failed && g.next < g.lines.size() && g.calls > 0)
        ++g.next;
    while (!g.failed && g.next < g.lines.size()) {
        const Line& line = g.lines[g.next];
        std::string error;
        ScriptStatus s = ScriptStatus::Fail;
        if (line.words[0] == "expect-box")
            s = CmdExpectBox(line.words, 0, &error);
        else if (line.words[0] == "until-log")
            s = CmdUntilLog(line.words, 0, &error);
        else
            error = "the program ended before this line";
        if (s != ScriptStatus::Done)
            Fail(line, error);
        ++g.next;
    }
    SetPassHook(nullptr);
    os::Shutdown();

    g_log.Flush();
    if (!g_log.Intact()) {
        std::fprintf(stderr, "harness: the log could not be written whole\n");
        return 1;
    }
    if (exitCode != 0 && !g.failed) {
        std::fprintf(stderr, "harness: the program ended with %d\n", exitCode);
        return 1;
    }
    return g.failed ? 1 : 0;
}
