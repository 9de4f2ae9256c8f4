// Which suits a seat's calls show, read the way the bidding system means
// them: natural bids show their suit; Stayman, transfers, the minor relay,
// ace and king answers, cue bids, the unusual notrump, negative doubles and
// the strong two clubs with its waiting answer show what the convention
// shows, or nothing.
#include "games/bridge_ai/BridgePlayerAI.h"

namespace {

// The calls of an auction by 1-based position: before the first call a
// pass, after the last no call at all.
class Calls {
public:
    explicit Calls(const BridgeAuction& a) : a_(a) {}

    bool Exists(int p) const { return p <= a_.Count(); }
    // Counting positions before the auction as passes lets the patterns below look back from an
    // early call without special cases. A position past the end is neither pass nor bid, so a
    // pattern looking ahead fails until those calls have been made.
    bool IsPass(int p) const { return p < 1 || (p <= a_.Count() && a_.Call(p).Kind() == BridgeCallKind::Pass); }
    bool IsBid(int p) const { return p >= 1 && p <= a_.Count() && a_.Call(p).IsBid(); }
    bool IsDouble(int p) const { return p >= 1 && p <= a_.Count() && a_.Call(p).Kind() == BridgeCallKind::Double; }
    bool IsRedouble(int p) const {
        return p >= 1 && p <= a_.Count() && a_.Call(p).Kind() == BridgeCallKind::Redouble;
    }
    // The bid at p, as level * 10 + strain (34 = 3S, 15 = 1NT); 0 for no bid.
    int Bid(int p) const {
        if (!IsBid(p))
            return 0;
        const BridgeBid b = a_.Call(p).Bid();
        return b.Level().Number() * 10 + b.Strain().Number();
    }
    bool BidIs(int p, int bid) const { return Bid(p) == bid; }

private:
    const BridgeAuction& a_;
};

constexpr int C = 1, D = 2, H = 3, S = 4, N = 5;
constexpr int Lv(int bid) { return bid / 10; }
constexpr int St(int bid) { return bid % 10; }

// What one examined call says about the suit asked for.
enum class Verdict { kShown, kNotShown };

// The kind of the seat's call examined before.
enum class Kind { kPass, kDouble, kRedouble, kBid };

// Judges single calls for one question about one suit. In its methods c is the position of the
// seat's call, so c - 1 is the right-hand opponent, c - 2 the partner, c - 3 the left-hand
// opponent and c - 4 the seat's own previous call. A method sets skipNext, and skipSecond with it,
// when later calls of the seat are already accounted for and must not be judged again.
struct Examiner {
    const Calls& calls;
    int suit;    // the strain number of the suit asked about
    bool narrow;
    bool skipNext = false;
    bool skipSecond = false;

    Verdict Shows(bool shown) const { return shown ? Verdict::kShown : Verdict::kNotShown; }
    Verdict ShowsStrain(int strain) const { return Shows(strain == suit && strain != N); }

    // A following pass, bid, pass and 5C of the seat: that 5C is passed over.
    bool FollowedByFiveClubs(int from) const {
        // Called with the position after the seat's 4C, so from + 3 is that seat's next turn.
        return calls.IsPass(from) && calls.IsBid(from + 1) && calls.IsPass(from + 2) && calls.BidIs(from + 3, 51);
    }

    // Counts only as a negative double: partner has bid, and the right-hand opponent has
    // overcalled in a suit at level one or two. It shows the majors not yet bid: after 1D and 1S
    // it shows hearts, after 1C and 1D both majors.
    Verdict Double(int c, bool prevPass) const {
        if (!prevPass || !calls.IsBid(c - 1) || !calls.IsBid(c - 2) || !calls.IsPass(c - 3))
            return Verdict::kNotShown;
        const int q = calls.Bid(c - 1);
        if (Lv(q) > 2 || St(q) == N)
            return Verdict::kNotShown;
        if (suit != H && suit != S)
            return Verdict::kNotShown;
        return Shows(suit != St(calls.Bid(c - 2)) && suit != St(q));
    }

