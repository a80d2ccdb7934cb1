// Passing three cards before the first trick: the panel with its three slots, the pass button, the
// arrow toward the receiving seat and the two video buttons; putting cards into the slots and
// taking them out; the exchange that sends the three away and lays the new hand out with the
// received cards flying in. The play of the deal starts when that hand has landed.
#include <cmath>

#include "Common/nodeutils.h"
#include "Common/Fonts.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/ThirdPartyManager.h"
#include "cards/Card.h"
#include "cards/Game.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseQuinticActionIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ResizeTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "table/GameSceneVexo.h"
#include "widgets/SizeFit.h"

namespace {

// A button of one picture for all its states, alone in a menu that is not one of the table's
// (tag 1234) menus, so opening a modal layer leaves it be; its handlers check that themselves.
eng::MenuItemSprite* panelButton(eng::Node* parent, int z, const char* frame, const std::string& name,
                                 eng::MenuItem::Callback action) {
    // One sprite for each of the normal, pressed and disabled states, since a node can have one
    // parent. The menu stands at the parent's zero point, so the returned item can be placed in
    // the parent's coordinates. To take the button away, remove its menu, as closePassPanel does.
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(frame),
                                                            eng::Sprite::createWithSpriteFrameName(frame),
                                                            eng::Sprite::createWithSpriteFrameName(frame), std::move(action));
    item->setName(name);
    item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    eng::Menu* menu = eng::Menu::create(item);
    menu->setName(name + "Menu");
    menu->setPosition(eng::Vec2::zero());
    parent->addChild(menu, z);
    return item;
}

// Takes a localization key, not finished text. The label is left unplaced, because several callers
// measure it or its button first.
eng::Label* panelLabel(eng::Node* parent, int z, const std::string& key, float size, eng::Color3B color,
                       const std::string& name = "") {
    eng::Label* label = eng::Label::createWithTTF(Localization::localize(key), Fonts::kBlack, size);
    label->setColor(color);
    if (!name.empty()) label->setName(name);
    parent->addChild(label, z);
    return label;
}

// The video buttons are dimmed until a video is ready, and a dimmed dark caption over the
// dimmed blue (and over the table, where the caption box meets the button's edge) all but
// vanishes; a pale rim keeps the letters apart from whatever lies behind them.
void readOnVideoButton(eng::Label* caption) { caption->enableOutline(eng::Color4B(236, 246, 255, 255), 2); }

// Changes the horizontal scale only, so a height set earlier by SizeFit::fit stays. A node without
// width is left alone, which avoids dividing by zero.
void setWidth(eng::Node* node, float width) {
    const float content = node->getContentSize().width;
    if (content > 0) node->setScaleX(width / content);
}

// The size as drawn, before any rotation: content 200 wide at scale 0.5 gives 100. The absolute
// value keeps a mirrored node's size positive.
float widthOf(const eng::Node* node) { return node->getContentSize().width * std::fabs(node->getScaleX()); }
float heightOf(const eng::Node* node) { return node->getContentSize().height * std::fabs(node->getScaleY()); }

bool languageIs(std::initializer_list<int> ids) {
    const int language = Localization::getLanguageCode();
    for (int id : ids)
        if (language == id) return true;
    return false;
}

// Names of the shading children looked up in each player box. A box need not have them all;
// setBoxShadesOpacity skips those it does not find.
const char* const kBoxOverlays[] = {"pbx_imgBackground_top", "pbx_imgProfileBackground_top", "player_level_dark1",
                                    "player_level_dark2",    "player_level_dark3",           "player_level_dark4",
                                    "player_level_dark5"};

}  // namespace

