/*
 * Plays a deal forward on bit sets and small arrays, then converts the outcome back to lists. A
 * card has two numbers: its key, 13 times the suit plus the rank, says which card it is, and its
 * slot says where it stood in the state's lists at the start. Slots are never renumbered; playing
 * a card only clears its bit in held_. The constructor reads a State, advance plays up to the
 * seat's next turn, and writeTo needs a State whose held list and trick are still as they were at
 * construction.
 */
#include "cards/SearchDeal.h"

#include <algorithm>
#include <bit>

#include "cards/CardQueries.h"
#include "cards/Legality.h"
#include "cards/PlayoutRandom.h"
#include "cards/State.h"

using namespace CardQueries;

namespace {

constexpr int kQueenOfSpades = keyOf(Suit::Spades, CardValue::Queen);
// The thirteen lowest bits, one per rank; shifted left by 13 times a suit's number they cover that
// suit's keys, bits 13 to 25 for suit 1.
constexpr std::uint64_t kSuit = (std::uint64_t{1} << 13) - 1;

constexpr std::array<std::uint8_t, 256> kBitsInByte = [] {
    std::array<std::uint8_t, 256> bits{};
    for (int b = 0; b < 256; ++b) bits[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(b)));
    return bits;
}();

// The number of set bits, by table (the portable build has no population-count instruction).
int bitCount(std::uint64_t set) {
    int count = 0;
    for (; set != 0; set >>= 8) count += kBitsInByte[set & 0xff];
    return count;
}

// The position of the k-th set bit (k from 0, below the number of set bits): whole bytes are
// skipped by the table.
int kthSetBit(std::uint64_t set, unsigned k) {
    // For the set 0x1205, with bits 0, 2, 9 and 12, and k = 3: the low byte holds two bits, so k
    // becomes 1 and base 8; in the next byte, 0x12, one bit is cleared and the lowest left is bit
    // 4, giving 12.
    int base = 0;
    while (base < 56) {
        const unsigned inByte = kBitsInByte[set & 0xff];
        if (k < inByte) break;
        k -= inByte;
        set >>= 8;
        base += 8;
    }
    for (; k > 0; --k) set &= set - 1;
    return base + std::countr_zero(set);
}

// The next seat round the table.
int nextSeat(int seat, int seats) { return seat + 1 == seats ? 0 : seat + 1; }

}  // namespace

