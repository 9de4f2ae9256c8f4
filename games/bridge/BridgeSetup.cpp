/*
 * Lets the host of a network game seat the four players by dragging, then sends the result as one
 * move. Opening resets the seat table to 0, 1, 2, 3 before Build places the names, so player and
 * place numbers agree at the start. Each name handles its own mouse events but shares one drag
 * record, and a completed drag swaps two entries of the seat table. Start hides the dialog, draws
 * the computer characters and first dealer, and passes them with the table to the current game.
 */
#include "games/bridge/BridgeSetup.h"

#include "games/bridge/BridgeGame.h"
#include "games/bridge/BridgeMoves.h"
#include "games/bridge/BridgeTable.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "table/Character.h"
#include "table/ZevraCard.h"

namespace {

// Indexed by player, holding that player's place. A finished drag only swaps two entries, so no
// place is given twice.
int16_t g_seats[4] = {0, 1, 2, 3};
BridgeSetupDialog* g_dialog = nullptr;

// The one drag in progress.
struct Drag {
    int startX = 0, startY = 0;
    int offsetX = 0, offsetY = 0;
    // The player whose plate has been displaced, or -1. While it is set, that player's name and
    // plate wait at startX, startY, and targetX, targetY keep the place they left.
    int target = -1;
    int targetX = 0, targetY = 0;
} g_drag;

// Corners by place, in the order South, West, North, East. Build indexes them by player, which
// fits because the seat table has just been reset.
const int kPlateAt[4][2] = {{200, 230}, {85, 165}, {200, 100}, {315, 165}};

}  // namespace

int16_t* BridgeSeatTable() { return g_seats; }

BridgeSetupDialog* CurrentBridgeSetupDialog() { return g_dialog; }

void OpenBridgeSetupDialog() {
    if (!CurrentBridgeGame() || !CurrentBridgeGame()->NetworkGame())
        return;
    for (int i = 0; i < 4; ++i)
        g_seats[i] = int16_t(i);
    CloseBridgeSetupDialog();
    g_dialog = new BridgeSetupDialog;
    if (!g_dialog)
        return;
    g_dialog->SetPicture(BridgeSetupDialog::kPicture);
    g_dialog->Build();
    g_dialog->MoveTo(70, 50);
    g_dialog->ShowAll();
    BridgeGame::Log("network game setup");
}

void CloseBridgeSetupDialog() {
    // The pointer is cleared before the delete, so the name and button handlers, which test
    // g_dialog, find none while the dialog is being destroyed.
    BridgeSetupDialog* d = g_dialog;
    g_dialog = nullptr;
    delete d;
}

// ---- the names ------------------------------------------------------------------------------

bool BridgeSetupText::OverlapsAt(int x, int y) {
    // The second rectangle takes this name's own size. With a 98 by 42 name, the place at (200,
    // 100) has its centre at (249, 121).
    const int w = GetWidth(), h = GetHeight();
    const int cx = x + w / 2, cy = y + h / 2;
    const bool centre = cx >= GetLeft() && cx <= GetRight() && cy >= GetTop() && cy <= GetBottom();
    return centre || RectsOverlap(x, y, x + w, y + h, GetLeft(), GetTop(), GetRight(), GetBottom()) != 0;
}

