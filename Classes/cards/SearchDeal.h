#pragma once

#include <array>
#include <cstdint>

class State;

// The search state's play-forward (State::advance) on card sets instead of lists: what the search
// does hundreds of times per decision, at a few nanoseconds per card and with no allocation.
//
// The cards still held are numbered by their place in the state's held list (Deck::dealtCards), so
// the k-th card of the set of slots is the k-th card of today's list: a draw picks the very card
// the list would give, and the random stream, and with it every decision, stays the same.
// A deal holds each card once; the lists of a consistent state always do.
class SearchDeal {
public:
    static constexpr int kSeats = 4;

    // A deal with no cards.
    SearchDeal() = default;
    explicit SearchDeal(const State& state);

    // What State::advance does, for a card and the seat's remaining hand as key sets
    // (CardQueries::keyOf): -1 when the relaxed rules refuse the card (nothing changes), else the
    // points the seat took with the trick.
    int advance(int card, std::uint64_t myHand);
    // Puts the cards played here into the state's lists, and its trick, points and flags.
    void writeTo(State& state) const;

    bool isGameValid() const { return !stalled_ && played_ < 52; }
    // The suit of the trick's first card as a Suit value; 4 (Suit::None) for an empty trick.
    int ledSuit() const;
    int score() const { return points_[static_cast<std::size_t>(seat_)]; }

    // A trick's points (hearts and the Queen of Spades) and its taker, for trick cards as keys.
    static int trickPoints(const std::uint8_t* keys, int count);
    static int taker(const std::uint8_t* keys, int count, int leader, int seats);

private:
    int keyAt(int trickPosition) const { return trickKeys_[static_cast<std::size_t>(trickPosition)]; }
    void playSlot(int slot);
    // mine: the held slots of the seat's own cards, mineHeld of them.
    void playRandomUnseenCard(std::uint64_t mine, int mineHeld);

    // Slots 0.. are the held list's cards, then the cards of the trick the state started with.
    std::uint64_t held_ = 0;
    int heldCount_ = 0;
    int heldSlots_ = 0;
    std::array<std::uint8_t, 64> keyOfSlot_{};
    // The held slot of each key, -1 for a card nobody holds.
    std::array<std::int8_t, 52> slotOfKey_{};
    // Eight places: a trick grows past four only when a full trick is advanced, as with the lists.
    std::array<std::uint8_t, 8> trick_{};
    // The same cards as keys.
    std::array<std::uint8_t, 8> trickKeys_{};
    int trickSize_ = 0;
    // The slots played here, in order (for writeTo).
    std::array<std::uint8_t, 52> playedSlots_{};
    int playedHere_ = 0;
    // The last hand advanced with (as keys) and the held slots of its cards, mineHeld_ of them.
    std::uint64_t mineKeys_ = ~std::uint64_t{0};
    std::uint64_t mine_ = 0;
    int mineHeld_ = 0;
    // Cards of the deal played, those of the state's pile included.
    int played_ = 0;
    std::array<int, kSeats> points_{};
    int seats_ = kSeats;
    int seat_ = 0;
    bool heartsBroken_ = false;
    bool stalled_ = false;
};
