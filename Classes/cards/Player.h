#pragma once

#include <string>
#include <vector>

#include "cards/Card.h"

class State;
namespace fdeep {
class model;
}

// What a network seat is trying to do in this deal.
struct PlayType {
    enum : int { Normal = 1, ShootMoon = 2, Defend = 3 };
};

// A seat at the table: name, match total, hand, and the fields the match model copies in for the
// computer seats. All hand bookkeeping lives here; the seat's decisions are its subclass's.
class Player {
public:
    // Which play types a network seat may switch to.
    struct enumAllowedPlays {
        enum : int { Plain = 1, MoonShot = 2, Defensive = 3 };
    };

    // Where one suit lies in a list of cards: the half-open run [first, last), -1/-1 when absent.
    class SuitRange {
    public:
        explicit SuitRange(const Player* owner) : owner(owner) {}
        virtual ~SuitRange() = default;
        virtual int getRange() const { return last - first; }

        const Player* owner;
        int first = -1;
        int last = -1;
    };

    explicit Player(std::string name);
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    virtual void addToHand(Card* card);
    virtual void sortHand();
    virtual void clearHand();
    virtual bool checkSuit(Suit suit) const;
    // Looks at the first card only: right for a sorted hand, which every caller has.
    virtual bool hasTwoOfClubs() const;
    virtual bool hasAllHearts() const;
    virtual Suit getFirstSuit(const std::vector<Card*>& list) const;
    virtual SuitRange getSuitRange(Suit suit, const std::vector<Card*>& list) const;
    virtual void printHand();
    virtual std::string getName() const;
    virtual void addPoints(int n);
    virtual int getPoints() const;
    virtual void clearPlayer();
    // The seat wants debug output.
    virtual bool setDebug() = 0;
    // The seat's card for this turn, removed from its hand; null when it has none. The state is
    // a snapshot for this decision (copy it to play it forward); the model is used by network seats.
    virtual Card* performAction(const State& state, const fdeep::model& model) = 0;
    // The card at a hand position, removed from the hand; null for a position outside the hand.
    virtual Card* humanPlayedCard(int position) = 0;
    virtual void shuffleHand();
    // Three hand positions to pass.
    virtual std::vector<int> findCardsIndexesToPass(const fdeep::model& model) = 0;
    // May change playType.
    virtual void checkPlayType(const fdeep::model& model, bool playing, const State& state) = 0;
    // Removes the first card equal by suit and value.
    virtual void removeFromHand(const Card* card);
    virtual void setPlayerIndex(int index);

    // Smallest position in [first, last) holding (suit, value), or -1.
    int FindCardIndex(Suit suit, CardValue value, int first, int last) const;
    int getNumberOfCardsInSuit(Suit suit, int first, int last) const;
    int handSize() const { return static_cast<int>(hand.size()); }

    std::string name;
    int points = 0;
    std::vector<Card*> hand;
    int playerIndex = 0;
    bool usesNetwork = false;
    bool isMixPlayer = false;
    bool lastMoveByNetwork = false;
    int strength = 0;
    std::vector<Card*> trickView;
    bool heartsBroken = false;
    int playType = PlayType::Normal;
    int allowedPlays = enumAllowedPlays::Plain;
};
