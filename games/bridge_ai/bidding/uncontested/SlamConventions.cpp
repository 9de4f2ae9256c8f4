#include "games/bridge_ai/bidding/uncontested/SlamConventions.h"

#include "games/bridge_ai/BiddingContext.h"

namespace {

// The count an answer strain shows: Blackwood's 5C/6C and Gerber's 4D/5D
// stand for four.
int BlackwoodStep(BridgeStrain s) {
    return s == BridgeStrain::Clubs ? 4 : s == BridgeStrain::Diamonds ? 1 : s == BridgeStrain::Hearts ? 2
                                      : s == BridgeStrain::Spades     ? 3 : 0;
}

int GerberStep(BridgeStrain s) {
    return s == BridgeStrain::Diamonds ? 4 : s == BridgeStrain::Hearts ? 1 : s == BridgeStrain::Spades ? 2
                                         : s == BridgeStrain::NoTrump  ? 3 : 0;
}

// The asker after an ace answer: the king ask with all four aces, else six
// of the agreed strain.
void AskKingsOrSlam(BiddingContext& c, int step, int kingAsk, BridgeStrain agreed) {
    c.ratings[(step + c.aces) % 4 == 0 ? kingAsk : BidIndex(6, agreed)] = 3;
}

// The four steps of an answer at a level, from the first strain up.
void Answer(BiddingContext& c, int count, int level, int firstStrain) {
    const int step = count == 3 ? 3 : count == 2 ? 2 : count == 1 ? 1 : 0;
    c.ratings[BidIndex(level, firstStrain + step)] = 3;
}

}  // namespace

void AnswerBlackwood(BiddingContext& c) { Answer(c, c.aces, 5, 1); }

void AnswerKingAsk(BiddingContext& c) { Answer(c, c.kings, 6, 1); }

void AnswerGerber(BiddingContext& c) { Answer(c, c.aces, 4, 2); }

void AnswerGerberKingAsk(BiddingContext& c) { Answer(c, c.kings, 5, 2); }

void ContinueAfterAceAnswer(BiddingContext& c, BridgeStrain agreed, BridgeStrain answer) {
    AskKingsOrSlam(c, BlackwoodStep(answer), k5N, agreed);
}

void ContinueAfterKingAnswer(BiddingContext& c, BridgeStrain agreed, BridgeStrain answer) {
    if ((BlackwoodStep(answer) + c.kings) % 4 == 0) {
        c.ratings[BidIndex(7, agreed)] = 3;
        return;
    }
    if (agreed == BridgeStrain::NoTrump) {
        c.ratings[k6N] = 3;
        return;
    }
    // Six of the suit below it, Pass on it, seven past it; over spades
    // nothing goes past.
    const int a = agreed.Number(), s = answer.Number();
    if (s < a)
        c.ratings[BidIndex(6, a)] = 3;
    else if (s == a || a == 4)
        c.ratings[kPass] = 3;
    else
        c.ratings[BidIndex(7, a)] = 3;
}

void ContinueAfterGerberAnswer(BiddingContext& c, BridgeStrain agreed, BridgeStrain answer) {
    AskKingsOrSlam(c, GerberStep(answer), k5C, agreed);
}

void ContinueAfterGerberKingAnswer(BiddingContext& c, BridgeStrain agreed, BridgeStrain answer) {
    c.ratings[BidIndex((GerberStep(answer) + c.kings) % 4 == 0 ? 7 : 6, agreed)] = 3;
}
