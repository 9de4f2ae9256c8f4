// The SDL2 backend: a real window with our own menu strip above the client
// area, events turned into the window's messages, full screen at a logical
// 640 by 480, cursors, joystick, the system message box and one audio
// device fed from the program thread.
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "os/Os.h"
#include "os/Backend.h"
#include "os/MenuTree.h"
#include "os/Png.h"
#include "os/sdl/Canvas.h"
#include "os/sdl/Cursors.h"
#include "os/sdl/Keys.h"
#include "os/sdl/MenuView.h"
#include "os/sdl/Renderers.h"
#include "os/sdl/Sdl.h"

// Implements the program's backend on SDL2: one window whose pixels are composed in memory, and
// SDL events translated into posted window messages. Blit copies the program's pixels into play_,
// and Present builds picture_ from play_, the borders and the menu, then sends it to the window's
// surface or through a renderer. CollectEvents drains SDL's queue, offers input to the menu first
// and posts the rest to the program. Start must come before the window is created, and
// CreateWindow before the calls that use window_. The functions in namespace sdl reach the live
// object through gSdl.
extern char** environ;

namespace os {
namespace {

// When this file cannot be loaded the program still runs: the bar height is then 0, and every
// layout sum below works without a strip.
constexpr const char* kMenuFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kMenuFontPixels = 12;
constexpr uint32_t kTopEdgeRestMs = 250;   // full screen: the bar shows after resting this long

}  // namespace

// The system's box does not wrap lines: break the text at spaces so no
// line is longer than width characters (a longer word stands alone).
std::string sdl::WrapMessageText(const char* text, size_t width) {
    // Greedy wrap that counts bytes, not characters. With width 10, "one two three" puts "one" at
    // column 3 and " two" at column 7; " three" would reach 13, so a line break replaces its space
    // and the result is "one two" over "three".
    std::string out;
    size_t column = 0;
    const char* p = text;
    while (*p) {
        if (*p == '\n') {
            out.push_back('\n');
            column = 0;
            ++p;
            continue;
        }
        // one token: the spaces before a word and the word
        const char* spaces = p;
        while (*p == ' ') ++p;
        const char* word = p;
        while (*p && *p != ' ' && *p != '\n') ++p;
        size_t spaceCount = static_cast<size_t>(word - spaces), wordLength = static_cast<size_t>(p - word);
        // The test for column > 0 keeps a word longer than width from producing an empty line
        // before it; such a word is appended whole. On a break the spaces before the word are
        // dropped, so the new line starts with the word itself.
        if (column > 0 && column + spaceCount + wordLength > width) {
            out.push_back('\n');
            column = 0;
        } else {
            out.append(spaces, spaceCount);
            column += spaceCount;
        }
        out.append(word, wordLength);
        column += wordLength;
    }
    return out;
}

namespace {

class Sdl;
// Set by the constructor and cleared by the destructor, for the free functions at the end, which
// have no object to work on. They also compare it with ActiveBackend(), because an Sdl may exist
// while another backend is in use.
Sdl* gSdl = nullptr;

// Three coordinate systems meet in this class. The picture has the menu bar at its top, client
// coordinates start at ClientTop() in the picture, and play coordinates start at PlayOffset() in
// the client area. SDL's mouse events arrive in picture coordinates, messages to the program carry
// client coordinates, and play_ is indexed in play coordinates.
class Sdl final : public BackendImpl {
public:
    // The menu gets only the address of font_ here; the font is loaded later, in Start.
    Sdl() : menu_(&font_) { gSdl = this; }
    ~Sdl() override {
        // Clears the pointer only when it still names this object, so destroying an older instance
        // does not unregister a newer one.
        if (gSdl == this) gSdl = nullptr;
    }

    // Only a failure of video, events or timer makes this fail. Joystick, audio and menu font are
    // optional: each failure is remembered or printed, and the methods concerned then answer as if
    // there were none.
    bool Start() override {
        // Otherwise SDL follows the close event of the last window with SDL_QUIT. Both are turned
        // into WM_CLOSE here, so one click on the close button would post it twice.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        // Without this SDL catches SIGINT and SIGTERM and turns them into SDL_QUIT; with it they
        // keep their usual effect on the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");   // full screen scales smoothly
        // The window's surface is the system's own image (shared memory on
        // X11), not a texture of a renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return false;
        joystickOk_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
        // The stick is polled in JoystickPosition, which updates SDL's joystick state itself, so
        // no joystick events need to pass through the queue.
        if (joystickOk_) SDL_JoystickEventState(SDL_IGNORE);
        audioOk_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!font_.Load(kMenuFont, kMenuFontPixels))
            std::fprintf(stderr, "The menu font %s could not be loaded; the window has no menu bar.\n", kMenuFont);
        return true;
    }

    void Stop() override {
        // The sticks are closed while the joystick subsystem still runs, since SDL_Quit shuts it
        // down. Reap only collects openers that have already finished and does not wait for the
        // others.
        for (SDL_Joystick*& j : joysticks_)
            if (j) {
                SDL_JoystickClose(j);
                j = nullptr;
            }
        Reap();
        SDL_Quit();
    }

    uint64_t TimeMs() override { return SDL_GetTicks64(); }
    void SleepMs(uint32_t ms) override { SDL_Delay(ms); }
    int64_t CalendarTime() override { return static_cast<int64_t>(std::time(nullptr)); }

