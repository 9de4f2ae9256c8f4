// The headless backend: a virtual clock, a machine described by the caller,
// scripted input and message-box answers, a kept frame and an audio sink.
#include "os/headless/Headless.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <thread>

#include "os/Os.h"
#include "os/Backend.h"
#include "os/MenuTree.h"
#include "os/Png.h"

namespace os {
namespace {

// Simulates a whole machine in memory, so a program can run with no screen, sound device or user.
// Time moves only when the program reads it or sleeps, or when the controlling code advances it,
// and audio playback is worked out from that clock whenever it is asked about. Injected input is
// posted as window messages, and key state follows only once those messages are taken. Pictures
// from the back buffer are noted as rectangles and copied into the kept frame when somebody looks.
// The control functions reach the backend through a pointer that counts only while this backend is
// the active one, so it has to be active before they have an effect.
std::string Escaped(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') out += "\\n";
        else if (*p == '\r') out += "\\r";
        else if (*p == '\t') out += "\\t";
        else out += *p;
    }
    return out;
}

class Headless : public BackendImpl {
public:
    // ---- state the control interface reaches --------------------------------
    uint64_t clock = headless::kStartTimeMs;   // os::TimeMs wraps as the system's does, TimeMs64 never
    // Added to the clock after each TimeMs call. With a step above 0, a loop that only polls the
    // time still sees it pass.
    uint32_t stepPerRead = 0;
    // The calendar is anchored: calendarBase is the time in seconds at the moment the clock stood
    // at calendarAt.
    int64_t calendarBase = headless::kStartCalendar;
    uint64_t calendarAt = headless::kStartTimeMs;
    DesktopInfo desktop{1024, 768, 32, 0, 0, 1024, 768};
    uint64_t memory = 2ull << 30;
    WaveOutInfo wave{1, true, true, false};
    bool fullScreenAllowed = true;
    int joystickCount = 0;
    JoyInfo joysticks[2] = {{0x8000, 0x8000, 0x8000, 0}, {0x8000, 0x8000, 0x8000, 0}};

    bool window = false, shown = false, maximised = false, activated = false, fullScreen = false;
    int playWidth = 640, playHeight = 480;
    std::vector<uint8_t> frame;   // top-down, blue green red unused
    int blits = 0;
    // Blits from the window's back buffer wait until the frame is looked at
    // or another source is blitted: most passes' pictures are never read.
    struct Source {
        const uint8_t* row0 = nullptr;
        int rowStep = 0, width = 0, height = 0;
    } back;
    // Rectangles still to be copied from back. They hold no pixels, so the back buffer has to stay
    // readable until Flush or clear empties the list.
    std::vector<BlitRect> waiting;
    std::vector<BlitRect> copied, pieces, cut;   // Flush's, kept for their room

    // Two views of the keyboard: keyState changes when the program takes a key message and answers
    // KeyIsDown, while keyInjected changes at once and shapes the messages being posted.
    bool keyState[256] = {};      // as the taken messages left it
    bool keyInjected[256] = {};   // as the injected input left it
    bool leftDown = false, rightDown = false;
    int mouseX = 0, mouseY = 0;

    // Scripted message-box answers, used first in, first out, one for each box shown.
    std::deque<int> answers;
    int boxes = 0;

    headless::LogSink sink = nullptr;
    void* sinkUser = nullptr;

    // All byte counts. While the device is open, queued equals played plus pending; closing drops
    // what is pending but keeps the two totals.
    struct Audio {
        bool open = false;
        int rate = 0, bits = 0, channels = 0;
        uint32_t frameBytes = 1;
        uint64_t queued = 0, played = 0, pending = 0;
        uint64_t lastMs = 0, remainder = 0;
        int underruns = 0;
        bool capture = false;
        std::vector<uint8_t> captured;
    } audio;

    // The sink gets a pointer into the line, good only for the length of the call.
    void Log(const std::string& line) {
        if (sink) sink(line.c_str(), sinkUser);
    }