// The single source for where the three slots lie; the panel and the cards that fly into it both
// work from it. It is computed anew on each call because it depends on the window and the player
// boxes. If a box is missing, the result is zero apart from the gap, so the slots have no size.
GameSceneVexo::PassCardsLocations GameSceneVexo::findPassCardsLocations() const {
    PassCardsLocations at{};
    at.gap = 1.f;
    const eng::Node* box0 = playerBoxes[0];
    const eng::Node* box1 = playerBoxes[1];
    const eng::Node* box2 = playerBoxes[2];
    const eng::Node* box3 = humanPlayerBox;
    if (!box0 || !box1 || !box2 || !box3) return at;
    // The room for the row: in portrait the space between the boxes of seats 0 and 2, in landscape
    // a length taken from the window height.
    at.span = landscape ? visibleSize.height - 2 * box0->getPositionX() - 2 * box0->getContentSize().height
                        : box2->getPositionX() - box0->getPositionX() - box0->getContentSize().width;
    // The 4 stands for four gaps of one unit, one before, two between and one after the slots. A
    // span of 304 gives slots 100 wide. With a visible width of 600, slotsX is 148, one gap left
    // of the first slot at 149, and the middle slot is centred on 300.
    at.slotWidth = (at.span - 4) / 3;
    at.slotHeight = at.slotWidth * cardHeight / cardWidth;
    at.slotsX = visibleSize.width / 2 - at.slotWidth / 2 - 1 - at.slotWidth - 1;
    const float free = box1->getPositionY() - (box3->getPositionY() + box3->getContentSize().height);
    // The height the whole block needs: 20 above the slots and 110 below them for the instruction
    // and the buttons.
    const float need = at.slotHeight + 20 + 40 + 70;
    // With enough room the block is centred between the human player's box and the box opposite.
    // Example: a box top at 200, 400 free and slots 140 high need 270, so the block runs from 265
    // to 535 and the slots start at 375. With too little room the slots hang 20 below the upper
    // box instead.
    at.slotsY = free > need ? box3->getPositionY() + box3->getContentSize().height + free / 2 + need / 2 - at.slotHeight - 20
                            : box1->getPositionY() - 20 - at.slotHeight;
    return at;
}

// Looks up where a hand card lies and where the next one would go. With slots {4, -1, 7}, card 7
// gives slot 2 and free slot 1. With {4, 2, 7}, card 9 gives -1 twice and the result is false, as
// it is before the slots exist. handIndex must not be -1, which marks a free slot.
bool GameSceneVexo::passingCardsControls(int& slotOfCard, int& firstFreeSlot, int handIndex) const {
    slotOfCard = -1;
    firstFreeSlot = -1;
    for (int slot = static_cast<int>(passCardIndexes.size()) - 1; slot >= 0; --slot)
        if (passCardIndexes[static_cast<std::size_t>(slot)] == handIndex && slotOfCard == -1) slotOfCard = slot;
    for (int slot = 0; slot < static_cast<int>(passCardIndexes.size()); ++slot)
        if (passCardIndexes[static_cast<std::size_t>(slot)] == -1) {
            firstFreeSlot = slot;
            break;
        }
    return slotOfCard != -1 || firstFreeSlot != -1;
}

// The left edge of a slot; a negative slot gives the start of the row. With slotsX 148, slots 100
// wide and a gap of 1, slot 2 starts at 351. The unnamed parameters have no effect on the result.
float GameSceneVexo::getPassingCardPlaceXcoordinate(int slot, eng::Size, eng::Node*) const {
    const PassCardsLocations at = findPassCardsLocations();
    if (slot < 0) return at.slotsX;
    return at.slotsX + at.gap + static_cast<float>(slot) * (at.slotWidth + at.gap);
}

// The lower edge, shared by all three slots.
float GameSceneVexo::getPassingCardPlaceYcoordinate(eng::Size, eng::Vec2, eng::Node*) const {
    return findPassCardsLocations().slotsY;
}

