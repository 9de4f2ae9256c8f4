#pragma once
// Blackwood (4NT asks for aces, then 5NT for kings) and Gerber (4C over our
// notrump asks for aces, then 5C for kings). Each answer bids the step that
// shows the count (none or all four: the lowest step); each continuation of
// the asker adds its own count to partner's step, modulo 4: 0 means the
// partnership holds all four. Every one rates exactly one call 3.
#include "games/bridge/BridgeCalls.h"

struct BiddingContext;

// Partner's 4NT: 5C none or four aces, 5D one, 5H two, 5S three.
void AnswerBlackwood(BiddingContext& c);
// After partner's 5x answer to our 4NT: 5NT with all four aces, else six
// of the agreed strain.
void ContinueAfterAceAnswer(BiddingContext& c, BridgeStrain agreed, BridgeStrain answer);
// Partner's 5NT: 6C none or four kings, 6D one, 6H two, 6S three.
void AnswerKingAsk(BiddingContext& c);
// After partner's 6x answer to our 5NT: seven with all four kings, else six
// of the agreed suit when the answer lies below it, Pass when the answer is
// that bid, seven when the answer went past it; 6NT in notrump.
void ContinueAfterKingAnswer(BiddingContext& c, BridgeStrain agreed, BridgeStrain answer);
// Partner's 4C: 4D none or four aces, 4H one, 4S two, 4NT three.
void AnswerGerber(BiddingContext& c);
// After partner's answer to our 4C: 5C with all four aces, else six of the
// agreed strain.
void ContinueAfterGerberAnswer(BiddingContext& c, BridgeStrain agreed, BridgeStrain answer);
// Partner's 5C: 5D none or four kings, 5H one, 5S two, 5NT three.
void AnswerGerberKingAsk(BiddingContext& c);
// After partner's answer to our 5C: seven of the agreed strain with all four
// kings, else six.
void ContinueAfterGerberKingAnswer(BiddingContext& c, BridgeStrain agreed, BridgeStrain answer);
