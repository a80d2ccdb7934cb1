// The table's cards: the card picture, the human's fanned hand, touches on it, every card's
// throw onto the table, and the special-card effects between a landing and the next turn.
#include <algorithm>
#include <cmath>

#include "Common/Operations.h"
#include "Common/nodeutils.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "cards/CardQueries.h"
#include "cards/Deck.h"
#include "cards/Game.h"
#include "cards/HumanPlayer.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "table/GameSceneVexo.h"
#include "table/TableEffects.h"
#include "widgets/ScreenKit.h"
#include "widgets/SizeFit.h"

namespace {

// Degrees in one radian. The engine's rotations are in degrees and the maths functions work in
// radians, so results of atan are multiplied by this and arguments of sin are divided by it.
constexpr float kDegree = 57.29577957855229f;
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kGrey(169, 169, 169);

// Adds one picture of the card, scaled to w x h, and returns it so the caller can name it. The
// rotation turns about the given anchor, so a corner anchor with 180 degrees swings the picture to
// the other side of `at`.
eng::Sprite* piece(eng::Node* card, const std::string& frame, eng::Vec2 anchor, eng::Vec2 at, float w, float h,
                   float rotation = 0.f) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    SizeFit::fit(sprite, w, h);
    sprite->setRotation(rotation);
    card->addChild(sprite);
    return sprite;
}

// How far a card of content cw x ch, tilted to `angle` degrees of the fan, reaches sideways.
float halfExtent(float cw, float ch, float angle) {
    // r is half the card's diagonal and d the angle between that diagonal and the long side. The
    // sum is folded back below 90 degrees, which leaves its sine as it was. With cw 200, ch 300
    // and angle 342.5, r is about 180.3, phi goes from 106.2 to 73.8 and the result is about 173.
    const float r = std::sqrt((cw * cw + ch * ch) / 4.f);
    const float d = std::atan(cw / ch) * kDegree;
    float phi = d + std::fabs(angle - 270.f);
    if (phi > 90.f) phi = 180.f - phi;
    return r * std::sin(phi / kDegree);
}

// Drops the node's actions and puts it at `to` after a short pause, then `then`.
eng::FiniteTimeAction* backAfterPause(eng::Vec2 to, std::function<void(eng::Node*)> then) {
    // This builds the sequence; the caller has to run it on the node. The move has no length, so
    // after 0.05 s the card jumps to `to`, and `then` finds it already there.
    return eng::Sequence::create(eng::DelayTime::create(0.05f), eng::MoveTo::create(0.f, to),
                                 eng::CallFuncN::create(std::move(then)));
}

}  // namespace

// The node carries a plain pointer to its card, set by createCardInterface and cleared by
// removeHandPictures. A null result therefore means that the picture no longer stands for a card,
// and callers that may meet such a node have to test for it.
Card* GameSceneVexo::cardOf(eng::Node* node) { return node ? static_cast<Card*>(node->getUserData()) : nullptr; }

// Compares pointers, not card values, and gives the position in the human's hand that the driver's
// playHuman expects. A card that isn't in the hand gives 0 as well, so the result doesn't prove
// that the card is there.
int GameSceneVexo::handIndexOf(Card* card) const {
    const std::vector<Card*>& hand = game()->players[3]->hand;
    for (std::size_t i = 0; i < hand.size(); ++i)
        if (hand[i] == card) return static_cast<int>(i);
    return 0;
}

// Builds the picture from separate pieces in a W x H space whose origin is the lower left corner.
// The node comes back without a parent and at its natural scale: printDeck and botPlayedCard scale
// it, place it and add it to the table.
eng::Node* GameSceneVexo::createCardInterface(Card* card) {
    // -1 marks a scale that hasn't been set. It becomes 1 here, before the card sizes are divided
    // or multiplied by it.
    if (cardScale == -1.f) cardScale = 1.f;
    const float W = cardWidth, H = cardHeight;
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(W, H));
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Colour and opacity pass down to the pieces, so a card is greyed, whitened or faded as a
    // whole by one call on its node.
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    node->setUserData(card);

    piece(node, "Front_card_default.png", {0.5f, 0.5f}, {W / 2, H / 2}, W, H);
    // The light is added when the card is marked as received at the moment its picture is built.
    // onCardTouchBegan finds it again by this name to fade it out, so both names must stay the
    // same.
    if (card->received) piece(node, "card_light_1.png", {0.f, 1.f}, {0.f, H}, 55, 55)->setName("cardLighting");

    // The pictures stand in the order of getSuitInt's numbers, and the mask below keeps the index
    // inside the four entries.
    static const char* const suitPictures[4] = {"club.png", "diamond.png", "spades.png", "heart.png"};
    const std::string suit = suitPictures[card->getSuitInt() & 3];
    const bool hearts = card->getSuit() == Suit::Hearts;
    const CardValue value = card->getValue();
    const bool court = value == CardValue::Jack || value == CardValue::Queen || value == CardValue::King;
    // The court picture takes 65% of the card's height and keeps the proportion 303 to 486. A card
    // 300 high gets a picture 195 high and about 121.6 wide.
    const float Fh = 0.65f * H, Fw = Fh * 303.f / 486.f;
    if (court) {
        // The mark replaces the dot of the suit's file name and brings its own dot along:
        // "club.png" becomes "club_j.png" for a jack.
        std::string picture = suit;
        const char* mark = value == CardValue::Jack ? "_j." : value == CardValue::Queen ? "_q." : "_k.";
        picture.replace(picture.find('.'), 1, mark);
        piece(node, picture, {0.5f, 0.5f}, {W / 2, H / 2}, Fw, Fh);
        piece(node, "card_line.png", {0.5f, 0.5f}, {W / 2, H / 2}, Fw, Fh);
    }

    const bool faceOne = settings->cardFaceIndex == 1;
    std::string text = card->getValueString();
    // With the CARD font the ten is written as "=". The wider label box further down tests for
    // "10", so it applies to the other face alone.
    if (text == "10" && !faceOne) text = "=";
    const std::string font = faceOne ? "fonts/BebasNeue.woff" : "fonts/CARD.woff";
    const bool red = card->getSuit() == Suit::Diamonds || hearts;
    const eng::Color3B ink = red ? eng::Color3B(233, 14, 14) : eng::Color3B(18, 70, 103);
    auto valueLabel = [&](eng::Vec2 at, float rotation, bool sized) {
        eng::Label* label = eng::Label::createWithTTF(text, font, 36);
        label->setColor(ink);
        label->setAlignment(eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
        label->setAnchorPoint(eng::Vec2(0.f, 1.f));
        if (sized) label->setDimensions(text == "10" ? 30.f : 20.f, 0.f);
        label->setPosition(at);
        label->setRotation(rotation);
        node->addChild(label);
        return label;
    };
    // The height of the upper label is kept because the small suit picture hangs directly below
    // it. The second label has the same anchor but is turned by 180 degrees, so it reads from the
    // opposite corner.
    const float Lh = valueLabel({10, H - 10}, 0, true)->getContentSize().height;
    valueLabel({W - 10, 10}, 180, false);

    // Hearts are drawn at 14/15 of the other suits' size, here and in the pips: the small picture
    // is 28 high instead of 30.
    const float k = hearts ? 14.f / 15.f : 1.f;
    const float sw = 26.34f * k, sh = 30.f * k;
    piece(node, suit, {0.f, 1.f}, {10, H - 10 - Lh}, sw, sh);
    // This is the point mirror of the picture above: (10, H - 10 - Lh) seen through the card's
    // centre is (W - 10, Lh + 10). A change to one corner has to be made in the other as well.
    piece(node, suit, {0.f, 1.f}, {W - 10, Lh + 10}, sw, sh, 180);

    const float ph = (H - 50.f) * 0.25f * k, pw = 0.878f * (H - 50.f) * 0.25f * k;
    const float Lx = 35 + pw / 2, Cx = W / 2, Rx = W - 35 - pw / 2;
    // T, M and B are the top, middle and bottom rows; q and H - q are the inner rows of the nine
    // and the ten. For a spade with H 250, ph is 50, T is 200, M is 125, B is 50 and q is 100, so
    // the nine's side rows stand evenly at 200, 150, 100 and 50.
    const float T = H - 25 - ph / 2, B = 25 + ph / 2, M = H / 2, q = (H - ph / 2 - 25) / 2;
    struct Pip {
        float x, y;
        bool turned;
    };
    std::vector<Pip> pips;
    switch (value) {
        case CardValue::Two: pips = {{Cx, T, false}, {Cx, B, true}}; break;
        case CardValue::Three: pips = {{Cx, T, false}, {Cx, M, false}, {Cx, B, true}}; break;
        case CardValue::Four: pips = {{Lx, T, false}, {Rx, T, false}, {Lx, B, true}, {Rx, B, true}}; break;
        case CardValue::Five:
            pips = {{Lx, T, false}, {Rx, T, false}, {Cx, M, false}, {Lx, B, true}, {Rx, B, true}};
            break;
        case CardValue::Six:
            pips = {{Lx, T, false}, {Rx, T, false}, {Lx, M, false}, {Rx, M, false}, {Lx, B, true}, {Rx, B, true}};
            break;
        // The seven is the six with a pip halfway between the top and middle rows, at 162.5 for a
        // spade 250 high. The eight adds its turned counterpart at 87.5.
        case CardValue::Seven:
        case CardValue::Eight:
            pips = {{Lx, T, false}, {Rx, T, false}, {Lx, M, false}, {Rx, M, false},
                    {Cx, T - (M - B) / 2, false}, {Lx, B, true}, {Rx, B, true}};
            if (value == CardValue::Eight) pips.push_back({Cx, B + (M - B) / 2, true});
            break;
        case CardValue::Nine:
            pips = {{Lx, T, false}, {Lx, H - q, false}, {Rx, H - q, false}, {Rx, T, false}, {Cx, M, false},
                    {Lx, B, true},  {Rx, B, true},      {Lx, q, true},      {Rx, q, true}};
            break;
        // The two centre pips sit halfway between the outer and inner side rows. With a spade 250
        // high these are 175 and 75, between 200 and 150 and between 100 and 50.
        case CardValue::Ten:
            pips = {{Lx, T, false}, {Lx, H - q, false}, {Rx, H - q, false}, {Rx, T, false},
                    {Cx, T - (q - B) / 2, false}, {Lx, B, true}, {Rx, B, true}, {Lx, q, true},
                    {Rx, q, true}, {Cx, B + (q - B) / 2, true}};
            break;
        case CardValue::Ace: pips = {{Cx, M, false}}; break;
        default: break;
    }
    for (const Pip& pip : pips) piece(node, suit, {0.5f, 0.5f}, {pip.x, pip.y}, pw, ph, pip.turned ? 180.f : 0.f);
    // Court cards have no pips from the switch. They get two larger suit marks in opposite corners
    // of the picture, added after it so that they lie on top of it.
    if (court) {
        const float cw = 1.3f * sw, ch = 1.3f * sh;
        piece(node, suit, {0.5f, 0.5f}, {W / 2 - Fw / 2 + cw / 2, H / 2 + Fh / 2 - ch / 2 - 5}, cw, ch);
        piece(node, suit, {0.5f, 0.5f}, {W / 2 + Fw / 2 - cw / 2, H / 2 - Fh / 2 + ch / 2 + 5}, cw, ch, 180);
    }
    return node;
}

