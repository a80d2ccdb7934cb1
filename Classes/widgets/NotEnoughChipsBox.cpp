/*
 * Builds and re-fits the box shown when chips run out. Opening makes a dimmed full-size layer,
 * fills a box with picture, message and buttons, then hangs the box on the layer and hands both
 * pointers back. Whether a rewarded video is ready is asked once, while the box is built, and
 * decides between one centred button and two at the sides. Nothing is stored between calls, so the
 * caller passes the same layer and box back when the visible size changes.
 */
#include "widgets/NotEnoughChipsBox.h"

#include "Common/Fonts.h"
#include "Common/nodeutils.h"
#include "app/Localization.h"
#include "app/ThirdPartyManager.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ResizeTo.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "widgets/ScreenKit.h"
#include "widgets/SizeFit.h"

namespace {

const eng::Color3B kButtonText(96, 34, 8);

// Picks one of three font sizes by the current language. The OK caption, for instance, asks for
// (25, 22, 30) and gets 25 in German, 22 in Portuguese and 30 in any other language.
float languageSize(float german, float portuguese, float other) {
    const int language = Localization::getLanguageCode();
    return language == Localization::kGerman ? german : language == Localization::kPortuguese ? portuguese : other;
}

}  // namespace

// The layer joins the screen first and the box joins the layer last, when its children are already
// in place. `panel` is written just before the return, so its value on entry does not matter.
eng::LayerColor* NotEnoughChipsBox::open(eng::Node* screen, bool landscape, const std::string& message,
                                         const Button& ok, const Button& watch, eng::Node*& panel) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const float w = visible.width, h = visible.height, oy = origin.y;

    eng::LayerColor* layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 170), w, h);
    layer->setPosition(origin);
    screen->addChild(layer);
    layer->setLocalZOrder(100);

    // S is the shorter side when `landscape` matches the window, which gives the box one size in
    // both orientations: a 960 x 540 and a 540 x 960 window both yield S = 540 and a box of 486 x
    // 351.
    const float S = landscape ? h : w;
    const float pw = 0.9f * S, ph = 0.65f * S;
    eng::Node* box = eng::Node::create();
    box->setContentSize(eng::Size(pw, ph));
    // The picture and the text field are optional: when the add call gives null, the step is
    // skipped and the box still gets its text and buttons.
    if (eng::Sprite* picture = ScreenKit::add(box, ScreenKit::frameSprite("popup_sm.png"))) {
        picture->setAnchorPoint(eng::Vec2::zero());
        SizeFit::fit(picture, pw, ph);
    }
    if (eng::Sprite* field = ScreenKit::add(box, ScreenKit::frameSprite("popup_txt_bg.png"))) {
        field->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        field->setPosition(0.5f * pw, 0.9f * ph);
        SizeFit::fit(field, 0.9f * pw, 0.5f * ph);
    }
    eng::Label* text = ScreenKit::add(
        box, ScreenKit::label(Localization::localize(message), Fonts::kBlack, 25.f, eng::Color3B(254, 244, 219)));
    text->setDimensions(0.9f * pw - 20.f, 0.5f * ph);
    text->setPosition(0.5f * pw, 0.65f * ph);

    const float caption = languageSize(25.f, 22.f, 30.f);
    const bool video = ThirdPartyManager::getInstance()->isRewardedAdAvailableNow();
    const float baseY = ph / 12.f + oy;
    // 105 is half of the 210 points a button is fitted to, so beside a video button OK begins 5%
    // of the box width from the left edge. For pw = 486 OK is centred at 129.3 and the video
    // button at 356.7, leaving 17.4 points between them. Alone, OK sits in the middle.
    const float okX = video ? 0.05f * pw + 105.f : 0.5f * pw;
    auto addButton = [box, baseY](const char* frame, const Button& button, float x) {
        if (eng::ui::Button* b = ScreenKit::releaseButton(box, frame, button.action)) {
            b->setName(button.name);
            b->setAnchorPoint(eng::Vec2(0.5f, 0.f));
            b->setPosition(x, baseY + 30.f);
            SizeFit::fit(b, 210.f, 80.f);
        }
    };
    addButton("button.png", ok, okX);
    ScreenKit::add(box, ScreenKit::label(Localization::localize("EGWS_OKEY"), Fonts::kBlack, caption, kButtonText))
        ->setPosition(okX, baseY + 70.f);
    if (video) {
        const float x = 0.95f * pw - 105.f;
        addButton("green_button.png", watch, x);
        eng::Label* note =
            ScreenKit::add(box, ScreenKit::label(Localization::localize("EGWS_WATCH_AD_GET_CHIPS"), Fonts::kBlack,
                                                 languageSize(14.f, 15.f, 17.f), eng::Color3B::WHITE));
        note->setPosition(x, baseY + 23.f);
        note->setGlobalZOrder(1600.f);
        eng::Label* chips = ScreenKit::add(
            box, ScreenKit::label(Localization::localize("EGWS_GET_CHIPS"), Fonts::kBlack, caption, kButtonText));
        chips->setPosition(x, baseY + 70.f);
        chips->setGlobalZOrder(1600.f);
    }
    box->setPosition(origin.x + 0.5f * w - 0.5f * pw, oy + 0.5f * h - 0.5f * ph - 10.f);
    layer->addChild(box);
    layer->setName("backgroundLayerMessage");
    panel = box;
    return layer;
}

void NotEnoughChipsBox::layOut(eng::Node* layer, eng::Node* panel, bool landscape, float glide, int tag) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const float S = landscape ? visible.height : visible.width;
    layer->setContentSize(visible);
    layer->setPosition(origin);
    // The position is that of the box's lower left corner, so half of the target size is taken off
    // the window's centre. A 960 x 540 landscape window gives S = 540, a size of 486 x 324 and a
    // corner at (237, 98) for a zero origin. Size and place change together within one spawned
    // action; the box's children are not touched here.
    nodeutils::run_action(
        panel,
        eng::Spawn::create(eng::ResizeTo::create(glide, eng::Size(0.9f * S, 0.6f * S)),
                           eng::MoveTo::create(glide, eng::Vec2(origin.x + visible.width / 2.f - 0.45f * S,
                                                                origin.y + visible.height / 2.f - 0.3f * S - 10.f))),
        tag, true, false);
}
