/*
 * Holds a bridge session as one step value beside growing lists of deals, auctions, plays and
 * rubbers, and works on the last element of each. Events from outside arrive through the Start,
 * Deal and Record operations, which store the event and set the step that follows from it. Advance
 * switches on that step, does the work it implies and sets the next one; Rewind walks the same
 * graph backwards, dropping or undoing what the forward step made. The recording operations do not
 * look at the step first, so callers must use them at the step that waits for them.
 */
#include "games/bridge/DealHistory.h"

using Step = BridgeGameStep;

// Frees the rubbers but keeps the storage blocks for reuse. The last seed survives too, so the
// first clock deal after a clear is still compared with the one before it.
void DealHistory::Clear() {
    for (int i = 0; i < rubberCount_; ++i)
        rubbers_[i].reset();
    rubberCount_ = 0;
    deals_.Clear();
    auctions_.Clear();
    plays_.Clear();
    step_ = Step::kCleared;
}

// Appends an unstarted rubber object. False for an unknown kind, a full list or failed memory,
// with the rubber count unchanged in each case.
bool DealHistory::AddRubber(uint8_t kind) {
    if (rubberCount_ >= kMaxRubbers)
        return false;
    if (rubberCount_ == rubberCapacity_) {
        const int capacity = rubberCapacity_ + 32;
        std::unique_ptr<std::unique_ptr<BridgeRubber>[]> rubbers(new (std::nothrow) std::unique_ptr<BridgeRubber>[capacity]);
        std::unique_ptr<uint8_t[]> kinds(new (std::nothrow) uint8_t[capacity]);
        if (!rubbers || !kinds)
            return false;
        // Both new arrays exist before anything is moved, so a failed allocation leaves the old
        // rubbers and kinds usable. With 32 rubbers in 32 places the next one makes room for 64.
        for (int i = 0; i < rubberCount_; ++i) {
            rubbers[i] = std::move(rubbers_[i]);
            kinds[i] = kinds_[i];
        }
        rubbers_ = std::move(rubbers);
        kinds_ = std::move(kinds);
        rubberCapacity_ = capacity;
    }
    BridgeRubber* rubber = nullptr;
    if (kind == kBridgeFourDealScoring)
        rubber = new (std::nothrow) BridgeSimplifiedFourDealRubber;
    else if (kind == kBridgeRubberScoring)
        rubber = new (std::nothrow) BridgeSimplifiedRubber;
    if (!rubber)
        return false;
    rubbers_[rubberCount_].reset(rubber);
    kinds_[rubberCount_] = kind;
    ++rubberCount_;
    return true;
}

// The kind entry stays behind, but it lies beyond the count and is overwritten by the next
// AddRubber.
void DealHistory::DropRubber() {
    if (rubberCount_ > 0)
        rubbers_[--rubberCount_].reset();
}

namespace {

// A given seat passes through. Otherwise the draw picks one: from the generator's starting state 1
// the first number is 41, 41 % 4 is 1, so Seat3 deals. The draw moves on the generator that deals
// also use.
BridgeSeat SeatOrDrawn(BridgeSeat seat) {
    if (seat.IsSeat())
        return seat;
    static const BridgeSeat kSeats[4] = {BridgeSeat::Seat4, BridgeSeat::Seat3, BridgeSeat::Seat2, BridgeSeat::Seat1};
    return kSeats[DealRandom::Next() % 4];
}

}  // namespace

void DealHistory::StartSimplifiedRubber(BridgeSeat firstDealer) {
    // When no rubber can be added the step stays put, so the history still asks for one.
    if (!AddRubber(kBridgeRubberScoring))
        return;
    CurrentRubber()->Reset();
    CurrentRubber()->StartRubber(SeatOrDrawn(firstDealer));
    step_ = Step::kRubberStarted;
}