    // Brings playback up to the present clock; whoever reads or changes pending or played calls it
    // first. The part of a frame left by the division is carried over, so short steps lose
    // nothing: at 22,050 Hz a 1 ms step gives 22 frames and a remainder of 50, and after 20 such
    // steps the remainder reaches 1000 and yields one extra frame.
    void UpdateAudio() {
        if (!audio.open) return;
        uint64_t delta = clock - audio.lastMs;
        audio.lastMs = clock;
        uint64_t num = delta * static_cast<uint64_t>(audio.rate) + audio.remainder;
        uint64_t frames = num / 1000;
        audio.remainder = num % 1000;
        uint64_t bytes = frames * audio.frameBytes;
        if (bytes == 0) return;
        // An underrun is counted when the queue runs dry partway through the elapsed time. A queue
        // that was already empty adds none, so one long silence counts once.
        if (bytes > audio.pending && audio.pending > 0) {
            ++audio.underruns;
            Log("audio underrun");
        }
        uint64_t used = bytes < audio.pending ? bytes : audio.pending;
        audio.pending -= used;
        audio.played += used;
    }

    // Reads the injected keys, not the taken ones, because the message being posted describes the
    // moment of injection, with earlier messages perhaps still waiting.
    WPARAM MouseKeys() const {
        WPARAM k = 0;
        if (leftDown) k |= MK_LBUTTON;
        if (rightDown) k |= MK_RBUTTON;
        if (keyInjected[VK_SHIFT]) k |= MK_SHIFT;
        if (keyInjected[VK_CONTROL]) k |= MK_CONTROL;
        return k;
    }

    // ---- BackendImpl ---------------------------------------------------------
    bool Start() override { return true; }
    void Stop() override {}

    // Returns the time before the step is added, so the first read after SetClock gives exactly
    // the value set.
    uint64_t TimeMs() override {
        uint64_t now = clock;
        clock += stepPerRead;
        return now;
    }
    void SleepMs(uint32_t ms) override {
        clock += ms;
        Pace();
    }

    // While pacing is active the clock may not run ahead of the real time
    // passed since it became active, times the factor: a sleep then also
    // waits in real time.
    double paceFactor = 0;
    bool (*paceActive)() = nullptr;
    bool pacing = false;
    uint64_t paceClock = 0;
    std::chrono::steady_clock::time_point paceStart;
    // The first call while active only records where both clocks stand; later ones measure from
    // there. With factor 2, 100 virtual ms gone and 30 real ms passed, the clock is 100 - 60 = 40
    // ms ahead, and the wait is 40 / 2 = 20 real ms. Going inactive drops the starting point, so
    // time spent unpaced is not made up later.
    void Pace() {
        bool active = paceFactor > 0 && paceActive && paceActive();
        if (!active) {
            pacing = false;
            return;
        }
        auto now = std::chrono::steady_clock::now();
        if (!pacing) {
            pacing = true;
            paceClock = clock;
            paceStart = now;
            return;
        }
        double realMs = std::chrono::duration<double, std::milli>(now - paceStart).count();
        double ahead = static_cast<double>(clock - paceClock) - realMs * paceFactor;
        if (ahead > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(ahead * 1000 / paceFactor)));
    }
    // Whole seconds only: 2,500 ms after the anchor gives calendarBase + 2.
    int64_t CalendarTime() override {
        return calendarBase + static_cast<int64_t>((clock - calendarAt) / 1000);
    }

    DesktopInfo Desktop() override { return desktop; }
    uint64_t PhysicalMemory() override { return memory; }
    WaveOutInfo WaveOut() override { return wave; }
    bool KeyIsDown(int vk) override { return vk >= 0 && vk < 256 && keyState[vk]; }

