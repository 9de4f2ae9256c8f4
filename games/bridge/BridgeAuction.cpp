/*
 * Keeps the calls of one deal in order and works out the contract, the declarer and whether the
 * auction is over. Adding a call stores it and then applies just that call to the contract, while
 * taking one back replays the remaining calls through the same step. Seats are not stored with
 * calls but follow from the call's index and the dealer, so Start must come first. Adding checks
 * neither legality nor the open flag; that is left to the caller.
 */
#include "games/bridge/BridgeAuction.h"

#include <new>

namespace {

constexpr int kChunk = 32;

// 1 and 32 both give 32; 33 gives 64.
int RoundUpToChunk(int n) { return (n + kChunk - 1) / kChunk * kChunk; }

}  // namespace

BridgeAuction::BridgeAuction(const BridgeAuction& other) { *this = other; }

BridgeAuction& BridgeAuction::operator=(const BridgeAuction& other) {
    // Without this, the reset below would free the very calls to be copied.
    if (this == &other)
        return *this;
    calls_.reset();
    capacity_ = 0;
    dealer_ = other.dealer_;
    count_ = 0;
    contract_ = other.contract_;
    open_ = other.open_;
    // count_ is still 0 here, so Reserve has no old calls to move out of the freed array.
    if (other.count_ > 0 && Reserve(RoundUpToChunk(other.count_))) {
        for (int i = 0; i < other.count_; ++i)
            calls_[i] = other.calls_[i];
        count_ = other.count_;
    }
    return *this;
}

// The old array is replaced only after the new one is filled, so a failed allocation changes
// nothing. slots must be at least count_.
bool BridgeAuction::Reserve(int slots) {
    std::unique_ptr<BridgeCall[]> grown(new (std::nothrow) BridgeCall[slots]);
    if (!grown)
        return false;
    for (int i = 0; i < count_; ++i)
        grown[i] = calls_[i];
    calls_ = std::move(grown);
    capacity_ = slots;
    return true;
}

void BridgeAuction::Start(BridgeSeat dealer) {
    calls_.reset();
    capacity_ = 0;
    dealer_ = dealer;
    count_ = 0;
    contract_.Clear();
    open_ = 1;
}

bool BridgeAuction::AddCall(BridgeCall call) {
    // count_ is 16 bits wide and must not pass its maximum.
    if (count_ >= INT16_MAX)
        return false;
    // A count that is a multiple of 32 is taken as a full array: 0 reserves 32 slots, 32 reserves
    // 64. After a removal from 33 to 32, the next call reserves 64 again.
    if (count_ % kChunk == 0 && !Reserve(count_ + kChunk))
        return false;
    calls_[count_++] = call;
    UpdateContract();
    return true;
}

void BridgeAuction::UpdateContract() {
    if (count_ == 0) {
        contract_.Clear();
        return;
    }
    const BridgeCall last = calls_[count_ - 1];
    const BridgeCallKind kind = last.Kind();
    if (kind == BridgeCallKind::Bid) {
        contract_.Set(BridgeDoubling::Undoubled, last.Bid());
    } else if (kind == BridgeCallKind::Double) {
        contract_.Set(BridgeDoubling::Doubled, contract_.Bid());
    } else if (kind == BridgeCallKind::Redouble) {
        contract_.Set(BridgeDoubling::Redoubled, contract_.Bid());
    } else if (count_ >= 4) {
        // Three opening passes leave the auction open, since a fourth player has yet to call; a
        // bid and three passes close it.
        bool threePasses = true;
        for (int i = count_ - 3; i < count_; ++i)
            if (calls_[i].Kind() != BridgeCallKind::Pass)
                threePasses = false;
        if (threePasses)
            open_ = 0;
    }
}

void BridgeAuction::RemoveLastCall() {
    if (count_ > 0) {
        const int keep = count_ - 1;
        count_ = 0;
        contract_.Clear();
        // Raising count_ one at a time lets UpdateContract see each call as the last one.
        while (count_ < keep) {
            ++count_;
            UpdateContract();
        }
    }
    // Set after the replay, which may itself close the auction.
    open_ = 1;
}

bool BridgeAuction::IsLegal(BridgeCall call) const {
    const BridgeCallKind kind = call.Kind();
    if (kind == BridgeCallKind::Pass)
        return true;
    if (kind == BridgeCallKind::Bid)
        return contract_.IsNone() || !(contract_.Bid() >= call.Bid());
    const BridgeSeat caller = NextCaller();
    const BridgeSeat bidder = LastBidder();
    const bool bidderSide = caller == bidder || caller == bidder.Partner();
    if (kind == BridgeCallKind::Double)
        return contract_.Doubling() == BridgeDoubling::Undoubled && !bidderSide;
    return contract_.Doubling() == BridgeDoubling::Doubled && bidderSide;
}

BridgeSeat BridgeAuction::LastBidder() const {
    for (int i = count_ - 1; i >= 0; --i)
        if (calls_[i].Kind() == BridgeCallKind::Bid)
            return SeatOfIndex(i);
    return dealer_;
}

BridgeSeat BridgeAuction::Declarer() const {
    const BridgeSide side = LastBidder().Side();
    const BridgeStrain strain = contract_.Bid().Strain();
    // Sides alternate, so one side's calls lie at every second index. With dealer 4 and the calls
    // pass, 1 heart, pass, 3 hearts, the last bidder is seat 1, the search starts at index 1, and
    // seat 3 is declarer.
    for (int i = dealer_.Side() == side ? 0 : 1; i < count_; i += 2) {
        const BridgeCall call = calls_[i];
        if (call.Kind() == BridgeCallKind::Bid && call.Bid().Strain() == strain)
            return SeatOfIndex(i);
    }
    return dealer_;
}

int BridgeAuction::CallsMadeBy(BridgeSeat seat) const {
    // After 6 calls, positions 0 and 1 have made two and positions 2 and 3 one.
    return count_ / 4 + (PositionAfterDealer(seat) < count_ % 4 ? 1 : 0);
}

BridgeCall BridgeAuction::CallOf(BridgeSeat seat, int n) const {
    // Position 1 and n = 2 give 1 + 4 + 1, the sixth call.
    return Call(PositionAfterDealer(seat) + 4 * (n - 1) + 1);
}

BridgeCall BridgeAuction::Call(int i) const {
    return i >= 1 && i <= count_ ? calls_[i - 1] : BridgeCall();
}

bool BridgeAuction::operator==(const BridgeAuction& other) const {
    if (dealer_ != other.dealer_ || count_ != other.count_ || contract_ != other.contract_ || open_ != other.open_)
        return false;
    for (int i = 0; i < count_; ++i)
        if (calls_[i] != other.calls_[i])
            return false;
    return true;
}