    // Here r is the partner's bid and s the seat's answer to it. Answers without a special meaning
    // fall through to General.
    Verdict AnswerToPartner(int c, int r, int s) {
        if (r == 15) {
            if (s == 21)
                return Verdict::kNotShown;
            if (s == 22)
                return Shows(suit == H);
            if (s == 23)
                return Shows(suit == S);
            if (s == 24) {
                // The 2S relay shows a suit only once partner has bid 3C and the seat has called
                // again: a pass means clubs, 3D means diamonds. That second call is then skipped,
                // as it was judged here. With any other continuation 2S shows nothing and the
                // later call is judged by itself.
                if (calls.IsPass(c + 1) && calls.BidIs(c + 2, 31) && calls.IsPass(c + 3) && calls.Exists(c + 4)) {
                    if (calls.IsPass(c + 4)) {
                        skipNext = true;
                        return Shows(suit == C);
                    }
                    if (calls.BidIs(c + 4, 32)) {
                        skipNext = true;
                        return Shows(suit == D);
                    }
                }
                return Verdict::kNotShown;
            }
            if (s == 41) {
                if (FollowedByFiveClubs(c + 1))
                    skipNext = true;
                return Verdict::kNotShown;
            }
            return General(c, s, Kind::kPass);
        }
        // An opponent's double or redouble switches off the special answers below. The answers to
        // 1NT are handled above this test, so they keep their meaning.
        if (calls.IsDouble(c - 1) || calls.IsRedouble(c - 1))
            return General(c, s, Kind::kPass);
        // The same answers as over 1NT, one level higher: 3C asks, 3D shows hearts, 3H shows
        // spades.
        if (r == 25) {
            if (s == 31)
                return Verdict::kNotShown;
            if (s == 32)
                return Shows(suit == H);
            if (s == 33)
                return Shows(suit == S);
            if (s == 41) {
                if (FollowedByFiveClubs(c + 1))
                    skipNext = true;
                return Verdict::kNotShown;
            }
            return General(c, s, Kind::kPass);
        }
        // Over 3NT, 4C takes the Stayman place, so no later 5C is passed over as it is after 1NT
        // and 2NT.
        if (r == 35) {
            if (s == 41)
                return Verdict::kNotShown;
            if (s == 42)
                return Shows(suit == H);
            if (s == 43)
                return Shows(suit == S);
            return General(c, s, Kind::kPass);
        }
        if (r == 21 && s == 22) {
            // The waiting answer; after the opener's 2NT the seat's next bid
            // is judged here.
            if (calls.IsPass(c + 1) && calls.BidIs(c + 2, 25) && calls.IsPass(c + 3) && calls.IsBid(c + 4)) {
                // The seat's next bid is a transfer here: 3D shows hearts and 3H spades. General
                // would read it as natural, so it is skipped whatever it was. If it was 4C with 5C
                // to follow, that 5C is skipped too.
                skipNext = true;
                const int b = calls.Bid(c + 4);
                if (b == 41 && FollowedByFiveClubs(c + 5))
                    skipSecond = true;
                if (b == 32)
                    return Shows(suit == H);
                if (b == 33)
                    return Shows(suit == S);
            }
            return Verdict::kNotShown;
        }
        return General(c, s, Kind::kPass);
    }

    Verdict OverRightHandBid(int c, int q, int s) const {
        // Bidding the opponent's own suit counts only against a one-level bid with the left-hand
        // opponent silent. Over 1C or 1D it shows both majors; over 1H it shows spades and over 1S
        // hearts, and the minor that goes with them isn't reported.
        if (St(s) == St(q) && St(s) != N) {
            if (calls.IsBid(c - 3) || Lv(q) != 1)
                return Verdict::kNotShown;
            if (St(q) == C || St(q) == D)
                return Shows(suit == H || suit == S);
            return Shows(suit == (St(q) == H ? S : H));
        }
        // The unusual 2NT shows the two lowest suits other than the opponent's: diamonds and
        // hearts over 1C, clubs and hearts over 1D, otherwise both minors.
        if (s == 25 && Lv(q) == 1) {
            if (calls.IsBid(c - 3))
                return Verdict::kNotShown;
            if (St(q) == C)
                return Shows(suit == D || suit == H);
            if (St(q) == D)
                return Shows(suit == C || suit == H);
            return Shows(suit == C || suit == D);
        }
        return ShowsStrain(St(s));
    }

    // A rebid that shows nothing: transfers completed, Stayman answered,
    // Gerber, the 2NT raise, the strong 2C sequence.
    bool ConventionalRebid(int c, int p, int g, int s) {
        // The seat's previous bid is p, partner's answer g and the rebid s. After 1NT and 2C only
        // the 2D reply is listed, so a 2H reply still shows hearts, while 2H after 2D merely
        // completes the transfer.
        switch (p) {
        case 15:
            return g == 41 || (g == 21 && s == 22) || (g == 22 && s == 23) || (g == 23 && s == 24) ||
                   (g == 24 && s == 31);
        case 25:
            return g == 41 || (g == 31 && s == 32) || (g == 32 && s == 33) || (g == 33 && s == 34);
        case 35:
            return (g == 41 && s == 42) || (g == 42 && s == 43) || (g == 43 && s == 44);
        case 13:
        case 14:
            return g == 25;
        case 21:
            if (g != 22 || s != 25)
                return false;
            // After 2C, 2D, 2NT the opener's next bid may be forced as well, completing a transfer
            // or answering 4C, so it is skipped in advance.
            if (calls.IsPass(c + 1) && calls.IsBid(c + 2) && calls.IsPass(c + 3) && calls.IsBid(c + 4)) {
                const int g2 = calls.Bid(c + 2), b = calls.Bid(c + 4);
                if ((g2 == 32 && b == 33) || (g2 == 33 && b == 34) || g2 == 41)
                    skipNext = true;
            }
            return true;
        default:
            return false;
        }
    }