    // Sizes outside 1 to 4096 are refused and leave the present window as it was. Rectangles still
    // waiting were meant for the old frame, so they are dropped along with it.
    bool CreateWindow(const char*, int w, int h) override {
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
        window = true;
        playWidth = w;
        playHeight = h;
        frame.assign(static_cast<size_t>(w) * h * 4, 0);
        waiting.clear();
        return true;
    }
    void DestroyWindow() override {
        window = shown = maximised = activated = fullScreen = false;
        waiting.clear();
    }
    bool HasWindow() override { return window; }
    void SetTitle(const char*) override {}
    void Show(bool max) override {
        shown = true;
        maximised = max;
        // The activation message goes out on the first show only; DestroyWindow resets the flag,
        // so a new window gets it again. Size and position are reported on every show.
        if (!activated) {
            activated = true;
            SendMessage(WM_ACTIVATEAPP, 1, 0);
        }
        SendMessage(WM_SIZE, max ? SIZE_MAXIMIZED : SIZE_RESTORED, MAKELPARAM(playWidth, playHeight));
        SendMessage(WM_MOVE, 0, MAKELPARAM(0, 0));
    }
    void Hide() override { shown = false; }
    ClientInfo Client() override { return {playWidth, playHeight, maximised, false}; }

    void CollectEvents() override {}
    // Called with a message as the program takes it, which keeps KeyIsDown in step with what the
    // program has seen. The mask keeps the index within the 256 entries.
    void Taken(const Message& m) override {
        int vk = static_cast<int>(m.wParam & 0xFF);
        if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) keyState[vk] = true;
        if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP) keyState[vk] = false;
    }

    // A blit from the registered back buffer is only noted; the four values must all match for
    // that. Anything else is copied at once. Both kinds raise the blit count.
    bool Blit(const uint8_t* row0, int rowStep, int bw, int bh, const BlitRect* rects, int count) override {
        ++blits;
        if (row0 == back.row0 && rowStep == back.rowStep && bw == back.width && bh == back.height) {
            for (int i = 0; i < count; ++i) {
                const BlitRect& r = rects[i];
                // A waiting rectangle that this one covers, the same way, is done with.
                waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                             [&r](const BlitRect& o) {
                                                 // Equal differences between destination and source
                                                 // mean both rectangles put the same source pixel at
                                                 // a given place, so the older one inside the newer
                                                 // adds nothing.
                                                 return o.dx - o.sx == r.dx - r.sx && o.dy - o.sy == r.dy - r.sy &&
                                                        o.dx >= r.dx && o.dy >= r.dy && o.dx + o.w <= r.dx + r.w &&
                                                        o.dy + o.h <= r.dy + r.h;
                                             }),
                              waiting.end());
                waiting.push_back(r);
            }
            // Keeps the list, and the search through it on each blit, from growing without end if
            // nobody looks at the frame.
            if (waiting.size() > 256) Flush();
            return true;
        }
        // Earlier blits must land first, or they would later be painted over this newer picture.
        Flush();
        for (int i = 0; i < count; ++i) {
            const BlitRect& r = rects[i];
            BlitInto(frame.data(), playWidth, playHeight, row0, rowStep, bw, bh, r.dx, r.dy, r.sx, r.sy, r.w, r.h);
        }
        return true;
    }

    // The waiting blits into the frame. They all read the back buffer as it
    // is now, so where blits in a row move it the same way, a pixel that
    // several cover is copied once.
    void Flush() {
        // Holds the areas copied so far in the present run of equally moved rectangles. Its first
        // entry can stand for the whole run, since all share one move. For example, after a 10 by
        // 10 blit at (0, 0), one at (5, 0) with the same move copies only the 5 by 10 strip from x
        // = 10.
        copied.clear();
        for (const BlitRect& r : waiting) {
            const bool sameMove = !copied.empty() && copied[0].dx - copied[0].sx == r.dx - r.sx &&
                                  copied[0].dy - copied[0].sy == r.dy - r.sy;
            if (!sameMove)
                copied.clear();   // moved otherwise: what it covers is its own
            // Starts as the whole rectangle; each area already copied is then cut out of it, and
            // an empty result means nothing is left to copy.
            pieces.assign({r});
            for (const BlitRect& c : copied) {
                cut.clear();
                for (const BlitRect& p : pieces)
                    AppendOutside(p, c, cut);
                pieces.swap(cut);
                if (pieces.empty() || pieces.size() > 16)
                    break;
            }
            // Copying the whole rectangle again is harmless, because the same move from the same
            // buffer writes the same pixels.
            if (pieces.size() > 16)
                pieces.assign({r});   // too broken up: copied again whole
            for (const BlitRect& p : pieces)
                BlitInto(frame.data(), playWidth, playHeight, back.row0, back.rowStep, back.width, back.height, p.dx,
                         p.dy, p.sx, p.sy, p.w, p.h);
            copied.insert(copied.end(), pieces.begin(), pieces.end());
        }
        waiting.clear();
    }
    // The parts of p (moved as c is) outside c, appended to out.
    static void AppendOutside(const BlitRect& p, const BlitRect& c, std::vector<BlitRect>& out) {
        // The overlap of the two. With p 10 by 10 at (0, 0) and c 2 by 2 at (4, 4) it runs from 4
        // to 6 both ways, leaving strips of 10 by 4 above and below and 4 by 2 on either side: 96
        // pixels, which is 100 less the 4 covered.
        const int left = std::max(p.dx, c.dx), top = std::max(p.dy, c.dy);
        const int right = std::min(p.dx + p.w, c.dx + c.w), bottom = std::min(p.dy + p.h, c.dy + c.h);
        if (right <= left || bottom <= top) {
            out.push_back(p);
            return;
        }
        // Each piece keeps p's distance from destination to source, so it still reads the pixels p
        // would have put there.
        const int ox = p.sx - p.dx, oy = p.sy - p.dy;
        auto add = [&](int l, int t, int r, int b) {
            if (r > l && b > t)
                out.push_back(BlitRect{l, t, l + ox, t + oy, r - l, b - t});
        };
        // The strips above and below take the full width and the side ones only the height of the
        // overlap, so no two pieces share a pixel. Empty strips are left out by add.
        add(p.dx, p.dy, p.dx + p.w, top);                  // above
        add(p.dx, bottom, p.dx + p.w, p.dy + p.h);         // below
        add(p.dx, top, left, bottom);                      // left
        add(right, top, p.dx + p.w, bottom);               // right
    }
    void SetBackBuffer(const uint8_t* row0, int rowStep, int width, int height) override {
        // The waiting rectangles belong to the old buffer and must be copied before back points
        // elsewhere.
        Flush();
        back = Source{row0, rowStep, width, height};
    }
    // To be called while the buffer's memory is still valid, since the waiting rectangles are read
    // from it here. A pointer that is not the registered one changes nothing.
    void ForgetBackBuffer(const uint8_t* row0) override {
        if (row0 != back.row0) return;
        Flush();
        back = Source();
    }

    bool EnterFullScreen() override {
        if (!fullScreenAllowed) {
            Log("fullscreen refused");
            return false;
        }
        // Logged only on a real change, so repeated calls leave one line.
        if (!fullScreen) Log("fullscreen on");
        fullScreen = true;
        return true;
    }
    void LeaveFullScreen() override {
        if (fullScreen) Log("fullscreen off");
        fullScreen = false;
    }
    bool IsFullScreen() override { return fullScreen; }

    void ShowCursor(int) override {}
    void GetCursorPos(int* x, int* y) override {
        *x = mouseX;
        *y = mouseY;
    }
    void SetCursorPos(int x, int y) override {
        // Setting the position it already has posts nothing, whereas the injected MouseMove posts
        // a message each time.
        if (x == mouseX && y == mouseY) return;
        mouseX = x;
        mouseY = y;
        PostMessage(WM_MOUSEMOVE, MouseKeys(), MAKELPARAM(x, y));
    }

    void MenuChanged(const char* what) override {
        // Plain redraws are kept out of the log; other changes are written with their name.
        if (std::strcmp(what, "redraw") != 0) Log(std::string("menu ") + what);
    }

    // Never waits: the answer is the default for the flags unless a scripted one fits. The log
    // line shows the flags in hexadecimal, so a yes/no box with the question icon answered yes
    // ends in 0x24 -> 6.
    int MessageBox(const char* text, const char* caption, uint32_t flags) override {
        ++boxes;
        int answer = DefaultMessageBoxAnswer(flags);
        if (!answers.empty()) {
            int scripted = answers.front();
            // Taken off the queue even if this box does not offer it, so later answers stay
            // matched to later boxes.
            answers.pop_front();
            if (MessageBoxOffers(flags, scripted)) answer = scripted;
        }
        char tail[64];
        std::snprintf(tail, sizeof tail, " 0x%x -> %d", flags, answer);
        Log("msgbox \"" + Escaped(caption) + "\" \"" + Escaped(text) + "\"" + tail);
        return answer;
    }
    void Beep() override { Log("beep"); }
    bool OpenDocument(const char* name) override {
        Log(std::string("open ") + name);
        return true;
    }

    int JoystickCount() override { return joystickCount; }
    bool JoystickPosition(int index, JoyInfo* out) override {
        if (index < 0 || index >= joystickCount) return false;
        *out = joysticks[index];
        return true;
    }

    bool AudioOpen(int rate, int bits, int channels) override {
        audio = Audio{};
        audio.open = true;
        audio.rate = rate;
        audio.bits = bits;
        audio.channels = channels;
        // Bytes in one frame across all channels: 16-bit mono gives 16 / 8 * 1 = 2, 16-bit stereo
        // 4.
        audio.frameBytes = static_cast<uint32_t>(bits / 8 * channels);
        // Playback counts from here; otherwise the time before the opening would be taken as
        // already played.
        audio.lastMs = clock;
        char line[64];
        std::snprintf(line, sizeof line, "audio open %d %d %d", rate, bits, channels);
        Log(line);
        return true;
    }
    void AudioClose() override {
        // Counts what was played up to this moment before the state is reset.
        UpdateAudio();
        bool capture = audio.capture;
        // The recording and the totals are set aside and put back after the reset, so they can
        // still be read once the device is closed. The next AudioOpen clears them.
        std::vector<uint8_t> kept = std::move(audio.captured);
        uint64_t queued = audio.queued, played = audio.played;
        int underruns = audio.underruns;
        audio = Audio{};
        audio.capture = capture;
        audio.captured = std::move(kept);
        audio.queued = queued;
        audio.played = played;
        audio.underruns = underruns;
        Log("audio close");
    }
    bool AudioIsOpen() override { return audio.open; }
    uint32_t AudioQueuedBytes() override {
        UpdateAudio();
        return static_cast<uint32_t>(audio.pending);
    }
    bool AudioDiscardsSamples() override { return !audio.capture; }
    void AudioQueue(const void* data, uint32_t bytes) override {
        // Must come before the new bytes are added, or time that passed earlier would use them up
        // at once.
        UpdateAudio();
        audio.pending += bytes;
        audio.queued += bytes;
        // Without capture the data is not read at all; only its length counts.
        if (audio.capture) {
            const uint8_t* p = static_cast<const uint8_t*>(data);
            audio.captured.insert(audio.captured.end(), p, p + bytes);
        }
    }
};

