/*
 * Builds a dialog whose height follows from its contents. Setup sorts the titles into plain ones
 * and a link, creates the labels and buttons, measures them, and then computes the dialog's height
 * and each part's place from those measures. The controls go into the base class's list, and their
 * order there is the index the callback receives. The dialog stays open after a press, so removing
 * it is up to the callback's owner.
 */
#include "widgets/PopUp.h"

#include <algorithm>

#include "Common/Fonts.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "widgets/SizeFit.h"

namespace {

const eng::Color3B kGrey(74, 80, 102);
// Points kept free between the dialog's frame and the window's top and bottom edges.
constexpr float kWindowMargin = 16.f;

// A height of 0 lets the label grow with its lines, and the layout then reads the resulting
// height. A wrap width of 0 leaves the text unwrapped.
eng::Label* makeLabel(const std::string& text, float size, const eng::Color3B& color, float wrapWidth) {
    eng::Label* label = eng::Label::createWithTTF(text, Fonts::kBlack, size, eng::Size(wrapWidth, 0.f),
                                                  eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    label->setColor(color);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return label;
}

// Pictures are placed by their lower left corner and drawn in the order they are added, so the
// first call makes the rearmost one.
eng::Sprite* addPicture(eng::Node* parent, const std::string& file) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setAnchorPoint(eng::Vec2::zero());
    parent->addChild(sprite);
    return sprite;
}

// An empty title counts as plain and gets a button without a caption.
bool isLink(const std::string& title) { return !title.empty() && title.front() == '#'; }

}  // namespace

PopUp* PopUp::create() { return eng::NodeFactory::create<PopUp>(); }

PopUp::~PopUp() = default;

// A 540 x 960 window gives 0.5625 and is not wide; 768 x 1024 gives 0.75 and is. The height check
// avoids a division by zero.
bool PopUp::isWideScreen() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    return visible.height > 0.f && visible.width / visible.height >= 0.65f;
}

