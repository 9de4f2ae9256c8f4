/*
 * Turns written auction patterns into every legal sequence of calls and finds the rule for an
 * auction by the opponents' code. ExpandAuction reads a pattern into items, lists the slot
 * sequences with optional groups out and in, and walks each one through a real BridgeAuction that
 * discards illegal calls. AuctionTable expands its entries on first use into a sorted key list
 * kept per table, which Find searches and Run acts on. Faults expands the patterns again to
 * collect their error messages, and a separate list remembers the registered tables.
 */
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"

#include <algorithm>
#include <map>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge_ai/BiddingContext.h"

namespace {

// One choice of a call slot.
struct Choice {
    // Ranges stay as limits here and become single calls only in Calls, where each one is then
    // tested for legality in its place in the auction.
    enum Kind : uint8_t { kCall, kAnyCallUpTo, kAnyBid };
    Kind kind;
    int call;  // kCall: the call index; the others: the highest bid
    int from;  // kAnyBid: the lowest bid
};

struct Slot {
    bool theirs = false;
    std::vector<Choice> choices;
};

// A pattern read into slots and optional groups.
struct Item {
    bool optional = false;
    Slot slot;                // when not optional
    std::vector<Item> group;  // when optional
};

// Text of nothing but spaces becomes empty, which CallIndexOfText refuses, so a blank choice is
// reported as an error.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return std::string();
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// "1C" .. "7NT" (or "7N"), "P" or "Pass", "X", "XX": the call index, else -1.
int CallIndexOfText(const std::string& t) {
    if (t == "P" || t == "Pass")
        return kPass;
    if (t == "X")
        return kDouble;
    if (t == "XX")
        return kRedouble;
    if (t.size() < 2 || t[0] < '1' || t[0] > '7')
        return -1;
    const std::string s = t.substr(1);
    // An unknown strain gives 0, which the next line turns into -1. Letters must be capitals: "1c"
    // is refused.
    const int strain = s == "C" ? 1 : s == "D" ? 2 : s == "H" ? 3 : s == "S" ? 4 : s == "N" || s == "NT" ? 5 : 0;
    return strain ? BidIndex(t[0] - '0', strain) : -1;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the sought text
    // is not replaced again. The sought text must not be empty, or the loop would not end.
    for (size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + to.size()))
        s.replace(i, from.size(), to);
}

bool ReadChoices(std::string text, Slot& slot, std::string& error) {
    // The longest separator must go first. "Pass, or any bid from 2D up to 4NT" becomes "Pass/any
    // bid from 2D up to 4NT"; replacing ", " first would leave "or any bid", which cannot be read.
    ReplaceAll(text, ", or ", "/");
    ReplaceAll(text, " or ", "/");
    ReplaceAll(text, ", ", "/");
    size_t i = 0;
    // The test includes the end of the text so that an empty last choice is still read: "P/"
    // yields "P" and then an empty text, which is an error.
    while (i <= text.size()) {
        size_t j = text.find('/', i);
        if (j == std::string::npos)
            j = text.size();
        const std::string t = Trim(text.substr(i, j - i));
        i = j + 1;
        const std::string upTo = "any call up to ", from = "any bid from ";
        if (t == "any call") {
            slot.choices.push_back({Choice::kAnyCallUpTo, BidIndex(7, 5), 0});
        } else if (t.compare(0, upTo.size(), upTo) == 0) {
            const int top = CallIndexOfText(t.substr(upTo.size()));
            // The comma operator stores the message first and then returns false; the other error
            // returns here and in ReadItems work the same way.
            if (!IsBidIndex(top))
                return error = "no bid in \"" + t + "\"", false;
            slot.choices.push_back({Choice::kAnyCallUpTo, top, 0});
        } else if (t.compare(0, from.size(), from) == 0) {
            // Both limits are required. Without " up to ", which is 7 characters long, low and top
            // stay -1 and the choice is refused.
            const size_t to = t.find(" up to ");
            const int low = to == std::string::npos ? -1 : CallIndexOfText(t.substr(from.size(), to - from.size()));
            const int top = to == std::string::npos ? -1 : CallIndexOfText(t.substr(to + 7));
            if (!IsBidIndex(low) || !IsBidIndex(top))
                return error = "no bids in \"" + t + "\"", false;
            slot.choices.push_back({Choice::kAnyBid, top, low});
        } else {
            const int call = CallIndexOfText(t);
            if (call < 0)
                return error = "no call \"" + t + "\"", false;
            slot.choices.push_back({Choice::kCall, call, 0});
        }
    }
    return true;
}