Headless* gHeadless = nullptr;

// Null while another backend is active, or none of this kind exists, which turns the callers into
// no-ops or makes them return 0 or empty.
Headless* H() { return ActiveBackend() == gHeadless ? gHeadless : nullptr; }

// Registers itself as the backend the control functions reach; the newest one wins. The destructor
// clears the pointer only if it is still its own, so a newer instance stays reachable.
class HeadlessHandle final : public Headless {
public:
    HeadlessHandle() { gHeadless = this; }
    ~HeadlessHandle() override {
        if (gHeadless == this) gHeadless = nullptr;
    }
};

}  // namespace

BackendImpl* NewHeadlessBackend() { return new HeadlessHandle; }

namespace headless {

void SetDesktop(const DesktopInfo& d) {
    if (H()) H()->desktop = d;
}
void SetPhysicalMemory(uint64_t bytes) {
    if (H()) H()->memory = bytes;
}
void SetWaveOut(const WaveOutInfo& info) {
    if (H()) H()->wave = info;
}
// Moves the anchor to the present clock, so the calendar runs on from the given second.
void SetCalendarTime(int64_t seconds) {
    if (!H()) return;
    H()->calendarBase = seconds;
    H()->calendarAt = H()->clock;
}
// Jumps without pacing, so there is no real wait. Audio counts the time as played, unlike after
// SetClock.
void AdvanceClock(uint32_t ms) {
    if (H()) H()->clock += ms;
}
void SetClock(uint64_t ms) {
    if (!H()) return;
    // Has to run before the clock changes: it anchors the calendar at its present second, which
    // then holds across the jump. Moving audio.lastMs along keeps the jump from counting as
    // playing time.
    SetCalendarTime(H()->CalendarTime());
    H()->clock = H()->calendarAt = H()->audio.lastMs = ms;
}
void SetClockStepPerRead(uint32_t ms) {
    if (H()) H()->stepPerRead = ms;
}
void SetRealTimePace(double factor, bool (*active)()) {
    if (!H()) return;
    H()->paceFactor = factor;
    H()->paceActive = active;
    // Makes the next sleep take a new starting point, so time from before the change is not
    // measured with the new factor.
    H()->pacing = false;
}
void SetFullScreenAllowed(bool allowed) {
    if (H()) H()->fullScreenAllowed = allowed;
}
void SetJoystickCount(int count) {
    // Held to 0 to 2, the number of entries in joysticks, which JoystickPosition indexes after
    // checking only against this count.
    if (H()) H()->joystickCount = count < 0 ? 0 : (count > 2 ? 2 : count);
}
void SetJoystick(int index, const JoyInfo& state) {
    // May be set for a joystick not yet counted in; the state shows once the count covers it.
    if (H() && index >= 0 && index < 2) H()->joysticks[index] = state;
}

void MouseMove(int x, int y) {
    Headless* h = H();
    if (!h) return;
    h->mouseX = x;
    h->mouseY = y;
    PostMessage(WM_MOUSEMOVE, h->MouseKeys(), MAKELPARAM(x, y));
}

// The button state is changed before the message is built, so a press includes its own button and
// a release does not: with Shift held, a left click posts 5 (MK_LBUTTON and MK_SHIFT), then 4.
void MouseDown(int x, int y, bool right) {
    Headless* h = H();
    if (!h) return;
    h->mouseX = x;
    h->mouseY = y;
    (right ? h->rightDown : h->leftDown) = true;
    PostMessage(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, h->MouseKeys(), MAKELPARAM(x, y));
}

void MouseUp(int x, int y, bool right) {
    Headless* h = H();
    if (!h) return;
    h->mouseX = x;
    h->mouseY = y;
    (right ? h->rightDown : h->leftDown) = false;
    PostMessage(right ? WM_RBUTTONUP : WM_LBUTTONUP, h->MouseKeys(), MAKELPARAM(x, y));
}

void Click(int x, int y, bool right) {
    MouseDown(x, y, right);
    MouseUp(x, y, right);
}

// A second press without a KeyUp between is posted as a repeat, as when a key is held. The low 1
// is the repeat count.
void KeyDown(int vk) {
    Headless* h = H();
    if (!h || vk < 0 || vk > 255) return;
    LPARAM lParam = h->keyInjected[vk] ? KF_REPEAT_BIT : 0;
    h->keyInjected[vk] = true;
    PostMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), lParam | 1);
}

