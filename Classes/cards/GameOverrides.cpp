// The match model's own rules for the computer seats, laid over the card a seat has chosen:
// defending against a moon shot by the human, the shooting strategy, and steering towards the
// Jack of Diamonds. They belong to Game; they live in their own file because they are a layer of
// play policy on top of the rules, not part of them.

#include <algorithm>

#include "cards/CardQueries.h"
#include "cards/Game.h"

namespace {

using namespace CardQueries;

// These are the ranks that beat the Jack within the suit, so a trick holding one cannot be won by
// the Jack.
bool isHighDiamond(const Card* c) { return c->suit == Suit::Diamonds && c->value >= CardValue::Queen; }

// The card winning the trick so far: the lead, replaced by each strictly higher card of its suit.
const Card* winningCard(const std::vector<Card*>& trick) {
    // The trick must not be empty. Cards off the led suit never win: with 5 of Clubs led, then
    // King of Hearts and 9 of Clubs, the result is the 9.
    const Card* best = trick.front();
    for (const Card* c : trick)
        if (c->getSuit() == best->getSuit() && c->getValue() > best->getValue()) best = c;
    return best;
}

// The seat's first card that gives no points away; its first card when every card does.
Card* firstSafeDiscard(const std::vector<Card*>& hand) {
    for (Card* c : hand)
        if (!isPointCard(c)) return c;
    // Reads the front without a check, so callers rule out an empty hand first, as defend does.
    return hand.front();
}

// The lowest of `cards` (sorted) that beats `target`, else the lowest of them.
Card* lowestBeatingOrLowest(const std::vector<Card*>& cards, const Card* target) {
    // Compares values alone, so the list and the target must share a suit. With 3, 8 and King in
    // hand, a target of 7 gives the 8, while an Ace gives the 3.
    for (Card* c : cards)
        if (c->getValue() > target->getValue()) return c;
    return cards.front();
}

bool hasSuitIn(const std::vector<int>& suits, Suit suit) {
    return std::find(suits.begin(), suits.end(), static_cast<int>(suit)) != suits.end();
}

}  // namespace

// Looks at the last recorded trick alone, so it has to run at least once per trick or a point
// taker is missed. Running it again on the same trick changes nothing, because a flag is just set
// to true a second time.
void Game::strategyCheck() {
    if (!rounds.empty()) {
        const Round& last = *rounds.back();
        const bool inRange = last.taker >= 0 && last.taker < static_cast<int>(tookPoints.size());
        if (inRange && std::any_of(last.cards.begin(), last.cards.end(), isPointCard)) tookPoints[last.taker] = true;
    }
    // The point takers are booked before this return, so tookPoints stays current for network
    // seats too, while the strategy is left untouched.
    if (players[0]->usesNetwork) return;

    // Suspicion needs the human to lead one of the probe cards while at most four tricks are on
    // record; a later high lead no longer starts the defence.
    if (strategy == GameStrategy::Normal && !trick.empty() && rounds.size() <= 4 && trick.front()->playerIndex == 3 &&
        std::any_of(highCards.begin(), highCards.end(), [this](const Card* c) { return c->equals(trick.front()); })) {
        strategy = GameStrategy::Defend;
        suspectedShooter = 3;
    }

    if ((strategy == GameStrategy::Shoot || strategy == GameStrategy::Defend) && !tookPoints.empty()) {
        // A moon shot needs every point in one hand. Flags of false, false, false, true keep the
        // strategy running; a second taker, or any of seats 0 to 2, ends it.
        const int takers = static_cast<int>(std::count(tookPoints.begin(), tookPoints.end(), true));
        const bool computerTook = std::any_of(tookPoints.begin(), tookPoints.begin() + 3, [](bool b) { return b; });
        if (takers > 1 || computerTook) strategy = GameStrategy::Normal;
    }
}

