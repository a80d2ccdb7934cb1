/*
 * Builds a toast node from a dark box and a text label, adds it to the running scene and lets one
 * action sequence wait, fade and remove it. The scene keeps the toast alive from then on, so the
 * returned pointer is good only until the toast has gone.
 */
#include "host/HostToast.h"

#include <climits>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace host {

HostToast* HostToast::show(const std::string& text, float seconds) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = director->getRunningScene();
    if (!scene) return nullptr;
    auto* toast = new HostToast();
    toast->autorelease();
    toast->setName("HostToast");
    // The fade below runs on the toast alone; cascading carries its opacity to the box and the
    // label.
    toast->setCascadeOpacityEnabled(true);
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Zero height leaves the label free to grow as the text wraps at 80% of the visible width.
    eng::Label* label = eng::Label::createWithTTF(text, "fonts/Lato-Regular.woff", 22.f,
                                                  eng::Size(visible.width * 0.8f, 0.f), eng::TextHAlignment::CENTER);
    label->setName("text");
    const eng::Size textSize = label->getContentSize();
    auto* box = eng::LayerColor::create(eng::Color4B(0, 0, 0, 200), textSize.width + 24.f, textSize.height + 16.f);
    // Centres the box on the toast's origin: text of 200 by 30 makes a box of 224 by 46, placed at
    // (-112, -23).
    box->setPosition(eng::Vec2(-box->getContentSize().width / 2.f, -box->getContentSize().height / 2.f));
    toast->addChild(box);
    label->setPosition(eng::Vec2::zero());
    toast->addChild(label);
    toast->setPosition(eng::Vec2(origin.x + visible.width / 2.f, origin.y + 60.f));
    scene->addChild(toast, INT_MAX);
    toast->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::FadeOut::create(0.4f),
                                           eng::CallFunc::create([toast] {
                                               // Removed from inside its own action: alive to the frame's end.
                                               toast->retain();
                                               toast->autorelease();
                                               toast->removeFromParent();
                                           }), nullptr));
    return toast;
}

}  // namespace host
