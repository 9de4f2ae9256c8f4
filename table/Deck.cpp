/*
 * Builds, shuffles and deals two kinds of card list that own their cards. Each deck seeds its own
 * generator when constructed, Shuffle draws from it to swap list entries in place, and DealTop
 * reads the entry at an index without unlinking it, so a dealt card is still deleted with its
 * deck. The index starts at -1, so SetTop has to come before the first deal.
 */
#include "table/Deck.h"

#include "os/Os.h"
#include "platform/Random.h"
#include "table/ZevraCard.h"

void ShuffleFivePasses(kelList& cards, Random& random) {
    ShuffleFivePassesWith(cards.Count(), [&random](uint32_t n) { return random.Below(n); }, [&cards](int j, int a) {
        kelObject* held = cards.At(j);
        cards.SetAt(j, cards.At(a));
        cards.SetAt(a, held);
    });
}

int32_t DeckSeed() {
    int32_t seed = 0;
    // An override wins over the clock, which makes the shuffles repeatable.
    if (SeedOverride(&seed))
        return seed;
    return static_cast<int32_t>(os::CalendarTime());
}

namespace {
Random* NewSeededRandom() {
    Random* random = new Random;
    if (random)
        random->Seed(DeckSeed());
    return random;
}

void DeleteItems(kelList& list) {
    // The loop ends when position 0 gives null. Each item is unlinked before its delete, so the
    // list never holds a freed pointer.
    while (kelObject* item = list.At(0)) {
        list.Remove(item);
        delete item;
    }
}
}  // namespace

// ---- Deck ---------------------------------------------------------------------------

Deck::Deck() : random_(NewSeededRandom()) {}

Deck::~Deck() {
    DeleteItems(*this);
    delete random_;
}

void Deck::Shuffle() {
    if (random_)
        ShuffleFivePasses(*this, *random_);
}

kelObject* Deck::DealTop() {
    kelObject* card = top_ >= 0 && top_ < Count() ? At(top_) : nullptr;
    // With the top at 2, three deals give positions 2, 1 and 0; a fourth gives null and leaves the
    // index at -2.
    --top_;
    return card;
}

// ---- ZevraDeck ----------------------------------------------------------------------

ZevraDeck::ZevraDeck() : random_(NewSeededRandom()) {}

ZevraDeck::~ZevraDeck() {
    DeleteItems(*this);
    delete random_;
}

void ZevraDeck::Shuffle() {
    if (random_)
        ShuffleFivePasses(*this, *random_);
}

ZevraCard* ZevraDeck::DealTop() {
    ZevraCard* card = top_ >= 0 && top_ < Count() ? Get<ZevraCard>(top_) : nullptr;
    --top_;
    return card;
}

void ZevraDeck::AddCard(ZevraCard* card, int rank, int suit, int aceHigh) {
    if (!card)
        return;
    AddToFront(card);
    // Only rank 1 is raised, to 14; the other ranks are stored as passed.
    card->SetRank(aceHigh && rank == 1 ? 14 : rank);
    card->SetSuit(suit);
    card->SetFacePicture(FacePicture(CurrentCardFaces(), suit, rank));
    card->SetBackPicture(CurrentCardBack());
    card->Init();
}