void KeyUp(int vk) {
    Headless* h = H();
    if (!h || vk < 0 || vk > 255) return;
    h->keyInjected[vk] = false;
    // As in Win32, a release carries repeat count 1, the bit for a key that was down before, and
    // the transition bit 31.
    PostMessage(WM_KEYUP, static_cast<WPARAM>(vk), 1 | KF_REPEAT_BIT | (1L << 31));
}

void Char(int ch) {
    // The mask turns a negative char into its byte value: -23 becomes 233.
    if (H()) PostMessage(WM_CHAR, static_cast<WPARAM>(ch & 0xFF), 1);
}

// Posts down, character, up, in the order a real key press delivers them. A ch of 0 means a key
// without a character.
void KeyPress(int vk, int ch) {
    KeyDown(vk);
    if (ch) Char(ch);
    KeyUp(vk);
}

// Letters use the upper-case key code and keep their case in the character: 'a' is key 65 with
// character 97. No Shift is pressed for capitals. Both line ends become Return with 13, characters
// without a case here are posted as WM_CHAR alone, and a null text types nothing.
void Type(const char* text) {
    for (const char* p = text; p && *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 'a' && c <= 'z') KeyPress(c - 'a' + 'A', c);
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) KeyPress(c, c);
        else if (c == ' ') KeyPress(VK_SPACE, ' ');
        else if (c == '\n' || c == '\r') KeyPress(VK_RETURN, 13);
        else if (c == '\b') KeyPress(VK_BACK, 8);
        else if (c == '\t') KeyPress(VK_TAB, 9);
        else Char(c);
    }
}

