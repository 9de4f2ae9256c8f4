/*
 * Holds the current sound output, as a bare pointer it never deletes, and a copy of the run's
 * maker functions.
 */
#include "platform/RunServices.h"

namespace {
VSoundOutput* g_soundOutput = nullptr;
RunServices g_services;
}  // namespace

VSoundOutput* CurrentSoundOutput() { return g_soundOutput; }
void SetCurrentSoundOutput(VSoundOutput* output) { g_soundOutput = output; }

void SetRunServices(const RunServices& services) { g_services = services; }
const RunServices& CurrentRunServices() { return g_services; }
