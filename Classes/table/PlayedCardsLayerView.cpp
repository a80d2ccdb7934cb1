/*
 * Builds the popup in one pass, then only scrolls it and dims its arrows. cardFace and cardScale
 * must be set before initOptions, which copies the tricks, lays them out on a scroll view and
 * hangs panels, strip and buttons on one colour layer that slides in. Arrow presses go through
 * scrollBy; the end of a scroll comes back through scrollEvent to arrangeScrollButtonsEnabled. The
 * strip is looked up by name on each use, while the arrows are kept as plain pointers.
 */
#include "table/PlayedCardsLayerView.h"

#include <algorithm>
#include <string>

#include "Common/Fonts.h"
#include "Common/Operations.h"
#include "Common/nodeutils.h"
#include "app/Localization.h"
#include "app/SoundManager.h"
#include "cards/Card.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Label.h"
#include "widgets/SizeFit.h"

namespace {

constexpr std::uint8_t kDimmed = 75;
constexpr std::uint8_t kLit = 255;

eng::Sprite* panelSprite(const std::string& frame, const std::string& name, eng::Vec2 at, float w, float h) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    sprite->setName(name);
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    sprite->setPosition(at);
    SizeFit::fit(sprite, w, h);
    return sprite;
}

eng::MenuItemSprite* pictureButton(const std::string& frame, const std::string& name, eng::MenuItem::Callback action) {
    // Two sprites come from the one frame because a node can have only one parent: the normal and
    // the pressed picture cannot be the same object.
    auto* item = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(frame),
                                             eng::Sprite::createWithSpriteFrameName(frame), std::move(action));
    item->setName(name);
    return item;
}

}  // namespace

PlayedCardsLayerView* PlayedCardsLayerView::create() { return eng::NodeFactory::create<PlayedCardsLayerView>(); }

bool PlayedCardsLayerView::init() {
    if (!VELBaseLayer::init()) return false;
    addTouchHandler(true);
    return true;
}

float PlayedCardsLayerView::scrollStepFor(int tricks, bool landscape) {
    if (landscape) {
        // k is the number of presses that cross the hidden part, taking two tricks as in view: 13
        // tricks give k = 5.5 and a step of about 18.2. Two tricks give k = 0, which the test
        // keeps from dividing; three give 0.5, whose 200 is cut to 100.
        const float k = static_cast<float>(tricks) * 0.5f - 1.f;
        return k > 0.f && 100.f / k <= 100.f ? 100.f / k : 100.f;
    }
    // One trick is in view, so five tricks leave four to cross and a step of 25. A single trick
    // would divide by zero and takes 100.
    return tricks >= 2 ? 100.f / static_cast<float>(tricks - 1) : 100.f;
}

float PlayedCardsLayerView::faceScaleFor(float tableScale, float cellWidth, float faceHeight) {
    // The side cards lie across from 10 points right of the cell's middle: their length must
    // stay 10 points short of the cell's edge, or a trick runs into its neighbour.
    const float fit = faceHeight > 0.f ? (cellWidth / 2.f - 20.f) / faceHeight : tableScale;
    // In a narrow cell the fit wins: a 300 wide cell and a 200 high face give 0.65, below the 0.85
    // of a table scale of 1.
    return std::min(0.85f * tableScale, fit);
}

eng::ui::ScrollView* PlayedCardsLayerView::strip() const {
    eng::Node* color = getChildByName("PlayedCardsLayerLayerColor");
    // Both names must match those given in initOptions; a missing node, or one of another type,
    // gives null, which the callers test.
    return color ? dynamic_cast<eng::ui::ScrollView*>(color->getChildByName("scrollView")) : nullptr;
}

