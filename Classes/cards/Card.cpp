/*
 * Gives a playing card its order and equality, its texts and picture name, its place in the
 * network inputs and its JSON form. Suit and value identify the card; the other saved fields are
 * its state in the match, written by save() and read back by setValues(). Enum numbers double as
 * indexes into the text tables, so both orders must agree. The shorthand is cached text that
 * setShorthand() rebuilds.
 */
#include "cards/Card.h"

#include "Common/SavedJson.h"

#include <array>

namespace {

const std::array<const char*, 13> kValueTexts = {"2", "3", "4", "5", "6", "7", "8",
                                                 "9", "10", "J", "Q", "K", "A"};
// The short text is the card engine's own debug form; its suit words keep their odd blanks.
const std::array<const char*, 5> kShortSuitWords = {" sinek", " karo ", " ma\xc3\xa7" "a ", " kupa ",
                                                    " belirsiz!!!!"};
const std::array<const char*, 13> kPictureValues = {"2", "3", "4", "5", "6", "7", "8", "9",
                                                    "10", "jack", "queen", "king", "ace"};
const std::array<const char*, 5> kPictureSuits = {"clubs", "diamonds", "spades", "hearts", "belirsiz"};

// An index outside the table gives empty text, so a card with an unknown suit or value can still
// be printed.
template <std::size_t N>
std::string lookup(const std::array<const char*, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) {
        return {};
    }
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

Card::Card(Suit s, CardValue v) : suit(s), value(v) { setShorthand(); }

Card::Card(const rapidjson::Value& saved)
    : suit(static_cast<Suit>(SavedJson::intOf(saved, "s"))), value(static_cast<CardValue>(SavedJson::intOf(saved, "v"))) {
    // Suit and value must be set by now: setValues() does not read them, yet ends by building the
    // shorthand from them.
    setValues(saved);
}

void Card::setValues(const rapidjson::Value& saved) {
    handIndex = SavedJson::intOf(saved, "i");
    // Written as the integers 0 and 1; a JSON true is not how they were written, so it is not set.
    playable = SavedJson::intOf(saved, "m") == 1;
    received = SavedJson::intOf(saved, "c") == 1;
    rotation = SavedJson::floatOf(saved, "r");
    playerIndex = SavedJson::intOf(saved, "p");
    setShorthand();
}

// The keys must match those read by the constructor and setValues(). AddMember() does not look for
// an existing key, so object has to arrive without them.
void Card::save(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator) const {
    object.AddMember("s", getSuitInt(), allocator);
    object.AddMember("v", getValueInt(), allocator);
    object.AddMember("i", handIndex, allocator);
    object.AddMember("m", playable ? 1 : 0, allocator);
    object.AddMember("c", received ? 1 : 0, allocator);
    object.AddMember("r", static_cast<double>(rotation), allocator);
    object.AddMember("p", playerIndex, allocator);
}

void Card::setShorthand() {
    shorthand.clear();
    shorthand += lookup(kValueTexts, getValueInt());
    shorthand += lookup(kShortSuitWords, getSuitInt());
}

Suit Card::getSuit() const { return suit; }

CardValue Card::getValue() const { return value; }

std::string Card::getValueString() const { return lookup(kValueTexts, getValueInt()); }

std::string Card::printCard() const { return shorthand; }

std::string Card::printCardShort() const { return shorthand; }

// Suit decides before value, so the ace of clubs sorts before the two of diamonds, and the two of
// clubs comes first in a sorted hand that holds it. Unlike in equals(), other must not be null.
int Card::compareTo(const Card* other) const {
    const Suit otherSuit = other->getSuit();
    if (suit != otherSuit) {
        return suit < otherSuit ? -1 : 1;
    }
    const CardValue otherValue = other->getValue();
    if (value == otherValue) {
        return 0;
    }
    return value < otherValue ? -1 : 1;
}

bool Card::equals(const Card* other) const {
    return other != nullptr && suit == other->getSuit() && value == other->getValue();
}

// Beyond suit and value only playable is carried over; handIndex, received, rotation and
// playerIndex are not.
std::unique_ptr<Card> Card::copy() const {
    auto card = std::make_unique<Card>(suit, value);
    card->playable = playable;
    return card;
}

std::string Card::cardPictureName() const {
    return lookup(kPictureValues, getValueInt()) + "_of_" + lookup(kPictureSuits, getSuitInt()) + ".png";
}

// The ace comes first in each suit, and the suits run clubs, diamonds, hearts, spades, unlike the
// enum. In spades the ace is 39, the two 40, the queen 39 + 10 + 1 = 50 and the king 51. The
// network inputs are addressed by this layout, so changing it changes what a model is shown.
int Card::CardIndexForAI() const {
    int base = 0;
    switch (suit) {
        case Suit::Diamonds: base = 13; break;
        case Suit::Hearts: base = 26; break;
        case Suit::Spades: base = 39; break;
        default: base = 0; break;
    }
    return value == CardValue::Ace ? base : base + getValueInt() + 1;
}