// Starts the passing phase: builds the panel out of sight above the table, fills the slot lists
// with empty entries and lets the panel slide in, after which PassCardsShown runs. The slot lists
// must be empty on entry, since entries are appended and exchangeCards insists on exactly three.
void GameSceneVexo::passCards() {
    const float W = visibleSize.width, H = visibleSize.height;
    const float ox = visibleOrigin.x, oy = visibleOrigin.y;
    // Widens the video and pass buttons for two languages, by 1.25 in landscape and 1.1 in
    // portrait.
    const float factor = languageIs({Localization::kTurkish, Localization::kEnglish}) ? (landscape ? 1.25f : 1.1f) : 1.f;

    enter(TablePhase::Passing);
    LayerIsOpening();
    // Must follow LayerIsOpening, so that these six menus end up enabled while the pass panel is
    // up.
    for (eng::Menu* menu : {exitMenu, settingsMenu, reviewMenu, scoreMenu, missionButtonsMenu, missionInfoMenu})
        if (menu) menu->setEnabled(true);

    // The gradient is fully transparent and serves as a common parent: moving it moves the slots,
    // buttons and labels on it, and removing it removes them.
    eng::LayerGradient* panel = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 0), eng::Color4B(0, 0, 0, 0));
    panel->setContentSize(eng::Size(W + ox, H + oy));
    panel->setPosition(0, H);
    panel->setOpacity(0);
    panel->setName("passPanel");
    passPanel = panel;
    const PassCardsLocations at = findPassCardsLocations();

    eng::Sprite* light = eng::Sprite::createWithSpriteFrameName("pass_popup_light.png");
    light->setName("imgPopupLi");
    light->setPosition(W / 2, at.slotsY + at.slotHeight / 2);
    SizeFit::fit(light, 2 * at.span, 2 * at.slotHeight);
    panel->addChild(light);

    float rowLeft = 0, rowRight = 0;
    for (int i = 0; i < 3; ++i) {
        const float left = at.slotsX + at.gap + static_cast<float>(i) * (at.slotWidth + at.gap);
        eng::DrawNode* frame = eng::DrawNode::create();
        frame->setName("place" + std::to_string(i));
        frame->drawSolidRect(eng::Vec2(left, at.slotsY), eng::Vec2(left + at.slotWidth, at.slotsY + at.slotHeight),
                             eng::Color4F(0.2f, 0.2f, 0.2f, 0.5f));
        frame->setOpacity(0);
        panel->addChild(frame);
        eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName("pass_card_bg.png");
        picture->setName("placeimg" + std::to_string(i));
        picture->setAnchorPoint(eng::Vec2::zero());
        picture->setPosition(left, at.slotsY);
        SizeFit::fit(picture, at.slotWidth, at.slotHeight);
        panel->addChild(picture, 2);
        // These seven lists run in step, one entry per slot. A null sprite together with index -1
        // marks a free slot; the last values of a card's place in the hand are kept beside them
        // for its way back.
        passSlotFrames.push_back(frame);
        passCardSprites.push_back(nullptr);
        passCardIndexes.push_back(-1);
        passCardHomePositions.push_back(eng::Vec2::zero());
        passCardZOrders.push_back(0);
        passCardRotations.push_back(0.f);
        passSlotImages.push_back(picture);
        if (i == 0) rowLeft = std::trunc(left);
        if (i == 2) rowRight = std::trunc(left + at.slotWidth);
    }
    // The outer edges are cut to whole units first. With slots from 149 to 451 and a gap of 1 the
    // row counts as 303 wide.
    const float rowWidth = at.gap + (rowRight - rowLeft);
    // A button 70 high centred 75 below the slots reaches from 40 to 110 below them, which is the
    // room that findPassCardsLocations sets aside.
    const float buttonY = at.slotsY - 75;
    const float buttonWidth = landscape ? rowWidth / 2 + 30 : rowWidth - 15;

    eng::MenuItemSprite* pass = panelButton(panel, 3, "green_button.png", "btnPass", [this](eng::Ref* r) { exchangeCards(r); });
    pass->setPosition(ox + W / 2, buttonY);
    SizeFit::fit(pass, buttonWidth, 70);
    passButton = pass;
    passButtonLabel = panelLabel(panel, 4, "GB_PASSCARD", 24, eng::Color3B(20, 94, 12), "lblPass");
    passButtonLabel->setPosition(W / 2, buttonY + 5);
    // Measured once and used for both buttons, so their widths follow the length of the translated
    // caption.
    const float captionWidth = passButtonLabel->getContentSize().width;
    // Overrides the width from the fit above and keeps its height. A caption 100 wide with a
    // factor of 1.1 gives a button 198 wide.
    setWidth(pass, factor * (captionWidth + 80));
    // Moves the button left until its right edge is 5 from the middle. The video button gets the
    // mirrored shift, so 10 units stay free between the two.
    pass->setPositionX(pass->getPositionX() - 5 - widthOf(pass) / 2);
    passButtonLabel->setPositionX(pass->getPositionX());

    eng::Label* select = panelLabel(panel, 4, "GB_SELECTTHREECARDS", 20, eng::Color3B(250, 220, 250), "lblSelectCards");
    select->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    select->setPosition(ox + W / 2, buttonY + (landscape ? 35.f : 40.f));

    eng::MenuItemSprite* noPass =
        panelButton(panel, 3, "blue_button.png", "btnNoPassVideo", [this](eng::Ref*) { noPassVideoPressed(); });
    noPass->setPosition(ox + W / 2, buttonY);
    SizeFit::fit(noPass, buttonWidth, 70);
    setWidth(noPass, factor * (captionWidth + 80) * 2.8f / 2.88f);
    noPass->setPositionX(noPass->getPositionX() + 5 + widthOf(noPass) / 2);
    noPassVideoButton = noPass;
    noPassVideoLabel = panelLabel(panel, 4, "GB_SELECTTHREECARDS_NOPASS_VIDEO", 20.5f, eng::Color3B(5, 62, 110));
    readOnVideoButton(noPassVideoLabel);
    noPassVideoLabel->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::BOTTOM);
    // Shifted right of the button's middle to leave the left side to the video icon; the width set
    // next shrinks by more for the two languages named there, so their text wraps sooner.
    noPassVideoLabel->setPosition(noPass->getPositionX() + 25, noPass->getPositionY() + 2);
    noPassVideoLabel->setDimensions(widthOf(noPass) - (languageIs({Localization::kFrench, Localization::kPortuguese}) ? 70.f : 50.f),
                                    noPassVideoLabel->getContentSize().height);
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("video_icon.png");
    icon->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    icon->setPosition(noPass->getPositionX() - widthOf(noPass) / 2 + 15, noPass->getPositionY());
    SizeFit::fit(icon, 44.444443f, 40);
    panel->addChild(icon, 4);
    noPassVideoIcon = icon;
    noPassVideoInfoLabel = panelLabel(panel, 4, "GB_SELECTTHREECARDS_NOPASS_VIDEO_INFO", 12, eng::Color3B(255, 255, 191));
    noPassVideoInfoLabel->setAlignment(eng::TextHAlignment::RIGHT, eng::TextVAlignment::CENTER);
    noPassVideoInfoLabel->setAnchorPoint(eng::Vec2(1.f, 1.f));
    noPassVideoInfoLabel->setPosition(noPass->getPositionX() + widthOf(noPass) / 2 - 4,
                                      noPass->getPositionY() - heightOf(noPass) / 2 + 2);
    noPassVideoInfoLabel->setVisible(false);

    // This button, its caption and its icon are children of the scene and not of the panel. They
    // do not slide in with it, and closePassPanel has to remove them separately.
    eng::MenuItemSprite* again =
        panelButton(this, 50, "blue_button.png", "btnDealAgainVideo", [this](eng::Ref*) { dealAgainVideoPressed(); });
    // Not as tall as the pass button: it stands inside the window's bottom edge and below the
    // score-table button above it.
    again->setPosition(ox + W / 2, oy + 32);
    SizeFit::fit(again, buttonWidth, 64);
    setWidth(again, factor * (languageIs({Localization::kFrench, Localization::kPortuguese, Localization::kGerman}) ? 125.f : 113.f) * 2.8f / 2.88f);
    // The final width is known only now, so the button is pushed flush against the right edge
    // last.
    again->setPositionX(ox + W - widthOf(again) / 2);
    dealAgainVideoButton = again;
    dealAgainVideoLabel = panelLabel(this, 51, "GB_SELECTTHREECARDS_DEALAGAIN_VIDEO", 14, eng::Color3B(5, 62, 110));
    readOnVideoButton(dealAgainVideoLabel);
    dealAgainVideoLabel->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::BOTTOM);
    dealAgainVideoLabel->setPosition(again->getPositionX() + 23, again->getPositionY() + 2);
    eng::Sprite* againIcon = eng::Sprite::createWithSpriteFrameName("video_icon.png");
    againIcon->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    againIcon->setPosition(again->getPositionX() - widthOf(again) / 2 + 15, again->getPositionY());
    SizeFit::fit(againIcon, 44.444443f, 40);
    addChild(againIcon, 52);
    dealAgainVideoIcon = againIcon;

    eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName("arrow.png");
    arrow->setName("passCardsLayerArrow");
    SizeFit::fit(arrow, 40, 66.80851f);
    panel->addChild(arrow, 4);
    // The arrow points to the receiving seat: unturned it points left, 180 degrees turns it right
    // and 90 turns it up. bob is the resting place moved 4 units the same way, so the arrow nudges
    // toward the receiver.
    const int direction = game()->passDirection;
    eng::Vec2 rest, bob;
    if (direction == PassDirection::Across) {
        rest = {W / 2, at.slotsY + at.slotHeight + 17.088146f};
        arrow->setRotation(90);
        bob = rest + eng::Vec2(0, 4);
    } else if (direction == PassDirection::Left || direction == PassDirection::Right) {
        const eng::Node* box0 = playerBoxes[0];
        const eng::Node* box1 = playerBoxes[1];
        const float y = landscape ? box0->getPositionY() + box1->getContentSize().height / 2
                                  : box0->getPositionY() + box1->getContentSize().height - playerBoxShortSide / 2 -
                                        scorePanelHeight / 2;
        const bool left = direction == PassDirection::Left;
        // Beyond the end of the row by the gap and 10 more. In portrait, with a visible width of
        // 600 and a span of 304, the left arrow rests at 137; landscape moves it out by another
        // 30.
        const float x = left ? W / 2 - at.span / 2 - at.gap - 10 - (landscape ? 30.f : 0.f)
                             : W / 2 + at.span / 2 + at.gap + 10 + (landscape ? 30.f : 0.f);
        rest = {x, y};
        arrow->setRotation(left ? 0.f : 180.f);
        bob = rest + eng::Vec2(left ? -4.f : 4.f, 0);
    }
    arrow->setPosition(rest);
    // One round takes 0.6 s and ends at rest, so the loop repeats without a jump.
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveTo::create(0.2f, bob), eng::DelayTime::create(0.1f), eng::MoveTo::create(0.3f, rest))));

    // Below the hand's cards, so a chosen card lies over its slot.
    addChild(panel);
    // The panel waits 0.2 s and slides for another 0.2 s, so PassCardsShown runs about 0.4 s after
    // the call.
    nodeutils::run_action(panel,
                          eng::Sequence::create(eng::DelayTime::create(0.2f),
                                                eng::Spawn::create(eng::ResizeTo::create(0.2f, eng::Size(W + ox, H + oy)),
                                                                   eng::MoveTo::create(0.2f, eng::Vec2(ox, oy))),
                                                eng::CallFuncN::create([this](eng::Node* n) { PassCardsShown(n); })),
                          kLayoutTag, true, false);
    // Only the look is decided here. A dimmed button can still be pressed, and passVideoPressed
    // asks again whether a video is ready.
    const bool video = ThirdPartyManager::getInstance()->isRewardedAdAvailableNow();
    for (eng::Node* node : passVideoNodes()) node->setOpacity(video ? 255 : 150);
}

