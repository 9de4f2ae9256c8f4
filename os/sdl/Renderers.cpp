#include "os/sdl/Renderers.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace os::sdl {
namespace {

// A renderer's drawing is done by the processor anyway.
bool SoftwareRasteriser(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;   // GL_RENDERER
    if (!name) return false;
    const char* text = reinterpret_cast<const char*>(name);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(text, soft)) return true;
    return false;
}

// A property of a window as a list of 32-bit items (atoms or windows).
bool WindowProperty(Display* d, Window w, Atom property, Atom type, unsigned long** items, unsigned long* count) {
    Atom actual = None;
    int format = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, property, 0, 1024, False, type, &actual, &format, count, &left, &data) != Success)
        return false;
    if (actual != type || format != 32 || !data) {
        if (data) XFree(data);
        return false;
    }
    *items = reinterpret_cast<unsigned long*>(data);
    return true;
}

// A running EWMH window manager points the root window at a window of its
// own that points at itself, and lists the full-screen state.
bool EwmhFullScreen(Display* d, Window root) {
    Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    unsigned long *items = nullptr, count = 0;
    if (!WindowProperty(d, root, check, XA_WINDOW, &items, &count)) return false;
    Window own = count > 0 ? items[0] : None;
    XFree(items);
    if (own == None || !WindowProperty(d, own, check, XA_WINDOW, &items, &count)) return false;
    bool alive = count > 0 && items[0] == own;
    XFree(items);
    if (!alive) return false;
    Atom supported = XInternAtom(d, "_NET_SUPPORTED", False), state = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    if (!WindowProperty(d, root, supported, XA_ATOM, &items, &count)) return false;
    bool fills = false;
    for (unsigned long i = 0; i < count; ++i)
        fills = fills || items[i] == state;
    XFree(items);
    return fills;
}

}  // namespace

const char* NamedRenderDriver() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!hint || !*hint) return nullptr;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(hint, info.name) == 0) return hint;
    }
    return nullptr;
}

bool GraphicsDevicePresent(SDL_Window* window) {
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (forced && *forced && std::strcmp(forced, "0") != 0) return false;
    // An X server draws GL on a device only through its DRI extensions (or
    // NVIDIA's own); a virtual one has none.
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (window && SDL_GetWindowWMInfo(window, &wm) && wm.subsystem == SDL_SYSWM_X11) {
        int opcode, event, error;
        bool dri = false;
        for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
            dri = dri || XQueryExtension(wm.info.x11.display, extension, &opcode, &event, &error);
        if (!dri) return false;
    }
    if (access("/dev/nvidia0", F_OK) == 0) return true;
    DIR* dri = opendir("/dev/dri");
    if (!dri) return false;
    bool found = false;
    while (dirent* e = readdir(dri))
        if (std::strncmp(e->d_name, "renderD", 7) == 0 || std::strncmp(e->d_name, "card", 4) == 0) found = true;
    closedir(dri);
    return found;
}

const char* RendererName(SDL_Renderer* renderer) {
    static SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "";
    return info.name;
}

SDL_Renderer* CreateRendererFor(SDL_Window* window, bool* named) {
    *named = false;
    SDL_Renderer* r = nullptr;
    if (const char* name = NamedRenderDriver()) {
        // SDL falls back to another driver when the named one fails.
        r = SDL_CreateRenderer(window, -1, 0);
        if (r && SDL_strcasecmp(RendererName(r), name) == 0) {
            *named = true;
            return r;
        }
        if (r) SDL_DestroyRenderer(r);
        r = nullptr;
    }
    if (GraphicsDevicePresent(window)) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (r && SoftwareRasteriser(r)) {
            SDL_DestroyRenderer(r);
            r = nullptr;
        }
    }
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return r;
}

bool WindowManagerFillsScreen(SDL_Window* window) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return true;
    Display* d = wm.info.x11.display;
    Window root = DefaultRootWindow(d);
    // A window manager that has gone may leave its window's number behind:
    // asking about a window that is no more is no fault here.
    XSync(d, False);
    int (*before)(Display*, XErrorEvent*) = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    bool fills = EwmhFullScreen(d, root);
    XSync(d, False);
    XSetErrorHandler(before);
    return fills;
}

}  // namespace os::sdl
