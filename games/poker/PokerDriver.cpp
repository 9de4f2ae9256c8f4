/*
 * Runs one hand of draw poker as two state machines: the deal with its antes, then the play with
 * two betting rounds, the draw between them and the payout. Each step does a small piece of work
 * on the table, pot and view and returns the next state with a delay, or with kWait where a card,
 * remark or dialog has been started. Bankrolls are kept in money while the pot counts chips, so
 * amounts are divided or multiplied by the chip unit whenever they cross between the two. The pot
 * knows players by pot index, not by seat, and its answers must go through SeatOfPotIndex. The
 * deal must run first, because the play relies on the hand statuses, pot indexes and counts it
 * leaves in the members.
 */
#include "games/poker/PokerDriver.h"

namespace poker {

using namespace pot_result;

// ---- one seat's money ------------------------------------------------------------------

PotResult PokerDriver::SeatAnte() {
    // Takes the ante from the current seat and returns the pot's answer, which state 5 of the deal
    // turns into the next seat or the end of the antes.
    PokerSeat& seat = Current();
    int32_t unit = t_.GetChipUnit();
    available = seat.GetBankroll() / unit;
    PotResult r;
    int32_t moved;
    // A seat holding exactly the ante goes all in, since the test is strictly greater. With a unit
    // of 5, an ante of 2 and a bankroll of 10, available is 2 and the else branch runs.
    if (available > t_.GetAnte()) {
        moved = t_.GetAnte();
        // The product is widened to 64 bits before multiplying, so a large chip count cannot
        // overflow on its way to the bankroll.
        seat.TakeFromBankroll(static_cast<int64_t>(moved) * unit);
        r = t_.Pot().Ante();
    } else {
        // Only whole chips move. A remainder smaller than one unit stays in the bankroll even
        // though the seat is now all in.
        moved = available;
        seat.TakeFromBankroll(static_cast<int64_t>(moved) * unit);
        view_.ShowAction(seat.GetSeat(), balloon::AllIn, 0);
        seat.SetHandStatus(ALL_IN);
        r = t_.Pot().AnteAllIn(moved);
    }
    view_.BankrollChanged(seat.GetSeat());
    view_.ShowPot(moved * unit);
    return r;
}

// Calls with the current seat, or goes all in when the call takes its last chip. A dry run only
// records the talk kind and leaves money, pot and view untouched, so a remark can be chosen before
// the move is made.
PotResult PokerDriver::SeatCall(bool dryRun) {
    talkKind = TalkKind::CALL;
    if (dryRun)
        return 0;
    PokerSeat& seat = Current();
    int32_t unit = t_.GetChipUnit();
    available = seat.GetBankroll() / unit;
    int32_t toCall = t_.Pot().GetAmountToCall();
    PotResult r;
    int32_t moved;
    if (available > toCall) {
        moved = toCall;
        seat.TakeFromBankroll(static_cast<int64_t>(moved) * unit);
        view_.ShowAction(seat.GetSeat(), balloon::Call, 0);
        r = t_.Pot().Call();
    } else {
        moved = available;
        seat.TakeFromBankroll(static_cast<int64_t>(moved) * unit);
        view_.ShowAction(seat.GetSeat(), balloon::AllIn, 0);
        seat.SetHandStatus(ALL_IN);
        r = t_.Pot().CallAllIn(moved);
    }
    view_.BankrollChanged(seat.GetSeat());
    view_.ShowPot(moved * unit);
    return r;
}

// Opens the betting for a chips. A seat that has no more than that puts in what it has and is
// marked all in.
PotResult PokerDriver::SeatBet(bool dryRun, int32_t a) {
    talkKind = TalkKind::BET;
    if (dryRun)
        return 0;
    PokerSeat& seat = Current();
    int32_t unit = t_.GetChipUnit();
    available = seat.GetBankroll() / unit;
    PotResult r;
    int32_t moved;
    if (available > a) {
        moved = a;
        seat.TakeFromBankroll(static_cast<int64_t>(moved) * unit);
        view_.ShowAction(seat.GetSeat(), balloon::Open, moved * unit);
        r = t_.Pot().Bet(moved);
    } else {
        moved = available;
        seat.TakeFromBankroll(static_cast<int64_t>(moved) * unit);
        view_.ShowAction(seat.GetSeat(), balloon::AllIn, 0);
        seat.SetHandStatus(ALL_IN);
        r = t_.Pot().BetAllIn(moved);
    }
    view_.BankrollChanged(seat.GetSeat());
    view_.ShowPot(moved * unit);
    return r;
}

// Raises by a chips on top of the call, and turns into a call or an all-in raise when the seat is
// short. The a counts only the raise, so a full raise moves a + toCall chips.
PotResult PokerDriver::SeatRaise(bool dryRun, int32_t a) {
    PokerSeat& seat = Current();
    int32_t unit = t_.GetChipUnit();
    int32_t avail = seat.GetBankroll() / unit;
    int32_t toCall = t_.Pot().GetAmountToCall();
    // Calling already takes all the chips, so there is nothing left to raise with. This must come
    // before the talk kind is set, or a dry run would announce a raise.
    if (toCall >= avail)
        return SeatCall(dryRun);
    // True when the raise would use up the seat's chips. With 10 chips, 4 to call and a raise of
    // 8, the 12 needed exceed 10: the 6 left after the call become an all-in raise if the minimum
    // bet is 5, but only a call is made if it is 7.
    bool whole = static_cast<int64_t>(a) + toCall >= avail;
    if (whole && avail - toCall < t_.GetMinBet())
        return SeatCall(dryRun);
    talkKind = TalkKind::RAISE;
    if (dryRun)
        return 0;
    available = avail;
    PotResult r;
    int32_t moved;
    if (!whole) {
        moved = a + toCall;
        seat.TakeFromBankroll(static_cast<int64_t>(moved) * unit);
        view_.ShowAction(seat.GetSeat(), balloon::Raise, a * unit);
        r = t_.Pot().Raise(a);
    } else {
        moved = avail;
        seat.TakeFromBankroll(static_cast<int64_t>(moved) * unit);
        view_.ShowAction(seat.GetSeat(), balloon::AllIn, 0);
        seat.SetHandStatus(ALL_IN);
        // The pot is told only the part above the call, although the whole stack left the
        // bankroll.
        r = t_.Pot().RaiseAllIn(avail - toCall);
    }
    view_.BankrollChanged(seat.GetSeat());
    view_.ShowPot(moved * unit);
    return r;
}

// Returns the computer's move for the current seat, or 5 for a human seat, which makes state 5 of
// the play open the dialog. A bet or raise also leaves its size in the seat as the chosen amount,
// where that state picks it up.
int PokerDriver::DecideAction() {
    int s = t_.GetCurrentSeat();
    if (t_.IsHumanSeat(s))
        return 5;
    int choice = ai_.ChooseBetHigh(afterDraw ? 0 : 1, dealtCount, activeCount);
    if (choice == BET || choice == RAISE)
        Current().SetChosenAmount(Current().ChooseBetAmount(t_.GetMinBet(), RoundMax(), t_.GetRandom()));
    return choice;
}

// ---- helpers ---------------------------------------------------------------------------

int PokerDriver::FirstAfterDealer(int status) const {
    // Finds the first seat after the dealer with the given status; a negative status accepts every
    // seat that is in the hand. The dealer's own seat is looked at last.
    int s = t_.GetDealer();
    for (int step = 0; step < kSeats; ++step) {
        s = PokerTable::NextSeat(s);
        int st = t_.Seat(s).GetHandStatus();
        if (status < 0 ? st != NOT_IN_HAND : st == status)
            return s;
    }
    // With no match the seat next to the dealer is returned, so callers get a seat number in every
    // case.
    return PokerTable::NextSeat(t_.GetDealer());
}

void PokerDriver::PayBack() {
    // Gives back chips the pot marks as returned to one player, then closes the betting. The flag
    // is set even when nothing is returned, and state 3 of the play then skips the betting rounds
    // that remain.
    const PokerPot& pot = t_.Pot();
    if (pot.GetReturned() > 0) {
        int s = t_.SeatOfPotIndex(pot.GetReturnedTo());
        t_.Seat(s).AddToBankroll(static_cast<int64_t>(pot.GetReturned()) * t_.GetChipUnit());
        view_.BankrollChanged(s);
        view_.ShowPot(0);
    }
    bettingClosed = 1;
}

void PokerDriver::Pay(int potIndex) {
    int s = t_.SeatOfPotIndex(potIndex);
    t_.Seat(s).AddToBankroll(static_cast<int64_t>(t_.Pot().GetWinnings(potIndex)) * t_.GetChipUnit());
    view_.BankrollChanged(s);
    view_.WinnerMarker(s);
}

// Tells whether the pot is big by comparing it with a limit drawn anew at each call, so two calls
// on the same pot may disagree. With 4 dealt, draws of 3 and 2 and a maximum bet of 20 chips, the
// limit is (3 + 2 + 5) * 20 = 200 and a pot of 201 is big.
bool PokerDriver::BigPot() {
    int n = dealtCount;
    int a = t_.R(2 * n);
    int b = t_.R(2 * n);
    return static_cast<int64_t>(a + b + 5) * t_.GetMaxBetAfterDraw() < t_.Pot().GetTotal();
}

// Returns the k-th computer seat in seat order, counting from 1, or -1 when there are fewer. With
// activeOnly, folded and all-in seats are passed over.
int PokerDriver::KthComputer(bool activeOnly, int k) const {
    for (int s = 0; s < kSeats; ++s) {
        const PokerSeat& seat = t_.Seat(s);
        if (seat.GetSeatKind() != SEAT_COMPUTER || (activeOnly && seat.GetHandStatus() != ACTIVE))
            continue;
        if (--k == 0)
            return s;
    }
    return -1;
}

Remark PokerDriver::EndOfHandRemark() {
    // Other talk kinds mean that no single winner was recorded, as after a split pot, and then
    // nobody speaks.
    if (talkKind != TalkKind::SHOWDOWN_WIN && talkKind != TalkKind::UNCONTESTED_WIN)
        return Remark();
    bool uncontested = talkKind == TalkKind::UNCONTESTED_WIN;
    const PokerSeat& winner = t_.Seat(talkSeat);
    // A winning computer speaks for itself. With a strong hand it uses the other remark about half
    // the time.
    if (winner.GetSeatKind() == SEAT_COMPUTER) {
        if (uncontested)
            return TalkRemark(t_, talkSeat, SAY_TOOK_IT_UNCONTESTED, 1.0);
        if (IsStrong(winner) && t_.R(2) == 0)
            return WonAgainstPlayerRemark(t_, talkSeat);
        return TalkRemark(t_, talkSeat, SAY_PART_SCORE_OURS, 1.0);
    }
    if (!t_.IsHumanSeat(talkSeat))
        return Remark();
    // The human won, so a computer has to answer. The counts are taken first so that a random one
    // can be picked, and they guard against drawing from an empty range.
    int active = 0, computers = 0;
    for (int s = 0; s < kSeats; ++s)
        if (t_.Seat(s).GetSeatKind() == SEAT_COMPUTER) {
            ++computers;
            active += t_.Seat(s).GetHandStatus() == ACTIVE ? 1 : 0;
        }
    // c is a computer still active at the end, while f may be any computer, even one that folded
    // or was not dealt in. The draw is raised by one because KthComputer counts from 1.
    int c = active ? KthComputer(true, t_.R(active) + 1) : -1;
    int f = computers ? KthComputer(false, t_.R(computers) + 1) : -1;
    if (f < 0)
        return Remark();
    if (uncontested)
        return TalkRemark(t_, f, SAY_YOU_TOOK_IT_UNCONTESTED, 1.0);
    // A computer that stayed in speaks as the one who was beaten; when none did, f comments from
    // outside the hand.
    if (c >= 0) {
        bool strong = IsStrong(t_.Seat(c)) && t_.R(2) == 0;
        return TalkRemark(t_, c, strong ? SAY_YOU_BEAT_MY_STRONG_HAND : SAY_YOU_TOOK_THE_POT, 1.0);
    }
    return TalkRemark(t_, f, SAY_YOU_TOOK_THE_POT, 1.0);
}

// Plays a whole hand without keeping the delays, and returns the number of steps taken. Both
// machines share one step count. The result is -1 when the limit is used up, which also ends a
// hand whose dialog is never answered, since its waiting state keeps returning itself.
int PokerDriver::RunHand(int stepLimit) {
    int steps = 0;
    for (int run = 0; run < 2; ++run) {
        int state = 0;
        while (steps++ < stepLimit) {
            Next next = run == 0 ? DealStep(state) : PlayStep(state);
            if (next.state == kDone)
                break;
            state = next.state;
        }
    }
    return steps < stepLimit ? steps : -1;
}

// ---- the deal --------------------------------------------------------------------------

PokerDriver::Next PokerDriver::DealStep(int state) {
    // The deal: 0 chooses who plays, 1 and 2 prepare deck and pot, 3 to 5 collect the antes, 6
    // deals one card per visit and 8 tidies the hands.
    switch (state) {
    case 0: {
        t_.ResetCards(true);
        view_.TableReset(true);
        bettingClosed = 0;
        dealtCount = 0;
        activeCount = 0;
        for (int s = 0; s < kSeats; ++s) {
            PokerSeat& seat = t_.Seat(s);
            // A seat must come in with a status other than NOT_IN_HAND to be dealt in, so sitting
            // out has to be settled before this state.
            if (!seat.IsEmpty() && seat.HasChips(t_.GetChipUnit()) && seat.GetHandStatus() != NOT_IN_HAND) {
                ai_.State(s).round = 0;
                seat.SetHandStatus(ACTIVE);
                // Pot indexes run from 0 without gaps in seat order. If seats 0, 2 and 5 play,
                // they get 0, 1 and 2.
                seat.SetPotIndex(dealtCount);
                ++dealtCount;
                ++activeCount;
            } else {
                seat.SetHandStatus(NOT_IN_HAND);
                seat.SetPotIndex(-1);
            }
        }
        // One player cannot make a hand. The dealer has not moved yet, so the next hand starts
        // from the same position.
        if (dealtCount < 2)
            return {8, 0};
        view_.HandTextChanged();
        t_.AdvanceDealer();
        t_.SetCurrentSeat(t_.GetDealer());
        // Stops at the first seat after the dealer that is in the hand; it pays the first ante.
        for (int step = 0; step < kSeats; ++step) {
            t_.AdvanceCurrentSeat();
            if (Current().GetHandStatus() != NOT_IN_HAND)
                break;
        }
        return {1, 0};
    }
    case 1:
        view_.DealerMarker();
        t_.RestartDeck(true);
        view_.DeckRestarted();
        return {2, 90};
    case 2:
        cardRound = 0;
        cardInRound = 0;
        // Gives state 6 a valid seat to sort on its first visit, before a card has been dealt.
        lastDealtSeat = t_.GetCurrentSeat();
        t_.Pot().Setup(dealtCount);
        view_.ShowPot(0);
        return {3, 0};
    case 3:
        t_.Pot().StartAnte(t_.GetAnte(), Current().GetPotIndex());
        return {4, 0};
    case 4:
        nextResult = SeatAnte();
        view_.ChipSound();
        return {5, 15};
    case 5:
        // nextResult holds either one of the pot's codes or the pot index of the next seat to pay,
        // so the codes must be ruled out before it is used as an index.
        if (nextResult == RoundOver || nextResult == BettingClosed) {
            // The antes have moved the current seat, so dealing is set back to the first seat
            // after the dealer. Passing -1 includes seats that the ante put all in, as they still
            // receive cards.
            t_.SetCurrentSeat(FirstAfterDealer(-1));
            if (nextResult == BettingClosed)
                PayBack();
            return {6, 0};
        }
        t_.SetCurrentSeat(t_.SeatOfPotIndex(nextResult));
        return {4, 0};
    case 6: {
        // The hand dealt to on the previous visit is sorted only now, so its new card stays where
        // it landed until the next one is dealt. State 8 does this for the last card.
        t_.Seat(lastDealtSeat).SortHand();
        view_.LayOutHand(lastDealtSeat);
        int s = t_.GetCurrentSeat();
        bool reshuffled = false;
        uint8_t code = t_.DealCardTo(s, &reshuffled);
        view_.CardDealt(s, code, false, reshuffled);
        lastDealtSeat = s;
        for (int step = 0; step < kSeats; ++step) {
            t_.AdvanceCurrentSeat();
            if (Current().GetHandStatus() != NOT_IN_HAND)
                break;
        }
        // A card round ends when each dealt seat has had a card. With 3 players, cardRound reaches
        // 5 after 15 visits and the deal moves on to 8.
        if (++cardInRound >= dealtCount) {
            cardInRound = 0;
            ++cardRound;
        }
        return {cardRound < 5 ? 6 : 8, kWait};
    }
    case 8:
        for (int s = 0; s < kSeats; ++s)
            t_.Seat(s).SortHand();
        view_.LayOutHand(-1);
        return {kDone, 0};
    default:
        return {kDone, 0};
    }
}

// ---- the play --------------------------------------------------------------------------

PokerDriver::Next PokerDriver::PlayStep(int state) {
    // The play: 3 to 12 are a betting round, 15 to 26 the draw, 35 to 37 the showdown, 38 a win by
    // folding and 39 to 44 the closing talk. The betting states serve both rounds, and afterDraw
    // tells which one is running.
    PokerPot& pot = t_.Pot();
    switch (state) {
    case 0:
        if (dealtCount < 2)
            return {44, 0};
        afterDraw = 0;
        for (int i = 0; i < kSeats; ++i) {
            if (t_.Seat(i).IsEmpty())
                continue;
            // Seats put all in by the ante have left ACTIVE and are not noted here.
            for (int j = 0; j < kSeats; ++j)
                if (t_.Seat(j).GetHandStatus() == ACTIVE)
                    t_.Seat(i).NoteOpponentDealt(j, dealtCount);
        }
        return {1, 4};
    case 1:
        for (int s = 0; s < kSeats; ++s) {
            PokerSeat& seat = t_.Seat(s);
            if (seat.IsEmpty() || seat.GetHandStatus() == NOT_IN_HAND)
                continue;
            seat.SortHand();
            view_.LayOutHand(s);
            if (t_.IsHumanSeat(s))
                view_.ShowHand(s, true);
        }
        return {3, 4};
    case 3:
        // Entered before the draw and again after it. With the betting closed it goes straight to
        // 14, so players who are all in still draw and show their cards.
        if (bettingClosed)
            return {14, 30};
        // Only an ACTIVE seat can open the round; an all-in seat has no more chips to bet.
        t_.SetCurrentSeat(FirstAfterDealer(ACTIVE));
        pot.OpenRound(Current().GetPotIndex(), kRaiseCap);
        return {4, 0};
    case 4: {
        int s = t_.GetCurrentSeat();
        view_.SetTurn(s);
        if (t_.IsHumanSeat(s))
            return {5, 0};
        view_.ShowAction(s, balloon::Thinking, 0);
        return {5, view_.ThinkTicks()};
    }
    case 5: {
        // The human backed out of the bet dialog, so the play dialog is offered again for the same
        // turn.
        if (betCancelled) {
            action = 5;
            betCancelled = 0;
        } else {
            action = DecideAction();
        }
        PokerSeat& seat = Current();
        if (action == 5) {
            // The old answer is cleared before the dialog opens, or state 6 would act on the one
            // from an earlier turn.
            view_.SetAnswer(play_dialog::MakePlay, -1);
            int32_t bank = seat.GetBankroll();
            int32_t toCall = pot.GetAmountToCall();
            // Becomes 0 only when there is a call and it takes all the seat's chips. With a unit
            // of 5 and a bankroll of 100 the seat has 20 chips, so a call of 19 gives -1 and a
            // call of 20 gives 0.
            int raiseCheck = toCall == 0 || toCall < bank / t_.GetChipUnit() ? -1 : 0;
            view_.OpenPlayDialog(bank, toCall * t_.GetChipUnit(), pot.CanRaise(), pot.CanCheck(), raiseCheck);
            return {6, kWait};
        }
        if (action == BET || action == RAISE)
            amount = seat.GetChosenAmount();
        if (action == BET && seat.GetBankroll() < t_.GetMinBet())
            action = CHECK;
        return {10, 0};
    }
    case 6: {
        int answer = view_.Answer(play_dialog::MakePlay);
        PokerSeat& seat = Current();
        int32_t unit = t_.GetChipUnit();
        // The same button opens or raises, and the pot decides which. The move is not made yet, as
        // its size must come from the bet dialog.
        if (answer == 2) {
            action = pot.CanCheck() ? BET : RAISE;
            view_.SetAnswer(play_dialog::Bet, -1);
            // For a raise the call is taken off the bankroll first, because the dialog asks only
            // for the part above it. With 500 in money, a unit of 5 and 20 chips to call, 400 is
            // left to raise with.
            if (pot.FacesBet())
                view_.OpenBetDialog(true, seat.GetBankroll() - pot.GetAmountToCall() * unit, t_.GetMinBet() * unit,
                                    RoundMax() * unit);
            else
                view_.OpenBetDialog(false, seat.GetBankroll(), t_.GetMinBet() * unit, RoundMax() * unit);
            return {7, kWait};
        }
        if (answer == 1 || answer == 3) {
            action = answer == 3 ? FOLD : pot.CanCheck() ? CHECK : CALL;
            // For a check, call or fold the amount may be left from an earlier turn; state 8 reads
            // an amount only for a bet or raise.
            t_.ApplyMove(PokerMove::Action(amount, action));
            return {8, 0};
        }
        return {6, kWait};
    }
    case 7: {
        int answer = view_.Answer(play_dialog::Bet);
        if (answer == play_dialog::OK) {
            // The dialog works in money, while action amounts are in chips.
            amount = view_.BetAmount() / t_.GetChipUnit();
            t_.ApplyMove(PokerMove::Action(amount, action));
            return {8, 0};
        }
        if (answer == play_dialog::Cancel) {
            betCancelled = 1;
            return {5, 0};
        }
        return {7, kWait};
    }
    case 8: {
        PokerSeat& seat = Current();
        // The action is taken from the seat's pending move rather than from the dialog. This path
        // goes on to 11 and passes over the talk in 10.
        action = seat.pendingAction;
        if (action == BET || action == RAISE)
            amount = seat.pendingAmount / t_.GetChipUnit();
        view_.ClearAction(seat.GetSeat());
        return {11, 0};
    }
    case 10: {
        talkKind = TalkKind::NONE;
        // Dry runs find what the move will count as before a chip is moved, so the remark can come
        // first. A raise by a seat whose chips do not exceed the call is spoken as a call.
        switch (action) {
        case CHECK: talkKind = TalkKind::CHECK; break;
        case FOLD: talkKind = TalkKind::FOLD; break;
        case CALL: SeatCall(true); break;
        case BET: SeatBet(true, 0); break;
        case RAISE: SeatRaise(true, 0); break;
        default: break;
        }
        int s = t_.GetCurrentSeat();
        if (t_.Seat(s).GetSeatKind() != SEAT_COMPUTER || talkKind == TalkKind::NONE)
            return {11, 0};
        Remark r;
        switch (talkKind) {
        case TalkKind::FOLD: r = TalkRemark(t_, s, SAY_I_FOLD, BigPot() ? 0.75 : 0.25); break;
        case TalkKind::CHECK: r = TalkRemark(t_, s, SAY_I_CHECK, 0.25); break;
        case TalkKind::CALL: r = TalkRemark(t_, s, SAY_I_CALL, 0.75); break;
        case TalkKind::BET: r = TalkRemark(t_, s, SAY_I_OPEN, 1.0); break;
        default: r = TalkRemark(t_, s, SAY_I_RAISE, 1.0); break;
        }
        if (!r.Any())
            return {11, 0};
        view_.Say(r);
        return {11, kWait};
    }
    case 11: {
        PokerSeat& seat = Current();
        int s = seat.GetSeat();
        switch (action) {
        case CHECK:
            nextResult = pot.Check();
            view_.ShowAction(s, balloon::Check, 0);
            break;
        case BET:
            nextResult = SeatBet(false, amount);
            view_.ChipSound();
            break;
        case CALL:
            nextResult = SeatCall(false);
            view_.ChipSound();
            break;
        case RAISE:
            nextResult = SeatRaise(false, amount);
            view_.ChipSound();
            break;
        // A fold, and also any action not listed above. The cards go to the discards, and
        // activeCount drops so that the computers' later choices see fewer opponents. An all-in
        // seat does not lower that count.
        default:
            seat.SetHandStatus(FOLDED);
            view_.HideCards(s);
            view_.ShowAction(s, balloon::Fold, 0);
            for (int p = 4; p >= 0; --p)
                t_.AddDiscard(seat.CardAt(p));
            --activeCount;
            nextResult = pot.Fold();
            break;
        }
        return {12, 20};
    }
    case 12:
        // The pot's codes are handled first; any other result is the pot index of the next seat to
        // act.
        if (nextResult == RoundOver)
            return {14, 0};
        if (nextResult == OneLeft)
            return {38, 0};
        if (nextResult == BettingClosed)
            return {13, 0};
        t_.SetCurrentSeat(t_.SeatOfPotIndex(nextResult));
        return {4, 0};
    case 13:
        PayBack();
        return {14, 4};
    case 14:
        return {afterDraw ? 35 : 15, 60};
    case 15:
        for (int s = 0; s < kSeats; ++s) {
            view_.ClearAction(s);
            // Marks the seat as not having drawn yet, as distinct from 0, which means it kept all
            // its cards.
            t_.Seat(s).discardCount = -1;
        }
        afterDraw = 1;
        t_.SetCurrentSeat(t_.GetDealer());
        for (int step = 0; step < kSeats; ++step) {
            t_.AdvanceCurrentSeat();
            int st = Current().GetHandStatus();
            // All-in seats stop the search too, as they have a right to draw although they can no
            // longer bet.
            if (!Current().IsEmpty() && (st == ACTIVE || st == ALL_IN))
                break;
        }
        return {17, 0};
    case 17: {
        int s = t_.GetCurrentSeat();
        PokerSeat& seat = Current();
        view_.SetTurn(s);
        cardsDrawn = 0;
        int st = seat.GetHandStatus();
        bool drawing = !seat.IsEmpty() && (st == ACTIVE || st == ALL_IN);
        if (drawing && t_.IsHumanSeat(s)) {
            view_.SetAnswer(play_dialog::Discard, -1);
            view_.OpenDiscardDialog(s, 3);
            return {21, kWait};
        }
        if (drawing)
            return {18, 0};
        // The dealer draws last, so reaching its seat ends the draw even when the dealer has
        // folded.
        if (s == t_.GetDealer())
            return {26, 0};
        t_.AdvanceCurrentSeat();
        return {17, 0};
    }
    case 18: {
        PokerSeat& seat = Current();
        seat.discardCount = 0;
        ai_.ChooseDiscardsHigh(computerMarks, activeCount);
        int n = 0;
        for (int32_t m : computerMarks)
            n += m ? 1 : 0;
        seat.discardCount = n;
        return {19, view_.ThinkTicks()};
    }
    case 19:
        return {20, 0};
    case 20: {
        PokerSeat& seat = Current();
        uint8_t out[5];
        int n = 0;
        // Goes from the top position down, so that removing a card cannot disturb the lower
        // positions still to be checked against their marks.
        for (int p = 4; p >= 0; --p)
            if (computerMarks[p]) {
                uint8_t code = seat.RemoveCardAt(p);
                if (code == kNoPokerCard)
                    continue;
                t_.AddDiscard(code);
                out[n++] = code;
            }
        view_.CardsDiscarded(seat.GetSeat(), out, n, false);
        return {22, 4};
    }
    case 21: {
        // Comes back here until the dialog is confirmed; no cards leave the hand before that.
        if (view_.Answer(play_dialog::Discard) != play_dialog::OK)
            return {21, kWait};
        view_.SetAnswer(play_dialog::Discard, 0);
        int32_t marks[5];
        view_.ReadDiscardMarks(marks);
        uint8_t out[5];
        int n = 0;
        t_.ApplyMove(PokerMove::Discard(marks), out, &n);
        view_.CardsDiscarded(t_.GetCurrentSeat(), out, n, true);
        return {16, 0};
    }
    case 16:
        return {22, 0};
    case 22: {
        PokerSeat& seat = Current();
        int s = seat.GetSeat();
        seat.SortHand();
        view_.LayOutHand(s);
        // The balloon is StandPat plus the number of cards drawn, so 0 shows standing pat and 3
        // shows the third one after it. A count of -1 is treated as 0.
        view_.ShowAction(s, balloon::StandPat + (seat.discardCount > 0 ? seat.discardCount : 0), 0);
        if (seat.discardCount <= 0)
            return {23, 4};
        ++cardsDrawn;
        bool reshuffled = false;
        uint8_t code = t_.DealCardTo(s, &reshuffled);
        view_.CardDealt(s, code, false, reshuffled);
        // One card is dealt per visit. With two discards, the first visit leaves cardsDrawn at 1
        // and returns here, and the second goes on to 23, which sorts in the last card.
        return {cardsDrawn < seat.discardCount ? 22 : 23, kWait};
    }
    case 23: {
        PokerSeat& seat = Current();
        int s = seat.GetSeat();
        seat.SortHand();
        view_.LayOutHand(s);
        int st = seat.GetHandStatus();
        bool human = t_.IsHumanSeat(s) && (st == ACTIVE || st == ALL_IN);
        view_.ShowHand(s, human);
        return {25, 0};
    }
    case 25:
        if (t_.GetCurrentSeat() == t_.GetDealer())
            return {26, 4};
        t_.AdvanceCurrentSeat();
        return {17, 4};
    case 26:
        // Back to the betting, now with afterDraw set, so that 14 leads to the showdown instead of
        // a second draw.
        return {3, 30};
    case 35:
        view_.SetTurn(-1);
        for (int s = 0; s < kSeats; ++s)
            view_.ClearAction(s);
        // Each layer of the pot is shown and awarded on its own: 36 shows hands until none is
        // left, 37 pays, and control returns here until no layer remains.
        return {pot.NextLayer() ? 36 : 39, 0};
    case 36: {
        int p = pot.NextToShow();
        if (p < 0)
            return {37, 10};
        int s = t_.SeatOfPotIndex(p);
        PokerSeat& seat = t_.Seat(s);
        seat.SortHand();
        view_.LayOutHand(s);
        view_.ShowHand(s, true);
        HandValue value = seat.GetHand().Evaluate();
        view_.ShowHandName(s, value.GetCategory());
        // The pot must have the value of each shown hand before AwardPot is called in 37.
        pot.SetShownValue(p, value);
        for (int i = 0; i < kSeats; ++i)
            if (!t_.Seat(i).IsEmpty())
                t_.Seat(i).NoteOpponentShowdown(s, dealtCount);
        return {36, 30};
    }
    case 37:
        winnerIndex = pot.AwardPot();
        // A negative index means that the layer is split, and the winners are then fetched one by
        // one. Each layer overwrites the talk kind, so the last one awarded decides the closing
        // remark.
        if (winnerIndex >= 0) {
            Pay(winnerIndex);
            talkKind = TalkKind::SHOWDOWN_WIN;
            talkSeat = t_.SeatOfPotIndex(winnerIndex);
        } else {
            for (int w = pot.NextSplitWinner(); w >= 0; w = pot.NextSplitWinner())
                Pay(w);
            talkKind = TalkKind::NONE;
        }
        return {35, 30};
    case 38: {
        // The others have folded, so the one left takes the whole pot and no hand is shown or
        // evaluated.
        winnerIndex = pot.FirstNotFolded();
        int w = t_.SeatOfPotIndex(winnerIndex);
        view_.WinnerMarker(w);
        for (int i = 0; i < kSeats; ++i)
            if (!t_.Seat(i).IsEmpty())
                t_.Seat(i).NoteOpponentUncontestedWin(w, dealtCount);
        int32_t total = pot.GetTotal();
        t_.Seat(w).AddToBankroll(static_cast<int64_t>(total) * t_.GetChipUnit());
        view_.BankrollChanged(w);
        talkSeat = w;
        int n = dealtCount;
        bool big = BigPot();
        bool small = false;
        if (!big) {
            int a = t_.R(n / 4);
            int b = t_.R(n / 4);
            // With 4 dealt, n / 4 is 1 and both draws are 0, so a pot below 3 small bets counts as
            // small: under 30 chips for a small bet of 10.
            small = total < static_cast<int64_t>(a + b + 3) * t_.GetSmallBet();
        }
        // A very big or very small pot is talked about like a showdown win; only the ones between
        // get the remarks on an uncontested pot.
        talkKind = big || small ? TalkKind::SHOWDOWN_WIN : TalkKind::UNCONTESTED_WIN;
        return {39, 45};
    }
    case 39: {
        Remark r = EndOfHandRemark();
        if (!r.Any())
            return {41, 1};
        view_.Say(r);
        return {41, kWait};
    }
    case 41:
        view_.SetTurn(-1);
        return {42, 60};
    case 42:
        return {44, 0};
    case 44:
        view_.SetTurn(-1);
        return {kDone, 0};
    default:
        return {kDone, 0};
    }
}

}  // namespace poker