SearchDeal::SearchDeal(const State& state)
    : played_(static_cast<int>(state.deck->cards.size())),
      seats_(std::min(static_cast<int>(state.handPoints.size()), kSeats)),
      seat_(state.seat),
      heartsBroken_(state.heartsBroken),
      stalled_(state.stalled_) {
    // The array starts out as zeros, and 0 is a real slot, so absent cards need the -1.
    slotOfKey_.fill(-1);
    const auto& held = state.deck->dealtCards;
    heldSlots_ = static_cast<int>(std::min<std::size_t>(held.size(), 52));
    for (int slot = 0; slot < heldSlots_; ++slot) {
        const int key = keyOf(held[static_cast<std::size_t>(slot)]);
        keyOfSlot_[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(key);
        if (slotOfKey_[static_cast<std::size_t>(key)] < 0) slotOfKey_[static_cast<std::size_t>(key)] = static_cast<std::int8_t>(slot);
        held_ |= std::uint64_t{1} << slot;
    }
    heldCount_ = heldSlots_;
    // Trick cards get the slots after the held ones but no bit in held_, so no draw can pick them.
    // With 39 cards held, the first two trick cards are slots 39 and 40.
    for (const Card* c : state.trick) {
        if (trickSize_ == static_cast<int>(trick_.size()) || heldSlots_ + trickSize_ == 64) break;
        const int slot = heldSlots_ + trickSize_;
        keyOfSlot_[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(keyOf(c));
        trickKeys_[static_cast<std::size_t>(trickSize_)] = keyOfSlot_[static_cast<std::size_t>(slot)];
        trick_[static_cast<std::size_t>(trickSize_++)] = static_cast<std::uint8_t>(slot);
    }
    for (int s = 0; s < seats_; ++s) points_[static_cast<std::size_t>(s)] = state.handPoints[static_cast<std::size_t>(s)];
}

int SearchDeal::ledSuit() const { return trickSize_ == 0 ? static_cast<int>(Suit::None) : keyAt(0) / 13; }

// The slot must be held, since the count drops without a test. A card beyond the trick's eight
// places is still booked as played.
void SearchDeal::playSlot(int slot) {
    held_ &= ~(std::uint64_t{1} << slot);
    --heldCount_;
    if (trickSize_ < static_cast<int>(trick_.size())) {
        trickKeys_[static_cast<std::size_t>(trickSize_)] = keyOfSlot_[static_cast<std::size_t>(slot)];
        trick_[static_cast<std::size_t>(trickSize_++)] = static_cast<std::uint8_t>(slot);
    }
    playedSlots_[static_cast<std::size_t>(playedHere_++)] = static_cast<std::uint8_t>(slot);
    ++played_;
}

void SearchDeal::playRandomUnseenCard(std::uint64_t mine, int mineHeld) {
    // The seat's own cards stay held while the others play, so they are always mineHeld of them.
    const int count = heldCount_ - mineHeld;
    if (count <= 0) {
        stalled_ = true;
        return;
    }
    playSlot(kthSetBit(held_ & ~mine, PlayoutRandom::below(static_cast<std::uint32_t>(count))));
}

// The hand must already be without the card: the card's slot leaves held_ below, and if it were
// still counted in mineHeld the others would have one card too few to draw from.
int SearchDeal::advance(int card, std::uint64_t myHand) {
    Legality::Position position;
    position.lead = trickSize_ == 0 ? -1 : keyAt(0);
    position.firstCardOfDeal = played_ == 0;
    position.heartsBroken = heartsBroken_;
    Legality::Hand hand;
    hand.size = bitCount(myHand);
    hand.hearts = bitCount(myHand & (kSuit << (13 * static_cast<int>(Suit::Hearts))));
    hand.holdsQueenOfSpades = (myHand >> kQueenOfSpades & 1) != 0;
    hand.holdsLedSuit = position.lead >= 0 && (myHand & (kSuit << (13 * (position.lead / 13)))) != 0;
    // The held slots of the seat's cards. In a play-out each hand is the one before less the card
    // played then, whose slot is no longer held: the previous answer serves, less that slot.
    const int previous = slotOfKey_[static_cast<std::size_t>(card)];
    // Any other hand is looked up card by card. That includes the first call, as the initial
    // mineKeys_ has all 64 bits set and equals no hand of 52 keys. An unchanged hand skips both
    // branches and keeps its slots.
    if (myHand != mineKeys_ && !(myHand == (mineKeys_ & ~(std::uint64_t{1} << card)) && previous >= 0 &&
                                 (mine_ >> previous & 1) != 0)) {
        mine_ = 0;
        mineHeld_ = 0;
        for (std::uint64_t keys = myHand; keys != 0; keys &= keys - 1) {
            const int slot = slotOfKey_[static_cast<std::size_t>(std::countr_zero(keys))];
            if (slot >= 0 && (held_ >> slot & 1) != 0) {
                mine_ |= std::uint64_t{1} << slot;
                ++mineHeld_;
            }
        }
    } else if (myHand != mineKeys_) {
        mine_ &= ~(std::uint64_t{1} << previous);
        --mineHeld_;
    }
    mineKeys_ = myHand;
    const std::uint64_t mine = mine_;
    const int mineHeld = mineHeld_;
    // A refusal leaves the cards, trick and points as they were; only the remembered hand has
    // moved on.
    if (!Legality::allows(card, hand, position, Legality::Rules::Relaxed)) return -1;
    if (position.lead >= 0 && suitOfKey(card) == Suit::Hearts) heartsBroken_ = true;

    // Read before the card is played, while it still tells how many seats played before this one.
    const int positionInTrick = trickSize_;
    const int own = slotOfKey_[static_cast<std::size_t>(card)];
    if (own >= 0 && (held_ >> own & 1) != 0) playSlot(own);
    while (trickSize_ < 4 && !stalled_) playRandomUnseenCard(mine, mineHeld);
    // A stalled trick is neither scored nor cleared, so writeTo still puts its cards in the state.
    if (stalled_) return 0;

    const int n = seats_;
    // Counts back from the seat to the leader: seat 1 playing third gives 1 - 2 = -1, which wraps
    // to seat 3 at a table of four.
    int leader = seat_ - positionInTrick;
    while (leader < 0) leader += n;
    leader %= n;
    const int points = trickPoints(trickKeys_.data(), trickSize_);
    const int takenBy = taker(trickKeys_.data(), trickSize_, leader, n);
    points_[static_cast<std::size_t>(takenBy)] += points;
    trickSize_ = 0;
    const int result = takenBy == seat_ ? points : 0;

    if (isGameValid() && takenBy != seat_) {
        // The seats from the taker up to this one start the next trick, so the next advance begins
        // at the seat's turn. If seat 2 takes and the seat is 0, seats 2 and 3 play now.
        for (int p = takenBy; p != seat_ && !stalled_; p = nextSeat(p, n)) playRandomUnseenCard(mine, mineHeld);
    }
    return result;
}

void SearchDeal::writeTo(State& state) const {
    auto& held = state.deck->dealtCards;
    std::array<Card*, 64> cardOfSlot{};
    for (int slot = 0; slot < heldSlots_; ++slot) cardOfSlot[static_cast<std::size_t>(slot)] = held[static_cast<std::size_t>(slot)];
    // The pointers are gathered before any list changes, because the held list is overwritten and
    // the trick cleared further down.
    for (std::size_t i = 0; i < state.trick.size() && heldSlots_ + i < cardOfSlot.size(); ++i)
        cardOfSlot[static_cast<std::size_t>(heldSlots_) + i] = state.trick[i];

    state.deck->cards.reserve(state.deck->cards.size() + static_cast<std::size_t>(playedHere_));
    for (int i = 0; i < playedHere_; ++i) state.deck->cards.push_back(cardOfSlot[playedSlots_[static_cast<std::size_t>(i)]]);
    std::size_t kept = 0;
    // Closes the gaps in place and keeps the order of the remaining cards, which decides what a
    // later draw by position picks.
    for (int slot = 0; slot < heldSlots_; ++slot)
        if ((held_ >> slot & 1) != 0) held[kept++] = cardOfSlot[static_cast<std::size_t>(slot)];
    held.resize(kept);
    state.trick.clear();
    for (int i = 0; i < trickSize_; ++i) state.trick.push_back(cardOfSlot[trick_[static_cast<std::size_t>(i)]]);
    for (int s = 0; s < seats_; ++s) state.handPoints[static_cast<std::size_t>(s)] = points_[static_cast<std::size_t>(s)];
    state.heartsBroken = heartsBroken_;
    state.stalled_ = stalled_;
}

int SearchDeal::trickPoints(const std::uint8_t* keys, int count) {
    int points = 0;
    for (int i = 0; i < count; ++i) {
        if (suitOfKey(keys[i]) == Suit::Hearts) points += 1;
        else if (keys[i] == kQueenOfSpades) points += 13;
    }
    return points;
}

// Needs at least one card, since the first sets the suit and the rank to beat. Keys 5, 12, 20, 3
// led by seat 2: 12 beats 5 in the same suit for seat 3, 20 is of another suit, 3 is lower, so
// seat 3 takes the trick.
int SearchDeal::taker(const std::uint8_t* keys, int count, int leader, int seats) {
    const int led = keys[0] / 13;
    int best = keys[0] % 13;
    int winner = leader;
    for (int i = 0, seat = leader % seats; i < seats && i < count; ++i, seat = nextSeat(seat, seats)) {
        if (keys[i] / 13 == led && keys[i] % 13 > best) {
            best = keys[i] % 13;
            winner = seat;
        }
    }
    return winner % seats;
}