// Picks the receiver's seat from the pass direction: left is 0, across is 1 and right is 2. The
// shades on all four boxes are raised first and the receiving seat is treated on its own
// afterwards. With any other direction the boxes stay as they are.
void GameSceneVexo::PassCardsShown(eng::Node*) {
    int seat;
    switch (game()->passDirection) {
        case PassDirection::Left: seat = 0; break;
        case PassDirection::Right: seat = 2; break;
        case PassDirection::Across: seat = 1; break;
        default: return;
    }
    if (!playerBoxes[static_cast<std::size_t>(seat)]) return;
    setBoxShadesOpacity(255);
    setPlayerShadow(seat, false);
}

// Sets the shades to 255 when the panel has arrived and to 0 when the cards leave. Missing boxes
// and missing children are passed over.
void GameSceneVexo::setBoxShadesOpacity(std::uint8_t opacity) {
    for (eng::Node* box : {playerBoxes[0], playerBoxes[1], playerBoxes[2], humanPlayerBox}) {
        if (!box) continue;
        for (const char* name : kBoxOverlays)
            if (eng::Node* overlay = box->getChildByName(name)) overlay->setOpacity(opacity);
    }
}

// Works as a toggle: a card outside the slots goes to the first free one, a card already in a slot
// goes back to the hand. For a card on its way in, handAnchor must hold its place in the hand,
// because that is what gets stored. With immediate set everything happens at once, as a new layout
// needs.
void GameSceneVexo::selectTheCardForPass(eng::Node* card, int handIndex, bool immediate) {
    int slot = -1, free = -1;
    if (!card || !passingCardsControls(slot, free, handIndex)) return;  // three slots full
    Card* model = cardOf(card);
    const float d = immediate ? 0.f : 0.2f;
    // Reported before either path begins. A flight into a slot reports its end through
    // PutCardToPassLocation; the immediate paths call handCardsSettled themselves, having no
    // action that would do it.
    phase_.handCardMoving();
    if (slot == -1) {
        const auto s = static_cast<std::size_t>(free);
        if (card->getParent()) card->getParent()->reorderChild(card, card->getTag());
        // Stored before the flight starts, because the flight changes position and rotation and
        // the way back needs the old values.
        passCardSprites[s] = card;
        passCardIndexes[s] = handIndex;
        passCardHomePositions[s] = handAnchor;
        passCardZOrders[s] = static_cast<int>(card->getGlobalZOrder());
        passCardRotations[s] = card->getRotation();
        const PassCardsLocations at = findPassCardsLocations();
        const float left = at.slotsX + at.gap + static_cast<float>(free) * (at.slotWidth + at.gap);
        // The card is placed by its centre, the slot by its lower left corner. A slot at x 250
        // that is 100 wide gives 300.
        const eng::Vec2 target(left + at.slotWidth / 2, at.slotsY + at.slotHeight / 2);
        // Width and height get separate factors, so the card fills the slot exactly.
        const float sx = at.slotWidth / card->getContentSize().width, sy = at.slotHeight / card->getContentSize().height;
        // PutCardToPassLocation works from this pair and not from the node it is handed, so both
        // must be set before the flight starts.
        passMovingSlotImage = passSlotImages[s];
        passMovingCard = card;
        if (!immediate) {
            // Turning to 360 degrees gives the card a full spin that ends upright.
            card->runAction(eng::Sequence::create(
                eng::Spawn::create(eng::MoveTo::create(d, target), eng::RotateTo::create(d, 360.f),
                                   eng::ScaleTo::create(d, sx, sy)),
                eng::CallFuncN::create([this](eng::Node* n) { PutCardToPassLocation(n); })));
        } else {
            card->stopAllActions();  // a flight still under way would land it elsewhere
            card->setScale(sx, sy);
            card->setRotation(360.f);
            card->setPosition(target);
            phase_.handCardsSettled();
        }
        arrangePositionsAfterPlay(immediate, nullptr, nullptr);
        return;
    }
    const auto s = static_cast<std::size_t>(slot);
    // The stored place is only the fallback. The hand may have closed up since the card left, so a
    // place found by arrangePositionsAfterPlay wins, and its rotation goes into the card's model,
    // from where it is read below.
    eng::Vec2 place = passCardHomePositions[s];
    if (const std::unique_ptr<Slot> inHand = arrangePositionsAfterPlay(immediate, model, nullptr)) {
        place = eng::Vec2(inHand->x, inHand->y);
        if (model) model->rotation = inHand->rotation;
    }
    const float rotation = model ? model->rotation : passCardRotations[s];
    // The slot's entries are still needed here for the drawing order and the rotation; they are
    // reset only after both have been read.
    card->setGlobalZOrder(static_cast<float>(passCardZOrders[s]));
    passCardSprites[s] = nullptr;
    passCardIndexes[s] = -1;
    passCardHomePositions[s] = eng::Vec2::zero();
    passCardZOrders[s] = 0;
    passCardRotations[s] = 0.f;
    if (card->getParent()) card->getParent()->reorderChild(card, card->getTag());
    if (!immediate) {
        // The way back takes 0.4 s, twice as long as the way in, and returns the card to the
        // hand's even scale.
        card->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::MoveTo::create(d + 0.2f, place), eng::RotateTo::create(d + 0.2f, rotation),
                               eng::ScaleTo::create(d + 0.2f, cardScale)),
            eng::CallFuncN::create([this](eng::Node* n) { undoLocalZorder(n); })));
    } else {
        card->stopAllActions();
        card->setScale(cardScale);
        card->setPosition(place);
        card->setRotation(rotation);
        if (card->getParent()) card->getParent()->reorderChild(card, card->getTag());
        phase_.handCardsSettled();
    }
    // Called a second time once the slot is free, now with the returned card as the last argument.
    arrangePositionsAfterPlay(immediate, nullptr, model);
}

