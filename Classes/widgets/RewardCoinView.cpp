/*
 * Draws the chip reward over a dimmed backdrop and credits the chips when it is accepted. Setup
 * reads the shared record, computes one layout and hangs every part on the backdrop under a name,
 * with separate sets of parts for a plain gift and for a level-up. The OK button and the back key
 * lead to the same handler, which closes the popup and stores the new balance unless the reward
 * was already credited. Amount, credit flag and chips label are copied into the view, so later
 * changes to the record do not alter what an open popup pays.
 */
#include "widgets/RewardCoinView.h"

#include <new>

#include "Common/Fonts.h"
#include "Common/moneyFormat.h"
#include "app/Localization.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/effects/ParticleFireworks.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "widgets/KeyRelay.h"
#include "widgets/RewardCoin.h"
#include "widgets/RewardLayout.h"
#include "widgets/SizeFit.h"

namespace {

const eng::Color3B kCream(255, 255, 191);

// All children are added at local order 0, so the global order decides what covers what: 10002 for
// texts lying on a picture, 10001 for the pictures themselves.
eng::Label* addLabel(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                     const std::string& name, float z, eng::Size dimensions = eng::Size::zero(),
                     eng::TextHAlignment align = eng::TextHAlignment::CENTER) {
    eng::Label* label =
        eng::Label::createWithTTF(text, Fonts::kBlack, size, dimensions, align, eng::TextVAlignment::CENTER);
    label->setColor(color);
    label->setGlobalZOrder(z);
    parent->addChild(label, 0, name);
    return label;
}

// Sizes the sprite but leaves its position to the caller, which either chains it or sets it
// afterwards.
eng::Sprite* addSprite(eng::Node* parent, eng::Sprite* sprite, const std::string& name, float z, float w, float h) {
    SizeFit::fit(sprite, w, h);
    sprite->setGlobalZOrder(z);
    parent->addChild(sprite, 0, name);
    return sprite;
}

// Adds one of the overlaid sparkle sources; they differ in image, name and spin. Speeds vary by 50
// around 150, so particles leave at 100 to 200.
void addEmitter(eng::Node* parent, const std::string& image, const std::string& name, const eng::Vec2& at,
                bool spins) {
    eng::ParticleFireworks* emitter = eng::ParticleFireworks::createWithTotalParticles(200);
    emitter->setPosition(at);
    emitter->setGlobalZOrder(10001);
    emitter->setSpeed(150);
    emitter->setRotation(180);
    emitter->setScale(5);
    // The sprite serves just to load the image and is not added to the scene; the emitter takes
    // its texture.
    emitter->setTexture(eng::Sprite::create(image)->getTexture());
    emitter->setStartSize(5);
    emitter->setSpeedVar(50);
    emitter->setAngleVar(20);
    // Sparkles of light over the dark backdrop: near white and gold, fading out rather than
    // darkening.
    emitter->setStartColor(eng::Color4F(1.f, 0.96f, 0.8f, 1.f));
    // The variations fill the gap up to 1 and go no further: green is 0.96 plus or minus 0.04,
    // blue 0.8 plus or minus 0.2.
    emitter->setStartColorVar(eng::Color4F(0.f, 0.04f, 0.2f, 0.f));
    emitter->setEndColor(eng::Color4F(1.f, 0.85f, 0.45f, 0.f));
    emitter->setEndColorVar(eng::Color4F(0.f, 0.1f, 0.2f, 0.f));
    if (spins) {
        emitter->setStartSpin(0);
        emitter->setEndSpin(26);
    }
    parent->addChild(emitter, 0, name);
}

}  // namespace

RewardCoinView* RewardCoinView::create() { return eng::NodeFactory::create<RewardCoinView>(); }

// One digit gets 70, two get 60 and three or more get 50, so the number keeps fitting the badge:
// 7, 42 and 100 give 70, 60 and 50.
float RewardCoinView::levelFontSize(int level) { return level < 10 ? 70.f : level < 100 ? 60.f : 50.f; }

// The video text takes precedence, even when the chips are already credited.
std::string RewardCoinView::messageKey(bool alreadyCredited, bool videoReward) {
    if (videoReward) return "RC_MESSAGE_VIDEO_INFO";
    return alreadyCredited ? "RC_MESSAGE_INFO" : "RC_MESSAGE";
}

// Handlers are attached after the base class has initialised; if that fails, none is attached and
// the view reports failure.
bool RewardCoinView::init() {
    if (!VELBaseLayer::init()) return false;
    addTouchHandler(true);
    KeyRelay::attach(this, [this](int keyCode, eng::Event* event) { onKeyReleased(keyCode, event); });
    return true;
}

