#pragma once
// The game service's two libraries as the session binds them: the client
// library "TembraNW.DLL" and the launch validation "TNWValid.DLL". They are
// linked into the program; "loading" one is finding it in the table of
// linked libraries by name, and binding an entry point is finding it in the
// library's table by name, so a library or an entry point can be missing.
#include <cstdint>

namespace net {

// ---- the entry points ----------------------------------------------------------
using ChatCallback = void (*)(const char* text, int32_t player);
using SpecialChatCallback = void (*)();
using GameFilter = int32_t (*)(const char* gameName);

using InitializeDLLFn = int32_t (*)(const uint8_t* launch20, int32_t a, int32_t b);
using CloseDLLFn = int32_t (*)();
using SendTCPMessageFn = int32_t (*)(const void* frame, int32_t length);
using CheckForAnyTCPMessageFn = int32_t (*)();
using PeekForTCPMessageFn = int32_t (*)(void* buffer, int32_t size, int32_t player);
using RecvTCPMessageFn = int32_t (*)(void* buffer, int32_t length, int32_t player);
using GetNumberOfPlayersFn = int32_t (*)(char* buffer256);
using GetMyPlayerNumberFn = int32_t (*)();
using GetPlayerXNameFn = int32_t (*)(char* name64, int32_t player);
using CheckGameConnectStatusFn = int32_t (*)();
using GameCloseFn = int32_t (*)();
using GetGameOptionFn = int32_t (*)(const char* name, char* text256);
using CheckPlayerConnectStatusFn = int32_t (*)(int32_t player);
using ActivateNewPlayerXFn = int32_t (*)(int32_t player);
using GetNewPlayersIndexFn = int32_t (*)();
using WasGameRunningFn = int32_t (*)();
using SetGameStateFn = int32_t (*)(int32_t state);
using TellMeChatMessReceivedFn = int32_t (*)(int32_t on, ChatCallback callback, int32_t, int32_t);
using TellMeSpecialChatReceivedFn = int32_t (*)(int32_t on, SpecialChatCallback callback, int32_t, int32_t);
using GameServerBufferFn = int32_t (*)(void* data, int32_t length);
using GetGatheringPlaceHwndFn = intptr_t (*)();
using UserGameDataFn = int32_t (*)(void* data, int32_t length);
using TellMeGameAttemptedFn = int32_t (*)(int32_t on, GameFilter filter, int32_t, int32_t);
// The player number of the game's creator, the one player whose ejections
// count; -1 when unknown.
using GetGameCreatorFn = int32_t (*)();
// Why the library is not connected, for the player (a text of the
// library's own): the last InitializeDLL refused, or the connection was
// lost; 0 when there is no such reason.
using GetConnectionProblemFn = int32_t (*)(char* text, int32_t size);

// app, 20-byte output, two output integers, the program folder with its
// trailing separator, the program path with the extra command-line text,
// the main window.
using TNWValidateFn = int32_t (*)(const char* app, uint8_t* out20, int32_t* outA, int32_t* outB,
                                 const char* folder, const char* commandLine, intptr_t window);

// ---- the table of linked libraries ---------------------------------------------
struct EntryPoint {
    const char* name;
    void* function;
};

struct LinkedLibrary {
    const char* name;           // "TembraNW.DLL"
    const EntryPoint* entries;
    int count;
    // Nonzero: the library is there but does not load, with this error.
    uint32_t loadError = 0;
};

// The system's code for a library that is not found.
constexpr uint32_t kErrorModuleNotFound = 1157;

// Adds a library to the table, replacing one of the same name; null entries
// with a name remove it. The table keeps the pointer.
void RegisterLinkedLibrary(const LinkedLibrary* library);
void UnregisterLinkedLibrary(const char* name);
// The library of that name (the case of the name is ignored), or null with
// the error in *error (kErrorModuleNotFound when there is none).
const LinkedLibrary* LoadLinkedLibrary(const char* name, uint32_t* error);
void* FindEntryPoint(const LinkedLibrary* library, const char* name);

// The stand-ins speaking to the MQTT broker: the client library and the
// launch validation (network/ServiceClient.cpp, network/LaunchValidation.cpp).
const LinkedLibrary* ServiceClientLibrary();
const LinkedLibrary* LaunchValidationLibrary();

}  // namespace net