// Plain titles are numbered from 0 in their given order and the link comes after them wherever it
// stood: {"#Terms", "No", "Yes"} reports No as 0, Yes as 1 and the link as 2. One link is shown;
// further titles starting with '#' are dropped. Call this once per dialog, since it expects an
// empty control list.
void PopUp::initGUI(const std::string& title, const std::string& text, const std::vector<std::string>& buttonTitles,
                    std::function<void(int)> callback) {
    onButton = std::move(callback);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const float width = (isWideScreen() ? 0.6f : 0.8f) * visible.width;

    const auto link = std::find_if(buttonTitles.begin(), buttonTitles.end(), isLink);
    const bool hasLink = link != buttonTitles.end();
    std::vector<std::string> plain;
    for (const std::string& entry : buttonTitles)
        if (!isLink(entry)) plain.push_back(entry);
    if (plain.empty()) eng::Log::warn("PopUp: no button title besides the link; the dialog has no buttons");

    addBackdrop(190, eng::Size::zero());
    eng::Sprite* back = addPicture(panelNode, "popup_back.png");
    eng::Sprite* front = addPicture(panelNode, "popup_front.png");
    eng::Sprite* textBox = addPicture(panelNode, "text_box.png");
    titleLabel = makeLabel(title, 24.f, eng::Color3B(32, 37, 50), width);
    textLabel = makeLabel(text, 20.f, kGrey, width - 15.f);
    panelNode->addChild(titleLabel);
    panelNode->addChild(textLabel);

    for (std::size_t i = 0; i < plain.size(); ++i) {
        // With a link present, the first plain title is treated as the quiet way out and gets the
        // other picture.
        const bool decline = i == 0 && hasLink;
        const std::string frame = decline ? "button.png" : "green_button.png";
        auto* button = eng::ui::Button::create(frame, frame, frame, eng::ui::Widget::TextureResType::PLIST);
        button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        panelNode->addChild(button);
        listButton(button);
    }

    const float titleHeight = titleLabel->getContentSize().height;
    const float textHeight = textLabel->getContentSize().height;
    // The column's spacing is measured in the picture's height as the portrait layout sees it.
    // In landscape the content scale draws every picture taller by the width over the height
    // (the same art over 960 points instead of 540), which made the dialog taller than the
    // window: the landscape height is brought back to the portrait one.
    const eng::Size design = eng::Director::getInstance()->getWinSize();
    const float landscapeScale = design.width > design.height ? design.height / design.width : 1.f;
    const float buttonHeight = buttons.empty() ? 0.f : buttons.front()->getContentSize().height * landscapeScale;
    const float linkBand = hasLink ? buttonHeight + 20.f : 0.f;
    // A title of 30, a text of 60 and a button of 50 points give 260. A link adds its band of 50 +
    // 20, making 330.
    const float height = titleHeight + textHeight + buttonHeight + linkBand + 120.f;
    panelNode->setContentSize(eng::Size(width, height));
    // A long text (the consent question in a wide window) still makes the dialog taller than
    // the window: it is drawn smaller, whole, with a margin above and below its frame.
    const float framed = height + 10.f;
    // In a window 540 points high 508 remain, so a dialog 700 high with its 710 point frame is
    // drawn at about 0.72. Short dialogs keep scale 1.
    panelNode->setScale(std::min(1.f, (visible.height - 2.f * kWindowMargin) / framed));

    back->setPosition(-3.f, -3.f);
    SizeFit::fit(back, width + 10.f, height + 10.f);
    front->setPosition(5.f, 5.f);
    SizeFit::fit(front, width - 6.f, height - 40.f);
    // With the 260 point example above, the text box runs from 90 to 210, the text from 140 to 200
    // and the title from 230 to 260.
    textBox->setPosition(15.f, buttonHeight + linkBand / 2.f + 40.f);
    SizeFit::fit(textBox, width - 26.f, height - 90.f - buttonHeight - linkBand / 2.f);
    titleLabel->setPosition(width / 2.f, buttonHeight + linkBand + textHeight + titleHeight / 2.f + 120.f);
    textLabel->setPosition(width / 2.f, buttonHeight + linkBand + textHeight / 2.f + 90.f);

    const std::size_t count = buttons.size();
    for (std::size_t j = 0; j < count; ++j) {
        eng::ui::Button* button = buttons[j];
        const bool decline = j == 0 && hasLink;
        if (decline) {
            SizeFit::fit(button, 149.5f, 53.5f);
            // The button's picture disappears and its caption remains. ModalPanel::controlAt
            // counts hidden controls, so a touch there still reports index 0.
            button->setVisible(false);
        } else {
            SizeFit::fit(button, 149.5f * 1.65f, 53.5f * 1.5f);
        }
        // The column grows upwards, so the last title is the topmost button. For a button height
        // of 50, a single button sits at 45, and two sit at 30 and 85. The count is at least 1
        // inside the loop, so count - 1 cannot wrap.
        const float y = buttonHeight / 2.f + 20.f + static_cast<float>(j) * (buttonHeight / 2.f + 30.f) -
                        15.f * static_cast<float>(count - 1);
        button->setPosition(width / 2.f, y);
        const bool last = j + 1 == count;
        // The caption is a separate child of the panel laid over the button. Reading plain[j] is
        // valid because the link has not been listed yet.
        eng::Label* caption = makeLabel(plain[j], last ? 36.f : 18.f, last ? eng::Color3B(30, 67, 16) : kGrey, 0.f);
        if (!last) caption->enableUnderline();
        caption->setPosition(width / 2.f, y + (last ? 1.f : 5.f));
        panelNode->addChild(caption);
    }

    if (hasLink) {
        eng::Label* linkText = makeLabel(link->substr(1), 20.f, kGrey, 0.f);
        linkText->setMaxLineWidth(width);
        linkText->enableUnderline();
        auto* linkButton = eng::ui::Button::create();
        linkButton->setTitleLabel(linkText);
        linkButton->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        linkButton->setPosition(width / 2.f, buttonHeight + linkBand + 40.f);
        panelNode->addChild(linkButton);
        // Listed after all plain buttons, which gives the link the index plain.size().
        listButton(linkButton);
    }
    handleTouches();
}

// The callback stays set after a press, so every further press reports again until the dialog is
// removed.
void PopUp::buttonClicked(eng::Ref* /*source*/, int index) { callOnce(onButton, "PopUp", index); }