// Gives the scale at which `count` cards fit side by side in the given width, or the row's width
// itself when rawWidth is set. Extents are added up over the angles of the fan, and the sum is cut
// to the room there is. The result has no meaning for a count of 0; arrangePositionsAfterPlay asks
// for that with an empty row, but then places no card by it.
float GameSceneVexo::findWith(int count, eng::Node*, eng::Size size, int, int, bool rawWidth) {
    const float cw = cardWidth / cardScale, ch = cardHeight / cardScale;
    const float step = landscape ? 1.333f : 5.f;
    float a = 360.f - step * static_cast<float>(count / 2);
    float natural = 0.f, e = 0.f, o = 0.f;
    bool offsetSet = false;
    for (int i = 0; i < count; ++i) {
        if (a != 360.f) {
            e = halfExtent(cw, ch, a);
            if (!offsetSet) {
                o = (e - cw / 2) / 2;
                offsetSet = true;
            }
        } else if (count == 1) {
            // A single card stands at exactly 360 degrees and counts with its full width, so its
            // scale is 1 if the screen is wide enough. In a longer row the upright card has no
            // extent of its own and takes over the one of the card before it.
            e = cw;
        }
        natural += e;
        a += step;
    }
    const float available = landscape ? size.width - 190.f : size.width;
    // A row that is too wide gets all the available width in landscape, but 80% of it in portrait.
    // With a portrait screen 720 wide and a row of 1000, the result is 576.
    const float fitted = available < o + natural ? (landscape ? 1.f : 0.8f) * available : o + natural;
    return rawWidth ? fitted : fitted / static_cast<float>(count) / cw;
}

// Clears whatever refers to the hand's pictures, so printDeck can build them anew. The cards
// themselves stay in the player's hand.
void GameSceneVexo::removeHandPictures() {
    // The touch listeners go first: removing a card with clean-up frees its listener.
    eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
    for (eng::EventListenerTouchOneByOne* listener : handListeners) input->removeEventListener(listener);
    handListeners.clear();
    for (eng::Node* node : handCards) {
        // After this, cardOf gives null for a picture that something else still holds, instead of
        // a card it no longer shows.
        node->setUserData(nullptr);
        node->removeAllChildren();
        node->removeFromParentAndCleanup(true);
    }
    handCards.clear();
    emptyPassSlots();
    // The kept listener was the model for the clones and has just been removed with the others.
    // Forgetting it makes the next addEvents create a new one rather than clone one that is gone.
    cardTouchListener = nullptr;
}