// Expects the content size to be set and the record to be filled. The children's names are the
// ones RewardCoin::resize looks for, so the two have to change together.
void RewardCoinView::initOptions(int amount) {
    const RewardCoin* record = RewardCoin::getInstance();
    amount_ = amount;
    alreadyCredited_ = record->alreadyCredited;
    coinLabel_ = record->coinLabel;
    // Runs before contentRect and landscape are read for the layout, in the same order as
    // RewardCoin::resize.
    applicationHasNewRotation();
    const RewardLayout at(getContentSize(), contentRect.origin, landscape, record->newLevel);

    // The level-up's rays and sparkles are bright: a deeper dim keeps the result screen's
    // numbers from competing with the gift.
    const std::uint8_t dim = record->newLevel ? 240 : 220;
    eng::LayerColor* color = eng::LayerColor::create(eng::Color4B(0, 0, 0, dim), at.W, at.H);
    color->setAnchorPoint(eng::Vec2::zero());
    color->setPosition(eng::Vec2::zero());
    addChild(color, 0, "RewardCoinLayerColor");

    eng::Sprite* glow = addSprite(color, eng::Sprite::create("gold_effect_2.png"), "modalCoinBg", 10001,
                                  4.f * at.side(), 4.f * at.side());
    glow->setPosition(at.glow());
    // Half a turn every 2 seconds, repeated without end, makes a full turn every 4.
    glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 180.f)));

    addEmitter(color, "gold_effect_3.png", "particles", at.emitters(), true);
    addEmitter(color, "gold_effect_4.png", "particlesTwo", at.emitters(), false);
    addEmitter(color, "gold_effect_5.png", "particlesThree", at.emitters(), false);

    // The plain gift prints the amount on a large coin with a message; the level-up shows the
    // badge with its number, a row of coin and amount, and a bonus caption.
    if (!record->newLevel) {
        addSprite(color, eng::Sprite::createWithSpriteFrameName("gold_empty.png"), "modalCoinCoin", 10001, 230.f, 230.f)
            ->setPosition(at.plainCoin());
        addLabel(color, "+" + moneyFormat::BytesToSize(amount), 46.f, eng::Color3B(61, 33, 36), "lblGoldM", 10002)
            ->setPosition(at.plainCoin());
        addLabel(color, Localization::localize(messageKey(record->alreadyCredited, record->videoReward)), 40.f, kCream,
                 "lblModalCoinText", 10001, eng::Size(at.W, 0.f))
            ->setPosition(at.plainText());
    } else {
        addLabel(color, Localization::localize("NEW_LEVEL"), 40.f, kCream, "lblMessage", 10002,
                 eng::Size(at.levelTitleWidth(), 0.f))
            ->setPosition(at.levelTitle());
        addSprite(color, eng::Sprite::createWithSpriteFrameName("level_icon.png"), "imgmodalLevel", 10001, 270.f,
                  270.f)
            ->setPosition(at.badge());
        eng::Label* levelText = addLabel(color, std::to_string(record->level), levelFontSize(record->level),
                                         eng::Color3B::WHITE, "lblLevelM", 10002, eng::Size::zero(),
                                         eng::TextHAlignment::LEFT);
        levelText->setPosition(at.badge() - eng::Vec2(10.f, 0.f));
        eng::Label* gold = addLabel(color, moneyFormat::BytesToSize(amount), 40.f, kCream, "lblGoldM", 10002);
        gold->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        // Created with no size, because the coin's side depends on how large the amount label
        // turns out; it is fitted once the row is known.
        eng::Sprite* coin = addSprite(color, eng::Sprite::createWithSpriteFrameName("gold.png"), "modalCoinCoin",
                                      10001, 0.f, 0.f);
        // Coin and amount are both anchored at their left middle, so the row's positions are left
        // edges.
        coin->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        const RewardLayout::Row row = at.coinRow(gold->getBoundingBox().size);
        SizeFit::fit(coin, row.side, row.side);
        coin->setPosition(row.coin);
        gold->setPosition(row.amount);
        eng::Label* bonus = addLabel(color, Localization::localize("HELP_BONUS"), 40.f, kCream, "lblRewardPlus", 10002);
        bonus->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        bonus->setPosition(at.bonus());
    }

    auto* ok = eng::ui::Button::create("green_button.png", "", "", eng::ui::Widget::TextureResType::PLIST);
    ok->setGlobalZOrder(10001);
    ok->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    ok->setPosition(at.okButton());
    SizeFit::fit(ok, 250.f, 80.f);
    // Passes the view and not the pressed button, because ClickOk removes the node it receives:
    // given the button, it would leave the popup on screen. Reacting to ENDED alone gives one call
    // per completed press.
    ok->addTouchEventListener([this](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED) ClickOk(this);
    });
    color->addChild(ok, 0, "btnOk");

    eng::Label* okText = addLabel(color, Localization::localize("EGWS_OKEY"), 26.f, eng::Color3B(20, 94, 12), "lblOk",
                                  10001);
    okText->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    okText->setPosition(at.okCaption());
}

// Closes first and then credits. An already credited reward stops at the flag, so the press plays
// the sound and closes the popup without touching the balance.
void RewardCoinView::ClickOk(eng::Ref* source) {
    SoundManager::playSound(SoundNames::GiftAccept);
    if (auto* node = dynamic_cast<eng::Node*>(source)) node->removeFromParent();
    if (alreadyCredited_) return;
    // The sum is made in double, so a large balance plus the amount cannot overflow an int. A
    // balance of 1500 and a gift of 500 store 2000, and the same 2000 is formatted for the label.
    const double chips = settings->coin + static_cast<double>(amount_);
    settings->storeCoin(chips);
    // The label is optional; without one the chips are stored all the same.
    if (coinLabel_) coinLabel_->setString(moneyFormat::BytesToSize(chips));
    // A second OK (the back key on a popup already closing) must not credit again.
    alreadyCredited_ = true;
}

// The back key counts as accepting the reward, not as declining it. Stopping the event keeps the
// same key press from also reaching listeners further down, such as those of the screen below.
void RewardCoinView::onKeyReleased(int keyCode, eng::Event* event) {
    if (keyCode != eng::KeyCode::BACK) return;
    if (event) event->stopPropagation();
    ClickOk(this);
}