// Sets the card exactly over its slot from the size it is really drawn at. A picture at (250, 375)
// and a card of 100 by 140 give (300, 445). The hand is reported settled even if the pair has been
// cleared meanwhile, or it would stay marked as moving.
void GameSceneVexo::PutCardToPassLocation(eng::Node*) {
    if (passMovingSlotImage && passMovingCard) {
        const eng::Size scaled(widthOf(passMovingCard), heightOf(passMovingCard));
        passMovingCard->setPosition(passMovingSlotImage->getPosition() + eng::Vec2(scaled.width / 2, scaled.height / 2));
    }
    phase_.handCardsSettled();
}

// Sends the three cards off. A press is ignored while another layer is open, while an exchange
// already runs or while a slot is empty.
void GameSceneVexo::exchangeCards(eng::Ref*) {
    if (layerOpen || phase_.exchangeRunning() || passCardIndexes.size() != 3) return;
    for (int index : passCardIndexes)
        if (index == -1) return;
    SoundManager::playSound(SoundNames::Pass);
    ThirdPartyManager::getInstance()->logEvent("GAME_EVENT", "PASSCARDS_BUTTON_CLICK", settings->getLevelName(room),
                                               settings->level, -1);
    const std::vector<int> chosen = passCardIndexes;
    // The match refuses the three only when the slots do not hold three cards of the hand: the
    // panel stays for another choice.
    if (!game()->passCards(chosen)) return;
    // Reached only after the match has accepted the cards. Up to here just a sound and a log entry
    // have gone out, so a refusal leaves the panel and the choice as they were.
    enter(TablePhase::Exchanging);
    // The chosen cards outlive the panel: selectTheCardForPass never changes their parent, and
    // closePassPanel leaves the slot lists alone, so the loop below can still fly them away.
    closePassPanel();
    LayerIsClosing();
    if (backgroundLayer) backgroundLayer->runAction(eng::FadeTo::create(1.f, static_cast<std::uint8_t>(backgroundDim)));
    setBoxShadesOpacity(0);
    const float W = visibleSize.width, H = visibleSize.height;
    // The cards go 50 units past the window edge on the receiver's side. Passing across in a 600
    // by 1000 window ends at (300, 1050).
    eng::Vec2 target;
    switch (game()->passDirection) {
        case PassDirection::Across: target = {W / 2, H + 50}; break;
        case PassDirection::Right: target = {W + 50, playerBoxPositions[2].y + playerBoxHeight / 2}; break;
        case PassDirection::Left: target = {-50, playerBoxPositions[0].y + playerBoxHeight / 2}; break;
        default: break;
    }
    for (std::size_t s = 0; s < passCardSprites.size(); ++s) {
        eng::Node* card = passCardSprites[s];
        if (!card) continue;
        // The three flights run side by side with the same length, so the last slot's card alone
        // carries the callback and the new hand is dealt once.
        const bool last = s + 1 == passCardSprites.size();
        // After a wait of 0.1 s the move takes 0.8 s, the same as the two shrinking steps of 0.4 s
        // together, so a card is at its smallest when it is hidden. For the other cards the final
        // null ends the sequence without a callback.
        card->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f),
            eng::Spawn::create(eng::EaseQuinticActionIn::create(eng::MoveTo::create(0.8f, target)),
                               eng::Sequence::create(
                                   eng::EaseQuinticActionIn::create(eng::ScaleTo::create(0.4f, cardScale * 0.6f)),
                                   eng::EaseQuinticActionIn::create(eng::ScaleTo::create(0.4f, 0.1f)))),
            eng::Hide::create(),
            last ? eng::CallFuncN::create([this](eng::Node* n) { exchangeCardsGiveCards(n); }) : nullptr));
    }
}

