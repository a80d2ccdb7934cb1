/*
 * Shows the rules text in a scroll view and lays it out for either orientation. init runs CreateUI
 * once to make the nodes and measure the text for both orientations, then drawLayout to place
 * them; applicationHasNewRotation repeats only drawLayout, on the same nodes and with the stored
 * heights. The close button and the back key both end in GoToMainMenuScene.
 */
#include "screens/RulesScene.h"

#include <algorithm>

#include "Common/Fonts.h"
#include "app/Localization.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenScene.h"
#include "app/SoundManager.h"
#include "app/SpriteSheets.h"
#include "app/ThirdPartyManager.h"
#include "engine/core/Director.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "screens/ScreenBackground.h"
#include "widgets/ScreenInput.h"
#include "widgets/ScreenKit.h"
#include "widgets/SizeFit.h"

namespace {

constexpr float kGlide = 0.2f;
constexpr float kFontSize = 24.f;

// The zero height leaves the box open downwards, so the line count follows from the width alone.
// The top left anchor lets callers place the text by its upper edge.
eng::Label* rulesText(const std::string& text, float width) {
    eng::Label* label = eng::Label::createWithTTF(text, Fonts::kBlack, kFontSize, eng::Size(width, 0.f),
                                                  eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    label->setAnchorPoint(eng::Vec2(0.f, 1.f));
    return label;
}

}  // namespace

eng::Scene* RulesScene::createScene() { return ScreenScene::withLayer(create()); }

RulesScene* RulesScene::create() { return eng::NodeFactory::create<RulesScene>(); }

// For example, 20 lines give 610; an empty text still gives 10.
float RulesScene::textHeight(int lines) { return static_cast<float>(30 * lines + 10); }

bool RulesScene::init() {
    setName("RulesScene");
    ThirdPartyManager::getInstance()->logScreen("Rules Screen");
    eng::Director* director = eng::Director::getInstance();
    const eng::Size size = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Set before CreateUI, which reads it to choose the wrapping widths.
    landscape = size.width > size.height;
    CreateUI(size, origin);

    // Listening starts after CreateUI because onTouchEnded tests closeButton.
    ScreenInput::listen(this, this);

    drawLayout(size, origin);
    return true;
}

void RulesScene::CreateUI(eng::Size size, eng::Vec2 origin) {
    const float top = origin.y + size.height;
    const float right = origin.x + size.width;

    background = ScreenBackground::create("RULESSCENE_EVENT");
    // The picture may be missing. Only adding it needs this check, since place skips null itself.
    if (background) {
        ScreenBackground::place(background, size, origin, false);
        addChild(background, 0);
    }

    scrollView = eng::ui::ScrollView::create();
    scrollView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    scrollView->setBounceEnabled(true);
    scrollView->setAnchorPoint(eng::Vec2::zero());
    scrollView->setPosition(eng::Vec2(0.f, origin.y));
    scrollView->setContentSize(eng::Size(landscape ? right - 80.f : right, top - 110.f));
    scrollView->setName("scrollView");
    addChild(scrollView, 0);

    closeButton = eng::Sprite::createWithSpriteFrameName("close_button.png");
    closeButton->setName("closeButton");
    closeButton->setPosition(right - 43.2f, top - 48.f);
    SizeFit::fit(closeButton, 70.f, 70.f);
    addChild(closeButton, 0);

    titleLabel = ScreenKit::anchoredLabel(Localization::localize("RULES_TITLE"), 28.f, eng::Color3B(195, 178, 156),
                                    eng::Vec2(0.5f, 1.f));
    titleLabel->setName("titleLabel");
    titleLabel->setPosition(origin.x + size.width / 2.f, top - 60.f);
    addChild(titleLabel, 0);

    const std::string rules = Localization::getGameRules();
    const float viewWidth = scrollView->getContentSize().width;
    rulesLabel = rulesText(rules, landscape ? viewWidth * 0.9f : viewWidth - 20.f);
    rulesLabel->setName("rulesLabel");
    scrollView->addChild(rulesLabel);

    // Both heights are measured now, once: after a turn the visible width is the former visible
    // height, so the other orientation's wrapping is known already.
    const float measured = textHeight(rulesLabel->getStringNumLines());
    // This label never gets a parent; it only lends its line count. Its width matches what
    // drawLayout sets after a turn: a visible area of 600 by 1000 wraps here at 1000 * 0.9 = 900,
    // and landscape at width 1000 wraps at 900 as well.
    eng::Label* other = rulesText(rules, landscape ? size.height - 20.f : size.height * 0.9f);
    const float otherHeight = textHeight(other->getStringNumLines());
    landscapeTextHeight = landscape ? measured : otherHeight;
    portraitTextHeight = landscape ? otherHeight : measured;

    // A starting state without scrolling; drawLayout replaces both values before init returns.
    scrollView->setInnerContainerSize(scrollView->getContentSize());
    rulesLabel->setPosition(0.f, scrollView->getContentSize().height);
}

void RulesScene::drawLayout(eng::Size size, eng::Vec2 origin) {
    // Worked out again here because the orientation may have changed since the last layout.
    landscape = size.width > size.height;
    const float top = origin.y + size.height;
    const float right = origin.x + size.width;

    ScreenBackground::place(background, size, origin, true);
    SizeFit::slide(closeButton, 70.f, 70.f, eng::Vec2(right - 43.2f, top - 48.f), kGlide);
    titleLabel->setPosition(origin.x + size.width / 2.f, landscape ? top - 38.f : size.height - 28.f);
    // The new width wraps the text again, while the height used below comes from the stored
    // measurements and is not measured anew.
    rulesLabel->setDimensions(landscape ? size.width * 0.9f : size.width - 20.f, 0.f);

    scrollView->setPosition(eng::Vec2::zero());
    scrollView->setContentSize(eng::Size(right, size.height - 108.f));
    const eng::Size view = scrollView->getContentSize();
    // A short text (or none) starts at the top of the view instead of scrolling.
    const float wanted = landscape ? landscapeTextHeight : portraitTextHeight + origin.y;
    // With a visible height of 1000 the view is 892 high: a wanted height of 610 gives content of
    // 892 and nothing to scroll, one of 1210 gives 1210.
    const float contentHeight = std::max(wanted, view.height);
    scrollView->setInnerContainerSize(eng::Size(view.width, contentHeight));
    scrollView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    // The left margin is half of what the text width leaves free: 5% beside 90% in landscape, 10
    // beside width - 20 in portrait. The text starts 10 below the content's top.
    rulesLabel->setPosition(landscape ? origin.x + size.width * 0.05f : origin.x + 10.f,
                            contentHeight - 10.f + origin.y);
}

void RulesScene::applicationHasNewRotation() {
    eng::Director* director = eng::Director::getInstance();
    drawLayout(director->getVisibleSize(), director->getVisibleOrigin());
}

// Accepts a touch wherever it lands; the close button is tested only on release.
bool RulesScene::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

// Only the release point counts, so a drag that ends on the close button leaves the screen too.
void RulesScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (ScreenKit::hits(closeButton, touch->getLocation())) GoToMainMenuScene();
}

void RulesScene::onKeyReleased(int keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::BACK) GoToMainMenuScene();
}

void RulesScene::GoToMainMenuScene() {
    SoundManager::playSound(SoundNames::Click);
    // The sheet is requested before the menu screen is opened.
    Operations::ImageFileAdd("main.plist");
    ScreenCatalogue::open("menu");
}
