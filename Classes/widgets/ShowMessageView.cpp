/*
 * Builds the message box as nested layers and turns a button press or the back key into a call on
 * the listener. init only hooks up input; initOptions, run once the view has its size, reads the
 * text and kind of box from the record and nests the colour layer, the dimming layer and the
 * panel. Both buttons and the back key end in answer. The node names set here are the ones
 * ShowMessage::resize looks up, so the two must change together.
 */
#include "widgets/ShowMessageView.h"

#include <new>

#include "Common/Fonts.h"
#include "app/Localization.h"
#include "app/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "widgets/KeyRelay.h"
#include "widgets/ScreenKit.h"
#include "widgets/ShowMessage.h"
#include "widgets/ShowMessageListener.h"
#include "widgets/SizeFit.h"

namespace {

eng::MenuItemSprite* button(const std::string& frame, const std::string& name, const eng::Vec2& at,
                            eng::MenuItem::Callback callback) {
    // The normal and the pressed look share a frame but need a sprite each, as a node can have
    // only one parent.
    auto* item = eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(frame),
                                             eng::Sprite::createWithSpriteFrameName(frame), std::move(callback));
    item->setName(name);
    // Positions name the middle of the bottom edge: a button 80 high placed at y 30 reaches 110,
    // and its caption at y 70 lies halfway up.
    item->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    item->setPosition(at);
    SizeFit::fit(item, 210.f, 80.f);
    return item;
}

}  // namespace

ShowMessageView* ShowMessageView::create() { return eng::NodeFactory::create<ShowMessageView>(); }

// Both cases measure by the short side when the flag fits the window: 1280x720 in landscape and
// 720x1280 in portrait both give 648x432.
eng::Size ShowMessageView::boxSize(bool landscape, eng::Size visible) {
    return landscape ? eng::Size(0.9f * visible.height, 0.6f * visible.height)
                     : eng::Size(0.9f * visible.width, 0.6f * visible.width);
}

// The 105 is half a button's width of 210. In a panel 648 wide YES is centred at 510.6 and ends at
// 615.6, leaving 5% of the width free, as NO does on the left; a lone OK sits at 324.
float ShowMessageView::okX(bool confirmation, float boxWidth) {
    return confirmation ? 0.95f * boxWidth - 105.f : 0.5f * boxWidth;
}

bool ShowMessageView::init() {
    if (!VELBaseLayer::init()) return false;
    addTouchHandler(true);
    KeyRelay::attach(this, [this](int keyCode, eng::Event* event) { onKeyReleased(keyCode, event); });
    return true;
}