// Needs an existing panel. The nodes on it go with it, so the pointers to them are cleared here,
// and the code that tests them for null sees that they are gone.
void GameSceneVexo::closePassPanel() {
    passPanel->removeFromParentAndCleanup(true);
    passMovingSlotImage = nullptr;
    passMovingCard = nullptr;
    passPanel = nullptr;
    passButton = nullptr;
    passButtonLabel = nullptr;
    noPassVideoButton = nullptr;
    noPassVideoLabel = nullptr;
    noPassVideoIcon = nullptr;
    noPassVideoInfoLabel = nullptr;
    // The button's parent is the menu that panelButton wrapped around it; removing that takes the
    // button along.
    if (dealAgainVideoButton) dealAgainVideoButton->getParent()->removeFromParentAndCleanup(true);
    for (eng::Node* node : {static_cast<eng::Node*>(dealAgainVideoLabel), dealAgainVideoIcon})
        if (node) node->removeFromParentAndCleanup(true);
    dealAgainVideoButton = nullptr;
    dealAgainVideoLabel = nullptr;
    dealAgainVideoIcon = nullptr;
}

// Empties the panel before the table is laid out anew and returns what the slots held, so that
// reopenPassPanel can restore it. Without a panel the result is empty; with one, free slots appear
// as -1.
std::vector<int> GameSceneVexo::takeBackPassCards() {
    std::vector<int> chosen;
    if (!passPanel) return chosen;
    // Copied first, because returning a card to the hand resets its entry to -1.
    chosen = passCardIndexes;
    // Selecting a card that already lies in a slot sends it back to the hand, here without a
    // flight.
    for (std::size_t s = 0; s < passCardSprites.size(); ++s)
        if (eng::Node* sprite = passCardSprites[s]) selectTheCardForPass(sprite, passCardIndexes[s], true);
    closePassPanel();
    // The new layout places every card at once, so a flight into or out of a slot cut short by it
    // never reports its end: the hand takes touches again.
    phase_.handCardsSettled();
    clearPassingLists();
    return chosen;
}

