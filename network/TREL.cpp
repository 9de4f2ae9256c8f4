// The session's life: construction with the launch validation and the
// binding of the client library, the reset, the destruction, the attached
// game and the game option.
#include "network/TREL.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "network/GameTREL.h"
#include "network/Message.h"
#include "os/Os.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"

namespace {

// The session constructed last; a destructor clears this only if it still points to its own
// session.
TREL* g_session = nullptr;
bool g_validating = false;

struct NetworkGame {
    const char* option;
    GameTRELMaker maker;
};
constexpr int kMaxNetworkGames = 8;
NetworkGame g_games[kMaxNetworkGames] = {};

// A name the library lacks leaves *out null. F has to match the function's real signature, since
// the cast checks nothing.
template <class F>
void Bind(const net::LinkedLibrary* library, const char* name, F* out) {
    *out = reinterpret_cast<F>(net::FindEntryPoint(library, name));
}

}  // namespace

TREL* CurrentTREL() { return g_session; }

bool TRELValidating() { return g_validating; }

// Keeps the option pointer without copying, so the text must outlive the table. A known option
// gets the new maker in place; otherwise the first free slot is used, and a ninth option is
// ignored.
void RegisterNetworkGame(const char* option, GameTRELMaker maker) {
    if (!option)
        return;
    for (NetworkGame& g : g_games)
        if (g.option && std::strcmp(g.option, option) == 0) {
            g.maker = maker;
            return;
        }
    for (NetworkGame& g : g_games)
        if (!g.option) {
            g = {option, maker};
            return;
        }
}

GameTRELMaker FindNetworkGame(const char* option) {
    for (const NetworkGame& g : g_games)
        if (g.option && option && std::strcmp(g.option, option) == 0)
            return g.maker;
    return nullptr;
}

// ---- construction ----------------------------------------------------------------------

TREL::TREL(const char* application, const char* extraCommandLine) {
    // Set first, so code reached from the reset and the binding already finds this session through
    // CurrentTREL. A failed binding still leaves a constructed session, with connected_ at 0.
    g_session = this;
    TRELForgetLastPoll();
    scene::AddDirtyRect(0, 0, 640, 480);
    ResetSession();
    BindLibraries(application, extraCommandLine);
}