void DealHistory::StartSimplifiedFourDealRubber(BridgeSeat firstDealer) {
    if (!AddRubber(kBridgeFourDealScoring))
        return;
    CurrentRubber()->Reset();
    CurrentRubber()->StartRubber(SeatOrDrawn(firstDealer));
    step_ = Step::kFourDealStarted;
}

BridgeGameStep DealHistory::ResetFromSummary(const RubberSummary& summary) {
    Clear();
    // Takes kCleared to kNewRubber. If the rubber then cannot be made, that is the step returned.
    Advance();
    if (summary.IsFourDeal()) {
        StartSimplifiedFourDealRubber(BridgeSeat(0));
        if (BridgeRubber* r = CurrentRubber())
            r->LoadFourDealSummary(summary);
    } else {
        StartSimplifiedRubber(BridgeSeat(0));
        if (BridgeRubber* r = CurrentRubber())
            r->LoadSummary(summary);
    }
    return step_;
}

bool DealHistory::DealNew(uint32_t* seed) {
    // The storage comes first: when it fails, seed, generator and step are untouched.
    BridgeDealCode* code = deals_.Add();
    if (!code)
        return false;
    uint32_t s = SeedDealFromClock();
    if (haveLastSeed_ && s == lastSeed_) {
        // Two deals in one second would repeat the deal.
        ++s;
        // The generator must be seeded again with the raised value, so that the seed handed back
        // is the one that reproduces this deal.
        SeedDeal(s);
    }
    lastSeed_ = s;
    haveLastSeed_ = true;
    if (seed)
        *seed = s;
    code->Deal();
    step_ = Step::kDealt;
    return true;
}

bool DealHistory::DealFromSeed(uint32_t seed) {
    BridgeDealCode* code = deals_.Add();
    if (!code)
        return false;
    // Remembered here as well, so a clock deal made next cannot take the same seed.
    lastSeed_ = seed;
    haveLastSeed_ = true;
    SeedDeal(seed);
    code->Deal();
    step_ = Step::kDealt;
    return true;
}

void DealHistory::RecordCall(BridgeCall call) {
    if (BridgeAuction* a = auctions_.Last())
        a->AddCall(call);
    // The step changes even without an auction; Advance then finds none and returns to
    // kWaitForCall.
    step_ = Step::kCallRecorded;
}

void DealHistory::RecordCard(BridgeCard card) {
    if (BridgePlay* p = plays_.Last())
        p->PlayCard(card);
    // The lead has a step of its own because dummy goes down after it. A card recorded at another
    // step than kWaitForLead counts as an ordinary one.
    step_ = step_ == Step::kWaitForLead ? Step::kLeadRecorded : Step::kCardRecorded;
}

// Where the game goes once a deal is settled, played or passed out. No rubber at all is treated
// like one in progress.
BridgeGameStep DealHistory::AfterDeal() const {
    const BridgeRubber* r = CurrentRubber();
    if (!r || r->IsInProgress())
        return Step::kDealWanted;
    return CurrentRubberKind() == kBridgeFourDealScoring ? Step::kFourDealOver : Step::kRubberOver;
}

void DealHistory::ScorePlayedDeal() {
    BridgeRubber* r = CurrentRubber();
    const BridgeAuction* a = CurrentAuction();
    const BridgePlay* p = CurrentPlay();
    const BridgeDealCode* d = CurrentDeal();
    if (!r || !a || !p || !d)
        return;
    const BridgeSeat seats[4] = {BridgeSeat::Seat4, BridgeSeat::Seat3, BridgeSeat::Seat2, BridgeSeat::Seat1};
    BridgeHand hands[4];
    // The cards come from the deal record, so these are the hands as dealt; hands[i] belongs to
    // seats[i].
    for (int i = 0; i < 4; ++i)
        hands[i] = d->HandOf(seats[i]);
    const BridgeSeat declarer = a->Declarer();
    // Tricks count for the side: 7 won by declarer's hand and 2 by dummy's make 9.
    const int tricks = p->TricksTaken(declarer) + p->TricksTaken(declarer.Partner());
    r->ScoreDeal(declarer.Side(), a->Contract(), tricks, hands, seats);
}