// Builds a picture for each card of the human's hand and brings it in by one of four ways: put in
// place at once for a restored hand, flown in along a curve for a received card, slid up from the
// bottom for a redraw, or dealt one by one. A deal without `redraw` doesn't clear the old pictures
// first, so the caller must have done so.
void GameSceneVexo::printDeck(bool deal, bool redraw) {
    float t = deal ? 0.8f : (game()->rules.passCards ? 1.f : 0.8f);
    if (settings->gameSpeed == 7) t *= 0.5f;
    else if (settings->gameSpeed == 6) t *= 0.6f;
    else if (settings->gameSpeed == 5) t *= 0.7f;

    if (!deal || redraw) removeHandPictures();
    Player* human = game()->players[3];
    // An empty hand ends here with its old pictures already removed where that was asked for. No
    // landing follows, so spriteMoveFinished isn't called from here.
    if (human->hand.empty()) return;

    const float W = cardWidth, H = cardHeight;
    const float S = visibleOrigin.x + winSize.width;
    // The angle between neighbours must be the same here, in findWith and in
    // arrangePositionsAfterPlay. Otherwise the cards would shift as soon as the fan is laid out
    // again.
    const float step = landscape ? 1.333f : 5.f;
    float h = 0.f;
    if (!deal && !phase_.resumeSaved()) {
        if (settings->gameSpeed == 7) h = 0.4f * t;
        else if (settings->gameSpeed == 6) h = 0.5f * t;
        else if (settings->gameSpeed == 5) h = t;
        else h = 1.5f;
    }
    bool soundPlayed = false;
    float y = 0.f, f = 0.f, s = 0.f, c = 0.f, a0 = 0.f;
    int F = 13;
    eng::Node* lastSlot = nullptr;
    // Two times are kept because the last slot needn't be the last to settle. At speed 7 in a game
    // with passing, t is 0.5: an own card in slot thirteen lands after 0.3 s, plus h of 0.2, while
    // a received card takes 0.5 + 0.3 + 0.5 = 1.3 s. The hand is then reported ready after 1.3 s.
    float lastLanding = 0.f, slowestLanding = 0.f;
    for (std::size_t index = 0; index < human->hand.size(); ++index) {
        Card* card = human->hand[index];
        if (!card) continue;
        const int j = static_cast<int>(index);
        eng::Node* node = createCardInterface(card);
        node->setName("handCard");
        node->setScale(cardScale);
        const bool firstRow = landscape || j < 7;
        // The values of a row are worked out once, at its first card: one row of thirteen in
        // landscape, rows of seven and six in portrait.
        if (j == 0 || (!landscape && j == 7)) {
            if (landscape) {
                // The three starting angles follow the rule 360 - step * n / 2, which
                // arrangePositionsAfterPlay works out for itself: 13 cards at 1.333 give about
                // 351.336, 7 at 5 give 342.5 and 6 at 5 give 345.
                a0 = 351.336f;
                F = 13;
                y = humanPlayerBox->getPositionY() - 15 - H / 2;
                f = findWith(13, node, visibleSize, 0, 0, false);
            } else if (j == 0) {
                a0 = 342.5f;
                F = 7;
                y = 220.f;
                const float boxY = humanPlayerBox->getPositionY();
                // When the human's box stands too low for the upper row, the row goes down by half
                // of what the box lacks to 377. A box at 357 that meets the test moves the row
                // from 220 to 210.
                if (boxY < 220.f + H / 2 + 25.f) y -= (377.f - boxY) / 2;
                f = findWith(7, node, visibleSize, 0, 0, false);
            } else {
                a0 = 345.f;
                F = 6;
                y = 50.f;
                f = findWith(6, node, visibleSize, 0, 0, false);
            }
            // s is the distance between neighbours and c a small correction for the tilt of the
            // first card. Both are scaled by f, so they shrink with the row.
            const float e0 = halfExtent(W, H, a0);
            s = f * e0;
            c = (e0 - W / 2) * f / 2;
        }
        const int k = landscape || j < 7 ? j : j - 7;
        const float angle = a0 + static_cast<float>(k) * step;
        // In portrait the upper row gets 12 to 18 and the lower row 26 to 31, so the lower row
        // covers the upper one. The tag keeps the same number, and undoLocalZorder reads it to put
        // a dragged card back in its layer.
        const int z = landscape ? j + 5 : (j < 7 ? j + 12 : j + 19);
        addChild(node, z);
        node->setTag(z);
        addEvents(node);

        // The row is centred on the screen for its full number of slots, with 70 kept free on the
        // left in landscape. Missing cards leave a gap here; arrangePositionsAfterPlay is what
        // closes it.
        float x;
        if (landscape)
            x = s * static_cast<float>(j) + (S - (13 * s + 70)) / 2 + 70;
        else if (firstRow)
            x = s * static_cast<float>(j + 1) + c + (S - (c + 8 * s)) / 2;
        else
            x = s * static_cast<float>(j - 6) + c + (S - (c + 7 * s)) / 2;

        // The call that reports the hand as landed hangs on the thirteenth card flying in. A
        // restored hand is put in place without an action and so makes no such call from here.
        const bool last = j == 12;
        auto ending = [&](std::vector<eng::FiniteTimeAction*> steps) {
            eng::FiniteTimeAction* landing = eng::Sequence::createWithActions(steps);
            slowestLanding = std::max(slowestLanding, landing->getDuration());
            if (last) {
                lastSlot = node;
                lastLanding = landing->getDuration();
            }
            // The tag marks this as a layout move. A touch or a newer layout finds the move by it
            // and can stop it without ending the card's other actions.
            nodeutils::run_action(node, landing, kLayoutTag, true, false);
        };
        if (phase_.resumeSaved()) {
            node->setRotation(angle);
            node->setPosition(x, y);
        } else if (card->received) {
            const float vw = visibleSize.width, vh = visibleSize.height;
            node->setScale(0.1f);
            // A received card comes from the side opposite to the passing: when cards are passed
            // to the left, it flies in from beyond the right edge.
            switch (game()->passDirection) {
                case PassDirection::Across: node->setPosition(vw / 2, vh + 50); break;
                case PassDirection::Left: node->setPosition(vw + 50, vh / 2); break;
                default: node->setPosition(-50, vh / 2); break;
            }
            // The flight aims 45 above the slot; the card rests there for 0.3 s and then sinks
            // into the fan in 0.5 s.
            eng::BezierConfig curve{eng::Vec2(x, y + 45), eng::Vec2(vw / 2, vh), eng::Vec2(vw / 2, vh / 2)};
            ending({eng::Spawn::create(eng::BezierTo::create(t, curve), eng::RotateTo::create(t, angle),
                                       eng::ScaleTo::create(t, cardScale)),
                    eng::DelayTime::create(0.3f), eng::MoveTo::create(0.5f, eng::Vec2(x, y))});
            if (last && !soundPlayed) {
                SoundManager::playSound(SoundNames::Dragging);
                soundPlayed = true;
            }
        } else if (!deal) {
            node->setPosition(visibleOrigin.x + winSize.width / 2, 0);
            node->setRotation(angle);
            ending({eng::MoveTo::create(t - 0.2f, eng::Vec2(x, y))});
            if (last && !soundPlayed) {
                SoundManager::playSound(SoundNames::Dragging);
                soundPlayed = true;
            }
        } else {
            node->setPosition(visibleSize.width / 2, -200);
            // Cards leave 0.03 s apart, so the thirteenth starts after 0.36 s and lands after 0.66
            // s.
            ending({eng::DelayTime::create(static_cast<float>(j) * 0.03f),
                    eng::Spawn::create(eng::MoveTo::create(0.3f, eng::Vec2(x, y)), eng::RotateTo::create(0.f, angle))});
            if (!soundPlayed) {
                SoundManager::playSound(SoundNames::CardDistribute);
                soundPlayed = true;
            }
        }
        // The resting angle is kept in the card, because dragging turns the picture and
        // undoLocalZorder has to know what to return to.
        card->rotation = angle;
        const int n = F;
        // y is changed after the card has been placed, so it applies to the next one. For seven
        // cards the step is 3.5 and the offsets are 0, 3.5, 7, 10.5, 7, 3.5, 0. With six, the two
        // middle cards share the top, which is why an even count stops rising one card earlier.
        const float rise = 4.f * static_cast<float>(F) / static_cast<float>(n + 1);
        if (k < n / 2 - (n % 2 == 0 ? 1 : 0))
            y += rise;
        else if (k >= n / 2)
            y -= rise;
    }
    // The hand is ready once its slowest card is in place too: a received card still settles
    // after the last slot's move, and the fan closing up around a card on its way would be
    // undone by it. The call runs apart from the landings, which a newer layout may cut short.
    if (lastSlot && !phase_.redealing())
        lastSlot->runAction(eng::Sequence::create(eng::DelayTime::create(std::max(lastLanding + h, slowestLanding)),
                                                  eng::CallFuncN::create([this](eng::Node* n) { spriteMoveFinished(n); })));
}