// The position i is shared with the nested calls: a group's call returns just past its ], and the
// outer call reads on from there.
bool ReadItems(const std::string& p, size_t& i, std::vector<Item>& items, bool inGroup, std::string& error) {
    while (i < p.size()) {
        const char ch = p[i];
        if (ch == ' ' || ch == '?') {
            ++i;
        } else if (ch == ']') {
            if (!inGroup)
                return error = "a ] without [", false;
            ++i;
            return true;
        } else if (ch == '[') {
            Item item;
            item.optional = true;
            ++i;
            if (!ReadItems(p, i, item.group, true, error))
                return false;
            items.push_back(std::move(item));
        } else {
            Item item;
            size_t end;
            std::string text;
            if (ch == '(') {
                // Everything up to the ) belongs to one slot, so the opponents' choices may
                // contain spaces. Our own calls end at a space, bracket or question mark, so their
                // choices can be separated only by a slash.
                end = p.find(')', i);
                if (end == std::string::npos)
                    return error = "a ( without )", false;
                text = p.substr(i + 1, end - i - 1);
                item.slot.theirs = true;
                i = end + 1;
            } else {
                end = p.find_first_of(" []?", i);
                if (end == std::string::npos)
                    end = p.size();
                text = p.substr(i, end - i);
                item.slot.theirs = false;
                i = end;
            }
            if (!ReadChoices(text, item.slot, error))
                return false;
            items.push_back(std::move(item));
        }
    }
    if (inGroup)
        return error = "a [ without ]", false;
    return true;
}

// Every sequence of slots, with each optional group left out and put in.
std::vector<std::vector<const Slot*>> Sequences(const std::vector<Item>& items, size_t from) {
    // The end gives one empty sequence, not none; with an empty list the loops below would have
    // nothing to extend and every result would vanish.
    if (from == items.size())
        return {{}};
    // The sequences hold pointers to slots inside items, so items must outlive them and stay
    // unchanged.
    const std::vector<std::vector<const Slot*>> rest = Sequences(items, from + 1);
    std::vector<std::vector<const Slot*>> out;
    const Item& item = items[from];
    if (!item.optional) {
        for (const auto& r : rest) {
            out.push_back({&item.slot});
            out.back().insert(out.back().end(), r.begin(), r.end());
        }
        return out;
    }
    // First without the group, then with each form of it: "(1H) [P (P)] 2C" gives (1H) 2C and (1H)
    // P (P) 2C. Each independent group doubles the number of sequences.
    for (const auto& r : rest)
        out.push_back(r);
    for (const auto& g : Sequences(item.group, 0))
        for (const auto& r : rest) {
            out.push_back(g);
            out.back().insert(out.back().end(), r.begin(), r.end());
        }
    return out;
}

void Calls(const Choice& k, std::vector<int>& out) {
    if (k.kind == Choice::kCall) {
        out.push_back(k.call);
        return;
    }
    if (k.kind == Choice::kAnyCallUpTo) {
        out.push_back(kPass);
        out.push_back(kDouble);
        out.push_back(kRedouble);
    }
    // A lower limit above the upper one adds no bids.
    for (int b = k.kind == Choice::kAnyBid ? k.from : 1; b <= k.call; ++b)
        out.push_back(b);
}

// Tries each call of the slot in turn, depth first. The auction and the call list are shared by
// all levels, so each call added must be removed again before the next is tried.
void Walk(const std::vector<const Slot*>& seq, size_t at, BridgeAuction& a, std::vector<BridgeCall>& calls,
          std::vector<ListedAuction>& out) {
    if (at == seq.size()) {
        // A sequence that ends the auction is dropped, as nobody is left to call.
        if (!a.IsOpen())
            return;
        std::vector<BridgeCall> sides[2];
        // Calls alternate between the sides, so even positions belong to the opening side and odd
        // ones to the other.
        for (size_t i = 0; i < calls.size(); ++i)
            sides[i & 1].push_back(calls[i]);
        const bool weOpened = !seq[0]->theirs;
        const std::vector<BridgeCall>& ours = sides[weOpened ? 0 : 1];
        const std::vector<BridgeCall>& theirs = sides[weOpened ? 1 : 0];
        out.push_back({calls, weOpened, SituationCodeOfCalls(ours.data(), int(ours.size())),
                       SituationCodeOfCalls(theirs.data(), int(theirs.size()))});
        return;
    }
    std::vector<int> options;
    for (const Choice& k : seq[at]->choices)
        Calls(k, options);
    for (const int index : options) {
        const BridgeCall call = CallAtIndex(index);
        // The first call must be a bid because a listed auction starts from the opening bid.
        if (!a.IsLegal(call) || (at == 0 && !call.IsBid()))
            continue;
        a.AddCall(call);
        calls.push_back(call);
        Walk(seq, at + 1, a, calls, out);
        calls.pop_back();
        a.RemoveLastCall();
    }
}

}  // namespace