void PlayedCardsLayerView::initOptions(const std::vector<Round*>& rounds, const std::vector<Card*>& trick) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 o = director->getVisibleOrigin();
    const float w = visible.width, h = visible.height;
    const float A = arrowSize.width, G = gap;
    const float margin = A + 2.f * G;
    applicationHasNewRotation();

    tricks.clear();
    // Null rounds are skipped, so the numbers shown count the copied tricks. The copies still
    // point to the caller's cards.
    for (const Round* round : rounds)
        if (round) tricks.push_back(*round);
    openTrick = trick;
    if (!openTrick.empty()) {
        Round open;
        open.cards = openTrick;
        open.firstPlayer = openTrick.front()->playerIndex;
        open.taker = -1;
        tricks.push_back(open);
    }
    const int n = static_cast<int>(tricks.size());

    eng::LayerColor* color = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), w, h);
    color->setAnchorPoint(eng::Vec2::zero());
    color->setPosition(2.f * w, 0.f);
    color->setName("PlayedCardsLayerLayerColor");
    addChild(color);

    if (landscape) {
        color->addChild(panelSprite("card_preview_panel.png", "imgPanelBackgroud", {o.x + w / 2, o.y}, w, o.y + h));
        color->addChild(panelSprite("under_panel.png", "imgPanel", {o.x + w / 2, o.y}, w, 140.f));
    } else {
        color->addChild(panelSprite("card_preview_panel.png", "imgPanelBackgroud", {o.x + w / 2, o.y + 0.375f * h - 20.f},
                                    w, 0.625f * h + 40.f));
        color->addChild(panelSprite("under_panel.png", "imgPanel", {o.x + w / 2, 0.375f * h - 7.f}, w, 150.f));
    }

    // One cell per trick, P - 2 x margin wide: two tricks across a landscape strip, one across a
    // portrait one.
    const float P = landscape ? h : w;
    // With the default margin of 40 + 2 x 10 = 60, a 640 wide portrait screen gives a cell of 520,
    // exactly the strip's width. A 1136 x 640 landscape screen gives the same cell in a strip of
    // 1016, a little short of two.
    const float cell = P - 2.f * margin;
    const eng::Size stripSize = landscape ? eng::Size(w - 2.f * margin, h - 110.f)
                                          : eng::Size(w - 2.f * margin, 0.625f * h - 76.f);
    auto* scroll = eng::ui::ScrollView::create();
    scroll->setName("scrollView");
    scroll->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    scroll->setBounceEnabled(true);
    scroll->addEventListener([this](eng::Ref* sender, eng::ui::ScrollView::EventType type) { scrollEvent(sender, type); });
    scroll->setAnchorPoint(eng::Vec2::zero());
    scroll->setPosition(landscape ? eng::Vec2(margin, 110.f) : eng::Vec2(margin, o.y + 0.375f * h + 76.f));
    scroll->setContentSize(stripSize);
    // Only as wide as the tricks need: with everything in view there is nothing to scroll to.
    scroll->setInnerContainerSize(eng::Size(static_cast<float>(n) * cell, stripSize.height));
    color->addChild(scroll);
    scrollStep = scrollStepFor(n, landscape);

    const float m = landscape ? (h - 110.f) / 2.f - 20.f : (0.625f * h - 76.f) / 2.f - 15.f;
    const std::string roundText = Localization::localize("ROUND");
    for (int t = n - 1; t >= 0; --t) {
        const Round& round = tricks[static_cast<std::size_t>(t)];
        // P / 2 - margin is half a cell, so the newest trick is centred in the first one. With
        // five tricks and cells of 520, t = 4 sits at 260 and t = 0 at 2340, in an inner width of
        // 2600.
        const float x = P / 2.f - margin + static_cast<float>(n - 1 - t) * cell;
        const float y = m;
        const std::string number = round.taker == -1 ? roundText : std::to_string(t + 1);
        for (std::size_t i = 0; i < round.cards.size(); ++i) {
            Card* card = round.cards[i];
            if (!card) continue;
            const std::string suffix = std::to_string(t) + "_" + std::to_string(i);
            eng::Node* face = cardFace(card);
            if (!face) continue;
            face->setName("card_" + suffix);
            face->setScale(faceScaleFor(cardScale, cell, face->getContentSize().height));
            face->setAnchorPoint(eng::Vec2(0.5f, 0.f));
            scroll->addChild(face);
            // The anchors make the cross: the cards of players 0 and 2 turn about a quarter turn,
            // opposite ways, on their bottom edge; player 1's rises from 10 points below the
            // middle, and that of any other index hangs from 10 points above it.
            switch (card->playerIndex) {
                case 0:
                    face->setRotation(-static_cast<float>(Operations::getRandomNumber(85, 95)));
                    face->setPosition(x + 10.f, y);
                    break;
                case 1:
                    face->setRotation(static_cast<float>(Operations::getRandomNumber(0, 10) - 5));
                    face->setPosition(x, y - 10.f);
                    break;
                case 2:
                    face->setRotation(static_cast<float>(Operations::getRandomNumber(85, 95)));
                    face->setPosition(x + 10.f, y);
                    break;
                default:
                    face->setAnchorPoint(eng::Vec2(0.5f, 1.f));
                    face->setRotation(static_cast<float>(Operations::getRandomNumber(0, 10) - 5));
                    face->setPosition(x, y + 10.f);
                    break;
            }
            // Made inside the card loop, so a trick with no card drawn gets no number.
            eng::Label* label = eng::Label::createWithTTF(number, Fonts::kBlack, 20);
            label->setColor(eng::Color3B(236, 129, 2));
            label->setPosition(x - 130.f, y + 130.f);
            label->setName("lblNo_" + suffix);
            scroll->addChild(label);
        }
    }

    eng::MenuItemSprite* ok = pictureButton("close_button.png", "btnOk", [this](eng::Ref* sender) { ClickOk(sender); });
    ok->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    SizeFit::fit(ok, 70.f, 70.f);
    ok->setPosition(landscape ? eng::Vec2(o.x + w - 40.f, 18.f) : eng::Vec2(o.x + w - 47.5f, o.y + 0.375f * h + 18.f));

    rightArrow = pictureButton("arrow_right.png", "imgScrollToRight", [this](eng::Ref* sender) { scrollToRight(sender); });
    leftArrow = pictureButton("arrow_left.png", "imgScrollToLeft", [this](eng::Ref* sender) { scrollToLeft(sender); });
    arrowImageSize = rightArrow->getContentSize();
    const float c = 0.375f * h + 76.f;
    const float middle = landscape ? o.y + 110.f + (h - 110.f) / 2.f : o.y + c + (h - c) / 2.f;
    for (eng::MenuItemSprite* arrow : {rightArrow, leftArrow}) SizeFit::fit(arrow, arrowSize.width, arrowSize.height);
    rightArrow->setPosition(o.x + w - 30.f, middle);
    leftArrow->setPosition(o.x + 30.f, middle);

    eng::Menu* menu = eng::Menu::create(ok, rightArrow, leftArrow);
    menu->setName("menu");
    menu->setPosition(eng::Vec2::zero());
    color->addChild(menu, 2 * n + 1);

    arrowsActive = true;
    arrangeScrollButtonsEnabled(0.f);
    nodeutils::run_action(color, eng::MoveTo::create(0.3f, eng::Vec2::zero()), 1234, true, false);

    // The first review of a visit that has more than a strip's width shows once that it scrolls.
    eng::KeyValueStore* store = eng::KeyValueStore::getInstance();
    if ((landscape ? n >= 3 : n >= 2) && store->getIntegerForKey("PCSC", 0) == 0) {
        // Written before the hint plays, so closing the popup half way still counts as having seen
        // it.
        store->setIntegerForKey("PCSC", 1);
        scroll->jumpToPercentHorizontal(100.f);
        arrowsActive = false;
        // The glide starts after the 0.3 second slide-in and takes 1 second, so it is over at
        // about 1.4, before the arrows wake at 1.5.
        scheduleOnce([this](float dt) { scrollAnimationOnStart(dt); }, 0.4f, "scrollAnimationOnStart");
        // The elapsed time passed in is above zero, which is what sets arrowsActive again.
        scheduleOnce([this](float dt) { arrangeScrollButtonsEnabled(dt); }, 1.5f, "arrangeScrollButtonsEnabled");
    }
}