// Works in two ways. Without placeOf it lays out the whole fan and returns null. With placeOf it
// moves nothing and returns the resting place of that card, or null if no such card is found.
// keepStill names a card that gets its layer and angle noted but isn't moved.
std::unique_ptr<GameSceneVexo::Slot> GameSceneVexo::arrangePositionsAfterPlay(bool immediate, Card* placeOf,
                                                                              Card* keepStill) {
    if (!game()) return nullptr;
    const std::vector<Card*>& hand = game()->players[3]->hand;
    auto inFan = [&](eng::Node* node) {
        Card* card = cardOf(node);
        if (!card) return false;
        // The card asked for counts as part of the fan even if it has left the hand or lies in a
        // passing slot, so its place is worked out as if it were back.
        if (placeOf && card->equals(placeOf)) return true;
        if (std::find(hand.begin(), hand.end(), card) == hand.end()) return false;
        // Cards chosen for passing are still in the player's hand, but their pictures lie in the
        // slots of the panel, so the fan must close up without them.
        if (passPanel)
            for (eng::Node* chosen : passCardSprites)
                if (chosen && cardOf(chosen) == card) return false;
        return true;
    };
    const std::size_t slots = std::min(handCards.size(), handListeners.size());
    // v counts the fan's cards among the first seven pictures and u those after them. The position
    // in handCards decides the row, so the lower row doesn't fill up the upper one as that gets
    // shorter.
    int u = 0, v = 0;
    for (std::size_t i = 0; i < slots; ++i)
        if (inFan(handCards[i])) (i > 6 ? u : v) += 1;
    const float W = cardWidth, H = cardHeight;
    const float S = visibleOrigin.x + winSize.width;
    const float step = landscape ? 1.333f : 5.f;
    const float moveTime = passPanel ? 0.2f : 0.15f;
    float y = 0.f, f = 0.f, s = 0.f, c = 0.f, a0 = 0.f;
    int F = 13, n = 0, p = 0;
    bool rowStarted = false;
    for (std::size_t i = 0; i < slots; ++i) {
        eng::Node* node = handCards[i];
        // The row's values are set at its first picture even if that card has left the fan. The
        // spacing waits for the first card that is still there, because it may need that card's
        // scale.
        if (i == 0) {
            n = landscape ? u + v : v;
            F = landscape ? 13 : 7;
            a0 = 360.f - step * static_cast<float>(n) / 2.f;
            if (landscape) {
                y = humanPlayerBox->getPositionY() - 15 - H / 2;
            } else {
                y = 220.f;
                const float boxY = humanPlayerBox->getPositionY();
                if (boxY < 220.f + H / 2 + 25.f) y -= (377.f - boxY) / 2;
            }
            f = findWith(n, node, visibleSize, 0, 0, false);
        } else if (!landscape && i == 7) {
            n = u;
            F = 6;
            y = 50.f;
            a0 = 360.f - 2.5f * static_cast<float>(u);
            f = findWith(u, node, visibleSize, 0, 0, false);
            p = 0;
            rowStarted = false;
        }
        if (!inFan(node)) continue;
        if (!rowStarted) {
            const float e0 = halfExtent(W, H, a0);
            s = f * e0;
            // A short landscape hand would otherwise be spread wider than its cards. Once the
            // spacing passes the card's displayed width, the card's own scale is used in its
            // place.
            if (landscape && s > W * node->getScaleX()) {
                f = node->getScaleX();
                s = e0 * f;
            }
            c = (e0 - W / 2) * f / 2;
            rowStarted = true;
        }
        const float angle = a0 + static_cast<float>(p) * step;
        const float x = landscape ? s * static_cast<float>(p) + c + (S - (s * static_cast<float>(n) + c + 70)) / 2 + 70
                                  : s * static_cast<float>(p + 1) + c + (S - (s * static_cast<float>(n + 1) + c)) / 2;
        Card* card = cardOf(node);
        if (placeOf) {
            // Leaves before any change to this card, and the cards before it were just counted, so
            // asking for a place is free of side effects on the fan.
            if (card->equals(placeOf)) return std::make_unique<Slot>(Slot{x, y, angle});
        } else {
            const int j = static_cast<int>(i);
            const int z = landscape ? j + 5 : (j < 7 ? j + 12 : j + 19);
            node->setTag(z);
            reorderChild(node, z);
            card->rotation = angle;
            if (!keepStill || !card->equals(keepStill)) {
                // A card cut short in its landing may still be small: the fan holds every card
                // at full size.
                if (immediate) {
                    // The running layout move has to stop first, or it would carry the card away
                    // again from the place set here.
                    node->stopAllActionsByTag(kLayoutTag);
                    node->setRotation(angle);
                    node->setPosition(x, y);
                    node->setScale(cardScale);
                } else {
                    // The cards wait for moveTime and then glide for the same time: 0.3 s in all
                    // during play, 0.4 s while the passing panel is open.
                    nodeutils::run_action(
                        node,
                        eng::Sequence::create(eng::DelayTime::create(moveTime),
                                              eng::Spawn::create(eng::MoveTo::create(moveTime, eng::Vec2(x, y)),
                                                                 eng::RotateTo::create(moveTime, angle),
                                                                 eng::ScaleTo::create(moveTime, cardScale))),
                        kLayoutTag, true, false);
                }
            }
        }
        // F stays at the full row's size while n shrinks, so the steps grow as cards leave: in
        // portrait's upper row they are 3.5 with seven cards and 7 with three.
        const float rise = 4.f * static_cast<float>(F) / static_cast<float>(n + 1);
        if (p < n / 2 - (n % 2 == 0 ? 1 : 0))
            y += rise;
        else if (p >= n / 2)
            y -= rise;
        ++p;
    }
    return nullptr;
}

// With `idle` set, all cards turn white and none can be played, which locks the hand outside the
// human's turn. Otherwise the cards that checkRound allows are white and playable and the rest are
// grey. onCardTouchBegan goes by the playable flag, not by the colour.
void GameSceneVexo::MakeCardsMoveAvailable(bool idle) {
    Game* match = game();
    const std::size_t count = std::min(handCards.size(), handListeners.size());
    for (std::size_t i = 0; i < count; ++i) {
        eng::Node* node = handCards[i];
        Card* card = cardOf(node);
        if (!card) continue;
        const bool legal = match->checkRound(card, 3, true);
        if (!idle && legal) {
            node->setColor(kWhite);
            card->playable = true;
        } else {
            node->setColor(idle ? kWhite : kGrey);
            card->playable = false;
            // A card just thrown still has its entry among the hand's pictures. It stays white on
            // the table, since it is no longer a choice to be greyed out.
            if (std::find(tableCards.begin(), tableCards.end(), node) != tableCards.end()) node->setColor(kWhite);
        }
    }
}