    DesktopInfo Desktop() override {
        SDL_DisplayMode mode;
        // These values stand when SDL cannot tell the display mode, so callers get a usable
        // desktop size in any case.
        DesktopInfo d{640, 480, 32, 0, 0, 640, 480};
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            d.width = mode.w;
            d.height = mode.h;
            // SDL counts only the colour bits of a format such as RGB888, giving 24 although each
            // pixel takes four bytes.
            int bits = SDL_BITSPERPIXEL(mode.format);
            d.bitsPerPixel = bits == 24 ? 32 : bits;   // 24 bits of colour in 32-bit pixels
        }
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            d.workLeft = usable.x;
            d.workTop = usable.y;
            d.workWidth = usable.w;
            d.workHeight = usable.h;
        } else {
            // Without known usable bounds the work area is the whole desktop, starting at 0, 0.
            d.workWidth = d.width;
            d.workHeight = d.height;
        }
        return d;
    }

    uint64_t PhysicalMemory() override {
        long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
        // SDL reports mebibytes, so the shift by 20 makes bytes: 2048 becomes 2147483648. The cast
        // comes before the shift because that result does not fit in an int.
        if (pages <= 0 || size <= 0) return static_cast<uint64_t>(SDL_GetSystemRAM()) << 20;
        return static_cast<uint64_t>(pages) * static_cast<uint64_t>(size);
    }

    WaveOutInfo WaveOut() override {
        if (!audioOk_) return {0, false, false, false};
        int n = SDL_GetNumAudioDevices(0);
        if (n <= 0) n = 1;   // the default device may not be listed
        return {n, true, true, false};
    }

    bool KeyIsDown(int vk) override {
        // The modifiers are read from SDL's modifier state, so the left and the right key both
        // count. Other keys go from virtual key to keycode to scancode under the current keyboard
        // layout, and their state is as recent as SDL's last event processing.
        SDL_Keymod mod = SDL_GetModState();
        if (vk == VK_SHIFT) return (mod & KMOD_SHIFT) != 0;
        if (vk == VK_CONTROL) return (mod & KMOD_CTRL) != 0;
        if (vk == VK_MENU) return (mod & KMOD_ALT) != 0;
        SDL_Keycode key = sdl::KeycodeOf(vk);
        if (key == SDLK_UNKNOWN) return false;
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        SDL_Scancode sc = SDL_GetScancodeFromKey(key);
        // Scancode 0 is SDL's "unknown", given when no key of the layout produces the keycode; it
        // must not be looked up as a key.
        return sc > 0 && sc < count && state[sc];
    }

    // ---- the window ------------------------------------------------------------

    bool CreateWindow(const char* title, int playWidth, int playHeight) override {
        // The upper limit also keeps later int arithmetic in range: 4096 by 4096 pixels of four
        // bytes are 67108864 bytes.
        if (playWidth <= 0 || playHeight <= 0 || playWidth > 4096 || playHeight > 4096) return false;
        playW_ = playWidth;
        playH_ = playHeight;
        int bar = menu_.BarHeight();
        // The strip is added to the play height, so the client area below it has the size asked
        // for. The window stays hidden until Show.
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, playW_, playH_ + bar,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (!window_) return false;
        // The user cannot shrink the window below the play area plus the strip.
        SDL_SetWindowMinimumSize(window_, playW_, playH_ + bar);
        // A driver that SDL_RENDER_DRIVER names shows the windowed picture
        // too; a name SDL has no driver of is no choice.
        rendererNamed_ = sdl::NamedRenderDriver() != nullptr;
        // OpenRenderer overwrites rendererNamed_ with what was really made. If the named driver
        // failed and another one came instead, the flag is now false and that renderer is closed,
        // which leaves the windowed picture to the window's surface.
        if (rendererNamed_ && OpenRenderer() && !rendererNamed_) CloseRenderer();
        // Pixels are 0xAARRGGBB, so the play area starts as opaque black until the first blit.
        play_.assign(static_cast<size_t>(playW_) * playH_, 0xFF000000u);
        MakeCursors();
        // Makes SDL deliver SDL_TEXTINPUT events, from which Text() posts the printable WM_CHAR
        // messages.
        SDL_StartTextInput();
        shown_ = fullScreen_ = overlay_ = false;
        return true;
    }

    void DestroyWindow() override {
        // The order matters: the texture and renderer belong to the window and must go before it.
        // The null pointer afterwards is what HasWindow, Present and Screenshot test.
        menu_.Close();
        FreeCursors();
        CloseRenderer();
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }

    bool HasWindow() override { return window_ != nullptr; }
    void SetTitle(const char* title) override { SDL_SetWindowTitle(window_, title); }

    // A window that is to be shown at normal size is first restored if it is maximised or
    // minimised. The closing Present fills it from play_, so anything blitted while it was hidden
    // appears at once.
    void Show(bool maximised) override {
        SDL_ShowWindow(window_);
        if (maximised) SDL_MaximizeWindow(window_);
        else if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
        shown_ = true;
        Present();
    }

    void Hide() override {
        SDL_HideWindow(window_);
        shown_ = false;
    }

    ClientInfo Client() override {
        uint32_t flags = SDL_GetWindowFlags(window_);
        // In full screen the client area is always the play size: the renderer scales the picture,
        // and the bar lies over the picture instead of taking room from it.
        if (fullScreen_) return {playW_, playH_, false, false};
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        int bar = menu_.BarHeight();
        // With a strip of 20 pixels, a window of 800 by 620 has a client area of 800 by 600. A
        // window lower than the strip gives height 0, never a negative one.
        return {w, h > bar ? h - bar : 0, (flags & SDL_WINDOW_MAXIMIZED) != 0, (flags & SDL_WINDOW_MINIMIZED) != 0};
    }

    // Offset of the play area inside the client area, as the program computes it.
    void PlayOffset(int* x, int* y) {
        // Centres the play area: a client area of 800 by 600 around 640 by 480 gives 80, 60. When
        // the client area is smaller the offset is 0, so the right and bottom parts are cut off.
        // Blit subtracts this offset, so it has to match the one the program adds.
        ClientInfo c = Client();
        *x = c.width > playW_ ? (c.width - playW_) / 2 : 0;
        *y = c.height > playH_ ? (c.height - playH_) / 2 : 0;
    }

    // Top of the client area in the picture: below the strip unless in full screen.
    int ClientTop() { return fullScreen_ ? 0 : menu_.BarHeight(); }
    // In full screen the bar shows while the pointer has called it up (overlay_) or while the menu
    // is in use; in a window it always counts as visible.
    bool BarVisible() { return !fullScreen_ || overlay_ || menu_.Active(); }

    // ---- presentation ----------------------------------------------------------
    //
    // Windowed, the picture goes to the window's own surface (SDL's software
    // path: shared memory on X11) and a blit sends only its rectangles. In
    // full screen, or when SDL_RENDER_DRIVER names a renderer, a renderer
    // shows it (scaled in full screen; os/sdl/Renderers.h tells which).

    bool OpenRenderer() {
        // An existing renderer is kept, and with it the current value of rendererNamed_. Making a
        // new one sets that flag again, which in turn decides the path Present takes.
        if (renderer_) return true;
        renderer_ = sdl::CreateRendererFor(window_, &rendererNamed_);
        return renderer_ != nullptr;
    }

    void CloseRenderer() {
        // The texture belongs to the renderer and goes first. Zeroing the sizes makes Present
        // create a new texture next time, and clearing composed_ stops PresentPlay from sending
        // single rectangles before a full picture has gone out.
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        texW_ = texH_ = 0;
        composed_ = false;
    }

    // Rectangles come in client coordinates. Each is moved into play coordinates, clipped and
    // copied into play_, and only then is the changed part shown. Since play_ keeps all of it, any
    // later Present can rebuild the window without asking the program. When clipping leaves
    // nothing, that counts as success.
    bool Blit(const uint8_t* row0, int rowStep, int bw, int bh, const BlitRect* rects, int count) override {
        int ox, oy;
        PlayOffset(&ox, &oy);
        SDL_Rect changed[16];
        int n = 0;
        for (int i = 0; i < count; ++i) {
            const BlitRect& r = rects[i];
            int dx = r.dx - ox, dy = r.dy - oy, sx = r.sx, sy = r.sy, w = r.w, h = r.h;
            if (!ClipBlit(playW_, playH_, bw, bh, &dx, &dy, &sx, &sy, &w, &h)) continue;
            BlitInto(reinterpret_cast<uint8_t*>(play_.data()), playW_, playH_, row0, rowStep, bw, bh, dx, dy, sx, sy,
                     w, h);
            // From the seventeenth visible rectangle on, the first entry is widened to the whole
            // play area. It then covers every change, and the other fifteen are merely redundant.
            if (n < 16) changed[n++] = SDL_Rect{dx, dy, w, h};
            else changed[0] = SDL_Rect{0, 0, playW_, playH_};
        }
        return n == 0 || PresentPlay(changed, n);
    }

    // The size of what the window shows, and where the play area is in it.
    void Layout(int* outW, int* outH, int* left, int* top) {
        *outW = playW_;
        *outH = playH_;
        // In full screen the picture keeps the play size and the renderer scales it; in a window
        // the picture is exactly as large as the window, strip included.
        if (!fullScreen_) SDL_GetWindowSize(window_, outW, outH);
        int ox, oy;
        PlayOffset(&ox, &oy);
        *left = ox;
        *top = ClientTop() + oy;
    }

    // Composes play area, borders and menu into one picture and shows it all.
    bool Present() {
        // Full rebuild, used whenever more than play pixels may have changed. It also switches
        // between surface and renderer, so callers need only set fullScreen_ or rendererNamed_
        // beforehand.
        if (!window_) return false;
        const bool viaRenderer = rendererNamed_ || fullScreen_;
        if (viaRenderer && !OpenRenderer()) return false;
        // SDL does not let a window's surface and a renderer be used on the same window, so the
        // renderer goes before the surface is asked for.
        if (!viaRenderer) CloseRenderer();
        int outW, outH, left, top;
        Layout(&outW, &outH, &left, &top);
        // A window without any area has nothing to show, which is no failure.
        if (outW <= 0 || outH <= 0) return true;
        // Filling everything with black first also gives the borders around the play area.
        picture_.assign(static_cast<size_t>(outW) * outH, 0xFF000000u);
        for (int y = 0; y < playH_; ++y) {
            int py = top + y;
            // Rows and columns outside the picture are left out. With a window 600 wide and a play
            // area of 640, left is 0 and n becomes 600.
            if (py < 0 || py >= outH) continue;
            int n = playW_;
            if (left + n > outW) n = outW - left;
            if (n > 0) std::memcpy(&picture_[static_cast<size_t>(py) * outW + left], &play_[static_cast<size_t>(y) * playW_],
                                   static_cast<size_t>(n) * 4);
        }
        // The menu needs the picture's size even when it is not drawn now, because pointer events
        // are tested against its layout.
        menu_.SetArea(outW, outH);
        const bool bar = BarVisible();
        if (bar) {
            // The menu is drawn after the play area, so popups lie over it.
            sdl::Canvas canvas{picture_.data(), outW, outH, outW};
            menu_.Draw(&canvas);
        }
        // This picture already holds every pending menu change. If the flag stayed set,
        // PresentPlay would rebuild the whole picture for each blit, and CollectEvents would show
        // it once more.
        menu_.TakeRedraw();
        bool ok;
        if (viaRenderer) {
            // The texture is reused as long as the picture keeps its size.
            if (outW != texW_ || outH != texH_) {
                if (texture_) SDL_DestroyTexture(texture_);
                texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, outW, outH);
                if (!texture_) return false;
                texW_ = outW;
                texH_ = outH;
            }
            SDL_UpdateTexture(texture_, nullptr, picture_.data(), outW * 4);
            ok = ShowTexture();
        } else {
            SDL_Surface* surface = SDL_GetWindowSurface(window_);
            // While the window is being resized the surface may not have the size measured above,
            // and copying rows into it would then be wrong; the picture counts as not composed and
            // the next blit tries again. The pixels are converted to the surface's own format.
            ok = surface && surface->w == outW && surface->h == outH &&
                 SDL_ConvertPixels(outW, outH, SDL_PIXELFORMAT_RGB888, picture_.data(), outW * 4, surface->format->format,
                                   surface->pixels, surface->pitch) == 0 &&
                 SDL_UpdateWindowSurface(window_) == 0;
        }
        // Later blits may send their rectangles alone while nothing else
        // changes: the same layout, no menu open over the play area.
        composed_ = ok;
        // Remembers the layout this picture was made for; PresentPlay compares it with the present
        // one before it sends rectangles alone.
        composedW_ = outW;
        composedH_ = outH;
        composedBar_ = bar;
        return ok;
    }

    bool ShowTexture() {
        // The whole frame is drawn each time because the contents of the back buffer are undefined
        // after a present. Clearing also blackens the bands beside a scaled picture.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        return true;
    }

    // Shows rectangles of the play area that a blit changed.
    bool PresentPlay(const SDL_Rect* changed, int count) {
        // Sends only the changed rectangles, taken straight from play_. picture_ is not brought up
        // to date here; that does no harm because Present builds it anew each time.
        int outW, outH, left, top;
        Layout(&outW, &outH, &left, &top);
        const bool viaRenderer = rendererNamed_ || fullScreen_;
        // Any of these makes the last full picture unfit as a base: another size, the bar come or
        // gone, a menu that might cover the rectangles, or a switch between surface and renderer.
        if (!composed_ || outW != composedW_ || outH != composedH_ || BarVisible() != composedBar_ || menu_.Active() ||
            menu_.RedrawPending() || viaRenderer != (renderer_ != nullptr))
            return Present();
        SDL_Rect shown[16];
        const uint32_t* from[16];
        int n = 0;
        for (int i = 0; i < count; ++i) {
            // From play to picture coordinates: with left 80 and top 80, a change at 10, 20 goes
            // to 90, 100. What lies beyond the right or bottom edge is trimmed next.
            SDL_Rect r{changed[i].x + left, changed[i].y + top, changed[i].w, changed[i].h};
            if (r.x + r.w > outW) r.w = outW - r.x;
            if (r.y + r.h > outH) r.h = outH - r.y;
            if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0) continue;
            // Takes the offset off again to find the source pixel in play_, whose rows are playW_
            // pixels long. from[] and shown[] are filled side by side and share their index.
            from[n] = &play_[static_cast<size_t>(r.y - top) * playW_ + (r.x - left)];
            shown[n++] = r;
        }
        if (n == 0) return true;
        if (viaRenderer) {
            // Only the rectangles are uploaded, but the whole texture is then drawn again.
            for (int i = 0; i < n; ++i)
                SDL_UpdateTexture(texture_, &shown[i], from[i], playW_ * 4);
            return ShowTexture();
        }
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        // SDL replaces the surface after a resize, and the new one lacks the rest of the picture,
        // so everything is composed again.
        if (!surface || surface->w != outW || surface->h != outH) return Present();
        const int bytes = surface->format->BytesPerPixel;
        for (int i = 0; i < n; ++i) {
            const SDL_Rect& r = shown[i];
            // The target is found by bytes: with a pitch of 2560 and four bytes per pixel,
            // position 10, 2 lies at 2 * 2560 + 10 * 4 = 5160.
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, from[i], playW_ * 4, surface->format->format,
                              static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(r.y) * surface->pitch + r.x * bytes,
                              surface->pitch);
        }
        return SDL_UpdateWindowSurfaceRects(window_, shown, n) == 0;
    }

    // Writes what the window shows (in full screen the scaled picture with
    // the bands beside it).
    bool Screenshot(const char* path) {
        // Presenting first brings the surface or texture up to date, so the file also shows menu
        // changes that were still pending.
        if (!window_ || !Present()) return false;
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        bool ok;
        if (!renderer_) {
            SDL_Surface* surface = SDL_GetWindowSurface(window_);
            ok = surface != nullptr;
            if (ok) {
                w = surface->w;
                h = surface->h;
                rgb.resize(static_cast<size_t>(w) * h * 3);
                ok = SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch,
                                       SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) == 0;
            }
            return ok && WritePng(path, rgb.data(), w, h);
        }
        // With the logical size off, drawing and reading both work in real output pixels, so the
        // file includes the bands. It is set again below, before the closing Present.
        if (fullScreen_) SDL_RenderSetLogicalSize(renderer_, 0, 0);
        ok = SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0;
        if (ok) {
            SDL_Rect to{0, 0, w, h};
            if (fullScreen_) {   // as the logical size lays it out
                // Fits the picture into the output with its proportions kept. For 1920 by 1080 and
                // a play area of 640 by 480, 921600 > 691200, so the width becomes 1080 * 640 /
                // 480 = 1440 and the left band (1920 - 1440) / 2 = 240.
                if (w * playH_ > h * playW_) to.w = h * playW_ / playH_;
                else to.h = w * playH_ / playW_;
                to.x = (w - to.w) / 2;
                to.y = (h - to.h) / 2;
            }
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, texture_, nullptr, &to);
            rgb.resize(static_cast<size_t>(w) * h * 3);
            // The pixels must be read before anything is presented, as the back buffer is
            // undefined afterwards. That is why the frame is drawn here by hand and not with
            // ShowTexture.
            ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) == 0;
        }
        if (fullScreen_) SDL_RenderSetLogicalSize(renderer_, playW_, playH_);
        Present();
        return ok && WritePng(path, rgb.data(), w, h);
    }

    int MenuStrip() { return fullScreen_ ? 0 : menu_.BarHeight(); }
    SDL_Renderer* Renderer() const { return renderer_; }

    // ---- full screen -------------------------------------------------------------

    bool EnterFullScreen() override {
        // Nothing changes for the program until the switch has worked: fullScreen_ is set and the
        // new size posted only after the renderer exists and the window fills the display.
        if (fullScreen_) return true;
        if (!OpenRenderer()) return false;
        bool ok;
        placedOver_ = !sdl::WindowManagerFillsScreen(window_);
        if (placedOver_) {
            // Nobody to ask: the window itself goes over the whole display.
            SDL_Rect display;
            // The window's place and size are kept for LeaveFullScreen, since nobody else will
            // restore them in this case.
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
            ok = SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0;
            if (ok) {
                SDL_SetWindowPosition(window_, display.x, display.y);
                SDL_SetWindowSize(window_, display.w, display.h);
                SDL_RaiseWindow(window_);
            }
        } else {
            // This kind of full screen keeps the desktop's display mode; the renderer does the
            // scaling.
            ok = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
        }
        if (!ok) {
            placedOver_ = false;
            // Back in a window the picture goes to the surface again, so a renderer opened only
            // for this attempt is not kept.
            if (!rendererNamed_) CloseRenderer();
            return false;
        }
        // From here SDL scales the picture, centres it and also converts mouse events to
        // play-sized coordinates, so Mouse() needs no scaling of its own.
        SDL_RenderSetLogicalSize(renderer_, playW_, playH_);
        fullScreen_ = true;
        overlay_ = false;
        // Open popups were laid out for the old picture size.
        menu_.Close();
        PostSize();
        Present();
        return true;
    }

    void LeaveFullScreen() override {
        if (!fullScreen_) return;
        if (placedOver_) {
            // Undoes full screen the same way it was entered, either by the remembered rectangle
            // or through the window manager.
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
            placedOver_ = false;
        } else {
            SDL_SetWindowFullscreen(window_, 0);
        }
        // A renderer chosen by name stays in use in the window, and it must stop scaling the
        // picture and the mouse coordinates. One that was opened only for full screen is closed by
        // Present below.
        if (renderer_) SDL_RenderSetLogicalSize(renderer_, 0, 0);
        fullScreen_ = false;
        overlay_ = false;
        menu_.Close();
        PostSize();
        Present();
    }

    bool IsFullScreen() override { return fullScreen_; }

    // ---- cursors -------------------------------------------------------------------

    void MakeCursors() {
        // The map is keyed by the program's cursor numbers. An entry may be null or absent when
        // SDL could not make the cursor; ApplyCursor then uses the arrow.
        cursors_[CURSOR_ARROW] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        cursors_[CURSOR_WAIT] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
        cursors_[CURSOR_SIZENS] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
        for (int id : {108, 109, 110, 111, 112, 127}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, sdl::kCursorSize, sdl::kCursorSize, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!s) continue;
            int hx = 0, hy = 0;
            std::vector<uint32_t> pixels(sdl::kCursorSize * sdl::kCursorSize);
            sdl::DrawCursorPicture(id, pixels.data(), &hx, &hy);
            SDL_LockSurface(s);
            // Copied row by row because the surface's pitch may be larger than the 4 * kCursorSize
            // bytes of a row of pixels.
            for (int y = 0; y < sdl::kCursorSize; ++y)
                std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &pixels[static_cast<size_t>(y) * sdl::kCursorSize],
                            sdl::kCursorSize * 4);
            SDL_UnlockSurface(s);
            cursors_[id] = SDL_CreateColorCursor(s, hx, hy);
            SDL_FreeSurface(s);
        }
    }

    void FreeCursors() {
        // Switches to SDL's own cursor first, so that none of those about to be freed is still in
        // use.
        SDL_SetCursor(SDL_GetDefaultCursor());
        for (auto& c : cursors_)
            if (c.second) SDL_FreeCursor(c.second);
        cursors_.clear();
    }

    void ShowCursor(int id) override {
        // The choice is remembered even while the pointer is over the menu, and takes effect when
        // it leaves.
        wanted_ = id;
        ApplyCursor();
    }

    void ApplyCursor() {
        // Over the menu the arrow, elsewhere the program's choice.
        int id = overMenu_ ? CURSOR_ARROW : wanted_;
        auto found = cursors_.find(id);
        if (found == cursors_.end() || !found->second) found = cursors_.find(CURSOR_ARROW);
        if (found != cursors_.end() && found->second) SDL_SetCursor(found->second);
    }

    void GetCursorPos(int* x, int* y) override {
        *x = mouseX_;
        *y = mouseY_;
    }

    // The new position is stored at once, so GetCursorPos agrees before any motion event has come
    // back. SDL wants the position in the window, hence the added strip.
    void SetCursorPos(int x, int y) override {
        if (!window_) return;
        mouseX_ = x;
        mouseY_ = y;
        SDL_WarpMouseInWindow(window_, x, y + ClientTop());
    }

    // ---- events --------------------------------------------------------------------

    void PostSize() {
        // The program learns each new client size through this message; a minimised window is
        // reported with size 0.
        ClientInfo c = Client();
        WPARAM kind = c.minimised ? SIZE_MINIMIZED : c.maximised ? SIZE_MAXIMIZED : SIZE_RESTORED;
        PostMessage(WM_SIZE, kind, c.minimised ? 0 : MAKELPARAM(c.width, c.height));
    }

    WPARAM MouseKeys() {
        WPARAM k = 0;
        uint32_t b = SDL_GetMouseState(nullptr, nullptr);
        if (b & SDL_BUTTON_LMASK) k |= MK_LBUTTON;
        if (b & SDL_BUTTON_RMASK) k |= MK_RBUTTON;
        SDL_Keymod mod = SDL_GetModState();
        if (mod & KMOD_SHIFT) k |= MK_SHIFT;
        if (mod & KMOD_CTRL) k |= MK_CONTROL;
        return k;
    }

    // Pointer events: to the menu when it wants them, else to the program
    // in client coordinates (with a button held, even outside).
    void Mouse(uint32_t type, int x, int y, int button) {
        // Recorded before anything else, even for events the menu takes, because TrackTopEdge
        // works from it.
        pictureY_ = y;
        int top = ClientTop();
        bool menuShown = BarVisible() && menu_.BarHeight() > 0;
        bool toMenu = false;
        // While a button pressed in the client area is held, the menu gets nothing, so a drag that
        // crosses the bar stays with the program. Otherwise an active menu takes every press and
        // release, even those it did not claim itself.
        if (!gameCapture_ && menuShown) {
            if (type == SDL_MOUSEMOTION) toMenu = menu_.MouseMove(x, y);
            else if (type == SDL_MOUSEBUTTONDOWN) toMenu = menu_.MouseDown(x, y) || menu_.Active();
            else toMenu = menu_.MouseUp(x, y) || menu_.Active();
            if (menu_.TakeRedraw()) Present();
        }
        bool over = menuShown && (toMenu || menu_.HitsBar(x, y));
        if (over != overMenu_) {
            overMenu_ = over;
            ApplyCursor();
        }
        if (toMenu) {
            // Marks a press that began on the menu. If the menu closes before the button is up,
            // the moves and the release that follow are still swallowed below, and the program
            // never sees a release without its press.
            if (type == SDL_MOUSEBUTTONDOWN) menuCapture_ = true;
            if (type == SDL_MOUSEBUTTONUP) menuCapture_ = false;
            return;
        }
        if (menuCapture_ && type != SDL_MOUSEBUTTONDOWN) {
            if (type == SDL_MOUSEBUTTONUP) menuCapture_ = false;
            return;   // the rest of a press that began on the menu
        }
        menuCapture_ = false;
        // Client coordinates may be negative, or beyond the far edge, while the pointer is
        // captured.
        int cx = x, cy = y - top;
        mouseX_ = cx;
        mouseY_ = cy;
        LPARAM pos = MAKELPARAM(cx, cy);
        if (type == SDL_MOUSEMOTION) {
            PostMessage(WM_MOUSEMOVE, MouseKeys(), pos);
            return;
        }
        bool left = button == SDL_BUTTON_LEFT, right = button == SDL_BUTTON_RIGHT;
        if (!left && !right) return;
        if (type == SDL_MOUSEBUTTONDOWN) {
            // Counts held buttons so that the capture lasts until the last one is up: left down 1,
            // right down 2, left up 1 and still captured, right up 0 and released.
            ++buttonsDown_;
            gameCapture_ = true;
            // Makes SDL report motion and the release outside the window as well.
            SDL_CaptureMouse(SDL_TRUE);
            PostMessage(left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, MouseKeys(), pos);
        } else {
            // The count must not fall below 0 for a release whose press was never counted.
            if (buttonsDown_ > 0) --buttonsDown_;
            if (buttonsDown_ == 0) {
                gameCapture_ = false;
                SDL_CaptureMouse(SDL_FALSE);
            }
            PostMessage(left ? WM_LBUTTONUP : WM_RBUTTONUP, MouseKeys(), pos);
        }
    }

    // A key is tried in a fixed order: an active menu takes it, then F10, then Alt with a
    // mnemonic, and only what is left is posted to the program. A key the menu took produces no
    // message.
    void KeyDown(const SDL_KeyboardEvent& e) {
        keyDownMods_ = e.keysym.mod;
        int vk = sdl::VirtualKey(e.keysym.sym);
        if (!vk) return;
        bool alt = (e.keysym.mod & KMOD_ALT) != 0, ctrl = (e.keysym.mod & KMOD_CTRL) != 0;
        // True only from pressing Alt until another key goes down; KeyUp reads it to tell a tap
        // from a combination. Repeats are ignored, so holding Alt does not alter it.
        if (!e.repeat) altAlone_ = (vk == VK_MENU);
        bool menuUsable = menu_.BarHeight() > 0 && !MenuIsInert() && MenuIsLive(GetMenu());
        if (menu_.Active()) {
            // Alt itself is not passed on, because its release in KeyUp closes the menu.
            if (vk != VK_MENU) menu_.Key(vk);
            AfterMenuKey();
            return;
        }
        if (menuUsable && vk == VK_F10 && !alt && !ctrl && !e.repeat) {
            menu_.FocusBar();
            AfterMenuKey();
            return;
        }
        // When no bar item has this mnemonic, OpenByMnemonic returns false and the key goes on to
        // the program as a system key.
        if (menuUsable && alt && !ctrl && vk != VK_MENU && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) &&
            menu_.OpenByMnemonic(vk)) {
            AfterMenuKey();
            return;
        }
        // Bits 0 to 15 hold a repeat count of 1, and bits 16 to 23 the low byte of SDL's scancode.
        // For the A key, scancode 4, this gives 0x40001.
        LPARAM lParam = 1 | (static_cast<LPARAM>(e.keysym.scancode & 0xFF) << 16);
        if (alt) lParam |= KF_ALTDOWN_BIT;
        if (e.repeat) lParam |= KF_REPEAT_BIT;
        // As in Windows, F10, Alt and everything pressed with Alt are system keys.
        bool system = alt || vk == VK_F10 || vk == VK_MENU;
        PostMessage(system ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(vk), lParam);
        if (alt) {
            // Letters are posted in lower case whether or not Shift is held. Text() drops the text
            // of left Alt combinations, so they do not arrive a second time as WM_CHAR.
            if (vk >= 'A' && vk <= 'Z') PostMessage(WM_SYSCHAR, static_cast<WPARAM>(vk - 'A' + 'a'), lParam);
            else if ((vk >= '0' && vk <= '9') || vk == VK_RETURN) PostMessage(WM_SYSCHAR, static_cast<WPARAM>(vk), lParam);
            return;
        }
        // Control characters that text input never gives.
        int ch = 0;
        // Ctrl with a letter gives its place in the alphabet: Ctrl+C is 67 - 65 + 1 = 3.
        if (ctrl && vk >= 'A' && vk <= 'Z') ch = vk - 'A' + 1;
        else if (vk == VK_RETURN) ch = 13;
        else if (vk == VK_BACK) ch = 8;
        else if (vk == VK_ESCAPE) ch = 27;
        else if (vk == VK_TAB) ch = 9;
        if (ch) PostMessage(WM_CHAR, static_cast<WPARAM>(ch), lParam);
    }

    void KeyUp(const SDL_KeyboardEvent& e) {
        int vk = sdl::VirtualKey(e.keysym.sym);
        if (!vk) return;
        // When Alt itself goes up the modifier state may no longer contain it, so the key is
        // checked too.
        bool alt = (e.keysym.mod & KMOD_ALT) != 0 || vk == VK_MENU;
        if (vk == VK_MENU && altAlone_) {
            altAlone_ = false;
            // Alt tapped on its own opens the bar to the keyboard, or closes it.
            if (menu_.Active()) menu_.Close();
            else if (menu_.BarHeight() > 0 && !MenuIsInert()) menu_.FocusBar();
            AfterMenuKey();
        }
        // The release of an Alt that has just opened the bar is kept from the program as well,
        // while one that closed it is posted.
        if (menu_.Active()) return;
        // Bits 30 and 31 mark a key that was down before and is now being released.
        LPARAM lParam = 1 | (static_cast<LPARAM>(e.keysym.scancode & 0xFF) << 16) | KF_REPEAT_BIT | (1L << 31);
        if (alt && vk != VK_MENU) lParam |= KF_ALTDOWN_BIT;
        PostMessage(alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(vk), lParam);
    }

    void AfterMenuKey() {
        // In full screen the bar follows the menu: it comes when the keyboard opens it and goes
        // when it closes. The picture is then shown regardless of the redraw flag, as the bar's
        // visibility may have changed.
        if (fullScreen_) overlay_ = menu_.Active();
        if (menu_.TakeRedraw() || fullScreen_) Present();
    }

    void Text(const char* utf8) {
        if (menu_.Active()) return;
        // The text of a key pressed with Ctrl or the left Alt is no text, even
        // when the modifier is up again by the time the events are read.
        int mod = SDL_GetModState() | keyDownMods_;
        // Used once: the modifiers belong to the text of that one key press, not to later text.
        keyDownMods_ = 0;
        // The right Alt is let through, since on many keyboard layouts it produces characters.
        if ((mod & KMOD_CTRL) || (mod & KMOD_LALT)) return;
        std::string text(utf8);
        for (size_t i = 0; i < text.size();) {
            uint32_t cp = sdl::NextCodepoint(text, &i);
            // Only code points that fit one byte are posted: U+00E9 goes out as 233, while U+20AC,
            // which is 8364, is dropped. Control characters come from KeyDown.
            if (cp >= 32 && cp < 256 && cp != 127) PostMessage(WM_CHAR, cp, 1);
        }
    }

    void WindowEvent(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MINIMIZED:
                // The popups' positions no longer fit the new size.
                menu_.Close();
                PostSize();
                Present();
                break;
            case SDL_WINDOWEVENT_MOVED: {
                int x = 0, y = 0;
                SDL_GetWindowPosition(window_, &x, &y);
                // The message carries the position of the client area, which starts below the
                // strip.
                PostMessage(WM_MOVE, 0, MAKELPARAM(x, y + ClientTop()));
                break;
            }
            case SDL_WINDOWEVENT_EXPOSED:
                // The window is filled from play_ at once, without waiting for the program to
                // answer WM_PAINT.
                Present();
                PostMessage(WM_PAINT, 0, 0);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: PostMessage(WM_ACTIVATEAPP, 1, 0); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                menu_.Close();
                // When Alt+Tab takes the focus away, a later release of Alt must not count as a
                // tap that opens the bar.
                altAlone_ = false;
                Present();
                PostMessage(WM_ACTIVATEAPP, 0, 0);
                break;
            case SDL_WINDOWEVENT_CLOSE: PostMessage(WM_CLOSE, 0, 0); break;
            case SDL_WINDOWEVENT_LEAVE:
                // No motion event follows once the pointer is outside, so the flag has to be
                // cleared here.
                if (overMenu_) {
                    overMenu_ = false;
                    ApplyCursor();
                }
                break;
            default: break;
        }
    }

    // Full screen: the bar comes while the pointer rests at the top edge and
    // goes when the pointer leaves it with nothing open.
    void TrackTopEdge() {
        if (!fullScreen_ || menu_.BarHeight() == 0) return;
        int ly = pictureY_;   // the last pointer position, in the logical picture
        bool mouseIn = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MOUSE_FOCUS) != 0;
        if (!overlay_) {
            if (mouseIn && ly <= 1 && !gameCapture_ && !MenuIsInert()) {
                if (!restingSince_) restingSince_ = SDL_GetTicks() | 1;
                if (SDL_GetTicks() - restingSince_ >= kTopEdgeRestMs) {
                    overlay_ = true;
                    Present();
                }
            } else {
                restingSince_ = 0;
            }
        } else if (!menu_.Active() && (ly > menu_.BarHeight() + 8 || MenuIsInert())) {
            // The bar goes once the pointer is more than 8 pixels below it: with a bar of 20
            // pixels, from y = 29 on. The margin keeps it from vanishing at the slightest slip.
            overlay_ = false;
            restingSince_ = 0;
            Present();
        }
    }

    void CollectEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: PostMessage(WM_CLOSE, 0, 0); break;
                case SDL_WINDOWEVENT: WindowEvent(e.window); break;
                case SDL_MOUSEMOTION: Mouse(e.type, e.motion.x, e.motion.y, 0); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: Mouse(e.type, e.button.x, e.button.y, e.button.button); break;
                case SDL_KEYDOWN: KeyDown(e.key); break;
                case SDL_KEYUP: KeyUp(e.key); break;
                case SDL_TEXTINPUT: Text(e.text.text); break;
                default: break;
            }
        }
        // The steps after the queue run on every pass, even without events: the pointer may lie
        // still at the edge, the menu may have become inert, and a change of the menu tree only
        // sets a flag that is turned into a picture here.
        TrackTopEdge();
        if (MenuIsInert() && menu_.Active()) menu_.Close();
        if (menu_.TakeRedraw()) Present();
        Reap();
    }

    // The bar is drawn again with the next picture, at the latest when the
    // next pass collects events: not once for every item that changes.
    void MenuChanged(const char*) override { menu_.Changed(); }

    // ---- message box, documents -------------------------------------------------

    int MessageBox(const char* text, const char* caption, uint32_t flags) override {
        SDL_MessageBoxButtonData buttons[2];
        int count = 0;
        if (flags & MB_YESNO) {
            buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
            buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"};
            count = 2;
        } else if (flags & MB_OKCANCEL) {
            buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
            buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"};
            count = 2;
        } else {
            buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"};
            count = 1;
        }
        // The icon is one value within these bits, not a set of flags, so it is masked out and
        // compared as a whole.
        uint32_t icon = flags & 0xF0;
        uint32_t kind = icon == MB_ICONHAND ? SDL_MESSAGEBOX_ERROR
                        : icon == MB_ICONEXCLAMATION ? SDL_MESSAGEBOX_WARNING
                                                     : SDL_MESSAGEBOX_INFORMATION;
        SDL_MessageBoxData data{};
        data.flags = kind | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
        // A window that is not shown is not used as the box's parent.
        data.window = window_ && shown_ ? window_ : nullptr;
        data.title = caption;
        // data.message points into this string, so it must live until the box has closed.
        std::string wrapped = sdl::WrapMessageText(text, 64);
        data.message = wrapped.c_str();
        data.numbuttons = count;
        data.buttons = buttons;
        int chosen = -1;
        // SDL leaves chosen at -1 when the box was closed without a button; that is treated like a
        // box that could not be shown.
        if (SDL_ShowMessageBox(&data, &chosen) != 0 || chosen < 0) {
            // No box could be shown: say it on the terminal and take the default.
            std::fprintf(stderr, "%s: %s\n", caption, text);
            return DefaultMessageBoxAnswer(flags);
        }
        return chosen;
    }

    void Beep() override {
        if (window_) SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
    }

    // True means only that the opener was started. Whether it found a way to show the document is
    // known when it ends, and Reap then reports a failure with WM_DOCUMENT_FAILED.
    bool OpenDocument(const char* name) override {
        // The argument list takes writable strings, so the name is an array and not a literal. No
        // shell is involved, and the document name arrives as a single argument.
        char program[] = "xdg-open";
        std::string argument(name);
        char* argv[] = {program, argument.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
        // Kept so that Reap can collect the exit status; without that, a finished child would stay
        // behind as a zombie.
        children_.push_back(pid);
        return true;
    }

    // Collects finished openers without waiting for them; one that failed
    // found nothing to show its page with.
    void Reap() {
        for (size_t i = 0; i < children_.size();) {
            int status = 0;
            pid_t done = waitpid(children_[i], &status, WNOHANG);
            if (done == 0) {
                ++i;
                continue;
            }
            // The next entry moves into this place, so i is not advanced. An entry waitpid cannot
            // find is dropped without a message.
            children_.erase(children_.begin() + static_cast<long>(i));
            if (done > 0 && window_ && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
                PostMessage(WM_DOCUMENT_FAILED, 0, 0);
        }
    }

    // ---- joystick -------------------------------------------------------------------

    int JoystickCount() override { return joystickOk_ ? SDL_NumJoysticks() : 0; }

    bool JoystickPosition(int index, JoyInfo* out) override {
        // Only two sticks are supported, matching joysticks_. Each is opened on first use and
        // stays open until Stop.
        if (!joystickOk_ || index < 0 || index > 1 || index >= SDL_NumJoysticks()) return false;
        if (!joysticks_[index]) joysticks_[index] = SDL_JoystickOpen(index);
        SDL_Joystick* j = joysticks_[index];
        if (!j) return false;
        // Brings the state up to date by hand, since joystick events are switched off in Start.
        SDL_JoystickUpdate();
        auto axis = [j](int a) -> uint32_t {
            // An axis the stick does not have reads as its centre.
            if (a >= SDL_JoystickNumAxes(j)) return 0x8000;
            // Moves SDL's signed range to an unsigned one: -32768 becomes 0, 0 becomes 32768 and
            // 32767 becomes 65535.
            return static_cast<uint32_t>(static_cast<int>(SDL_JoystickGetAxis(j, a)) + 32768);
        };
        out->x = axis(0);
        out->y = axis(1);
        out->z = axis(2);
        out->buttons = 0;
        // Button b sets bit b, for the first four at most.
        for (int b = 0; b < 4 && b < SDL_JoystickNumButtons(j); ++b)
            if (SDL_JoystickGetButton(j, b)) out->buttons |= 1u << b;
        return true;
    }

    // ---- audio ---------------------------------------------------------------------

    bool AudioOpen(int rate, int bits, int channels) override {
        // A machine without a sound device plays silently: the device is
        // tried once (each try may print the sound system's complaints).
        if (!audioOk_ || noAudioDevice_) return false;
        SDL_AudioSpec want{}, have{};
        want.freq = rate;
        want.format = bits == 16 ? AUDIO_S16SYS : AUDIO_U8;
        want.channels = static_cast<Uint8>(channels);
        // The unit is sample frames: at 22050 per second, 1024 of them last about 46 ms.
        want.samples = 1024;
        want.callback = nullptr;   // queued from the program thread
        // The final 0 allows no change of format: SDL converts for the hardware, so the program's
        // data always fits what was asked for.
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!audio_) {
            noAudioDevice_ = true;
            std::fprintf(stderr, "No sound device (%s): the program plays without sound.\n", SDL_GetError());
            return false;
        }
        // SDL opens a device paused; without this, queued sound would never play.
        SDL_PauseAudioDevice(audio_, 0);
        return true;
    }

    void AudioClose() override {
        if (audio_) SDL_CloseAudioDevice(audio_);
        // The zero marks the device as closed, so closing again does nothing and the queue methods
        // below fall back to 0 bytes or no action.
        audio_ = 0;
    }

    bool AudioIsOpen() override { return audio_ != 0; }
    uint32_t AudioQueuedBytes() override { return audio_ ? SDL_GetQueuedAudioSize(audio_) : 0; }
    void AudioQueue(const void* data, uint32_t bytes) override {
        // SDL copies the data, so the caller may reuse its buffer at once.
        if (audio_) SDL_QueueAudio(audio_, data, bytes);
    }

private:
    // Declared before menu_, which keeps a pointer to it, so the font also outlives the menu on
    // destruction.
    sdl::Font font_;
    sdl::MenuView menu_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // Size of texture_; 0 makes Present create a new one.
    int texW_ = 0, texH_ = 0;
    int playW_ = 640, playH_ = 480;
    std::vector<uint32_t> play_;      // the play area as last blitted
    std::vector<uint32_t> picture_;   // what the window shows
    bool rendererNamed_ = false;      // SDL_RENDER_DRIVER chose a renderer
    bool composed_ = false;           // the last full picture went out
    // Size of that last full picture and, below, whether it had the bar.
    int composedW_ = 0, composedH_ = 0;
    bool composedBar_ = false;
    bool shown_ = false, fullScreen_ = false, overlay_ = false;
    bool placedOver_ = false;         // full screen by covering the display
    SDL_Rect windowed_{0, 0, 0, 0};   // and where the window was before
    uint32_t restingSince_ = 0;
    // Starts well below the top edge, so the bar is not called up in full screen before a pointer
    // event has arrived.
    int pictureY_ = 100;
    // gameCapture_ and menuCapture_ tell whether the program or the menu owns the buttons now
    // held.
    bool gameCapture_ = false, menuCapture_ = false, overMenu_ = false, altAlone_ = false;
    int keyDownMods_ = 0;   // modifiers of the last key pressed, for its text
    int buttonsDown_ = 0;
    // Client coordinates of the last pointer event that reached the program, or of the last
    // SetCursorPos.
    int mouseX_ = 0, mouseY_ = 0;
    int wanted_ = CURSOR_ARROW;
    std::map<int, SDL_Cursor*> cursors_;
    bool joystickOk_ = false, audioOk_ = false;
    bool noAudioDevice_ = false;   // the device could not be opened
    SDL_Joystick* joysticks_[2] = {nullptr, nullptr};
    SDL_AudioDeviceID audio_ = 0;
    // Openers started by OpenDocument that have not been collected yet.
    std::vector<pid_t> children_;

};

}  // namespace

BackendImpl* NewSdlBackend() { return new Sdl; }

namespace sdl {

int MenuBarHeight() {
    // Asked while another backend is active, this and the two functions below answer as if there
    // were no window.
    if (!gSdl || ActiveBackend() != gSdl) return 0;
    return gSdl->MenuStrip();
}

const char* PresentingRenderer() {
    if (!gSdl || ActiveBackend() != gSdl) return "";
    // While the window's own surface shows the picture the renderer is null, for which
    // RendererName gives "".
    return RendererName(gSdl->Renderer());
}

bool WriteScreenshot(const char* path) {
    if (!gSdl || ActiveBackend() != gSdl) return false;
    return gSdl->Screenshot(path);
}

}  // namespace sdl
}  // namespace os
