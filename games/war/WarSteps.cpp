// The step queue of War: what a decision appends, and what running a step
// decides and changes in the game before the table shows it.
#include "games/war/WarRules.h"

namespace war {

// The cursor is an index into steps_, so both are reset together; a cursor left behind would skip
// the first steps queued next.
void WarRules::ClearSteps() {
    steps_.clear();
    cursor_ = 0;
}

// The meaning of a, b and c depends on the type: x, y and MoveTo's last argument for a move,
// direction and sound for a fly-by. Shooter, target, tank and destination are not set here,
// because ApplyStep picks them when the step runs.
void WarRules::QueueStep(int type, int a, int b, int c, int wait, uint8_t card) {
    WarStep s;
    s.type = type;
    s.a = a;
    s.b = b;
    s.c = c;
    s.wait = wait;
    s.card = card;
    steps_.push_back(s);
}

void WarRules::QueueEndRemark(int winner) {
    QueueSpeech(Seat(winner).computer ? SAY_I_WON_THE_GAME : SAY_YOU_WON_THE_GAME, SAY_NONE);
}

// Gives every card on the table to seat w and queues the show for it. A plain battle of two cards
// enters the pile at once. A larger table enters card by card as ApplyStep runs the collect steps,
// so the pile is complete only after the queue has been played or passed through RunAllSteps.
void WarRules::TakeTable(int w) {
    int y = w == UPPER ? 137 : 222;
    int collect = w == UPPER ? STEP_COLLECT_UPPER : STEP_COLLECT_LOWER;
    WarSeat& winner = Seat(w);
    QueuePause();
    if (table_.size() == 2) {
        for (const TableCard& t : table_) {
            winner.pile.push_back(t.code);
            QueueStep(STEP_MOVE, 30, y, 0, 1, t.code);
            QueueStep(STEP_HIDE, 0, 0, 0, 1, t.code);
            QueueStep(STEP_REFRESH, 0, 0, 0, 0);
        }
        QueuePause();
    } else {
        for (size_t i = 0; i < table_.size(); ++i) {
            const TableCard& t = table_[i];
            if (t.slot == 0)
                QueuePause();
            if (t.slot == 3) {
                QueueStep(STEP_FACE_UP, 0, 0, 0, 1, t.code);
                QueuePause();
                // The seat's other face-down cards of this row, each shown;
                // the row ends where another row's first card lies.
                int previous = 3;
                // With slots 3, 2, 1, 3 the loop turns up 2 and 1, then stops at the second 3,
                // which is not below 1. That card starts its own row when the outer loop gets
                // there.
                for (size_t j = i + 1; j < table_.size() && table_[j].slot > 0 && table_[j].slot < previous; ++j) {
                    QueueStep(STEP_FACE_UP, 0, 0, 0, 1, table_[j].code);
                    QueuePause();
                    previous = table_[j].slot;
                }
            }
            // The turned cards are collected here too, each when the outer loop reaches it; the
            // inner loop only shows them.
            QueueStep(collect, 30, y, 0, 1, t.code);
            QueueStep(STEP_HIDE, 0, 0, 0, 1, t.code);
        }
        QueuePause();
    }
    // The queued steps hold their own card codes, so the table can be emptied before they run.
    table_.clear();
}

void WarRules::SlideTiedCards() {
    if (table_.size() < 2)
        return;
    TableCard& a = table_[0];
    TableCard& b = table_[1];
    // A smaller y is higher on the screen, so each card keeps its own side when the pair slides
    // over.
    TableCard& high = a.y < b.y ? a : b;
    TableCard& low = a.y < b.y ? b : a;
    QueueStep(STEP_MOVE, 210, 140, 1, 1, high.code);
    QueueStep(STEP_MOVE, 210, 226, 1, 1, low.code);
    // The record is moved along with the queued steps, so later decisions see the cards where the
    // show will leave them.
    high.x = low.x = 210;
    high.y = 140;
    low.y = 226;
}

void WarRules::QueueSkirmish(int side, int c1, int c2, int c3, int c4) {
    // With animations off or attitude 0 no harmless shot is queued.
    if (!env_.animations || env_.attitude == 0)
        return;
    // A first chance of exactly 100 keeps the caller's four numbers; otherwise all four come from
    // the attitude. Low memory overrides even the 100.
    if (c1 != 100 || env_.lowMemory) {
        Chances c = SkirmishChances(env_.attitude, env_.lowMemory);
        c1 = c.c1;
        c2 = c.c2;
        c3 = c.c3;
        c4 = c.c4;
    }
    // Side 1 is the upper seat; a shot step names the seat that fires.
    int self = side == UPPER ? 1 : 0, other = 1 - self;
    // The craters counted are those of the steps run so far.
    if (Roll(100) < c1 && craters_ < kMaxCraters) {
        QueueStep(STEP_HARMLESS, self);
        if (Roll(100) < c2 && craters_ < kMaxCraters) {
            QueueStep(STEP_HARMLESS, other);
            if (Roll(100) < c3 && craters_ < kMaxCraters)
                QueueStep(STEP_HARMLESS, Roll(100) < c4 ? self : other);
        }
    }
}

void WarRules::QueueWarShots(int count, int side) {
    for (int i = 0; i < count; ++i) {
        // The 100 keeps these chances from being replaced by those of the attitude, unless memory
        // is low.
        QueueSkirmish(side, 100, 100, 80, 20);
        QueueStep(STEP_DESTROY, side == UPPER ? 1 : 0);
        QueuePause();
    }
}

void WarRules::QueueReserveTank(int loser) {
    // tanksLeft drops only when the destroy step runs, so the coming loss is subtracted here. With
    // 4 left, 3 remain and one can fill the gap; with 3 left, the 2 survivors are already in the
    // row and no reserve exists.
    if (Seat(loser).tanksLeft - 1 > 2)
        QueueStep(STEP_RESERVE, loser == UPPER ? 0 : 1);
}

void WarRules::QueueLeadRemark(int loser) {
    int r = Roll(100);
    // The loser's count is again taken after the loss still queued: 5 against 4 becomes a tie at
    // 4, and nothing is said.
    int t = Seat(loser).tanksLeft - 1, o = Seat(Other(loser)).tanksLeft;
    if (t == o)
        return;
    int leader = t > o ? loser : Other(loser);
    bool human = !Seat(leader).computer;
    // The leader decides which pair of remarks fits, and the roll picks between its two wordings.
    int generic = r < 50 ? (human ? SAY_YOU_FAR_AHEAD : SAY_FAR_AHEAD_AGAIN)
                         : (human ? SAY_FAR_BEHIND : SAY_YOU_FAR_BEHIND);
    QueueSpeech(SAY_NONE, generic);
}

void WarRules::QueueFlyBy(int direction, int sound, int wait) {
    if (!env_.animations)
        return;
    if (sound == -1) {
        // Direction 0 means the upper seat is losing a tank, and n is its count after that loss.
        // For a war target of 3 and 3 upper tanks left, n is 2 and the table gives sound 4063.
        int n = Seat(direction == 0 ? UPPER : LOWER).tanksLeft - 1;
        sound = TanksLeftSound(warTarget_, direction, n);
        if (sound == -1)
            sound = kNoFlyBySound;
    }
    QueueStep(STEP_FLYBY, direction, sound, 0, wait);
}

void WarRules::QueueVictoryFlight(int wait) {
    if (!env_.animations)
        return;
    QueueStep(STEP_VICTORY, 0, 0, 0, wait);
}

// ---- running a step ---------------------------------------------------------------------

int WarRules::PickLive(int seat) {
    // Positions 0 to 2 are the upper row, 3 to 5 the lower.
    int first = seat == UPPER ? 0 : 3;
    int live[3], n = 0;
    for (int i = 0; i < 3; ++i)
        if (!tanks_[first + i].wreck)
            live[n++] = first + i;
    // Both halves of this choice include the middle tank, so it is picked half the time and each
    // outer one a quarter.
    if (n == 3) {
        if (Roll(100) < 50)
            return Roll(2) == 1 ? live[0] : live[1];
        return Roll(2) == 1 ? live[1] : live[2];
    }
    if (n == 2)
        return Roll(2) == 1 ? live[0] : live[1];
    return n == 1 ? live[0] : -1;
}

// Carries out a step's effect on the game and fills in the details the show needs. Random picks
// are made here rather than when queueing, so they respect wrecks and moves from earlier steps.
void WarRules::ApplyStep(WarStep& step) {
    switch (step.type) {
    case STEP_DESTROY:
    case STEP_HARMLESS: {
        int firing = step.a == 1 ? UPPER : LOWER;
        step.shooter = PickLive(firing);
        step.target = step.shooter >= 0 ? PickLive(Other(firing)) : -1;
        if (step.shooter < 0 || step.target < 0) {
            step.shooter = step.target = -1;
            break;
        }
        if (step.type == STEP_DESTROY) {
            tanks_[step.target].wreck = true;
            --Seat(Other(firing)).tanksLeft;
        } else {
            int aim = AimFor(step.shooter, step.target);
            Point at = TankHome(step.shooter);
            // The hit is reckoned from the home x and the current y, since tanks move only up and
            // down.
            Point hit = ImpactPoint(step.shooter, at.x, tanks_[step.shooter].y, aim, Roll(AimReach(aim)));
            step.impactX = hit.x;
            step.impactY = hit.y;
            if (craters_ < kMaxCraters)
                ++craters_;
        }
        break;
    }
    case STEP_RESERVE: {
        // Here, and for advance and retreat, 0 means the upper seat, whereas in a shot step 1
        // does.
        int first = step.a == 0 ? 0 : 3;
        // Only the first wreck in the row is replaced, and the new tank starts from its home y.
        for (int i = first; i < first + 3; ++i)
            if (tanks_[i].wreck) {
                step.tank = i;
                tanks_[i].wreck = false;
                tanks_[i].y = static_cast<int16_t>(TankHome(i).y);
                step.toY = tanks_[i].y;
                break;
            }
        break;
    }
    case STEP_ADVANCE:
    case STEP_RETREAT: {
        int seat = step.a == 0 ? UPPER : LOWER;
        step.tank = PickLive(seat);
        if (step.tank < 0)
            break;
        // The distance is 10 to 19. Advancing is towards larger y for the upper row and smaller y
        // for the lower, each held at its limit: an upper tank at 60 moving 15 stops at 70, not
        // 75.
        int d = 10 + Roll(10), y = tanks_[step.tank].y;
        bool upper = seat == UPPER;
        if (step.type == STEP_ADVANCE)
            y = upper ? (y + d > kAdvanceUpper ? kAdvanceUpper : y + d) : (y - d < kAdvanceLower ? kAdvanceLower : y - d);
        else
            y = upper ? (y - d < kRetreatUpper ? kRetreatUpper : y - d) : (y + d > kRetreatLower ? kRetreatLower : y + d);
        step.toY = y;
        tanks_[step.tank].y = static_cast<int16_t>(y);
        break;
    }
    case STEP_COLLECT_UPPER:
        Seat(UPPER).pile.push_back(step.card);
        break;
    case STEP_COLLECT_LOWER:
        Seat(LOWER).pile.push_back(step.card);
        break;
    default:
        break;
    }
}

bool WarRules::NextStep(WarStep* out) {
    if (cursor_ >= static_cast<int>(steps_.size()))
        return false;
    // ApplyStep works on a copy, so the details it fills in reach the caller only through out; the
    // queued step stays as it was.
    WarStep step = steps_[static_cast<size_t>(cursor_++)];
    ApplyStep(step);
    if (out)
        *out = step;
    return true;
}

// Settles the whole queue without showing it. Piles, wrecks and tank counts change just as in the
// played show, so the game state is ready for the next decision.
void WarRules::RunAllSteps() {
    while (NextStep(nullptr)) {
    }
    ClearSteps();
}

}  // namespace war