void GameSceneVexo::getReadyForPlayer(bool humanTurn) {
    if (!humanTurn) {
        // A review's video buttons still due to show must not come up in the others' turns.
        unschedule("showVideoButtonsWithDelay");
        for (eng::Node* node : {static_cast<eng::Node*>(reviewItem), static_cast<eng::Node*>(watchSeeLeftLabel),
                                static_cast<eng::Node*>(reviewWatchBackItem), static_cast<eng::Node*>(reviewWatchItem)})
            if (node) node->setVisible(false);
        return;
    }
    Game* match = game();
    // There is nothing to look back at before the first card of a deal, so the buttons stay as
    // they are.
    if (!reviewItem || !match || (match->rounds.empty() && match->trick.empty())) return;
    if (watchSeeLeft < 1) {
        reviewItem->setVisible(false);
        if (watchSeeLeftLabel) watchSeeLeftLabel->setVisible(false);
        reviewWatchBackItem->setVisible(true);
        reviewWatchItem->setVisible(true);
        SizeFit::fit(reviewWatchItem, 60, 60);
        SizeFit::fit(reviewWatchBackItem, 73, 73);
        // With no video ready the buttons are shown faintly. rewardedOnReady brings them to full
        // opacity if one arrives while they are up.
        const std::uint8_t opacity = ThirdPartyManager::getInstance()->isRewardedAdAvailableNow() ? 255 : 75;
        reviewWatchItem->setOpacity(opacity);
        reviewWatchBackItem->setOpacity(opacity);
    } else {
        reviewItem->setVisible(true);
        if (watchSeeLeftLabel) watchSeeLeftLabel->setVisible(false);
        reviewWatchBackItem->setVisible(false);
        reviewWatchItem->setVisible(false);
    }
    if (watchSeeLeftLabel) watchSeeLeftLabel->setString(std::to_string(watchSeeLeft) + "x");
}

void GameSceneVexo::addEvents(eng::Node* card) {
    eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
    eng::EventListenerTouchOneByOne* listener = nullptr;
    // The first card's listener serves as the model and later cards get clones of it, so each card
    // has a listener of its own with the same handlers.
    if (cardTouchListener) {
        listener = cardTouchListener->clone();
    } else {
        listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onCardTouchBegan(t, e); };
        listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onCardTouchMoved(t, e); };
        listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onCardTouchEnded(t, e); };
        // A touch the system takes away (the window lost focus mid-drag) ends like a refused one.
        listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onCardTouchCancelled(t, e); };
        cardTouchListener = listener;
    }
    // This list and handCards grow together. The layout and the colouring go no further than the
    // shorter of the two, so a card added to one alone would be passed over.
    handListeners.push_back(listener);
    input->addEventListenerWithSceneGraphPriority(listener, card);
    handCards.push_back(card);
}

// ---- Touches on the hand ----

bool GameSceneVexo::onCardTouchBegan(eng::Touch* touch, eng::Event* event) {
    eng::Node* node = event->getCurrentTarget();
    if (!node || !game()) return false;
    if (playedCardsView()) return false;
    const bool inside = ScreenKit::hits(node, touch->getLocation());
    if (inside) {
        // The tap is noted before the test, so the test compares it with the one before. A second
        // tap on a card within 0.3 s is refused, which keeps a double tap from counting as two
        // choices.
        phase_.tapAt(eng::Director::getInstance()->getClock());
        if (phase_.lastTapTime() - phase_.previousTapTime() < 0.3) return false;
    }
    if (phase_.touchActive() || phase_.cardMoving() || layerOpen || !phase_.handReady()) return false;
    if (!inside) {
        phase_.dropTouch();
        return false;
    }
    phase_.takeTouch();
    // A drag switches the setting itself to 0 for the rest of the touch. The value kept here is
    // what the ends of the touch put back.
    savedThrowMode = settings->throwMode;
    Card* card = cardOf(node);
    const bool passing = phase_.passingPhase();
    // While passing, a card in a slot comes back at the touch's end, and a fourth card is not taken.
    int slot = -1, freeSlot = -1;
    if (passing) passingCardsControls(slot, freeSlot, card->handIndex);
    phase_.touchOnChosen(slot != -1);
    const bool chosen = phase_.touchedCardChosen();
    // Another card was raised by an earlier tap. handAnchor still holds that card's resting place,
    // so it must be sent back before the anchor is overwritten for the new card below.
    if (eng::Node* raised = phase_.raisedCard(); node != raised) {
        if (raised && settings->throwMode == 2) {
            if (!chosen)
                for (eng::Node* other : handCards)
                    if (other != raised) other->setColor(cardOf(other)->playable || passing ? kWhite : kGrey);
            phase_.handCardMoving();
            raised->runAction(backAfterPause(handAnchor, [this](eng::Node* n) { undoLocalZorder(n); }));
        }
        phase_.forgetRaised();
    }
    // A card still gliding to its place in the fan is put there at once: the touch starts from
    // its resting place, and a refused card goes back there rather than to a point of the glide.
    if (node->getActionByTag(kLayoutTag)) {
        node->stopAllActionsByTag(kLayoutTag);
        if (const std::unique_ptr<Slot> place = arrangePositionsAfterPlay(false, card, nullptr)) {
            node->setPosition(place->x, place->y);
            node->setRotation(place->rotation);
            node->setScale(cardScale);
        }
    }
    handAnchor = node->getPosition();
    if (passing) {
        SoundManager::playSound(SoundNames::CardMove);
        if (!chosen && freeSlot == -1) {
            phase_.dropTouch();
            return false;
        }
    } else if (!passCardsPutBelow) {
        // The first touch after the passing clears the received marks and fades the lights, and
        // the flag makes it happen once. With the mark gone, a later redraw treats these cards
        // like the rest of the hand.
        passCardsPutBelow = true;
        const std::vector<Card*>& hand = game()->players[3]->hand;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (!hand[i]->received) continue;
            hand[i]->received = false;
            for (eng::Node* handNode : handCards)
                if (cardOf(handNode) == hand[i])
                    if (eng::Node* light = handNode->getChildByName("cardLighting"))
                        light->runAction(eng::Sequence::create(
                            eng::FadeOut::create(0.85f),
                            eng::CallFuncN::create([this](eng::Node* n) { cardLightingFinished(n); })));
        }
    }
    if (card->playable || passing) {
        if (settings->throwMode == 2 && !chosen) {
            for (eng::Node* other : handCards)
                if (other != node)
                    other->setColor(cardOf(other)->playable ? eng::Color3B(180, 180, 180) : eng::Color3B(110, 110, 110));
            // In mode 2 the first tap lifts the card by 20 and lets go of the touch, so the next
            // tap isn't refused as a second one. handAnchor was taken before the lift and holds
            // the resting place.
            if (node != phase_.raisedCard()) {
                node->setPositionY(node->getPositionY() + 20);
                phase_.dropTouch();
            } else {
                // On the second tap the card is already lifted, so the anchor just taken is 20 too
                // high. Lowering it lets a refused card go back into the fan, not to the raised
                // position.
                handAnchor.y -= 20;
            }
        }
        phase_.raise(node);
        return true;
    }
    event->stopPropagation();
    phase_.dropTouch();
    return false;
}