    Verdict General(int c, int s, Kind prev) {
        const bool prevPass = prev == Kind::kPass;
        // Every natural reading ends here in narrow mode; with openings and answers to partner
        // also excluded by the caller, only doubles and bids directly over the right-hand opponent
        // can show a suit.
        if (narrow)
            return Verdict::kNotShown;
        // A 2C answer to partner's 1NT overcall is Stayman too.
        if (prevPass && !calls.IsBid(c - 1) && calls.BidIs(c - 2, 15) && calls.IsBid(c - 3) && s == 21)
            return Verdict::kNotShown;
        // Bidding the suit that partner's double was made against is a cue bid, not a suit of
        // one's own.
        if (prevPass && calls.IsDouble(c - 2) && calls.IsBid(c - 3) && St(calls.Bid(c - 3)) == St(s))
            return Verdict::kNotShown;
        if (calls.IsBid(c - 1) && St(calls.Bid(c - 1)) == St(s))
            return Verdict::kNotShown;
        // The opponents must have passed throughout, and c - 8 makes sure the bid at c - 4 wasn't
        // preceded by another bid of the seat.
        if (prev == Kind::kBid && calls.IsBid(c - 4) && calls.IsPass(c - 1) && calls.IsBid(c - 2) && calls.IsPass(c - 3) &&
            calls.IsPass(c - 8) && ConventionalRebid(c, calls.Bid(c - 4), calls.Bid(c - 2), s))
            return Verdict::kNotShown;
        // Five-level suit bids over partner's 4NT, and six-level ones over 5NT, are ace and king
        // answers: 5D there says nothing about diamonds.
        if (calls.IsPass(c - 1) && ((calls.BidIs(c - 2, 45) && Lv(s) == 5 && St(s) != N) ||
                                    (calls.BidIs(c - 2, 55) && Lv(s) == 6 && St(s) != N)))
            return Verdict::kNotShown;
        return ShowsStrain(St(s));
    }
};

}  // namespace

// Walks the seat's calls in order and returns 1 at the first that shows the suit. The order of the
// tests matters, because each branch relies on the earlier ones having failed.
int BridgeSAYCPlayerAI::CheckSuitShown(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat, bool narrow) {
    const Calls calls(auction);
    Examiner ex{calls, suit.Strain().Number(), narrow};
    // Positions are 1-based: a seat two places after the dealer has its calls at 3, 7, 11 and so
    // on.
    const int a = auction.PositionAfterDealer(seat) + 1;
    const int n = auction.CallsMadeBy(seat);
    Kind prev = Kind::kPass;
    int skip = 0;
    for (int i = 1; i <= n; ++i) {
        if (skip > 0) {
            --skip;
            continue;
        }
        const int c = a + 4 * (i - 1);
        const bool prevPass = prev == Kind::kPass;
        // Cleared for each call, or a skip asked for earlier would be applied again.
        ex.skipNext = ex.skipSecond = false;
        Verdict v = Verdict::kNotShown;
        if (calls.IsDouble(c)) {
            v = ex.Double(c, prevPass);
        } else if (!calls.IsBid(c)) {
            v = Verdict::kNotShown;
        } else if (i == 1 && calls.IsPass(c - 1) && calls.IsPass(c - 2) && calls.IsPass(c - 3)) {
            const int s = calls.Bid(c);
            // An opening bid shows its strain, except the strong 2C, which says nothing about
            // clubs.
            v = narrow || s == 21 ? Verdict::kNotShown : ex.ShowsStrain(St(s));
        } else if (i <= 2 && prevPass && !calls.IsBid(c - 1) && calls.IsBid(c - 2) && calls.IsPass(c - 3)) {
            // Up to the second call, so that a seat which passed first can still answer its
            // partner's opening.
            v = narrow ? Verdict::kNotShown : ex.AnswerToPartner(c, calls.Bid(c - 2), calls.Bid(c));
        } else if (prevPass && calls.IsBid(c - 1) && calls.IsPass(c - 2)) {
            v = ex.OverRightHandBid(c, calls.Bid(c - 1), calls.Bid(c));
        } else {
            v = ex.General(c, calls.Bid(c), prev);
        }
        if (v == Verdict::kShown)
            return 1;
        // Remembered for the next call judged; a skipped call never gets here and leaves prev
        // unchanged.
        prev = calls.IsBid(c) ? Kind::kBid : calls.IsDouble(c) ? Kind::kDouble : calls.IsRedouble(c) ? Kind::kRedouble : Kind::kPass;
        if (ex.skipNext)
            skip = ex.skipSecond ? 2 : 1;
    }
    return 0;
}

int BridgeSAYCPlayerAI::AuctionShowsSuit(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) {
    return CheckSuitShown(auction, suit, seat, false);
}

int BridgeSAYCPlayerAI::AuctionShowsSuitNarrow(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) {
    return CheckSuitShown(auction, suit, seat, true);
}