bool Game::checkMoreThanOnePlayerGotPoint(int seat, bool othersOnly) {
    if (othersOnly) {
        for (int s = 0; s < static_cast<int>(tookPoints.size()); ++s)
            if (s != seat && tookPoints[s]) return true;
        return false;
    }
    // This form counts takers across the whole table and ignores the seat argument.
    return std::count(tookPoints.begin(), tookPoints.end(), true) > 1;
}

// The two defending seats have separate roles, and any other seat gets its own choice back.
// Nothing in the match is changed here; the result is a proposal from the seat's hand.
Card* Game::defend(int seat, Card* card) {
    const std::vector<Card*>& hand = players[seat]->hand;
    if (hand.empty()) return card;

    if (seat == defendingSeat1) {
        const bool highSpade = card->getSuit() == Suit::Spades && card->getValue() >= CardValue::Queen;
        if (!isHeart(card) && !highSpade) return card;
        if (trick.empty()) return card;
        // Giving up a heart or high spade matters when the suspected shooter is winning the trick.
        // The seat then overtakes as cheaply as it can, or discards without points if it cannot
        // follow.
        const Card* winner = winningCard(trick);
        if (winner->playerIndex != suspectedShooter) return card;
        const std::vector<Card*> follow = ofSuit(hand, trick.front()->getSuit());
        if (!follow.empty()) return lowestBeatingOrLowest(follow, winner);
        return firstSafeDiscard(hand);
    }

    if (seat != defendingSeat2) return card;

    if (trick.empty()) {
        // Lead into a suit the shooter (or else another seat) cannot follow, so points can fall.
        auto leadIntoVoid = [&](int voidSeat) -> Card* {
            const std::vector<int> voids = findVoidSuitOfPlayer(voidSeat);
            // The check-only call tests the lead against the rules while the card is still in the
            // hand and records nothing.
            for (Card* c : hand)
                if (hasSuitIn(voids, c->getSuit()) && !isQueenOfSpades(c) && checkRound(c, seat, true)) return c;
            return nullptr;
        };
        if (!findVoidSuitOfPlayer(suspectedShooter).empty()) {
            if (Card* c = leadIntoVoid(suspectedShooter)) return c;
            // Once the shooter has a known void, the other seats' voids are not tried, even if no
            // card here fits.
            return card;
        }
        for (int other = 0; other < kSeats; ++other) {
            if (other == seat || other == suspectedShooter) continue;
            if (Card* c = leadIntoVoid(other)) return c;
        }
        return card;
    }

    const Suit led = trick.front()->getSuit();
    if (led == Suit::Hearts) {
        const Card* highest = winningCard(trick);
        if (highest->playerIndex != suspectedShooter) return card;
        const std::vector<Card*> hearts = ofSuit(hand, Suit::Hearts);
        if (hearts.empty()) return card;
        return lowestBeatingOrLowest(hearts, highest);
    }

    bool someoneShowedVoid = false;
    for (int s = 0; s < kSeats; ++s)
        if (ifPlayerIsVoidOnSuit(s, led)) someoneShowedVoid = true;
    bool goOn = !someoneShowedVoid;
    if (someoneShowedVoid) {
        if (ifPlayerIsVoidOnSuit(seat, led)) {
            const std::vector<Card*> hearts = ofSuit(hand, Suit::Hearts);
            // A shooter who cannot follow the led suit cannot win this trick, so the heart goes to
            // another seat and spoils the moon shot.
            if (ifPlayerIsVoidOnSuit(suspectedShooter, led) && !hearts.empty()) return hearts.front();
            goOn = true;
        } else {
            const std::vector<Card*> follow = ofSuit(hand, led);
            if (!follow.empty() && led != Suit::Spades) return follow.back();
            return card;
        }
    }
    // Reached when nobody has shown a void, or when this seat has but no heart was given above.
    // The shooter led and may keep the trick, so no points are thrown on it.
    if (goOn && trick.front()->playerIndex == suspectedShooter && ofSuit(hand, led).empty())
        return firstSafeDiscard(hand);
    return card;
}