void ShowMessageView::initOptions() {
    const ShowMessage* record = ShowMessage::getInstance();
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    applicationHasNewRotation();

    eng::LayerColor* color = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), getContentSize().width,
                                                     getContentSize().height);
    color->setOpacity(80);
    color->setAnchorPoint(eng::Vec2::zero());
    color->setPosition(eng::Vec2::zero());
    color->setName("ShowMessageLayerColor");
    addChild(color);

    eng::LayerGradient* dim = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 255), eng::Color4B(0, 0, 0, 255));
    dim->setContentSize(visible);
    dim->setPosition(origin);
    dim->setOpacity(80);
    dim->setName("confirmationLayerMS");
    color->addChild(dim);

    const eng::Size box = boxSize(landscape, visible);
    eng::LayerGradient* panel = eng::LayerGradient::create(eng::Color4B(0, 0, 0, 255), eng::Color4B(0, 0, 0, 255));
    panel->setContentSize(box);
    panel->setPosition(eng::Vec2::zero());
    panel->setOpacity(0);
    panel->setName("confirmationLayerBoxMS");

    eng::Sprite* bg = eng::Sprite::createWithSpriteFrameName("popup_sm.png");
    bg->setAnchorPoint(eng::Vec2::zero());
    SizeFit::fit(bg, box.width, box.height);
    panel->addChild(bg, 0, "bg");

    eng::Sprite* bg1 = eng::Sprite::createWithSpriteFrameName("popup_txt_bg.png");
    // The top edge sits at 90% of the panel's height and the picture covers 50%, so it spans 40%
    // to 90%; its middle, 65%, is where the message goes.
    bg1->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    bg1->setPosition(0.5f * box.width, 0.9f * box.height);
    SizeFit::fit(bg1, 0.9f * box.width, 0.5f * box.height);
    panel->addChild(bg1, 0, "bg1");

    eng::Label* message = eng::Label::createWithTTF(record->text, Fonts::kBlack, 25.f,
                                                    eng::Size(0.9f * box.width - 20.f, 0.5f * box.height),
                                                    eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    message->setColor(eng::Color3B(254, 244, 219));
    message->setPosition(0.5f * box.width, 0.65f * box.height);
    panel->addChild(message, 0, "lblMessage");

    const bool confirmation = record->confirmation;
    eng::Label* noCaption = nullptr;
    if (confirmation) {
        noCaption =
            ScreenKit::label(Localization::localize("HELP_NO_UPPER"), Fonts::kBlack, 30.f, eng::Color3B(96, 34, 8));
        noCaption->setPosition(0.05f * box.width + 105.f, origin.y + 70.f);
        noCaption->setName("lblCancelNo");
        // cancelButton stays null in an OK-only box; the menu and the back key both test it.
        cancelButton = button("button.png", "btnCancelNo", eng::Vec2(0.05f * box.width + 105.f, origin.y + 30.f),
                              [this](eng::Ref* source) { ClickCancel(source); });
    }
    const float x = okX(confirmation, box.width);
    eng::Label* okCaption = ScreenKit::label(Localization::localize(confirmation ? "HELP_YES_UPPER" : "EGWS_OKEY"),
                                             Fonts::kBlack, 30.f, eng::Color3B(20, 94, 12));
    okCaption->setPosition(x, origin.y + 70.f);
    okCaption->setName("lblOk");
    okButton = button("green_button.png", "btnOk", eng::Vec2(x, origin.y + 30.f),
                      [this](eng::Ref* source) { ClickOk(source); });

    eng::Menu* menu = cancelButton ? eng::Menu::create(okButton, cancelButton) : eng::Menu::create(okButton);
    menu->setPosition(eng::Vec2::zero());
    menu->setName("menu");
    panel->addChild(menu);
    // The captions are the panel's children, not the menu's, and are added after it so that they
    // are drawn over the buttons.
    panel->addChild(okCaption);
    if (noCaption) panel->addChild(noCaption);

    dim->addChild(panel);
    // Centres the panel by its lower left corner, 10 points below the middle: with a visible size
    // of 1280x720, a zero origin and a 648x432 panel that is (316, 134).
    panel->setPosition(origin.x + 0.5f * visible.width - 0.5f * box.width,
                       origin.y + 0.5f * visible.height - 0.5f * box.height - 10.f);
}

void ShowMessageView::answer(bool ok) {
    // The listener may replace the scene or open another box; this view takes itself off the
    // scene once the answer is complete.
    SoundManager::playSound(SoundNames::Click);
    // Read at the moment of the answer, so a listener set after the box opened is the one called;
    // with none the box just closes.
    if (ShowMessageListener* listener = ShowMessage::getInstance()->listener) {
        if (ok)
            listener->ShowMessageOnOkClicked();
        else
            listener->ShowMessageOnCancelClicked();
    }
    removeFromParent();
}

void ShowMessageView::ClickOk(eng::Ref* /*source*/) { answer(true); }

void ShowMessageView::ClickCancel(eng::Ref* /*source*/) { answer(false); }

void ShowMessageView::onKeyReleased(int keyCode, eng::Event* event) {
    if (keyCode != eng::KeyCode::BACK) return;
    if (event) event->stopPropagation();
    // Both must agree before the key means NO: the record may have been refilled since this box
    // was built, and an OK-only box has no cancelButton.
    if (ShowMessage::getInstance()->confirmation && cancelButton)
        ClickCancel(cancelButton);
    else
        ClickOk(okButton);
}
