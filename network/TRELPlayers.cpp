// Players: the table of the eight player slots, joins, departures and
// ejection, and the claims that this machine's seat was given up; the
// messages 128 to 138 (chat, player details, version, remote log, remarks,
// ejection, ping, a seat given up); the chat log, balloons and chat menu.
#include <cstdio>
#include <cstring>

#include "network/GameTREL.h"
#include "network/Message.h"
#include "network/NetworkText.h"
#include "network/TREL.h"
#include "os/Os.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/System.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/Chat.h"

namespace {

constexpr int kNetworkRoom = 9008;
constexpr int kChatMenu = 117;

// Kinds of the network boxes shown at most once a session.
// (8 is the box of a player whose moves don't fit, in TRELStates.cpp.)
enum : int { BOX_JOIN_RETRY = 5, BOX_JOIN_FAILED = 6, BOX_STATUS = 4, BOX_LOST = 7, BOX_CLAIMED = 9 };

const char kSeatReplaced[] = "You are no longer in this network game: the other players have gone on without you.";

// Registered with the library in OpenChatLog(). The callback carries no object, so it finds the
// session through CurrentTREL(), and a line is dropped when there is no session, game glue or chat
// log, or when the player is not one of the slots.
void ChatMessageReceived(const char* text, int32_t player) {
    TREL* session = CurrentTREL();
    if (!session || !session->GetGameTREL() || !session->GetChatLog() || player < 0 || player >= TREL::kPlayers)
        return;
    char line[chat::kMaxShown + 1];
    // The callback is given no length, so 1 << 20 serves as the bound on the input. The line
    // buffer has one char more than kMaxShown to hold the closing zero.
    CleanRemoteText(text, 1 << 20, line, chat::kMaxShown);
    session->GetChatLog()->AddLine(player, line);
}

void SpecialChatReceived() {
    TREL* session = CurrentTREL();
    if (!session || !session->Library().GetGatheringPlaceHwnd)
        return;
    // A window handle of zero means there is no gathering place to come from, and the window is
    // then left as it is.
    if (session->Library().GetGatheringPlaceHwnd() != 0)
        scene::ShowWindow();
}

// MF_BYCOMMAND makes item a command id and not a position, so the marks are right wherever in the
// bar the Chat popup was inserted.
void CheckItem(os::Menu menu, uint32_t item, bool on) {
    os::CheckMenuItem(menu, item, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

// ---- the player table ------------------------------------------------------------------

const char* TREL::PlayerName(int player) const { return player >= 0 && player < kPlayers ? names_[player] : ""; }

// A null name is stored as an empty one, and a name longer than kNameBuffer - 1 chars is cut, so
// the slot holds a closed string either way.
void TREL::SetPlayerName(int player, const char* name) {
    if (player < 0 || player >= kPlayers)
        return;
    std::snprintf(names_[player], kNameBuffer, "%s", name ? name : "");
}

void TREL::SetLeft(int player, bool left) {
    if (player >= 0 && player < kPlayers)
        left_[player] = left ? 1 : 0;
}

// A newcomer is present but still marked in joining_, so it does not count as active until that
// mark is cleared. Presence is tested first, so the two arrays are not read for a player that
// IsPlayerPresent() turns down.
bool TREL::IsActivePlayer(int player) const {
    return IsPlayerPresent(player) && !left_[player] && !joining_[player];
}

// Rebuilds the whole table from the library. The player count and this machine's own seat are read
// before the loop, because the loop needs both to decide which nameless seats to fill.
void TREL::RefreshPlayers() {
    if (!connected_)
        return;
    char buffer[256] = {};
    playerCount_ = lib_.GetNumberOfPlayers(buffer);
    // The count is brought into 0 to kPlayers: -1 becomes 0, and 9 becomes 8.
    if (playerCount_ < 0 || playerCount_ > kPlayers)
        playerCount_ = playerCount_ < 0 ? 0 : kPlayers;
    int mine = lib_.GetMyPlayerNumber();
    // An own number outside the slots becomes 0, so myPlayer_ can serve as an array index below
    // and elsewhere without a further check.
    myPlayer_ = mine >= 0 && mine < kPlayers ? mine : 0;
    // A result of 1 means that this machine came into a game already under way. Its empty seats
    // are then really empty and must not be filled with made-up names.
    bool inStart = lib_.WasGameRunning() != 1;
    for (int i = 0; i < kPlayers; ++i) {
        present_[i] = 0;
        ClearSlot(i);
        char raw[kNameBuffer] = {};
        present_[i] = lib_.GetPlayerXName(raw, i) != 0 ? 1 : 0;
        CleanRemoteText(raw, kNameBuffer, names_[i], kNameBuffer - 1);
        // A player of the start whose program went before this machine
        // looked plays here until its departure is seen, as on the others
        // (with the name a launch gives a seat without one).
        if (!present_[i] && inStart && i < playerCount_ && i != myPlayer_) {
            present_[i] = 1;
            // In a start with 4 players, seat 2 without a name from the library is shown as
            // "Player 3", while seat 5 stays empty because it is not below playerCount_.
            std::snprintf(names_[i], kNameBuffer, "Player %d", i + 1);
        }
    }
    for (int32_t& j : joining_)
        j = 0;
    // A machine that enters a running game starts out as joining itself. This mark has to follow
    // the loop above, which would otherwise wipe it.
    if (lib_.WasGameRunning() == 1)
        joining_[myPlayer_] = 1;
    if (glue_)
        glue_->PlayersRefreshed();
}

// Returns 0 when there is no usable connection or a newcomer can't be identified, 1 for library
// status 0, and 2 for status 1 or a newcomer. A status above 1 is taken as the sign of a new
// player.
int TREL::CheckConnection() {
    if (!connected_ || !lib_.CheckGameConnectStatus)
        return 0;
    int status = lib_.CheckGameConnectStatus();
    if (status < 0)
        return 0;
    if (status == 0)
        return 1;
    if (status == 1)
        return 2;
    int player = lib_.GetNewPlayersIndex();
    if (player < 0 || player >= kPlayers) {
        Box(BOX_JOIN_RETRY,
            "A new player joined the game, but was not initialized properly.  Will now attempt re-initialization.",
            "Network Error", MB_TASKMODAL | MB_OK);
        // The index is asked for a second time whether or not the box was really shown, and only a
        // second bad answer ends in 0.
        player = lib_.GetNewPlayersIndex();
        if (player < 0 || player >= kPlayers) {
            Box(BOX_JOIN_FAILED, "Unable to initialize the new player.  You are out of sync and will be disconnected.",
                "Network Error", MB_TASKMODAL | MB_OK);
            return 0;
        }
    }
    // A new program on a seat that still plays here: the seat's earlier
    // program has gone without this machine noticing yet. That departure
    // comes first (once the messages already received from it are handled,
    // as for any departure); the newcomer then joins in the leaver's place.
    if (player != myPlayer_ && IsActivePlayer(player)) {
        // Leaving here without activating anyone keeps the old program's waiting messages, which
        // DropPlayer() and ActivatePlayer() would both discard.
        if (MessagesWaitFrom(player))
            return 2;
        char text[80];
        std::snprintf(text, sizeof text, "TREL: player %d comes back with a new program: removing the old one\n",
                      player);
        Log(text);
        // The glue has to remove the old player before ActivatePlayer() marks the same slot as
        // joining and has the newcomer added to it.
        DropPlayer(player);
    }
    ActivatePlayer(player);
    return 2;
}

bool TREL::SayConnectionLost() {
    char why[200];
    if (!lib_.GetConnectionProblem || lib_.GetConnectionProblem(why, sizeof why) != 1)
        return false;
    // The library fills this buffer, so the last byte is closed here in case the reason takes up
    // all 200.
    why[sizeof why - 1] = 0;
    Box(BOX_LOST, why, "Network Error", MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void TREL::LeaveReplacedSeat() {
    // Update() comes here whenever this mark is set, so it is cleared first and the departure is
    // carried out once.
    seatReplaced_ = false;
    if (!glue_)
        return;
    Log("TREL: the others play this machine's seat: leaving the game\n");
    // The game is closed before the box opens, so no game is left to go on while the box waits for
    // the user.
    CloseGame();
    scene::MessageBox(kSeatReplaced, "Network Game", MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION);
    if (kelGame* game = CurrentGame())
        game->RequestRoom(kNetworkRoom);
}

// ---- claims on this machine's seat -------------------------------------------------------

void TREL::NoteSeatClaim(int sender, bool replaced) {
    if (sender < 0 || sender >= kPlayers || sender == myPlayer_)
        return;
    uint32_t bit = 1u << sender;
    // Each sender has one bit, 8 for player 3. A later move by the same sender that no longer
    // shows the seat as replaced takes the claim back, so the mask holds the latest word of each
    // player.
    seatClaims_ = replaced ? seatClaims_ | bit : seatClaims_ & ~bit;
    if (replaced) {
        char text[96];
        std::snprintf(text, sizeof text, "TREL: the move of player %d shows this machine's seat played by another\n",
                      sender);
        Log(text);
    }
}

// Handles another machine's notice that it has given up a seat. A notice about someone else's seat
// is only logged: each machine judges the other players by what it sees itself.
void TREL::NoteSeatGivenUp(int sender, const Message* message) {
    int player = -1;
    if (!ReadIntParameter(message, "PLAYERNUM", 0, kPlayers - 1, &player)) {
        DebugPrintf("TREL: a give-up notice from player %d names no player: ignored\n", sender);
        return;
    }
    // Only the sender's word on this machine's own seat counts.
    if (player != myPlayer_) {
        DebugPrintf("TREL: player %d has given up the seat of player %d\n", sender, player);
        return;
    }
    // WeighSeatClaims() asks for agreement among the active players, so a notice from someone who
    // has left or is still joining is not recorded. A joining machine records none at all.
    if (sender == myPlayer_ || IsJoining() || !IsActivePlayer(sender)) {
        DebugPrintf("TREL: a give-up notice from player %d, who does not play, not counted\n", sender);
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text, "TREL: player %d has given this machine's seat up\n", sender);
    Log(text);
    // Kept apart from seatClaims_, where the sender's next ordinary move would take the bit away
    // through NoteSeatClaim(). This bit stays until a new program takes the sender's seat or
    // WeighSeatClaims() settles the matter between two players.
    seatGivenUpBy_ |= 1u << sender;
}

// Acts when the active players other than this one all claim that its seat is played by another.
// With three others and claims from two of them nothing happens; the third claim, or the departure
// of the one who made none, completes the agreement.
void TREL::WeighSeatClaims() {
    uint32_t claims = seatClaims_ | seatGivenUpBy_;
    if (!claims || !glue_ || IsJoining() || seatReplaced_)
        return;
    int others = 0, claimers = 0, claimer = -1;
    for (int p = 0; p < kPlayers; ++p) {
        if (p == myPlayer_ || !IsActivePlayer(p))
            continue;
        ++others;
        if (claims & (1u << p)) {
            ++claimers;
            claimer = p;
        }
    }
    // Without this first test a game with no other active player would pass as agreement, since 0
    // claimers is not fewer than 0 others.
    if (claimers == 0 || claimers < others)
        return;
    if (others >= 2) {
        Log("TREL: every other player says this machine's seat is played by another\n");
        // Only the mark is set here. Update() returns right after the claims are weighed, and its
        // next pass leaves the game through LeaveReplacedSeat().
        seatReplaced_ = true;
        return;
    }
    // Between two, neither can show the other wrong: the other's game is no
    // longer this one.
    uint32_t bit = 1u << claimer;
    // The claim is used up before GiveUpPlayer() shows its box and drops the player, so it can't
    // be weighed a second time.
    seatClaims_ &= ~bit;
    seatGivenUpBy_ &= ~bit;
    char text[240];
    std::snprintf(text, sizeof text, "TREL: the only other player, %d, says this machine's seat is played by another: "
                  "its seat is given up\n", claimer);
    Log(text);
    char name[kNameBuffer];
    std::snprintf(name, sizeof name, "%s", PlayerName(claimer));
    std::snprintf(text, sizeof text, "%s says you are no longer in this game, so %s can't go on in it.", name, name);
    GiveUpPlayer(claimer, BOX_CLAIMED, text);
}

// ---- departures --------------------------------------------------------------------------

void TREL::CheckPlayerConnection(int player) {
    if (player < 0 || player >= kPlayers || left_[player])
        return;
    if (!present_[player] || player == myPlayer_)
        return;
    // Of the results, -1 starts a departure and -2 is reported in a box; the rest leave the player
    // in place.
    int status = lib_.CheckPlayerConnectStatus(player);
    if (status == -2) {
        Box(BOX_STATUS, "CheckPlayerConnectStatus() returned -2.", kProductTitle, MB_TASKMODAL | MB_OK);
        return;
    }
    if (status != -1)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "TREL: player is no longer connected: %d\n", player);
    Log(text);
    // The leaver's own last messages come first; the others' states come
    // after the departure, which they may have seen already.
    if (MessagesWaitFrom(player))
        return;
    std::snprintf(text, sizeof text, "TREL: removing player: %d\n", player);
    Log(text);
    DropPlayer(player);
}

// The game has the first word. When RemovePlayer() returns nonzero the table is left alone here;
// otherwise, or without a game, the slot is emptied at once.
void TREL::DropPlayer(int player) {
    if (player < 0 || player >= kPlayers)
        return;
    joining_[player] = 0;
    DiscardMessagesFrom(player);
    if (glue_ && glue_->RemovePlayer(player))
        return;
    // A slot already empty is not subtracted again, so dropping the same player twice lowers
    // playerCount_ once.
    if (present_[player]) {
        --playerCount_;
        present_[player] = 0;
    }
    ClearSlot(player);
}

int TREL::ActivatePlayer(int player) {
    if (player < 0 || player >= kPlayers)
        return 0;
    // A seat that is taken over must not be counted twice. With 4 players and seat 2 taken again,
    // the count goes to 3 here and back to 4 once the library names the newcomer; without a name
    // it stays at 3.
    if (present_[player])
        --playerCount_;
    DiscardMessagesFrom(player);
    present_[player] = 0;
    left_[player] = 0;
    joining_[player] = 1;
    // A new program has claimed nothing.
    seatClaims_ &= ~(1u << player);
    seatGivenUpBy_ &= ~(1u << player);
    tally_.Forget(player);
    ClearSlot(player);
    char raw[kNameBuffer] = {};
    present_[player] = lib_.GetPlayerXName(raw, player) != 0 ? 1 : 0;
    CleanRemoteText(raw, kNameBuffer, names_[player], kNameBuffer - 1);
    if (present_[player])
        ++playerCount_;
    char text[64];
    std::snprintf(text, sizeof text, "TREL: player %d joined the running game\n", player);
    Log(text);
    // The slot has its name and its joining mark by now, so the glue's AddPlayer() finds the
    // newcomer in the table.
    lib_.ActivateNewPlayerX(player);
    if (glue_)
        glue_->AddPlayer(player);
    return 1;
}

// Works by name, against the cleaned names in the table. When two players have the same name, the
// one in the lower slot is meant. This machine's own seat is refused.
void TREL::EjectPlayer(const char* name) {
    if (!name)
        return;
    int slot = -1;
    for (int i = 0; i < kPlayers && slot < 0; ++i)
        if (present_[i] && std::strcmp(names_[i], name) == 0)
            slot = i;
    if (slot < 0 || slot == myPlayer_)
        return;
    char question[160];
    std::snprintf(question, sizeof question, "Are you sure you want to force %s to be ejected from the game?",
                  names_[slot]);
    if (scene::MessageBox(question, "Eject Player", MB_TASKMODAL | MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    int count = 0;
    for (int i = 0; i < kPlayers; ++i)
        if (present_[i] && !left_[i])
            ++count;
    ClearParameters();
    AddIntParameter("PLAYERNUM", slot);
    // With 4 players present and none of them gone, COUNT is 2.
    AddIntParameter("COUNT", count - 2);
    // Nothing is removed from the table here. The machine named by PLAYERNUM closes its own game
    // in HandleMiscMessage(), provided that the sender created the game.
    SendParameters(net::MSG_EJECT);
}

// ---- messages 128 to 137 ---------------------------------------------------------------

void TREL::HandleMiscMessage(Message* message) {
    int sender = message->Sender();
    const char* payload = reinterpret_cast<const char*>(message->Payload());
    switch (message->Type()) {
    case net::MSG_CHAT:
        if (sender != myPlayer_ && chatLog_) {
            char line[chat::kMaxShown + 1];
            CleanRemoteText(payload, message->Length(), line, chat::kMaxShown);
            chatLog_->AddLine(sender, line);
        }
        break;
    case net::MSG_PLAYER_INFO:
        if (glue_)
            glue_->PlayerInfo(sender, message);
        break;
    case net::MSG_VERSION_REQUEST:
        // Requests of this kind name a seat in PLAYERNUM, and just the machine that holds that
        // seat replies.
        if (GetMessageIntParameter(message, "PLAYERNUM", 0, kNoPlayer) == myPlayer_) {
            ClearParameters();
            AddStringParameter("VERSION", PatchVersion);
            SendParameters(net::MSG_VERSION);
        }
        break;
    case net::MSG_VERSION: {
        // Nothing here asks for versions: each player's is shown once.
        uint32_t bit = 1u << sender;
        // Player 2 has bit 4 here. Once it is set, further version messages from that player don't
        // reach the chat log, so a peer can't fill the log with them.
        if (versionsShown_ & bit) {
            DebugPrintf("TREL: another version from player %d not shown\n", sender);
            break;
        }
        versionsShown_ |= bit;
        char value[net::kFieldChars + 1], version[net::kFieldChars + 1], line[200];
        GetStringParameter(message, "VERSION", value);
        // The version is held to 32 characters, so the sentence built from it fits the 200 chars
        // of line.
        CleanRemoteText(value, sizeof value, version, 32);
        std::snprintf(line, sizeof line, "Player %d has version: %s", sender + 1, version);
        if (chatLog_)
            chatLog_->AddLine(sender, line);
        DebugPrintf("%s\n", line);
        break;
    }
    case net::MSG_LOG_REQUEST:
        if (GetMessageIntParameter(message, "PLAYERNUM", 0, kNoPlayer) == myPlayer_) {
            // A peer can't switch remote logging on by itself: the setting AllowRemoteLog on this
            // machine has to be 1, and it counts as 0 when absent.
            if (scene::IniInt("AllowRemoteLog", 0) == 1)
                remoteLogTarget_ = sender;
            else
                DebugPrintf("TREL: remote log asked by player %d, not allowed here\n", sender);
        }
        break;
    case net::MSG_LOG_LINE: {
        char value[net::kFieldChars + 1], line[net::kFieldChars + 1];
        GetStringParameter(message, "STRING", value);
        CleanRemoteText(value, sizeof value, line, net::kFieldChars);
        DebugPrintf("REMOTE STRING FROM %d: %s\n", sender, line);
        break;
    }
    case net::MSG_SOUND: {
        int sound = 0;
        // The number comes from a peer, so it is held to the known remarks before the chat log
        // uses it. This machine's own remarks are passed over because SendRemark() has already
        // added them.
        if (sender != myPlayer_ && ReadIntParameter(message, "SOUND", chat::kFirstRemark, chat::kLastRemark, &sound) &&
            chatLog_)
            chatLog_->AddRemark(sender, sound);
        break;
    }
    case net::MSG_EJECT: {
        int player = GetMessageIntParameter(message, "PLAYERNUM", 0, kNoPlayer);
        GetMessageIntParameter(message, "COUNT", -1, 8);
        // Without GetGameCreator in the library the creator is -1, which matches no player slot,
        // so ejections are then ignored.
        int creator = lib_.GetGameCreator ? lib_.GetGameCreator() : -1;
        if (sender != creator) {
            DebugPrintf("TREL: ejection sent by player %d, who did not create the game: ignored\n", sender);
            break;
        }
        if (player != myPlayer_)
            break;
        char text[160];
        // The text is made while the player table is still in use, since the sender's name comes
        // from there and the game is closed on the next line.
        std::snprintf(text, sizeof text, "You have been removed from the game by %s.", PlayerName(sender));
        CloseGame();
        scene::MessageBox(text, "Network Game", MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION);
        if (kelGame* game = CurrentGame())
            game->RequestRoom(kNetworkRoom);
        break;
    }
    case net::MSG_SEAT_GIVEN_UP:
        NoteSeatGivenUp(sender, message);
        break;
    case net::MSG_PING:
        if (GetMessageIntParameter(message, "PLAYERNUM", 0, kNoPlayer) == myPlayer_) {
            ClearParameters();
            SendParameters(net::MSG_PING_ANSWER);
        }
        break;
    default:
        break;
    }
}

// ---- chat -------------------------------------------------------------------------------

void TREL::OpenChatLog(int x, int y, int lines) {
    if (chatLog_)
        return;
    auto* log = new ChatLog;
    if (!log)
        return;
    chatLog_ = log;
    int g = chat::GameIndex();
    // A stored column outside 0 to 640 means that no usable place is stored for this game. The
    // caller's place and line count are then stored; otherwise the stored place replaces x and y.
    if (log->StoredX(g) < 0 || log->StoredX(g) > 640) {
        log->SetStoredPlace(g, x, y, lines);
        log->StoreSettings();
    } else {
        x = log->StoredX(g);
        y = log->StoredY(g);
    }
    log->SetHotkey(13);
    log->SetPriority(ChatLog::kPriority);
    log->Init();
    log->InitButton(0, 0);
    log->MoveTo(x, y);
    log->SetLineCount(log->StoredLineCount(g));
    log->Show();
    if (!log->LogShown())
        log->Hide();
    if (os::Menu bar = os::GetMenu()) {
        if (os::Menu source = os::LoadMenu(kChatMenu)) {
            os::Menu popup = os::GetSubMenu(source, 0);
            if (popup) {
                // Destroying a menu destroys its submenus too. The popup is therefore taken out of
                // source first, so that it outlives DestroyMenu() and can belong to the bar.
                os::RemoveMenu(source, 0, MF_BYPOSITION);
                int count = os::GetMenuItemCount(bar);
                // The popup goes in front of the last entry: with 5 entries in the bar it gets
                // position 4, and in an empty bar position 0.
                os::InsertMenu(bar, static_cast<uint32_t>(count > 0 ? count - 1 : 0), MF_BYPOSITION | MF_POPUP,
                               reinterpret_cast<uintptr_t>(popup), "&Chat");
            }
            os::DestroyMenu(source);
        }
        bool balloons = log->BalloonsOn() != 0, shown = log->LogShown() != 0;
        // The three items are one choice: balloons and log, balloons alone, log alone.
        // ChatMenuCommand() turns the same ids back into the two flags.
        CheckItem(bar, 40078, balloons && shown);
        CheckItem(bar, 40079, balloons && !shown);
        CheckItem(bar, 40080, !balloons && shown);
        CheckItem(bar, 40089, log->FadeOn() != 0);
        int pacing = log->LogTime();
        // The menu offers just these three times. Another stored value, say 30, is replaced by 20
        // and saved, so that one of the items is checked and agrees with the setting.
        if (pacing != 5 && pacing != 20 && pacing != 40) {
            pacing = 20;
            log->SetTime(chat::kLogTime, pacing);
            log->StoreSettings();
        }
        CheckItem(bar, 40084, pacing == 5);
        CheckItem(bar, 40083, pacing == 20);
        CheckItem(bar, 40082, pacing == 40);
        int speed = log->BalloonTime();
        if (speed != 2 && speed != 5 && speed != 10) {
            speed = 5;
            log->SetTime(chat::kBalloonTime, speed);
            log->StoreSettings();
        }
        CheckItem(bar, 40087, speed == 2);
        CheckItem(bar, 40086, speed == 5);
        CheckItem(bar, 40085, speed == 10);
        os::DrawMenuBar();
    }
    if (connected_) {
        lib_.TellMeChatMessReceived(1, ChatMessageReceived, 0, 0);
        lib_.TellMeSpecialChatReceived(1, SpecialChatReceived, 0, 0);
    }
}

int TREL::SetChatBalloon(int seat, int x, int y, int kind) {
    if (seat < 0 || seat >= kPlayers)
        return 0;
    if (ChatBalloon* old = balloons_[seat]) {
        // The slot is emptied before the old balloon is hidden and deleted, so it does not point
        // at a dying object in the meantime.
        balloons_[seat] = nullptr;
        old->Hide();
        delete old;
    }
    auto* b = new ChatBalloon(x, y, kind);
    if (!b)
        return 0;
    b->Init();
    if (kind == 6) {
        b->SetView(ChatBalloon::kPictureKind6);
    } else {
        b->SetView(ChatBalloon::kPicture);
        b->SetCel(kind);
    }
    b->SetPosition(x, y);
    b->SetPriority(ChatBalloon::kPriority);
    b->Hide();
    balloons_[seat] = b;
    return 1;
}

// Called with a feature that is going away. The address is only compared, not followed or deleted,
// so that later code finds null here instead of a dangling pointer.
void TREL::ChatFeatureGone(const void* feature) {
    if (feature == chatLog_)
        chatLog_ = nullptr;
    for (ChatBalloon*& b : balloons_)
        if (b == feature)
            b = nullptr;
}

void TREL::ChatMenuCommand(uint32_t command) {
    ChatLog* log = chatLog_;
    if (!log)
        return;
    os::Menu bar = os::GetMenu();
    // Checks the chosen id among three consecutive ones and unchecks the other two.
    auto radio = [bar](uint32_t first, uint32_t chosen) {
        for (uint32_t id = first; id < first + 3; ++id)
            CheckItem(bar, id, id == chosen);
    };
    if (command >= 40078 && command <= 40080) {
        radio(40078, command);
        // 40078 sets both flags, 40079 only the balloons and 40080 only the log, so no choice here
        // turns both off.
        log->SetFlag(chat::kBalloons, command != 40080 ? 1 : 0);
        log->SetFlag(chat::kLogShown, command != 40079 ? 1 : 0);
    } else if (command >= 40082 && command <= 40084) {
        radio(40082, command);
        static const int kPacing[3] = {40, 20, 5};
        // The ids run against the times: 40082 is 40, 40083 is 20 and 40084 is 5. The order must
        // match the check marks set in OpenChatLog().
        log->SetTime(chat::kLogTime, kPacing[command - 40082]);
    } else if (command >= 40085 && command <= 40087) {
        radio(40085, command);
        static const int kSpeed[3] = {10, 5, 2};
        log->SetTime(chat::kBalloonTime, kSpeed[command - 40085]);
    } else if (command == 40088) {
        log->Click();
    } else if (command == 40089) {
        CheckItem(bar, 40089, false);
        log->SetFlag(chat::kFade, log->FadeOn() ? 0 : 1);
        if (log->FadeOn())
            CheckItem(bar, 40089, true);
    } else {
        return;
    }
    // Read again because the command may have ended the log, and ChatFeatureGone() has then set
    // chatLog_ to null while the local copy still holds the old address.
    log = chatLog_;
    if (!log)
        return;
    log->StoreSettings();
    if (Game* game = TheGame())
        game->SaveUserRecord();
    if (command >= 40078 && command <= 40080) {
        if (!log->BalloonsOn())
            for (ChatBalloon* b : balloons_)
                if (b)
                    b->Hide();
        if (log->LogShown())
            log->Show();
        else
            log->Hide();
    }
    os::DrawMenuBar();
}

// The text is cut to kMaxSent chars and turned into UTF-8 for sending. The second buffer leaves
// two bytes for each char, and the closing zero travels with the line.
void TREL::SendChatLine(const char* text) {
    char typed[chat::kMaxSent + 1], line[2 * chat::kMaxSent + 1];
    std::snprintf(typed, sizeof typed, "%s", text ? text : "");
    int length = ProgramTextToUtf8(typed, line, sizeof line);
    SendRaw(net::MSG_CHAT, line, length + 1);
}

void TREL::SendPlayerPicture(int picture) {
    ClearParameters();
    AddIntParameter("GENDER", picture);
    SendParameters(net::MSG_PLAYER_INFO);
}

// The remark is played here, sent to the others and added to the own log, in that order. The own
// entry has to be made here because a received remark of this machine's own is skipped.
void TREL::SendRemark(int sound) {
    if (sound < chat::kFirstRemark || sound > chat::kLastRemark)
        return;
    Game* game = TheGame();
    if (game && game->SoundEffectsOn() && chatLog_)
        if (kelSound* s = chatLog_->SeatSound(myPlayer_))
            s->Play(sound);
    ClearParameters();
    AddIntParameter("SOUND", sound);
    SendParameters(net::MSG_SOUND);
    if (chatLog_ && chatLog_->IsTyping())
        chatLog_->Toggle();
    if (chatLog_)
        chatLog_->AddRemark(myPlayer_, sound);
}