Card* Game::shoot(int seat, Card* card) {
    const std::vector<Card*>& hand = players[seat]->hand;
    if (hand.empty()) {
        strategy = GameStrategy::Normal;
        return card;
    }
    if (trick.empty()) return hand.back();
    const std::vector<Card*> follow = ofSuit(hand, trick.front()->getSuit());
    // With a sorted hand this is the highest card of the led suit, the best chance to take the
    // trick.
    if (!follow.empty()) return follow.back();
    for (Card* c : hand)
        if (!isPointCard(c)) return c;
    // Only point cards are left and none follows suit, so this trick and its points go to another
    // seat. The shot is lost and the strategy ends.
    strategy = GameStrategy::Normal;
    return card;
}

Card* Game::takeJackOfDiamonds(int seat, Card* card) {
    const std::vector<Card*>& hand = players[seat]->hand;
    const std::vector<Card*>& played = deck->cards;
    const bool holdsJack = contains(hand, Suit::Diamonds, CardValue::Jack);
    const bool jackPlayed = contains(played, Suit::Diamonds, CardValue::Jack);
    const std::vector<Card*> diamonds = ofSuit(hand, Suit::Diamonds);
    std::vector<Card*> highDiamonds;
    for (Card* c : diamonds)
        if (isHighDiamond(c)) highDiamonds.push_back(c);
    auto findInHand = [&](Suit s, CardValue v) -> Card* {
        for (Card* c : hand)
            if (is(c, s, v)) return c;
        return nullptr;
    };

    if (trick.empty()) {
        if (holdsJack) {
            bool highOutstanding = false;
            for (CardValue v : {CardValue::Queen, CardValue::King, CardValue::Ace})
                if (!contains(played, Suit::Diamonds, v) && !contains(hand, Suit::Diamonds, v)) highOutstanding = true;
            if (highOutstanding) return card;
            // Queen, King and Ace are all played or in this hand, so a led Jack wins. The
            // remaining risk is the Queen of Spades being discarded on it. Six diamonds played and
            // three held make 9, leaving four with the others, enough to lead; at 10 or more the
            // Jack waits until that Queen has gone.
            const int accounted = static_cast<int>(ofSuit(played, Suit::Diamonds).size() + diamonds.size());
            if (contains(played, Suit::Spades, CardValue::Queen) || accounted < 10)
                return findInHand(Suit::Diamonds, CardValue::Jack);
            return card;
        }
        if (jackPlayed) return card;
        return highDiamonds.empty() ? card : highDiamonds.front();
    }

    if (trick.front()->getSuit() != Suit::Diamonds) return card;
    const bool playsFourth = trick.size() == 3;
    if (holdsJack) {
        // As last to play, with no higher diamond on the table, the seat is certain to win the
        // trick with its Jack.
        if (playsFourth && std::none_of(trick.begin(), trick.end(), isHighDiamond))
            return findInHand(Suit::Diamonds, CardValue::Jack);
        if (isJackOfDiamonds(card) && diamonds.size() >= 2) {
            // Keeps the Jack back by playing the highest other diamond: from 4, 9 and Jack it
            // gives the 9.
            for (auto it = diamonds.rbegin(); it != diamonds.rend(); ++it)
                if (!isJackOfDiamonds(*it)) return *it;
        }
        return card;
    }
    // This test must come before the jackPlayed one: the open trick is part of the played pile, so
    // a Jack lying in it already counts as played.
    if (std::any_of(trick.begin(), trick.end(), isJackOfDiamonds))
        return highDiamonds.empty() ? card : highDiamonds.front();
    if (diamonds.empty() || jackPlayed) return card;
    // The Jack is still in another hand and this trick can no longer bring it, so the lowest
    // diamond goes and the higher ones are saved.
    return playsFourth ? diamonds.front() : card;
}
