/*
 * Opens the message box on a scene and lays an open one out again. Both entry points hang on node
 * names: show names the view, the view names its inner nodes while it builds itself, and resize
 * walks down those names from scene to view, layers, panel and buttons. The shared record supplies
 * the orientation and the kind of box at the moment resize runs. Layers change their content size,
 * while pictures and buttons are scaled, and the animated parts share one duration.
 */
#include "widgets/ShowMessage.h"

#include <climits>

#include "engine/actions/MoveTo.h"
#include "engine/actions/ResizeTo.h"
#include "engine/actions/Spawn.h"
#include "Common/nodeutils.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "widgets/ShowMessageView.h"
#include "widgets/SizeFit.h"

namespace {

constexpr float kDuration = 0.2f;

// Sizes through the content size, not the scale, so children keep their own scale and resize has
// to place each of them itself.
void resizeAndMove(eng::Node* node, eng::Size size, eng::Vec2 position) {
    nodeutils::run_action(node,
                          eng::Spawn::create(eng::ResizeTo::create(kDuration, size), eng::MoveTo::create(kDuration, position)),
                          1234, true, false);
}

}  // namespace

ShowMessage* ShowMessage::getInstance() {
    // Built on the first call and kept until the program ends, so the pointer may be held.
    static ShowMessage record;
    return &record;
}

bool ShowMessage::show(eng::Scene* scene) {
    ShowMessageView* view = ShowMessageView::create();
    if (!view) return false;
    view->setAnchorPoint(eng::Vec2::zero());
    view->setPosition(eng::Vec2::zero());
    // The size must be set before initOptions, which makes the colour layer as large as the view.
    view->setContentSize(eng::Director::getInstance()->getVisibleSize());
    view->initOptions();
    scene->addChild(view, INT_MAX, "ShowMessageView");
    return true;
}

bool ShowMessage::resize(eng::Scene* scene) {
    auto* view = scene->getChildByName<ShowMessageView>("ShowMessageView");
    if (!view) return false;
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    view->applicationHasNewRotation();
    view->setContentSize(visible);
    view->setPosition(eng::Vec2::zero());

    eng::Node* color = view->getChildByName("ShowMessageLayerColor");
    // From here on a missing node ends the layout but still reports true, since a box was found.
    if (!color) return true;
    color->setContentSize(view->getContentSize());
    color->setPosition(eng::Vec2::zero());
    eng::Node* dim = color->getChildByName("confirmationLayerMS");
    if (!dim) return true;
    resizeAndMove(dim, visible, origin);

    eng::Node* box = dim->getChildByName("confirmationLayerBoxMS");
    if (!box) return true;
    // The size before the animation, which takes 0.2 seconds to reach next.
    const eng::Size current = box->getContentSize();
    const eng::Size next = ShowMessageView::boxSize(landscape, visible);
    box->setPosition(eng::Vec2::zero());
    resizeAndMove(box, next,
                  eng::Vec2(origin.x + 0.5f * visible.width - 0.5f * next.width,
                            origin.y + 0.5f * visible.height - 0.5f * next.height - 10.f));
    if (eng::Node* bg = box->getChildByName("bg")) SizeFit::slide(bg, next.width, next.height, eng::Vec2::zero(), kDuration);
    if (eng::Node* bg1 = box->getChildByName("bg1"))
        SizeFit::slide(bg1, 0.9f * next.width, 0.5f * next.height,
                       eng::Vec2(0.5f * current.width, 0.9f * current.height), kDuration);
    if (auto* message = box->getChildByName<eng::Label>("lblMessage")) {
        message->setPosition(0.5f * current.width, 0.65f * current.height);
        message->setDimensions(0.9f * current.width - 20.f, 0.5f * current.height);
    }
    eng::Node* menu = box->getChildByName("menu");
    if (!menu) return true;
    // An OK-only box has neither lblCancelNo nor btnCancelNo, so both lookups find nothing and are
    // skipped.
    if (eng::Node* caption = box->getChildByName("lblCancelNo"))
        caption->setPosition(0.05f * current.width + 105.f, origin.y + 70.f);
    if (eng::Node* no = menu->getChildByName("btnCancelNo"))
        SizeFit::slide(no, 210.f, 80.f, eng::Vec2(0.05f * next.width + 105.f, origin.y + 30.f), kDuration);
    if (eng::Node* caption = box->getChildByName("lblOk"))
        caption->setPosition(ShowMessageView::okX(confirmation, current.width), origin.y + 70.f);
    if (eng::Node* ok = menu->getChildByName("btnOk"))
        SizeFit::slide(ok, 210.f, 80.f, eng::Vec2(ShowMessageView::okX(confirmation, next.width), origin.y + 30.f), kDuration);
    return true;
}