void GameSceneVexo::onCardTouchMoved(eng::Touch* touch, eng::Event* event) {
    eng::Node* node = event->getCurrentTarget();
    const eng::Vec2 delta = touch->getDelta();
    // The limit of 5 applies to a single move event, not to the whole path. Once passed, the touch
    // is a drag until it ends, and the card goes to layer 100, above the whole hand.
    if (settings->throwMode != 0 && (std::fabs(delta.x) >= 5 || std::fabs(delta.y) >= 5)) {
        settings->throwMode = 0;
        if (node->getParent()) node->getParent()->reorderChild(node, 100);
    }
    if (settings->throwMode == 0) {
        node->setPosition(node->getPosition() + delta);
        const float w = visibleSize.width;
        // The card tilts with its distance from the middle of the screen: 345 degrees at the left
        // edge, 360 in the middle and 375 at the right edge.
        node->setRotation((node->getPositionX() - w / 2) * 15.f / (w / 2) + 360.f);
    }
}

void GameSceneVexo::onCardTouchEnded(eng::Touch*, eng::Event* event) {
    eng::Node* node = event->getCurrentTarget();
    Card* card = cardOf(node);
    const int mode = settings->throwMode;
    if (phase_.passingPhase() && phase_.touchedCardChosen()) {
        // One touch takes a chosen card back out of its slot, whatever the way of playing.
        phase_.touchOnChosen(false);
        selectTheCardForPass(node, card->handIndex, false);
        if (mode == 2) whitenHand();
        phase_.forgetRaised();
        settings->throwMode = savedThrowMode;
        return;
    }
    const bool raised = node == phase_.raisedCard();
    // The first tap in mode 2 leaves the card raised and waits for the second. Nothing is put
    // back, because the touch has been let go already.
    if (mode == 2 && phase_.raisedCardTaps() == 1 && raised) return;
    // A dragged card is played once its upper edge, at unscaled height, reaches the top of the
    // human's box. With a box at 300 that is 100 high and a card 250 high, its centre must be at
    // 275 or more.
    const bool dragHighEnough =
        mode == 0 && humanPlayerBox &&
        node->getPositionY() + node->getContentSize().height / 2 >=
            humanPlayerBox->getPositionY() + humanPlayerBox->getContentSize().height;
    const bool play = mode == 1 || (mode == 2 && phase_.raisedCardTaps() == 2 && raised) || dragHighEnough;
    if (!play) {
        throwBackToHand(node);
        return;
    }
    settings->throwMode = savedThrowMode;
    if (phase_.passingPhase()) {
        int slot = -1, free = -1;
        if (phase_.exchangeRunning() || layerOpen || !passPanel || !passingCardsControls(slot, free, card->handIndex)) {
            // Nothing to choose now (or a fourth card): the card goes back and the hand takes touches again.
            throwBackToHand(node);
            phase_.dropTouch();
            return;
        }
        phase_.forgetRaised();
        selectTheCardForPass(node, card->handIndex, false);
        if (settings->throwMode == 2) whitenHand();
        return;
    }
    // The driver decides whether the card may be played. On null the picture returns to its place
    // and the hand stays as it was; otherwise the same picture that was touched flies to the
    // table.
    Card* thrown = driver().playHuman(handIndexOf(card));
    if (!thrown) {
        node->runAction(backAfterPause(handAnchor, [this](eng::Node* n) { undoLocalZorder(n); }));
        return;
    }
    phase_.forgetRaised();
    getReadyForPlayer(false);
    playTheCard(thrown, node, 3, false, false);
    MakeCardsMoveAvailable(true);
    if (noPassLabel) {
        if (backgroundLayer) backgroundLayer->runAction(eng::FadeTo::create(1.f, static_cast<std::uint8_t>(backgroundDim)));
        noPassLabel->removeFromParent();
        noPassLabel = nullptr;
    }
}

void GameSceneVexo::onCardTouchCancelled(eng::Touch*, eng::Event* event) { throwBackToHand(event->getCurrentTarget()); }

// The way back for a touch that plays nothing. It relies on handAnchor still belonging to this
// card. The saved mode is restored before it is tested, because a drag has set it to 0 and the
// dimming from mode 2 would otherwise remain.
void GameSceneVexo::throwBackToHand(eng::Node* node) {
    node->runAction(backAfterPause(handAnchor, [this](eng::Node* n) { undoLocalZorder(n); }));
    phase_.forgetRaised();
    settings->throwMode = savedThrowMode;
    if (settings->throwMode == 2) {
        if (phase_.passingPhase()) {
            whitenHand();
        } else {
            MakeCardsMoveAvailable(true);
            MakeCardsMoveAvailable(false);
        }
    }
}

// While passing every card may be chosen: none stays dimmed by a first tap.
void GameSceneVexo::whitenHand() {
    for (eng::Node* other : handCards) other->setColor(kWhite);
}

// Ends a card's return to the fan: angle from the card, layer from the tag. handCardsSettled comes
// last, since until then onCardTouchBegan refuses touches because a card is moving.
void GameSceneVexo::undoLocalZorder(eng::Node* node) {
    if (Card* card = cardOf(node)) node->setRotation(card->rotation);
    if (node->getParent()) node->getParent()->reorderChild(node, node->getTag());
    phase_.handCardsSettled();
}

void GameSceneVexo::cardLightingFinished(eng::Node* light) { light->removeFromParent(); }

// ---- Throwing cards ----

void GameSceneVexo::botPlayedCard(int seat, Player*, Card* card, int, bool restoring) {
    const float w = visibleSize.width, h = visibleSize.height;
    const float hb = playerBoxHeight;
    eng::Vec2 start;
    switch (seat) {
        case 0: start = {-50, playerBoxPositions[0].y + hb / 2}; break;
        case 1: start = {w / 2, h + 50}; break;
        case 2: start = {w + 50, playerBoxPositions[2].y + hb / 2}; break;
        case 3: start = {w / 2, -50}; break;
        default: start = {0, 0}; break;
    }
    if (seat >= 0 && seat <= 3) start = start + visibleOrigin;
    eng::Node* node = createCardInterface(card);
    node->setName("tableCard");
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    node->setScale(seat == 3 ? cardScale : 0.1f);
    node->setPosition(start);
    addChild(node, 0);
    playTheCard(card, node, seat, restoring, false);
}