std::vector<ListedAuction> ExpandAuction(const char* pattern, std::string* error) {
    std::string fault;
    std::vector<Item> items;
    size_t i = 0;
    const std::string p = pattern ? pattern : "";
    std::vector<ListedAuction> out;
    if (ReadItems(p, i, items, false, fault)) {
        for (const auto& seq : Sequences(items, 0)) {
            // An empty or null pattern reads as one empty sequence and fails here, so Walk can
            // rely on a first slot.
            bool alternate = !seq.empty();
            for (size_t k = 1; k < seq.size(); ++k)
                alternate = alternate && seq[k]->theirs != seq[k - 1]->theirs;
            if (!alternate) {
                // Only this sequence is skipped; the others still expand, but the message remains.
                // In "(1H) [P] 2C" the form without P is kept and the form with it is faulted.
                fault = "the calls do not alternate between the sides";
                continue;
            }
            BridgeAuction a;
            a.Start(BridgeSeat::Seat4);
            std::vector<BridgeCall> calls;
            Walk(seq, 0, a, calls, out);
        }
        if (out.empty() && fault.empty())
            fault = "no legal auction";
    }
    if (error)
        *error = fault.empty() ? std::string() : p + ": " + fault;
    return out;
}

// The cache is keyed by the table's address and filled once. References into a std::map survive
// later insertions, so the returned list stays valid when other tables are added.
const std::vector<AuctionTable::Key>& AuctionTable::Keys() const {
    static std::map<const AuctionTable*, std::vector<Key>> cache;
    auto it = cache.find(this);
    if (it != cache.end())
        return it->second;
    std::vector<Key> keys;
    for (size_t e = 0; e < count_; ++e)
        for (const ListedAuction& l : ExpandAuction(entries_[e].auction, nullptr))
            keys.push_back({l.theirCode, uint32_t(e)});
    // One entry can give the same code several times, when only our calls differ. Among equal
    // codes the stable sort keeps table order, so Find returns the entry written first.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.theirCode < b.theirCode; });
    return cache.emplace(this, std::move(keys)).first->second;
}

const AuctionEntry* AuctionTable::Find(uint32_t theirCode) const {
    const std::vector<Key>& keys = Keys();
    auto it = std::lower_bound(keys.begin(), keys.end(), theirCode,
                               [](const Key& k, uint32_t code) { return k.theirCode < code; });
    return it != keys.end() && it->theirCode == theirCode ? &entries_[it->entry] : nullptr;
}

// Returning 1 means handled. A null rule and an unlisted code under kRatePass both rate Pass; only
// kNotHandled leaves the ratings alone and returns 0.
int AuctionTable::Run(BiddingContext& c) const {
    const AuctionEntry* e = Find(c.theirCode);
    if (!e) {
        if (unlisted_ == kNotHandled)
            return 0;
        c.ratings[kPass] = 3;
        return 1;
    }
    if (e->rule)
        e->rule(c);
    else
        c.ratings[kPass] = 3;
    return 1;
}

std::string AuctionTable::Faults() const {
    std::string faults;
    for (size_t e = 0; e < count_; ++e) {
        std::string error;
        ExpandAuction(entries_[e].auction, &error);
        if (!error.empty())
            faults += error + "\n";
    }
    const std::vector<Key>& keys = Keys();
    // Equal codes are neighbours after the sort, so comparing adjacent keys finds any run whose
    // rules differ. Repeats with the same rule are allowed.
    for (size_t i = 1; i < keys.size(); ++i) {
        const AuctionEntry& a = entries_[keys[i - 1].entry];
        const AuctionEntry& b = entries_[keys[i].entry];
        if (keys[i].theirCode == keys[i - 1].theirCode && a.rule != b.rule)
            faults += std::string(a.auction) + " and " + b.auction + " both list one code\n";
    }
    return faults;
}

namespace {

// The list is created on the first call, so tables can be registered whatever the order in which
// static objects are initialised.
std::vector<const AuctionTable*>& Listed() {
    static std::vector<const AuctionTable*> tables;
    return tables;
}

}  // namespace

const std::vector<const AuctionTable*>& AuctionTables() { return Listed(); }

// Listing the same table twice has no effect. Only its address is kept, so the table must outlive
// the list.
void ListAuctionTable(const AuctionTable& table) {
    std::vector<const AuctionTable*>& v = Listed();
    if (std::find(v.begin(), v.end(), &table) == v.end())
        v.push_back(&table);
}