// Plays a whole Alt combination: Alt down, key down, a character for letters and digits, key up,
// Alt up. Letters are given as upper-case codes and arrive in lower case, 'F' as 'f'. Alt's own
// release is a plain WM_KEYUP, since Alt is no longer held by then.
void AltKey(int vk) {
    Headless* h = H();
    if (!h || vk < 0 || vk > 255) return;
    h->keyInjected[VK_MENU] = true;
    PostMessage(WM_SYSKEYDOWN, VK_MENU, 1 | KF_ALTDOWN_BIT);
    PostMessage(WM_SYSKEYDOWN, static_cast<WPARAM>(vk), 1 | KF_ALTDOWN_BIT);
    if (vk >= 'A' && vk <= 'Z') PostMessage(WM_SYSCHAR, static_cast<WPARAM>(vk - 'A' + 'a'), 1 | KF_ALTDOWN_BIT);
    else if (vk >= '0' && vk <= '9') PostMessage(WM_SYSCHAR, static_cast<WPARAM>(vk), 1 | KF_ALTDOWN_BIT);
    PostMessage(WM_SYSKEYUP, static_cast<WPARAM>(vk), 1 | KF_ALTDOWN_BIT | KF_REPEAT_BIT | (1L << 31));
    PostMessage(WM_KEYUP, VK_MENU, 1 | KF_REPEAT_BIT | (1L << 31));
    h->keyInjected[VK_MENU] = false;
}