// The steps that wait for something outside fall to the default and give kEmpty. So do failures
// inside a case; they leave the step as it was, and the same Advance can be tried again.
BridgeGameStep DealHistory::Advance() {
    switch (step_) {
    case Step::kCleared: return Set(Step::kNewRubber);
    case Step::kRubberStarted:
    case Step::kFourDealStarted: return Set(Step::kDealWanted);
    case Step::kRubberOver:
    case Step::kFourDealOver: return Set(Step::kNewRubber);
    case Step::kDealWanted: return Set(Step::kWaitForDeal);
    case Step::kDealt: {
        BridgeAuction* a = auctions_.Add();
        const BridgeRubber* r = CurrentRubber();
        if (!a)
            return Step::kEmpty;
        a->Start(r ? r->Dealer() : BridgeSeat::Seat4);
        return Set(Step::kAuctionStarted);
    }
    case Step::kAuctionStarted: return Set(Step::kWaitForCall);
    case Step::kCallRecorded: {
        const BridgeAuction* a = CurrentAuction();
        if (!a || a->IsOpen())
            return Set(Step::kWaitForCall);
        // A closed auction without a contract means that nobody bid.
        return Set(a->Contract().IsNone() ? Step::kPassedOut : Step::kContractReached);
    }
    case Step::kContractReached: {
        const BridgeAuction* a = CurrentAuction();
        const BridgeDealCode* d = CurrentDeal();
        if (!a || !d)
            return Step::kEmpty;
        // Added after the null tests, so a failure leaves no half-made play record behind.
        BridgePlay* p = plays_.Add();
        if (!p)
            return Step::kEmpty;
        p->Reset();
        for (uint8_t s = 4; s >= 1; --s)
            p->SetHand(BridgeSeat(s), d->HandOf(BridgeSeat(s)));
        // The seat after declarer leads.
        p->Start(a->Declarer().Next(), a->Contract().Bid().Strain());
        return Set(Step::kPlaySetUp);
    }
    case Step::kPassedOut: {
        // A passed-out deal still goes to the rubber, with an empty contract, no tricks and no
        // hands, so that it can be counted; Side0 is a filler here.
        if (BridgeRubber* r = CurrentRubber())
            r->ScoreDeal(BridgeSide::Side0, BridgeContract(), 0, nullptr, nullptr);
        return Set(AfterDeal());
    }
    case Step::kPlaySetUp: return Set(Step::kPlayStep1);
    case Step::kPlayStep1: return Set(Step::kPlayStep2);
    case Step::kPlayStep2: return Set(Step::kWaitForLead);
    case Step::kLeadRecorded: return Set(Step::kDummyExposed);
    case Step::kDummyExposed:
    case Step::kNextTrick: return Set(Step::kWaitForCard);
    case Step::kCardRecorded: {
        const BridgePlay* p = CurrentPlay();
        // Place 0 just after a card means that the fourth card has closed the trick.
        if (!p || p->IsOver() || p->PlaceInTrick() == 0)
            return Set(Step::kTrickComplete);
        if (p->TrickNumber() == 1 && p->PlaceInTrick() == 1)
            return Set(Step::kDummyExposed);
        return Set(Step::kWaitForCard);
    }
    case Step::kTrickComplete: {
        const BridgePlay* p = CurrentPlay();
        if (p && !p->IsOver())
            return Set(Step::kNextTrick);
        // Scoring happens on leaving the last trick, before kDealScored is set; a missing play
        // record also ends here, but ScorePlayedDeal then does nothing.
        ScorePlayedDeal();
        return Set(Step::kDealScored);
    }
    case Step::kDealScored: return Set(AfterDeal());
    default: return Step::kEmpty;
    }
}

