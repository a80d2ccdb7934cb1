#pragma once
// The review of the tricks played in the deal: each trick drawn as its four cards in a cross,
// the way they lay on the table, with its number, side by side on a strip that scrolls sideways,
// the newest trick leftmost. It swallows every touch, so play waits until the close button or
// the back key takes it away.

#include <functional>
#include <vector>

#include "app/VELBaseLayer.h"
#include "cards/Round.h"
#include "engine/scene/NodeFactory.h"
#include "engine/ui/ScrollView.h"

class Card;
namespace eng {
class MenuItemSprite;
class Ref;
}  // namespace eng

class PlayedCardsLayerView : public VELBaseLayer {
public:
    static PlayedCardsLayerView* create();

    bool init() override;
    /// Builds the popup for the deal's finished tricks, oldest first, and the open trick's cards.
    void initOptions(const std::vector<Round*>& rounds, const std::vector<Card*>& openTrick);

    /// Dims an arrow that has nothing more to show; while the scroll hint runs only a call with
    /// x > 0 (its end) does anything.
    void arrangeScrollButtonsEnabled(float x);
    void scrollEvent(eng::Ref* sender, eng::ui::ScrollView::EventType type);
    void scrollToRight(eng::Ref* sender);
    void scrollToLeft(eng::Ref* sender);
    void scrollAnimationOnStart(float);
    void ClickOk(eng::Ref* sender);
    /// Takes the popup off its scene (the close button's way, and the back key's without the click).
    void close();

    /// The percent of the strip one arrow press scrolls, for that many tricks: two tricks' width
    /// in landscape, one trick's in portrait, and the whole strip when that would be more.
    static float scrollStepFor(int tricks, bool landscape);

    /// The scale of a card in the review: a little larger than on the table, but never so
    /// large that a trick's cross reaches out of its cell.
    static float faceScaleFor(float tableScale, float cellWidth, float faceHeight);

    /// The strip of tricks (null before initOptions).
    eng::ui::ScrollView* strip() const;

    eng::Size arrowSize{40.f, 196.8f};
    eng::Size arrowImageSize;
    float gap = 10.f;
    float scrollStep = 100.f;
    /// Copies of the tricks shown, oldest first; the open trick, with taker -1, comes last.
    std::vector<Round> tricks;
    std::vector<Card*> openTrick;
    eng::MenuItemSprite* rightArrow = nullptr;
    eng::MenuItemSprite* leftArrow = nullptr;
    /// False while the scroll hint plays.
    bool arrowsActive = true;
    /// Given by the record before initOptions: the table's card face and card scale.
    std::function<eng::Node*(Card*)> cardFace;
    float cardScale = 1.f;

private:
    friend class eng::NodeFactory;
    PlayedCardsLayerView() = default;
    void scrollBy(float percent);
};