void GameSceneVexo::playTheCard(Card* card, eng::Node* node, int seat, bool restoring, bool silent) {
    Game& match = *game();
    const eng::Vec2 p = findCardThrowPosition(node, seat);
    int r = 0;
    // The angle at which the card comes to rest: roughly crosswise for the side seats, and within
    // 10 degrees of upright for the top and bottom ones.
    if (!silent) r = seat == 0 || seat == 2 ? Operations::getRandomNumber(80, 100) : Operations::getRandomNumber(-10, 10);
    if (!silent) {
        if (!playLog.empty()) playLog += ", ";
        // Seats count from 0 in the code and from 1 in the log, so seat 0 is written as "1:"
        // followed by the card's shorthand.
        playLog += std::to_string(seat + 1) + ":" + card->shorthand;
    }
    if (seat >= 0 && seat <= 2) reorderChild(node, static_cast<int>(match.trick.size()));
    const float d = throwTime(settings->gameSpeed);
    // The flight leaves out the last 0.1 s of the throw, in which the card turns to its final
    // angle. A restored card has no flight time.
    const float l = restoring ? 0.f : d - 0.1f;
    const float k = landscape ? 0.8f : 0.85f;
    std::vector<eng::FiniteTimeAction*> together{eng::EaseOut::create(eng::MoveTo::create(l, p), 4.f),
                                                 eng::EaseIn::create(eng::ScaleTo::create(l, k * cardScale), 0.75f)};
    if (!silent)
        together.push_back(eng::EaseOut::create(
            eng::RotateBy::create(l, static_cast<float>(r + Operations::getRandomNumber(1, 9) - 5)), 4.f));
    eng::FiniteTimeAction* flight = eng::Spawn::createWithActions(together);
    // A restored card is put down without a change of phase, a landing call or an increase of the
    // throw count.
    if (restoring) {
        flight->setTag(kLayoutTag);
        node->runAction(flight);
        if (!silent) tableCards.push_back(node);
        return;
    }
    enter(TablePhase::CardInFlight);
    if (seat == 3) {
        phase_.handCardMoving();
        flight->setTag(kLayoutTag);
        node->runAction(flight);
        // The landing call runs in a sequence of its own without the layout tag. Stopping layout
        // moves by tag therefore can't lose it, and the match still goes on.
        node->runAction(eng::Sequence::create(
            eng::DelayTime::create(l), eng::RotateTo::create(0.1f, static_cast<float>(r)),
            eng::CallFuncN::create([this](eng::Node* n) { spriteMoveFinishedForHuman(n); })));
        arrangePositionsAfterPlay(false, nullptr, nullptr);
    } else {
        float m = 0.f;
        if (settings->gameSpeed == 5) {
            m = 0.4f;
        } else if (settings->gameSpeed != 6 && settings->gameSpeed != 7) {
            // The pause before the throw gets shorter as the hand empties. At speed 4 it lies
            // between 0.6 and 1.4 s with twelve cards left, and between 0.12 and 0.44 s with none.
            // It is drawn in whole hundredths of a second.
            const int left = match.players[static_cast<std::size_t>(seat)]->handSize();
            const float t = static_cast<float>(13 - (left + 1));
            const float a = settings->gameSpeed == 4 ? 0.6f : 1.0f, b = settings->gameSpeed == 4 ? 1.4f : 1.6f;
            const float lo = a - 0.04f * t, hi = b - 0.08f * t;
            m = static_cast<float>(Operations::getRandomNumber(static_cast<int>(std::lround(100 * lo)),
                                                               static_cast<int>(std::lround(100 * hi)))) /
                100.f;
        }
        flight->setTag(kLayoutTag);
        node->runAction(eng::Sequence::create(eng::DelayTime::create(m), flight));
        node->runAction(eng::Sequence::create(
            eng::DelayTime::create(m + l), eng::RotateTo::create(0.1f, static_cast<float>(r)),
            eng::CallFuncN::create([this](eng::Node* n) { spriteMoveFinishedForBot(n); })));
        if (!silent) {
            if (m == 0.f)
                SoundManager::playSound(SoundNames::CardMoveBot);
            else
                scheduleOnce([this](float dt) { playSoundMoveCard(dt); }, m, "playSoundMoveCard");
        }
    }
    match.throwCount += 1;
    if (!silent) {
        if (seat == 3) SoundManager::playSound(SoundNames::CardMove);
        tableCards.push_back(node);
    }
}

eng::Vec2 GameSceneVexo::findCardThrowPosition(eng::Node* node, int seat) {
    if (seat < 0 || seat > 3 || playerBoxPositions.size() < 4 || !playerBoxes[0]) return {0, 0};
    const float k = landscape ? 0.8f : 0.85f;
    const float e = k * cardScale;
    const float ch = node->getContentSize().height;
    const float bw = playerBoxes[0]->getContentSize().width, bh = playerBoxes[0]->getContentSize().height;
    const eng::Vec2 P0 = playerBoxPositions[0], P1 = playerBoxPositions[1], P2 = playerBoxPositions[2],
                    P3 = playerBoxPositions[3];
    const float w = visibleSize.width, h = visibleSize.height, ox = visibleOrigin.x, oy = visibleOrigin.y;
    float dx = 0, dy = 0;
    // In portrait the cards are moved towards the middle when the boxes leave a gap. With w 720
    // and a left card that would end at 300, dx is 70 and the card ends at 370, 10 past the
    // middle. Side cards lie crosswise, so their scaled height is what counts as width.
    if (!landscape) {
        const float gx = P0.x + bw + 1 + e * ch;
        if (gx < w / 2) dx = w / 2 - gx + 10;
        const float gy = P1.y - e * ch;
        if (gy > P0.y + bh / 2) dy = gy - (P0.y + bh / 2) + 10;
    }
    auto between = [](float lo, float hi) { return Operations::getRandomNumber(lo, hi); };
    switch (seat) {
        case 0:
            if (landscape)
                return {ox + w / 2 + 10 - e * ch + (ch / 2) * (cardScale - e) + 10 - 50 + e * ch / 2, oy + h / 2 + P3.y / 2};
            return {dx + P0.x + bw + 1 + e * ch / 2, P0.y + between(bh / 2 - 10, bh / 2 + 1)};
        case 1:
            if (landscape) return {w / 2, P1.y + 25 - e * ch / 2};
            return {P1.x + between(bw / 2 - 10, bw / 2 + 10), P1.y + 25 - e * ch / 2 - dy};
        case 2:
            if (landscape)
                return {ox + w / 2 - 10 + e * ch - (ch / 2) * (cardScale - e) - 10 + 50 - e * ch / 2, oy + h / 2 + P3.y / 2};
            return {P2.x - 1 - e * ch / 2 - dx, P2.y + between(bh / 2 - 1, bh / 2 + 10)};
        default:
            if (landscape) return {w / 2, P3.y + playerBoxHeight + e * ch / 2 - 25};
            return {P3.x + between(bw / 2 - 10, bw / 2 + 10), dy + P3.y + bh + e * ch / 2 - 25};
    }
}

void GameSceneVexo::playSoundMoveCard(float) { SoundManager::playSound(SoundNames::CardMoveBot); }

void GameSceneVexo::spriteMoveFinishedForHuman(eng::Node* node) {
    // The human's card may still be in the top layer from a drag. On landing it gets the trick's
    // size as its layer, so cards thrown later lie above it.
    if (node->getParent()) node->getParent()->reorderChild(node, static_cast<int>(game()->trick.size()));
    spriteMoveFinished(node);
    phase_.handCardsSettled();
}

void GameSceneVexo::spriteMoveFinishedForBot(eng::Node* node) { spriteMoveFinished(node); }