bool MenuCommand(uint32_t id) { return H() && ChooseCommand(id); }

void Close() {
    if (H()) PostMessage(WM_CLOSE, 0, 0);
}

void QueueMessageBoxAnswer(int answer) {
    if (H()) H()->answers.push_back(answer);
}
int PendingMessageBoxAnswers() { return H() ? static_cast<int>(H()->answers.size()) : 0; }
int MessageBoxCount() { return H() ? H()->boxes : 0; }

int FrameWidth() { return H() && H()->window ? H()->playWidth : 0; }
int FrameHeight() { return H() && H()->window ? H()->playHeight : 0; }

namespace {
// Kept outside the backend, so the hook outlives any one instance and can be set before one is
// active.
FrameWantedHook g_frameWanted = nullptr;
void* g_frameWantedUser = nullptr;

void FrameWanted() {
    if (g_frameWanted)
        g_frameWanted(g_frameWantedUser);
}
}  // namespace

void SetFrameWantedHook(FrameWantedHook hook, void* user) {
    g_frameWanted = hook;
    g_frameWantedUser = user;
}

// Returns 0xRRGGBB: stored bytes 0x10, 0x20, 0x30 give 0x302010. A place outside the frame or a
// missing window gives 0, the same as black.
uint32_t FramePixel(int x, int y) {
    // Runs before the window is checked and the waiting blits are copied, so whatever the hook
    // draws is part of the result.
    FrameWanted();
    Headless* h = H();
    if (!h || !h->window || x < 0 || y < 0 || x >= h->playWidth || y >= h->playHeight) return 0;
    h->Flush();
    const uint8_t* p = &h->frame[(static_cast<size_t>(y) * h->playWidth + x) * 4];
    return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
}