int BridgeSetupText::HandleEvent(kelEvent* event) {
    if (event->claimed || !g_dialog)
        return 0;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (dragging_ || !(event->modifiers & MOD_LEFT_BUTTON) || !HitTestEvent(event))
            break;
        // A claimed press is turned away at the top of the other names' handlers, so two names
        // can't both start using g_drag.
        event->claimed = 1;
        dragging_ = 1;
        g_drag.startX = GetLeft();
        g_drag.startY = GetTop();
        g_drag.offsetX = event->x - GetLeft();
        g_drag.offsetY = event->y - GetTop();
        g_drag.target = -1;
        break;
    case EVT_MOUSE_MOVE:
        if (!dragging_)
            break;
        // The offsets keep the point that was grabbed under the pointer.
        g_dialog->MoveName(player_, event->x - g_drag.offsetX, event->y - g_drag.offsetY);
        if (g_drag.target < 0) {
            for (int i = 0; i < 4; ++i) {
                kelView* plate = g_dialog->Plate(i);
                // The dragged player's own plate travels with the name and would overlap at once,
                // so it is skipped.
                if (i == player_ || !plate || !OverlapsAt(plate->GetLeft(), plate->GetTop()))
                    continue;
                g_drag.target = i;
                g_drag.targetX = plate->GetLeft();
                g_drag.targetY = plate->GetTop();
                // The displaced player moves to the place the drag started from, showing the swap
                // before the button is released.
                g_dialog->MoveName(i, g_drag.startX, g_drag.startY);
                break;
            }
        } else if (!OverlapsAt(g_drag.targetX, g_drag.targetY)) {
            // The test uses the target's remembered place, since its plate is now elsewhere. Once
            // the name has left that place the swap is undone on screen, and a new target is
            // looked for on the next move.
            g_dialog->MoveName(g_drag.target, g_drag.targetX, g_drag.targetY);
            g_drag.target = -1;
        }
        break;
    case EVT_MOUSE_UP:
        if (!dragging_)
            break;
        if (event->modifiers & MOD_LEFT_BUTTON)
            event->claimed = 1;
        if (g_drag.target < 0) {
            g_dialog->MoveName(player_, g_drag.startX, g_drag.startY);
        } else {
            g_dialog->MoveName(player_, g_drag.targetX, g_drag.targetY);
            // The seat table changes only here, on release. Dropping player 0 on player 2 turns 0,
            // 1, 2, 3 into 2, 1, 0, 3.
            const int16_t mine = g_seats[player_];
            g_seats[player_] = g_seats[g_drag.target];
            g_seats[g_drag.target] = mine;
        }
        g_drag.target = -1;
        dragging_ = 0;
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- Start ----------------------------------------------------------------------------------

void BridgeSetupButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (g_dialog)
        g_dialog->Hide();
    uint8_t characters[4] = {};
    for (int i = 0; i < 4; ++i) {
        int j = scene::RandomBelow(10);
        // Four different characters from 0 to 9: a number already drawn steps upward and wraps
        // after 9. If 9 and 0 are taken, another 9 becomes 0, then 1. At most three are taken, so
        // ten tries always reach a free one.
        for (int tries = 0; tries < 10; ++tries) {
            bool taken = false;
            for (int k = 0; k < i; ++k)
                taken = taken || characters[k] == j;
            if (!taken)
                break;
            j = j == 9 ? 0 : j + 1;
        }
        characters[i] = uint8_t(j);
    }
    uint8_t seats[4];
    for (int i = 0; i < 4; ++i)
        seats[i] = uint8_t(g_seats[i] & 3);
    const uint8_t dealer = uint8_t(scene::RandomBelow(4));
    if (BridgeGame* game = CurrentBridgeGame())
        game->SendMove(BridgeMove::SeedAI(characters, seats, 0, dealer));
}

// ---- the dialog -----------------------------------------------------------------------------

BridgeSetupDialog::~BridgeSetupDialog() {
    if (g_dialog == this)
        g_dialog = nullptr;
}

void BridgeSetupDialog::MoveName(int player, int x, int y) {
    if (BridgeSetupText* n = Name(player))
        n->SetPosition(x, y);
    if (kelView* p = Plate(player))
        p->SetPosition(x, y);
}

void BridgeSetupDialog::Build() {
    title_ = new kelText;
    if (title_)
        AddText(title_, "Network Game Setup", 2, 300, 15, 100, 8, 3, ALIGN_HCENTER | ALIGN_VCENTER);
    instruction_ = new kelText;
    if (instruction_)
        AddText(instruction_, "Drag players to change positions.", 2, 300, 15, 100, 40, 1000,
                ALIGN_HCENTER | ALIGN_VCENTER);
    start_ = new BridgeSetupButton;
    if (start_) {
        AddButton(start_, 25009, 410, 320, 1000, "Start", 2, 3, -1);
        start_->SetHotkey(13);
    }
    static const char* const kPlaces[4] = {"South", "West", "North", "East"};
    static const int kLabelAt[4][2] = {{225, 268}, {25, 170}, {225, 75}, {425, 170}};
    BridgeGame* game = CurrentBridgeGame();
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new kelText;
        if (labels_[i])
            AddText(labels_[i], kPlaces[i], 2, 50, 15, kLabelAt[i][0], kLabelAt[i][1], 1000,
                    ALIGN_HCENTER | ALIGN_VCENTER);
        plates_[i] = new kelView;
        if (plates_[i]) {
            plates_[i]->SetPlane(this);
            plates_[i]->InitAt(kPlate, kPlateAt[i][0], kPlateAt[i][1], 1002);
        }
        BridgePlayer* p = game ? game->Player(i) : nullptr;
        const char* name = !p || p->IsComputer() ? "Computer" : p->Character() ? p->Character()->GetName() : "";
        names_[i] = new BridgeSetupText(i);
        if (names_[i]) {
            // The name's box has the size and corner of its plate, so MoveName can give both the
            // same position. The fixed size serves only when the plate is missing.
            const int w = plates_[i] ? plates_[i]->GetWidth() : 98, h = plates_[i] ? plates_[i]->GetHeight() : 42;
            AddText(names_[i], "", 4, w, h, kPlateAt[i][0], kPlateAt[i][1], 1003, ALIGN_HCENTER | ALIGN_VCENTER);
            // A name too wide for its plate takes the narrow face, else is cut.
            names_[i]->SetNameToFit(name, 4, 13);
        }
    }
}

void BridgeSetupDialog::ShowAll() {
    Show();
    for (kelFeature* f : {static_cast<kelFeature*>(title_), static_cast<kelFeature*>(instruction_),
                          static_cast<kelFeature*>(start_)})
        if (f)
            f->Show();
    for (int i = 0; i < 4; ++i)
        for (kelFeature* f : {static_cast<kelFeature*>(labels_[i]), static_cast<kelFeature*>(plates_[i]),
                              static_cast<kelFeature*>(names_[i])})
            if (f)
                f->Show();
}