// An empty list means there was no panel to restore. Free slots are skipped and the rest move up:
// {4, -1, 7} comes back as card 4 in slot 0 and card 7 in slot 1.
void GameSceneVexo::reopenPassPanel(const std::vector<int>& chosen) {
    if (chosen.empty()) return;
    passCards();
    for (int handIndex : chosen) {
        if (handIndex == -1) continue;
        for (eng::Node* node : handCards)
            if (Card* card = cardOf(node); card && card->handIndex == handIndex) {
                // selectTheCardForPass stores handAnchor as the card's place in the hand, so it
                // must be set for each card just before the call.
                handAnchor = node->getPosition();
                selectTheCardForPass(node, handIndex, true);
                break;
            }
    }
}

// Runs once the last card has flown off. The Dealing phase is entered before printDeck starts
// laying out the new hand.
void GameSceneVexo::exchangeCardsGiveCards(eng::Node*) {
    for (int seat = 0; seat < 4; ++seat) setPlayerShadow(seat, true);
    enter(TablePhase::Dealing);
    printDeck(false, true);
}

void GameSceneVexo::noPassVideoPressed() {
    passVideoPressed({noPassVideoButton, noPassVideoLabel, noPassVideoIcon, noPassVideoInfoLabel},
                     "WATCHAD_NOTTOPASSCARDS", RewardedAdPurpose::SkipPassing);
}

