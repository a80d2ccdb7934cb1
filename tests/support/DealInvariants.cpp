/*
 * Follows a deal beside the match: afterCard() takes the newest card of the trick, rebuilds the
 * trick as it stood before, and tests the seat, the card's legality and the whereabouts of the 52
 * cards. legal() decides from the holder's remaining hand plus broken_ and played_, which
 * afterCard() carries from card to card. One object therefore serves one deal and needs one call
 * per card, in order.
 */
#include "support/DealInvariants.h"

#include <algorithm>
#include <cstdint>

#include "cards/Game.h"

namespace {

bool isHeart(const Card* c) { return c->suit == Suit::Hearts; }
bool isQueen(const Card* c) { return c->is(Suit::Spades, CardValue::Queen); }

}  // namespace

DealInvariants::DealInvariants(bool firstRoundHearts, bool queenBreaksHearts)
    : firstRoundHearts_(firstRoundHearts), queenBreaks_(queenBreaksHearts) {}

bool DealInvariants::legal(const std::vector<Card*>& others, const Card* card,
                           const std::vector<Card*>& trickBefore) const {
    if (played_ == 0) return card->is(Suit::Clubs, CardValue::Two);
    const bool othersHearts = std::all_of(others.begin(), others.end(), isHeart);
    const bool othersHeartsOrQueen =
        std::all_of(others.begin(), others.end(), [](const Card* c) { return isHeart(c) || isQueen(c); });
    // A heart is held back while the rest of the hand has anything but hearts and the queen of
    // spades; the queen, while it has anything but hearts. With an empty rest both all_of tests
    // are true, so a last card is never held back.
    const bool heldBack = !broken_ && ((isHeart(card) && !othersHeartsOrQueen) || (isQueen(card) && !othersHearts));
    if (trickBefore.empty()) return !heldBack;
    const Suit led = trickBefore.front()->suit;
    if (card->suit != led && std::any_of(others.begin(), others.end(), [&](const Card* c) { return c->suit == led; }))
        return false;
    const bool firstTrick = trickBefore.front()->is(Suit::Clubs, CardValue::Two);
    // Off the led suit, held-back cards are barred only in the trick opened by the two of clubs,
    // and only without firstRoundHearts_.
    return !(firstTrick && !firstRoundHearts_ && heldBack);
}

std::vector<std::string> DealInvariants::afterCard(const Game& game) {
    std::vector<std::string> wrong;
    const Card* card = game.trick.back();
    const Player* holder = game.players[static_cast<std::size_t>(card->playerIndex)];
    const std::vector<Card*> trickBefore(game.trick.begin(), game.trick.end() - 1);
    if (Game::seatAt(game.firstPlayer + static_cast<int>(trickBefore.size())) != card->playerIndex)
        wrong.push_back("seat " + std::to_string(card->playerIndex) + " played out of turn");
    if (trickBefore.empty() && std::all_of(holder->hand.begin(), holder->hand.end(), isHeart) && isHeart(card))
        broken_ = true;  // a leader with nothing but hearts
    if (!legal(holder->hand, card, trickBefore)) wrong.push_back("illegal card " + card->printCard());
    // Comes after the legality test, so a card thrown into a trick is judged by the state before
    // it.
    if (!trickBefore.empty() && (isHeart(card) || (isQueen(card) && queenBreaks_))) broken_ = true;
    ++played_;

    // Each card as one bit: all 52 bits set by 52 cards is a partition.
    std::uint64_t seen = 0;
    std::size_t total = game.deck->cards.size();
    // Suit 2 with value 5 sets bit 2 * 13 + 5 = 31. A duplicate adds no bit, and the total catches
    // a surplus the mask would hide.
    const auto see = [&seen](const Card* c) { seen |= std::uint64_t{1} << (c->getSuitInt() * 13 + c->getValueInt()); };
    for (const Card* c : game.deck->cards) see(c);
    for (const Player* player : game.players) {
        total += player->hand.size();
        for (const Card* c : player->hand) {
            see(c);
            const auto& dealt = game.deck->dealtCards;
            if (std::find(dealt.begin(), dealt.end(), c) == dealt.end())
                wrong.push_back("a held card is not in the dealt list: " + c->printCard());
        }
    }
    if (total != 52 || seen != (std::uint64_t{1} << 52) - 1) wrong.push_back("the 52 cards are not partitioned");
    if (game.deck->cards.size() != static_cast<std::size_t>(played_)) wrong.push_back("played pile out of step");
    if (!std::equal(game.trick.rbegin(), game.trick.rend(), game.deck->cards.rbegin()))
        wrong.push_back("the trick is not the tail of the played pile");
    return wrong;
}
