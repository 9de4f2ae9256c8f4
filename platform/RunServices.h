#pragma once
// The two services the layers above the platform give each run of the
// application: the resource managers and the sound output. The platform
// knows them only by what it asks of them here; the layer that starts the
// program says how a run makes them.
#include <cstdint>

#include "os/Win.h"
#include "platform/Object.h"

class Palette;

// A resource manager as the application asks it.
class VResourceCache : public Object {
public:
    // Frees unreferenced resources while BytesInUse is above the budget.
    virtual void Purge(int32_t budget) = 0;
    // Reads palette resource NUMBER into the palette; nothing when it is
    // missing.
    virtual void LoadPalette(int number, Palette* palette) = 0;
};

// The sound output as the application and the window ask it.
class VSoundOutput : public Object {
public:
    // The periodic service (every pass and every WM_TIMER).
    virtual void Service() = 0;
    // A WM_SOUND_NOTIFY message.
    virtual void HandleNotice(WPARAM wParam, LPARAM lParam) = 0;
};

// The sound output the window services: the output sets itself here while
// it exists.
VSoundOutput* CurrentSoundOutput();
void SetCurrentSoundOutput(VSoundOutput* output);

// How a run makes them: the resource manager before the window is created,
// the sound output after it. The run deletes the sound output before the
// game and the resource manager after it. Without a maker a run goes
// without that service.
struct RunServices {
    VResourceCache* (*makeResources)() = nullptr;
    VSoundOutput* (*makeSound)() = nullptr;
};
void SetRunServices(const RunServices& services);
const RunServices& CurrentRunServices();