// Both a landed hand and a landed throw end up here. At most one kind of effect is chosen, hearts
// first, then the jack, then the queen, and each way out leads to removeAnimation, which lets the
// match go on.
void GameSceneVexo::spriteMoveFinished(eng::Node*) {
    Game& match = *game();
    // The seat of the last card in the trick. If seat 2 led and three cards lie there, 2 + 3 - 1 =
    // 4 becomes seat 0. The mask also keeps an empty trick in range: seat 0 gives -1, which
    // becomes 3.
    setPlayerShadow((match.firstPlayer + static_cast<int>(match.trick.size()) - 1) & 3, true);
    if (!phase_.handReady()) {
        removeAnimation(0);
        return;
    }
    const eng::Vec2 o = visibleOrigin;
    const float w = visibleSize.width, hb = playerBoxHeight;
    const eng::Vec2 b0 = playerBoxes[0] ? playerBoxes[0]->getPosition() : eng::Vec2::zero();
    if (heartsBrokenPending) {
        // The mark is cleared before the effect starts, so the next landing doesn't show it again.
        heartsBrokenPending = false;
        enter(TablePhase::EffectOnScreen);
        heartsBrokenOnce = true;
        SoundManager::playSound(SoundNames::Special0);
        if (!settings->showAnimations) {
            removeAnimation(0);
            return;
        }
        // If the queen of spades was the last card, both pictures are shown at 80% of the single
        // size, side by side in landscape and one above the other in portrait.
        const bool withQueen =
            match.rules.queenOfSpades && !match.trick.empty() && CardQueries::isQueenOfSpades(match.trick.back());
        eng::SkeletonNode* hearts = eng::SkeletonNode::createWithJsonFile("kupa.json", "kupa.atlas", 0.6f);
        hearts->setName(TableEffects::kHeartsBroken);
        hearts->setAnimation(0, "animation", false);
        if (!withQueen) {
            hearts->setScale(1.18f);
            hearts->setPosition(o.x + w / 2, b0.y + hb / 2 - 120);
        } else {
            hearts->setScale(0.944f);
            hearts->setPosition(landscape ? eng::Vec2(o.x + w / 4, b0.y + hb / 2 - 96)
                                          : eng::Vec2(o.x + w / 2, b0.y + 3 * hb / 4 - 96));
        }
        addChild(hearts, 100);
        // With `alone` false the queen adds no sound and no timer of her own. The timer set below
        // for the hearts ends both effects, so the match goes on once.
        if (withQueen) playQueenOfTheSpadesAnimation(false, true);
        scheduleOnce([this](float dt) { removeAnimation(dt); }, speedDelay, "removeAnimation");
        return;
    }
    if (jackOfDiamondsPending) {
        jackOfDiamondsPending = false;
        SoundManager::playSound(SoundNames::Special1);
        if (!settings->showAnimations) {
            removeAnimation(0);
            return;
        }
        enter(TablePhase::EffectOnScreen);
        eng::Sprite* jack = eng::Sprite::createWithSpriteFrameName("karo1.png");
        jack->setName(TableEffects::kJackOfDiamonds);
        jack->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const float c0 = playerBoxes[0] ? playerBoxes[0]->getContentSize().height : 0.f;
        const float P0y = playerBoxPositions.empty() ? 0.f : playerBoxPositions[0].y;
        const float height = (visibleSize.height - P0y - c0 / 2) * 1.5f;
        SizeFit::fit(jack, height * 606.f / 1137.f, height);
        jack->setPosition(w / 2, P0y + c0 / 2);
        addChild(jack, 300);
        jack->runAction(eng::Sequence::create(eng::DelayTime::create(speedDelay), eng::FadeOut::create(speedFade),
                                              eng::CallFuncN::create([this](eng::Node* n) { removeAnimationAction(n); })));
        return;
    }
    // A false result means that nothing is on the screen and no timer runs, so the match has to be
    // moved on here.
    if (!playQueenOfTheSpadesAnimation(true, false)) removeAnimation(0);
}

// Returns true when the queen's picture was put up. If she is `alone`, her own timer then calls
// removeAnimation. With animations off the sound still plays, but the result is false, so the
// caller carries on at once.
bool GameSceneVexo::playQueenOfTheSpadesAnimation(bool alone, bool withHearts) {
    Game& match = *game();
    const bool queenLast = !match.trick.empty() && CardQueries::isQueenOfSpades(match.trick.back());
    if (!settings->showAnimations) {
        if (queenLast) SoundManager::playSound(SoundNames::QueenSpades);
        return false;
    }
    if (!queenLast) return false;
    enter(TablePhase::EffectOnScreen);
    const eng::Vec2 o = visibleOrigin;
    const float w = visibleSize.width, hb = playerBoxHeight;
    const eng::Vec2 b0 = playerBoxes[0] ? playerBoxes[0]->getPosition() : eng::Vec2::zero();
    const eng::Vec2 bh = humanPlayerBox ? humanPlayerBox->getPosition() : eng::Vec2::zero();
    eng::SkeletonNode* queen = eng::SkeletonNode::createWithJsonFile("maca.json", "maca.atlas", 0.6f);
    queen->setName(TableEffects::kQueenOfSpades);
    queen->setAnimation(0, "animation", false);
    if (!withHearts) {
        queen->setScale(1.18f);
        queen->setPosition(o.x + w / 2, b0.y + hb / 2 - 120);
    } else {
        queen->setScale(0.944f);
        queen->setPosition(landscape ? eng::Vec2(o.x + 3 * w / 4, b0.y + hb / 2 - 96)
                                     : eng::Vec2(o.x + w / 2, bh.y - hb / 4 - 96));
    }
    addChild(queen, 100);
    if (alone) {
        SoundManager::playSound(SoundNames::QueenSpades);
        scheduleOnce([this](float dt) { removeAnimation(dt); }, speedDelay, "removeAnimation");
    }
    return true;
}

void GameSceneVexo::placeNoPassLabel() {
    // Without the label or the human's box there is nothing to place, so the call does nothing.
    // Otherwise the label goes to the right of the box in landscape and above it, centred, in
    // portrait.
    if (!noPassLabel || !humanPlayerBox || playerBoxPositions.size() < 4) return;
    const eng::Vec2 corner = playerBoxPositions[3];
    const eng::Size box = humanPlayerBox->getContentSize();
    if (landscape) {
        noPassLabel->setAlignment(eng::TextHAlignment::LEFT);
        noPassLabel->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        noPassLabel->setPosition(visibleOrigin.x + corner.x + box.width + 20, corner.y + box.height / 2);
    } else {
        noPassLabel->setAlignment(eng::TextHAlignment::CENTER);
        noPassLabel->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        noPassLabel->setPosition(visibleOrigin.x + visibleSize.width / 2, corner.y + box.height + 10);
    }
}

// The jack's picture goes with the effect's end, as every effect's does.
void GameSceneVexo::removeAnimationAction(eng::Node*) { removeAnimation(0); }

void GameSceneVexo::removeAnimation(float) {
    // The deal (or a restored hand) has landed with the passing still to come: the panel opens and
    // play waits for the exchange, whose new hand lands here again with the phase over. Every
    // fourth deal passes nothing, and says so until the human's first card.
    if (game()->rules.passCards && phase_.passingPhase() && !passPanel) {
        if (backgroundLayer) backgroundLayer->runAction(eng::FadeTo::create(1.f, 196));
        if (game()->passDirection != PassDirection::Hold) {
            // The panel is open and the match isn't told of the landing. The phase stays at
            // passing until the exchange or a grant moves it on.
            passCards();
            return;
        }
        ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", "PASSCARDS_NOPASS", settings->getLevelName(room),
                                                   settings->level, -1);
        // An existing label is used again and just placed anew. onCardTouchEnded removes it with
        // the human's first card.
        if (!noPassLabel) {
            noPassLabel = eng::Label::createWithTTF(Localization::localize("GB_SELECTTHREECARDS_NOPASS"),
                                                    Fonts::kBlack, 30);
            noPassLabel->setName("lblNoPass");
            noPassLabel->setColor(eng::Color3B(236, 129, 2));
            addChild(noPassLabel);
        }
        placeNoPassLabel();
        passCardsPutBelow = true;
    }
    // The hand has landed, or a card, or an effect has run: the match goes on.
    const bool resume = phase_.resumeSaved();
    // The flag is read before the phase changes, so the driver hears whether the landing belonged
    // to a restored hand. The hand is locked before the driver is called, because that call may
    // hand the turn to the human and unlock it.
    enter(TablePhase::Playing);
    MakeCardsMoveAvailable(true);
    driver().cardLanded(resume);
}
