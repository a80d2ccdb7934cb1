#pragma once
// The process-wide record through which the table opens the review of the tricks played in the
// deal: the node the popup goes on and how the table draws a card face. The table fills it
// before every show; the popup takes what it needs while it is built and keeps nothing of it.

#include <functional>
#include <vector>

class Card;
class Round;
namespace eng {
class Node;
}

class PlayedCardsLayer {
public:
    static PlayedCardsLayer* getInstance();

    /// Adds a review of these finished tricks and the open trick's cards to `parent`; false
    /// (and nothing added) without a parent or a card face, or when the popup could not be built.
    bool show(const std::vector<Round*>& rounds, const std::vector<Card*>& openTrick);

    eng::Node* parent = nullptr;
    /// A new face-up picture of the card, as the table draws it.
    std::function<eng::Node*(Card*)> cardFace;
    /// The scale of a card on the table.
    float cardScale = 1.f;

private:
    PlayedCardsLayer() = default;
};