// Validation comes first because its outputs, launch, a and b, are what InitializeDLL is given.
// Every failing step goes through UnloadLibraries and returns, so connected_ becomes 1 only with
// the required entries bound and InitializeDLL returning 1.
void TREL::BindLibraries(const char* application, const char* extraCommandLine) {
    uint32_t error = 0;
    validationLibrary_ = net::LoadLinkedLibrary("TNWValid.DLL", &error);
    if (!validationLibrary_) {
        scene::MessageBox("Internet features can't be found.  Re-run Setup.", kProductTitle, MB_TASKMODAL | MB_OK);
        UnloadLibraries();
        return;
    }
    net::TNWValidateFn validate = nullptr;
    Bind(validationLibrary_, "TNWValidate", &validate);
    char commandLine[1024];
    const char* extra = extraCommandLine ? extraCommandLine : "";
    // A space is added unless the extra text brings its own: "-x" and " -x" both give the path,
    // one space and -x. Text past 1023 characters is cut.
    std::snprintf(commandLine, sizeof commandLine, "%s%s%s", ProgramPath, extra[0] == ' ' ? "" : " ", extra);
    uint8_t launch[20] = {};
    int32_t a = 0, b = 0;
    g_validating = true;
    // A library without TNWValidate counts as -1, which gives up without a box; -2 also asks the
    // current game to quit, and other results go on to the client library.
    int32_t result = validate ? validate(application ? application : "", launch, &a, &b, ProgramFolder, commandLine,
                                         static_cast<intptr_t>(1))
                              : -1;
    g_validating = false;
    validationLibrary_ = nullptr;
    if (result == -2) {
        UnloadLibraries();
        if (kelGame* game = CurrentGame())
            game->Quit(true);
        return;
    }
    if (result == -1) {
        UnloadLibraries();
        return;
    }
    clientLibrary_ = net::LoadLinkedLibrary("TembraNW.DLL", &error);
    if (!clientLibrary_) {
        scene::MessageBox((error & 0xFFFF) == net::kErrorModuleNotFound ? "TembraNW.DLL could not be found."
                                                                         : "Unknown error loading TembraNW.DLL.",
                          "Network Error", MB_TASKMODAL | MB_OK);
        UnloadLibraries();
        return;
    }
    const net::LinkedLibrary* l = clientLibrary_;
    Bind(l, "InitializeDLL", &lib_.InitializeDLL);
    Bind(l, "CloseDLL", &lib_.CloseDLL);
    Bind(l, "SendTCPMessage", &lib_.SendTCPMessage);
    Bind(l, "CheckForAnyTCPMessage", &lib_.CheckForAnyTCPMessage);
    Bind(l, "PeekForTCPMessage", &lib_.PeekForTCPMessage);
    Bind(l, "RecvTCPMessage", &lib_.RecvTCPMessage);
    Bind(l, "GetNumberOfPlayers", &lib_.GetNumberOfPlayers);
    Bind(l, "GetMyPlayerNumber", &lib_.GetMyPlayerNumber);
    Bind(l, "GetPlayerXName", &lib_.GetPlayerXName);
    Bind(l, "CheckGameConnectStatus", &lib_.CheckGameConnectStatus);
    Bind(l, "GameClose", &lib_.GameClose);
    Bind(l, "GetGameOption", &lib_.GetGameOption);
    Bind(l, "CheckPlayerConnectStatus", &lib_.CheckPlayerConnectStatus);
    Bind(l, "ActivateNewPlayerX", &lib_.ActivateNewPlayerX);
    Bind(l, "GetNewPlayersIndex", &lib_.GetNewPlayersIndex);
    Bind(l, "WasGameRunning", &lib_.WasGameRunning);
    Bind(l, "SetGameState", &lib_.SetGameState);
    Bind(l, "TellMeChatMessReceived", &lib_.TellMeChatMessReceived);
    Bind(l, "TellMeSpecialChatReceived", &lib_.TellMeSpecialChatReceived);
    Bind(l, "SetGameServerBufferData", &lib_.SetGameServerBufferData);
    Bind(l, "GetGameServerBufferData", &lib_.GetGameServerBufferData);
    Bind(l, "GetGatheringPlaceHwnd", &lib_.GetGatheringPlaceHwnd);
    Bind(l, "SaveUserGameData", &lib_.SaveUserGameData);
    Bind(l, "GetUserGameData", &lib_.GetUserGameData);
    Bind(l, "TellMeGameAttempted", &lib_.TellMeGameAttempted);
    Bind(l, "GetGameCreator", &lib_.GetGameCreator);
    Bind(l, "GetConnectionProblem", &lib_.GetConnectionProblem);
    const Entries& e = lib_;
    // Five entries are left out and may be null afterwards: SetGameServerBufferData,
    // GetGameServerBufferData, GetGatheringPlaceHwnd, GetGameCreator and GetConnectionProblem.
    // Code that calls these has to test them first.
    bool complete = e.InitializeDLL && e.CloseDLL && e.SendTCPMessage && e.CheckForAnyTCPMessage &&
                    e.PeekForTCPMessage && e.RecvTCPMessage && e.GetNumberOfPlayers && e.GetMyPlayerNumber &&
                    e.GetPlayerXName && e.CheckGameConnectStatus && e.GameClose && e.GetGameOption &&
                    e.CheckPlayerConnectStatus && e.ActivateNewPlayerX && e.GetNewPlayersIndex && e.WasGameRunning &&
                    e.SetGameState && e.TellMeChatMessReceived && e.TellMeSpecialChatReceived &&
                    e.SaveUserGameData && e.GetUserGameData && e.TellMeGameAttempted;
    if (!complete) {
        UnloadLibraries();
        return;
    }
    if (lib_.InitializeDLL(launch, a, b) != 1) {
        // A seat another program plays is refused with the library's reason.
        char why[200];
        // Asked before UnloadLibraries, which clears the entry that gives the reason.
        if (lib_.GetConnectionProblem && lib_.GetConnectionProblem(why, sizeof why) == 1) {
            why[sizeof why - 1] = 0;
            DebugPrintf("TREL: the game service refused: %s\n", why);
            scene::MessageBox(why, "Network Error", MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION);
        }
        UnloadLibraries();
        return;
    }
    std::memset(launch, 0, sizeof launch);
    // Set last: the destructor calls CloseDLL only when this is set, so a refused InitializeDLL is
    // not followed by CloseDLL.
    connected_ = 1;
    remoteLogTarget_ = -1;
}

// Only forgets the pointers and does not call CloseDLL, so the destructor calls that first. With
// lib_ emptied, the null tests in CloseGame and GetGameOption skip the library.
void TREL::UnloadLibraries() {
    clientLibrary_ = nullptr;
    validationLibrary_ = nullptr;
    lib_ = Entries();
    connected_ = 0;
}

// ---- reset and destruction ---------------------------------------------------------------