// Turns the stored blue, green, red, unused into red, green, blue, 3 bytes a pixel. Without a
// window the result is empty, which WriteFramePng takes as a failure.
void FrameRgb(std::vector<uint8_t>* rgb) {
    rgb->clear();
    FrameWanted();
    Headless* h = H();
    if (!h || !h->window) return;
    h->Flush();
    size_t n = static_cast<size_t>(h->playWidth) * h->playHeight;
    rgb->resize(n * 3);
    for (size_t i = 0; i < n; ++i) {
        (*rgb)[i * 3] = h->frame[i * 4 + 2];
        (*rgb)[i * 3 + 1] = h->frame[i * 4 + 1];
        (*rgb)[i * 3 + 2] = h->frame[i * 4];
    }
}

bool WriteFramePng(const char* path) {
    std::vector<uint8_t> rgb;
    FrameRgb(&rgb);
    if (rgb.empty()) return false;
    return WritePng(path, rgb.data(), FrameWidth(), FrameHeight());
}

int BlitCount() { return H() ? H()->blits : 0; }

MenuItemState MenuItem(uint32_t id) {
    MenuItemState state;
    const os::MenuItem* item = FindMenuCommand(GetMenu(), id);
    if (!item) return state;
    state.found = true;
    // Either flag alone is enough to report the item as grayed.
    state.grayed = (item->flags & (MF_GRAYED | MF_DISABLED)) != 0;
    state.checked = (item->flags & MF_CHECKED) != 0;
    state.text = item->text;
    return state;
}

namespace {
// One line per item, indented two spaces a level, with a submenu's items right below its own line.
// An item "Open" with id 101 one level down reads "  Open [101]"; popups show no id. Escaping
// keeps a tab or line break in the text from splitting the line.
void DumpMenu(Menu menu, int depth, std::string* out) {
    for (const os::MenuItem& item : menu->items) {
        out->append(static_cast<size_t>(depth) * 2, ' ');
        if (item.flags & MF_SEPARATOR) {
            out->append("-");
        } else {
            out->append(Escaped(item.text.c_str()));
            if (!item.popup) out->append(" [" + std::to_string(item.id) + "]");
        }
        if (item.flags & MF_GRAYED) out->append(" grayed");
        if (item.flags & MF_CHECKED) out->append(" checked");
        if (item.flags & MF_MENUBARBREAK) out->append(" barbreak");
        if (item.flags & MF_MENUBREAK) out->append(" break");
        out->append("\n");
        if (item.popup) DumpMenu(item.popup, depth + 1, out);
    }
}
}  // namespace

std::string MenuBarText() {
    std::string out;
    if (MenuIsLive(GetMenu())) DumpMenu(GetMenu(), 0, &out);
    return out;
}

// Needs no update first, as passing time changes only pending and played.
uint64_t AudioBytesQueued() { return H() ? H()->audio.queued : 0; }
uint64_t AudioBytesPlayed() {
    if (!H()) return 0;
    H()->UpdateAudio();
    return H()->audio.played;
}
int AudioUnderruns() {
    if (!H()) return 0;
    H()->UpdateAudio();
    return H()->audio.underruns;
}
void CaptureAudio(bool on) {
    // Turning capture off keeps what was recorded; turning it on again appends to it.
    if (H()) H()->audio.capture = on;
}
// Refers to the backend's own buffer, so copy it if it must outlast further queuing, a new
// AudioOpen or the backend itself.
const std::vector<uint8_t>& AudioCaptured() {
    static const std::vector<uint8_t> none;
    return H() ? H()->audio.captured : none;
}

void SetLogSink(LogSink sink, void* user) {
    if (!H()) return;
    H()->sink = sink;
    H()->sinkUser = user;
}

}  // namespace headless
}  // namespace os
