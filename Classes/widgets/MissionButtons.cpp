/*
 * Builds a modal panel with three captioned choices and a close button, and reports the pressed
 * one. initGUI stores the opener's callback and flags, creates labels and buttons through the
 * ModalPanel helpers, then measures them to size and place everything. The order in which the
 * buttons are listed becomes the index buttonClicked receives, so it has to match
 * MissionButtonsChoice. The backdrop comes before any other child because it creates panelNode.
 */
#include "widgets/MissionButtons.h"

#include "Common/Fonts.h"
#include "app/ThirdPartyManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "widgets/SizeFit.h"

namespace {

eng::Label* makeLabel(const std::string& text, float size, float wrapWidth) {
    eng::Label* label = eng::Label::createWithTTF(text, Fonts::kBlack, size, eng::Size(wrapWidth, 0.f),
                                                  eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return label;
}

}  // namespace

MissionButtons* MissionButtons::create() { return eng::NodeFactory::create<MissionButtons>(); }

MissionButtons::~MissionButtons() = default;

bool MissionButtons::isWideScreen() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The height test keeps the division from running on zero. A 768 x 1024 screen gives 0.75 and
    // is wide; 1080 x 1920 gives about 0.56 and is not.
    return visible.height > 0.f && visible.width / visible.height >= 0.65f;
}

void MissionButtons::initGUI(bool current, bool failed, const std::string& title, const std::string& text,
                             const std::vector<std::string>& captionTexts,
                             std::function<void(int, bool, bool)> callback) {
    currentHand = current;
    missionFailed = failed;
    onButton = std::move(callback);
    // A wrong count is only logged: a missing caption becomes an empty string below, and the close
    // button never reads one.
    if (captionTexts.size() != kChoiceCount) eng::Log::warn("MissionButtons: expected four captions");
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float width = (isWideScreen() ? 0.6f : 0.8f) * visible.width;

    // The panel starts at zero size because its height depends on labels not made yet;
    // setContentSize below gives the real one.
    addBackdrop(100, eng::Size::zero());
    eng::Sprite* background = eng::Sprite::create("three_button_bg.png");
    background->setAnchorPoint(eng::Vec2::zero());
    panelNode->addChild(background);
    titleLabel = makeLabel(title, 24.f, width);
    textLabel = makeLabel(text, 18.f, width);
    panelNode->addChild(titleLabel);
    panelNode->addChild(textLabel);

    static const char* const images[] = {"all_hand_try_button.png", "one_hand_try_button.png",
                                         "change_cards_button.png"};
    std::vector<eng::Label*> captions;
    std::vector<eng::Sprite*> marks;
    for (int i = 0; i < kChoiceCount; ++i) {
        eng::ui::Button* button =
            i < 3 ? eng::ui::Button::create(images[i], images[i], images[i])
                  : eng::ui::Button::create("close_button.png", "close_button.png", "close_button.png",
                                            eng::ui::Widget::TextureResType::PLIST);
        button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        panelNode->addChild(button);
        listButton(button);
        if (i == 3) break;
        const std::size_t at = static_cast<std::size_t>(i);
        captions.push_back(makeLabel(at < captionTexts.size() ? captionTexts[at] : std::string(), 18.f, 0.f));
        panelNode->addChild(captions.back());
        marks.push_back(eng::Sprite::createWithSpriteFrameName("video_icon.png"));
        // Restarting needs no video, so its mark is hidden, but it is still made to keep marks[i]
        // in step with buttons[i].
        marks.back()->setVisible(i != 0);
        panelNode->addChild(marks.back());
    }

    const float titleHeight = titleLabel->getContentSize().height;
    const float textHeight = textLabel->getContentSize().height;
    const float buttonHeight = buttons.front()->getContentSize().height;
    const float captionHeight = captions.front()->getContentSize().height;
    // The first button and first caption stand for their whole rows. With heights of 30, 40, 80
    // and 20 the panel is 170 + 120 = 290 high; the title's centre then lies at 245 and its top 30
    // below the panel's edge.
    const float height = titleHeight + textHeight + buttonHeight + captionHeight + 120.f;
    panelNode->setContentSize(eng::Size(width, height));
    SizeFit::fit(background, width, height);

    const float column = width / 3.f;
    titleLabel->setPosition(width / 2.f, buttonHeight + captionHeight + textHeight + titleHeight / 2.f + 90.f);
    textLabel->setPosition(width / 2.f, textHeight + buttonHeight + captionHeight / 2.f + 60.f);
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = column / 2.f + column * static_cast<float>(i);
        buttons[i]->setPosition(x, buttonHeight / 2.f + captionHeight + 30.f);
        SizeFit::fit(buttons[i], 75.f, 75.f);
        captions[i]->setPosition(x, captionHeight / 2.f + 25.f);
        // Compared with the button's centre this is 37.5 right and 67.5 - 30 = 37.5 up, half the
        // 75-unit box each way, so the mark is centred on the box's top right corner.
        marks[i]->setPosition(x + 37.5f, buttonHeight / 2.f + captionHeight + 67.5f);
        SizeFit::fit(marks[i], 400.f / 9.f, 40.f);
    }
    buttons[3]->setPosition(width, height);
    SizeFit::fit(buttons[3], 65.f, 65.f);
    handleTouches();
}

void MissionButtons::buttonClicked(eng::Ref* /*source*/, int index) {
    const std::uint8_t opacity = ThirdPartyManager::getInstance()->isRewardedAdAvailableNow() ? 255 : 75;
    buttons[1]->setOpacity(opacity);
    buttons[2]->setOpacity(opacity);
    // The report comes last, as the opener may close the panel in response. A dimmed video choice
    // is still reported.
    callOnce(onButton, "MissionButtons", index, currentHand, missionFailed);
}
