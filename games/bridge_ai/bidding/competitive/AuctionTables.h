#pragma once
// The situation tables of the competitive auctions, written as the auctions
// they list. An entry names its auctions from the opening bid on, our side's
// calls plain and the opponents' in parentheses:
//
//   "(1C) X (P) 1H (P)"                  one auction
//   "(1C/1D) X (P/XX)"                   any one of the calls
//   "(1H) [P (P)] 2C (P) 2D (P/X)"       with and without the bracketed calls
//   "1C (1D) X (any call up to 3NT)"     every legal call up to 3NT (pass,
//                                        double and redouble included)
//   "1D (X) 2C (Pass, or any bid from 2D up to 4NT)"
//   "1C (X) XX (any call) 2C (any call)"
//
// ("/", ", ", " or " and ", or " all separate choices; a trailing ? is
// allowed.) Each entry stands for every legal sequence of calls it names,
// and the table keys each by the opponents' situation code, which is all a
// table looks at: the competitive dispatcher has chosen it by our code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/bridge/BridgeCalls.h"
#include "games/bridge_ai/bidding/BidRules.h"

struct AuctionEntry {
    const char* auction;
    BidRule rule;  // null: Pass
};

// One sequence of calls an entry stands for, with both sides' codes.
struct ListedAuction {
    std::vector<BridgeCall> calls;  // from the opening bid on
    bool weOpened;
    uint32_t ourCode;
    uint32_t theirCode;
};

// Every legal sequence of calls of an auction pattern; a pattern that does
// not read, names a call out of turn or no legal sequence leaves a message
// in `error` and gives what it could.
std::vector<ListedAuction> ExpandAuction(const char* pattern, std::string* error);

class AuctionTable {
public:
    // What an auction the table does not list gets: the tables of our one-call
    // families rate Pass (and count as handled), the others hand it on (0).
    enum Unlisted : uint8_t { kRatePass, kNotHandled };

    template <size_t N>
    constexpr AuctionTable(const char* name, Unlisted unlisted, const AuctionEntry (&entries)[N])
        : name_(name), unlisted_(unlisted), entries_(entries), count_(N) {}
    // A table that lists nothing.
    constexpr AuctionTable(const char* name, Unlisted unlisted) : name_(name), unlisted_(unlisted) {}

    // The table of the dispatcher: runs the entry of the opponents' code
    // (its rule, or Pass) and returns 1; an unlisted code as `unlisted` says.
    int Run(BiddingContext& c) const;

    const char* Name() const { return name_; }
    Unlisted UnlistedGets() const { return unlisted_; }
    size_t EntryCount() const { return count_; }
    const AuctionEntry& Entry(size_t i) const { return entries_[i]; }
    // The entry of the opponents' code, null when none lists it.
    const AuctionEntry* Find(uint32_t theirCode) const;
    // Faults of the entries: patterns that do not expand, and codes that two
    // entries with different rules both list. Empty when there are none.
    std::string Faults() const;

private:
    struct Key {
        uint32_t theirCode;
        uint32_t entry;
    };
    const std::vector<Key>& Keys() const;

    const char* name_;
    Unlisted unlisted_;
    const AuctionEntry* entries_ = nullptr;
    size_t count_ = 0;
};

// Every auction table registered so far, in the order registered.
const std::vector<const AuctionTable*>& AuctionTables();

template <const AuctionTable& T>
int RunAuctionTable(BiddingContext& c) {
    return T.Run(c);
}

void ListAuctionTable(const AuctionTable& table);

// Registers the table under its name (BidRules::AddTable) and lists it.
template <const AuctionTable& T>
void AddAuctionTable(BidRules& rules) {
    rules.AddTable(T.Name(), RunAuctionTable<T>);
    ListAuctionTable(T);
}

template <const AuctionTable&... Ts>
void AddAuctionTables(BidRules& rules) {
    (AddAuctionTable<Ts>(rules), ...);
}