void GameSceneVexo::dealAgainVideoPressed() {
    passVideoPressed({dealAgainVideoButton, dealAgainVideoLabel, dealAgainVideoIcon}, "WATCHAD_DEALCARDSAGAIN",
                     RewardedAdPurpose::DealAgain);
}

// Shared by the two video buttons. nodes are the parts that dim and brighten together, and null
// entries are skipped. The look is brought up to date before the layerOpen test, so it is right
// even when an open layer then blocks the press.
void GameSceneVexo::passVideoPressed(std::initializer_list<eng::Node*> nodes, const std::string& action,
                                     RewardedAdPurpose purpose) {
    ThirdPartyManager* services = ThirdPartyManager::getInstance();
    // Asked again at the press, since a video may have become ready or been lost after the panel
    // was built. Without one the press is logged under its own name and the button dims.
    if (!services->isRewardedAdAvailableNow()) {
        services->logEvent("GAME_EVENT", action + "_NOREWARDEDAD", action + "_NOREWARDEDAD", settings->level, -1);
        for (eng::Node* node : nodes)
            if (node) node->setOpacity(150);
        return;
    }
    for (eng::Node* node : nodes)
        if (node) node->setOpacity(255);
    if (layerOpen) return;
    SoundManager::playSound(SoundNames::Pass);
    services->logEvent("GAME_EVENT", action, action, settings->level, -1);
    // Stored before the video starts, so the purpose is already in place when the outcome comes
    // in.
    rewardedAdPurpose = purpose;
    services->showRewardedAdNow();
}