void TREL::ResetSession() {
    // Deletes the attached glue, so a game has to be attached again after a reset.
    CloseGame();
    for (int32_t& j : joining_)
        j = 0;
    ClearFutureStates();
    ForgetOwnStates();
    tally_.ForgetAll();
    stateNumber_ = 0;
    // stateNumber_ restarts at 0, so a zero here would already match it.
    stuckStateNumber_ = -1;
    behindNoticed_ = false;
    remindedBehindAt_ = -1;
    answeredPlayers_ = 0;
    for (int i = 0; i < kPlayers; ++i)
        answers_[i] = answerRecords_[i] = 0;
    currentRecordNumber_ = -1;
    processing_ = 0;
    ResetTimers();
    sentCount_ = 0;
    receivedCount_ = 0;
    playerCount_ = 0;
    myPlayer_ = 0;
    replacementIndex_ = -1;
    remindedPlayer_ = -1;
    remindedState_ = -1;
    seatReplaced_ = false;
    seatClaims_ = 0;
    seatGivenUpBy_ = 0;
    disagreeing_ = 0;
    versionsShown_ = 0;
    boxesShown_ = 0;
    resyncBoxShown_ = false;
    for (int i = 0; i < kPlayers; ++i) {
        present_[i] = 0;
        left_[i] = 0;
        joining_[i] = 0;
        ClearSlot(i);
        balloons_[i] = nullptr;
    }
    parameters_.Clear();
    chatLog_ = nullptr;
}

TREL::~TREL() {
    if (g_session == this)
        g_session = nullptr;
    if (connected_) {
        if (lib_.CloseDLL)
            lib_.CloseDLL();
        os::SleepMs(250);
        UnloadLibraries();
    }
    parameters_.Clear();
    ClearFutureStates();
    ForgetOwnStates();
    if (glue_) {
        GameTREL* glue = glue_;
        // Cleared before Detach and the delete, so code that consults glue_ meanwhile finds no
        // game rather than one half gone.
        glue_ = nullptr;
        glue->Detach();
        delete glue;
    }
    while (Message* m = receiveQueue_.Get<Message>(0)) {
        // Taken out before the delete, since Get reads the queue again on the next turn and must
        // not meet a deleted message.
        receiveQueue_.Remove(m);
        delete m;
    }
}

void TREL::ClearSlot(int player) {
    names_[player][0] = 0;
    names_[player][32] = 0;
}

// ---- the game ----------------------------------------------------------------------------

void TREL::SetGameTREL(GameTREL* glue) {
    // The session owns the glue: a different one replaces and deletes the old, null leaves no game
    // attached, and passing the current one changes nothing. Unlike CloseGame, this does not call
    // the library's GameClose.
    if (glue_ && glue_ != glue) {
        GameTREL* old = glue_;
        glue_ = nullptr;
        ClearFutureStates();
        ForgetOwnStates();
        old->Detach();
        delete old;
    }
    glue_ = glue;
}

void TREL::CloseGame() {
    if (!glue_)
        return;
    if (lib_.GameClose)
        lib_.GameClose();
    GameTREL* glue = glue_;
    ClearFutureStates();
    ForgetOwnStates();
    glue_ = nullptr;
    glue->Detach();
    delete glue;
}

// The buffer must hold 256 bytes, because the last of them is zeroed whatever the library wrote.
// When the library can't be asked, the result is 0 and a given buffer holds an empty text.
int TREL::GetGameOption(const char* name, char* text) {
    if (text)
        text[0] = 0;
    if (!lib_.GetGameOption || !name || !text)
        return 0;
    int result = lib_.GetGameOption(name, text);
    text[255] = 0;
    return result;
}

int TREL::StateSize() { return glue_ ? glue_->StateSize() : kDefaultStateSize; }

// ---- clocks and boxes -------------------------------------------------------------------

uint32_t TREL::Now() const { return scene::TimeMs(); }

int32_t TREL::Tick() const { return CurrentGame() ? GameTick() : static_cast<int32_t>(scene::TimerTicks()); }

void TREL::ResetTimers() {
    uint32_t now = Now();
    lastAppliedMs_ = lastFutureAppliedMs_ = lastReminderMs_ = stuckSinceMs_ = lastNewStateMs_ = now;
}

// A true answer also records the box as shown, so ask only when about to show it. Kind 0 may
// return after 10 seconds; another kind is shown once until ResetSession clears boxesShown_.
bool TREL::MayShowBox(int kind) {
    if (kind == 0) {
        uint32_t now = Now();
        // The unsigned difference holds across the clock's wrap: from 0xFFFFF000 to 0x1000 it is
        // 8192 ms, still too soon.
        if (resyncBoxShown_ && now - lastResyncBoxMs_ < 10000)
            return false;
        resyncBoxShown_ = true;
        lastResyncBoxMs_ = now;
        return true;
    }
    // Only the low five bits count, so kinds 1 and 33 would share a bit.
    uint32_t bit = 1u << (kind & 31);
    if (boxesShown_ & bit)
        return false;
    boxesShown_ |= bit;
    return true;
}

void TREL::Box(int kind, const char* text, const char* caption, uint32_t flags) {
    DebugPrintf("TREL: box \"%s\"\n", text);
    if (MayShowBox(kind))
        scene::MessageBox(text, caption, flags);
}