BridgeGameStep DealHistory::Rewind() {
    switch (step_) {
    case Step::kNewRubber:
        // With a rubber still in the list, the step before a new rubber is the end of that one.
        if (!rubberCount_)
            return Set(Step::kCleared);
        return Set(CurrentRubberKind() == kBridgeFourDealScoring ? Step::kFourDealOver : Step::kRubberOver);
    case Step::kRubberStarted:
    case Step::kFourDealStarted:
        DropRubber();
        return Set(Step::kNewRubber);
    case Step::kRubberOver: return Set(Step::kDealScored);
    case Step::kFourDealOver: {
        BridgeRubber* r = CurrentRubber();
        // A four-deal rubber can end on a passed-out deal, which has no play to return to, so the
        // last deal is looked up. It is undone here because going back from kPassedOut does not
        // touch the rubber, while kDealScored undoes its own deal when it is left.
        if (r && r->IsDealUnscored(r->DealNumber() - 1)) {
            r->UndoDeal();
            return Set(Step::kPassedOut);
        }
        return Set(Step::kDealScored);
    }
    case Step::kDealWanted:
        return Step::kEmpty;
    case Step::kWaitForDeal: return Set(Step::kDealWanted);
    case Step::kDealt:
        deals_.Drop();
        return Set(Step::kWaitForDeal);
    case Step::kAuctionStarted:
        auctions_.Drop();
        return Set(Step::kDealt);
    case Step::kWaitForCall: {
        const BridgeAuction* a = CurrentAuction();
        // With calls in the record the step before is the last call; with none it is the opening
        // of the auction.
        return Set(a && a->Count() > 0 ? Step::kCallRecorded : Step::kAuctionStarted);
    }
    case Step::kCallRecorded:
        if (BridgeAuction* a = auctions_.Last())
            a->RemoveLastCall();
        return Set(Step::kWaitForCall);
    case Step::kContractReached:
    case Step::kPassedOut: return Set(Step::kCallRecorded);
    case Step::kPlaySetUp:
        plays_.Drop();
        return Set(Step::kContractReached);
    case Step::kPlayStep1: return Set(Step::kPlaySetUp);
    case Step::kPlayStep2: return Set(Step::kPlayStep1);
    case Step::kWaitForLead: return Set(Step::kPlayStep2);
    case Step::kLeadRecorded:
        if (BridgePlay* p = plays_.Last())
            p->TakeBackCard();
        return Set(Step::kWaitForLead);
    case Step::kDummyExposed: return Set(Step::kLeadRecorded);
    case Step::kNextTrick: return Set(Step::kTrickComplete);
    case Step::kWaitForCard: {
        const BridgePlay* p = CurrentPlay();
        // Mirrors the ways into kWaitForCard. One card in trick 1 came through kDummyExposed, an
        // empty trick through kNextTrick, and two cards in trick 3 through kCardRecorded.
        if (p && p->TrickNumber() == 1 && p->PlaceInTrick() == 1)
            return Set(Step::kDummyExposed);
        if (!p || p->PlaceInTrick() == 0)
            return Set(Step::kNextTrick);
        return Set(Step::kCardRecorded);
    }
    case Step::kCardRecorded:
        if (BridgePlay* p = plays_.Last())
            p->TakeBackCard();
        return Set(Step::kWaitForCard);
    case Step::kTrickComplete: return Set(Step::kCardRecorded);
    case Step::kDealScored:
        // The score must come off here, since Advance from kTrickComplete scores the deal again.
        if (BridgeRubber* r = CurrentRubber())
            r->UndoDeal();
        return Set(Step::kTrickComplete);
    default: return Step::kEmpty;
    }
}

// The summary is filled in either case; without a rubber it gets a fresh one.
void DealHistory::WriteSummary(RubberSummary& out) const {
    const BridgeRubber* r = CurrentRubber();
    if (!r) {
        out.MakeFresh(false);
        return;
    }
    if (CurrentRubberKind() == kBridgeFourDealScoring)
        r->SaveFourDealSummary(out);
    else
        r->SaveSummary(out);
}
