#pragma once

#include <memory>
#include <string>

#include <rapidjson/document.h>

// Numeric values are stored in saved games and used as array indexes; the numeric order is the
// order of suits wherever cards are sorted.
enum class Suit : int { Clubs = 0, Diamonds = 1, Spades = 2, Hearts = 3, None = 4 };

// Two is lowest, Ace highest (except in the network input encoding, see CardIndexForAI).
enum class CardValue : int {
    Two = 0,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Jack,
    Queen,
    King,
    Ace
};

// One playing card plus the little state the table and the engine attach to it during a deal.
// Cards travel as Card* pointers to objects owned by the deck's pool; equality is by suit and value.
class Card {
public:
    Card(Suit suit, CardValue value);
    // A card from its saved form ("s", "v", "i", "m", "c", "r", "p").
    explicit Card(const rapidjson::Value& saved);
    virtual ~Card() = default;

    virtual void setShorthand();
    virtual Suit getSuit() const;
    virtual CardValue getValue() const;
    virtual std::string getValueString() const;
    virtual std::string printCard() const;
    virtual std::string printCardShort() const;
    virtual int compareTo(const Card* other) const;
    virtual bool equals(const Card* other) const;
    // An independent card with the same suit, value and playable flag; the caller owns it.
    virtual std::unique_ptr<Card> copy() const;
    virtual std::string cardPictureName() const;

    // Hand index, flags, rotation and seat from a saved card; suit and value stay.
    void setValues(const rapidjson::Value& saved);
    void save(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator) const;

    int getSuitInt() const { return static_cast<int>(suit); }
    int getValueInt() const { return static_cast<int>(value); }
    // Index 0..51 in the networks' input encoding: blocks Clubs, Diamonds, Hearts, Spades, Ace first.
    int CardIndexForAI() const;
    bool is(Suit s, CardValue v) const { return suit == s && value == v; }

    int handIndex = 0;
    Suit suit;
    CardValue value;
    std::string shorthand;
    bool playable = false;
    bool received = false;
    float rotation = 0.0f;
    int playerIndex = 0;
};
