/*
 * Keeps a fixed table of library pointers and answers look-ups in it, by library name ignoring
 * case and then by entry point name with exact case. Each public function that touches the table
 * first runs AddStandards, which puts in the two standard libraries once. Pointers are stored
 * uncopied, so a registered library must outlive its place in the table.
 */
#include "network/ServiceLibrary.h"

#include <strings.h>

#include <cstring>
#include <initializer_list>

namespace net {

namespace {

constexpr int kMaxLibraries = 8;
const LinkedLibrary* g_libraries[kMaxLibraries] = {};
bool g_standardsAdded = false;

int IndexOf(const char* name) {
    for (int i = 0; i < kMaxLibraries; ++i)
        if (g_libraries[i] && strcasecmp(g_libraries[i]->name, name) == 0)
            return i;
    return -1;
}

// The stand-ins are in the table from the first look-up on, unless a
// registration came first.
void AddStandards() {
    if (g_standardsAdded)
        return;
    // Set before the loop, since RegisterLinkedLibrary calls back into this function and would
    // recurse without end.
    g_standardsAdded = true;
    for (const LinkedLibrary* l : {ServiceClientLibrary(), LaunchValidationLibrary()})
        if (l && IndexOf(l->name) < 0)
            RegisterLinkedLibrary(l);
}

}  // namespace

void RegisterLinkedLibrary(const LinkedLibrary* library) {
    AddStandards();
    if (!library || !library->name)
        return;
    // A library of the same name keeps its slot, otherwise the first null slot is taken; with
    // eight other names held, nothing is stored.
    int i = IndexOf(library->name);
    if (i < 0)
        for (int k = 0; k < kMaxLibraries && i < 0; ++k)
            if (!g_libraries[k])
                i = k;
    if (i >= 0)
        g_libraries[i] = library->entries ? library : nullptr;
}

void UnregisterLinkedLibrary(const char* name) {
    AddStandards();
    int i = name ? IndexOf(name) : -1;
    if (i >= 0)
        g_libraries[i] = nullptr;
}

const LinkedLibrary* LoadLinkedLibrary(const char* name, uint32_t* error) {
    AddStandards();
    int i = name ? IndexOf(name) : -1;
    const LinkedLibrary* l = i >= 0 ? g_libraries[i] : nullptr;
    uint32_t e = !l ? kErrorModuleNotFound : l->loadError;
    if (error)
        *error = e;
    return e ? nullptr : l;
}

void* FindEntryPoint(const LinkedLibrary* library, const char* name) {
    if (!library || !name)
        return nullptr;
    for (int i = 0; i < library->count; ++i)
        if (library->entries[i].name && std::strcmp(library->entries[i].name, name) == 0)
            return library->entries[i].function;
    return nullptr;
}

}  // namespace net
