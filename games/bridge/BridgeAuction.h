#pragma once
// Seats, sides and the auction.
//
// Seats are 1..4 and call and play in the order 4, 3, 2, 1, 4: each seat's
// left-hand opponent is the next in that order. Partners are 4 and 2, 3 and
// 1; side 0 is seats 4 and 2. Wherever a seat is packed into bits it is the
// seat code 4 - seat (seat 4 is 0 .. seat 1 is 3), and one seat on in calling
// order is code + 1 modulo 4.
#include <cstdint>
#include <memory>

#include "games/bridge/BridgeCalls.h"

class BridgeSide {
public:
    constexpr explicit BridgeSide(uint8_t value) : value_(value) {}

    static const BridgeSide Side0, Side1;

    constexpr uint8_t Value() const { return value_; }
    constexpr bool operator==(BridgeSide o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeSide o) const { return value_ != o.value_; }
    // Side 1 for side 0, side 0 for anything else.
    constexpr BridgeSide Other() const { return BridgeSide(value_ == 0 ? 1 : 0); }

private:
    uint8_t value_;
};

inline constexpr BridgeSide BridgeSide::Side0{0};
inline constexpr BridgeSide BridgeSide::Side1{1};

class BridgeSeat {
public:
    constexpr explicit BridgeSeat(uint8_t value) : value_(value) {}

    static const BridgeSeat Seat1, Seat2, Seat3, Seat4;

    // The seat of a 2-bit seat code (only the low two bits are used).
    static constexpr BridgeSeat FromCode(int code) { return BridgeSeat(uint8_t(4 - (code & 3))); }

    constexpr uint8_t Value() const { return value_; }
    constexpr bool IsSeat() const { return value_ >= 1 && value_ <= 4; }
    // 4 - seat; a value that is no seat gives the code of seat 1.
    constexpr int Code() const { return IsSeat() ? 4 - value_ : 3; }
    constexpr bool operator==(BridgeSeat o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeSeat o) const { return value_ != o.value_; }

    // Left-hand opponent: 4 gives 3, 3 gives 2, 2 gives 1, anything else 4.
    constexpr BridgeSeat Next() const { return BridgeSeat(value_ >= 2 && value_ <= 4 ? value_ - 1 : 4); }
    // Right-hand opponent: 4 gives 1, 3 gives 4, 2 gives 3, anything else 2.
    constexpr BridgeSeat Previous() const {
        return BridgeSeat(value_ == 4 ? 1 : value_ == 3 ? 4 : value_ == 2 ? 3 : 2);
    }
    // 4 gives 2, 3 gives 1, 2 gives 4, anything else 3.
    constexpr BridgeSeat Partner() const {
        return BridgeSeat(value_ == 4 ? 2 : value_ == 3 ? 1 : value_ == 2 ? 4 : 3);
    }
    // Seats 4 and 2 are side 0; anything else side 1.
    constexpr BridgeSide Side() const { return BridgeSide(value_ == 4 || value_ == 2 ? 0 : 1); }

private:
    uint8_t value_;
};

inline constexpr BridgeSeat BridgeSeat::Seat1{1};
inline constexpr BridgeSeat BridgeSeat::Seat2{2};
inline constexpr BridgeSeat BridgeSeat::Seat3{3};
inline constexpr BridgeSeat BridgeSeat::Seat4{4};

// The calls of one deal and the contract they make. A new auction has no
// dealer (seat 0), no calls, no contract and is not open; Start opens it.
// The calls live in an array whose capacity is a multiple of 32 calls, grown
// by 32 when a call arrives at a full array; a copy gets the smallest multiple
// of 32 that holds its calls. When memory runs out a call is refused (AddCall
// answers false) and the auction is unchanged.
class BridgeAuction {
public:
    BridgeAuction() = default;
    BridgeAuction(const BridgeAuction& other);
    BridgeAuction& operator=(const BridgeAuction& other);
    ~BridgeAuction() = default;

    // Frees the calls; the dealer calls first; no contract; open.
    void Start(BridgeSeat dealer);
    // Appends the call and updates the contract; four calls of which the last
    // three are passes close the auction (four passes: passed out).
    bool AddCall(BridgeCall call);
    // Takes back the last call (the contract replayed from the calls before
    // it); the auction is open again afterwards, even with no call to take.
    void RemoveLastCall();

    bool IsOpen() const { return open_ != 0; }
    bool IsOver() const { return open_ == 0; }
    // Whether the call may be made next; the open flag is not consulted. A
    // bid must be above the contract's bid; a double only of an undoubled
    // contract of the opponents; a redouble only of a doubled contract by
    // the doubled side; a pass always.
    bool IsLegal(BridgeCall call) const;

    BridgeSeat Dealer() const { return dealer_; }
    // The seat whose code is (dealer's code + count) modulo 4.
    BridgeSeat NextCaller() const { return SeatOfIndex(count_); }
    BridgeContract Contract() const { return contract_; }
    // The seat of the last bid; the dealer when nobody has bid.
    BridgeSeat LastBidder() const;
    // The first seat of the last bidder's side to name the contract's strain;
    // the dealer when nobody has bid.
    BridgeSeat Declarer() const;
    int CallsMadeBy(BridgeSeat seat) const;
    // The seat's n-th call (n from 1); the no-call value past the calls made.
    BridgeCall CallOf(BridgeSeat seat, int n) const;
    int Count() const { return count_; }
    // The i-th call, 1-based; the no-call value outside the calls made.
    BridgeCall Call(int i) const;
    // The seat of the call at 0-based index i.
    BridgeSeat SeatOfIndex(int i) const { return BridgeSeat::FromCode(dealer_.Code() + (i & 3)); }
    // 0 for the dealer, 1 for the next, 2 the dealer's partner, 3 the last.
    int PositionAfterDealer(BridgeSeat seat) const { return (seat.Code() - dealer_.Code()) & 3; }
    // Slots of the call array (a multiple of 32).
    int Capacity() const { return capacity_; }

    bool operator==(const BridgeAuction& other) const;
    bool operator!=(const BridgeAuction& other) const { return !(*this == other); }

private:
    void UpdateContract();
    bool Reserve(int slots);

    BridgeSeat dealer_{0};
    std::unique_ptr<BridgeCall[]> calls_;
    int capacity_ = 0;
    int16_t count_ = 0;
    BridgeContract contract_;
    uint32_t open_ = 0;
};