void PlayedCardsLayerView::arrangeScrollButtonsEnabled(float x) {
    if (x > 0.f)
        arrowsActive = true;
    else if (!arrowsActive)
        return;
    eng::ui::ScrollView* scroll = strip();
    if (!scroll || !leftArrow || !rightArrow) return;
    const float percent = scroll->getScrolledPercentHorizontal();
    const bool scrolls = scroll->getInnerContainerSize().width > scroll->getContentSize().width;
    // The small tolerances absorb float rounding at both ends. Only the opacity changes: a press
    // on a dimmed arrow still runs scrollBy.
    leftArrow->setOpacity(percent <= 0.01f ? kDimmed : kLit);
    rightArrow->setOpacity(!scrolls || percent >= 99.99f ? kDimmed : kLit);
}

void PlayedCardsLayerView::scrollEvent(eng::Ref*, eng::ui::ScrollView::EventType type) {
    // Passes 0, so a scroll that ends while the hint plays leaves the arrows as they are.
    if (type == eng::ui::ScrollView::EventType::SCROLLING_ENDED ||
        type == eng::ui::ScrollView::EventType::AUTOSCROLL_ENDED)
        arrangeScrollButtonsEnabled(0.f);
}

void PlayedCardsLayerView::scrollBy(float percent) {
    SoundManager::playSound(SoundNames::Click);
    eng::ui::ScrollView* scroll = strip();
    if (!scroll) return;
    // Counts from where the strip is now, so a press during a scroll does not add to the earlier
    // target. From 90, a step of 18.2 gives 108.2, which is cut to 100.
    float target = scroll->getScrolledPercentHorizontal() + percent;
    if (target > 99.99f) target = 100.f;
    if (target < 0.01f) target = 0.f;
    scroll->scrollToPercentHorizontal(target, 0.5f, true);
}

void PlayedCardsLayerView::scrollToRight(eng::Ref*) { scrollBy(scrollStep); }

void PlayedCardsLayerView::scrollToLeft(eng::Ref*) { scrollBy(-scrollStep); }

void PlayedCardsLayerView::scrollAnimationOnStart(float) {
    if (eng::ui::ScrollView* scroll = strip()) scroll->scrollToPercentHorizontal(0.f, 1.0f, false);
}

void PlayedCardsLayerView::ClickOk(eng::Ref*) {
    SoundManager::playSound(SoundNames::Click);
    close();
}

// This may destroy the object, so nothing may touch it afterwards, in ClickOk either. Once it has
// no parent, its entry in TableOverlays counts as closed.
void PlayedCardsLayerView::close() { removeFromParent(); }
