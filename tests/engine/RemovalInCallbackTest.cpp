// Every popup of the game closes itself from a button, a key or a timed call somewhere below
// it. Whatever the callback removes (its own node, an ancestor, the whole layer) must outlive
// the callback and go at the end of the frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/EngineTest.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SyntheticInput.h"
#include "engine/ui/Widget.h"

using namespace eng;
namespace et = eng::testing;

namespace {

/// A layer that says when it is destroyed.
class Popup : public Node {
public:
    static Popup* create(bool* destroyed) {
        auto* p = new Popup();
        p->destroyed_ = destroyed;
        p->setContentSize(Size(400, 400));
        p->autorelease();
        return p;
    }
    ~Popup() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

Node* box(Node* parent) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 100));
    parent->addChild(n);
    return n;
}

// Puts something under `frame` (a child of the popup) that calls `close` from its own callback;
// `fire` then makes that callback happen.
struct Trigger {
    const char* name;
    std::function<void(Node* frame, std::function<void()> close)> build;
    std::function<void()> fire;
};

void step() { Director::getInstance()->step(1.f / 60.f); }

const Trigger kTriggers[] = {
    {"touch listener",
     [](Node* frame, std::function<void()> close) {
         auto* l = EventListenerTouchOneByOne::create();
         l->onTouchBegan = [](Touch*, Event*) { return true; };
         l->onTouchEnded = [close](Touch*, Event*) { close(); };
         Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, box(frame));
     },
     [] { et::tap({50, 50}); }},
    {"menu item",
     [](Node* frame, std::function<void()> close) {
         Node* picture = Node::create();
         picture->setContentSize(Size(100, 100));
         auto* item = MenuItemSprite::create(picture, nullptr, [close](Ref*) { close(); });
         item->setPosition(50, 50);
         Menu* menu = Menu::createWithArray({item});
         menu->setPosition(0, 0);
         frame->addChild(menu);
     },
     [] { et::tap({50, 50}); }},
    {"widget click",
     [](Node* frame, std::function<void()> close) {
         auto* w = ui::Widget::create();
         w->setAnchorPoint(Vec2(0, 0));
         w->setContentSize(Size(100, 100));
         w->setTouchEnabled(true);
         w->addClickEventListener([close](Ref*) { close(); });
         frame->addChild(w);
     },
     [] { et::tap({50, 50}); }},
    {"back key",
     [](Node* frame, std::function<void()> close) {
         auto* l = EventListenerKeyboard::create();
         l->onKeyReleased = [close](int, Event*) { close(); };
         Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, box(frame));
     },
     [] { et::pressBack(); }},
    {"call func",
     [](Node* frame, std::function<void()> close) {
         box(frame)->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(close), nullptr));
     },
     [] {
         for (int i = 0; i < 10; ++i) step();
     }},
    {"timer",
     [](Node* frame, std::function<void()> close) { box(frame)->scheduleOnce([close](float) { close(); }, 0.1f, "close"); },
     [] {
         for (int i = 0; i < 10; ++i) step();
     }},
};

class RemovalInCallbackTest : public EngineTest {};

}  // namespace

TEST_F(RemovalInCallbackTest, APopupClosedFromBelowLivesUntilTheFrameEnds) {
    // Two ways out: the popup takes itself away, or its owner clears all its children.
    const struct {
        const char* name;
        std::function<void(Scene*, Node*)> remove;
    } removals[] = {
        {"removeFromParent", [](Scene*, Node* popup) { popup->removeFromParent(); }},
        {"removeAllChildren", [](Scene* scene, Node*) { scene->removeAllChildren(); }},
    };
    for (const Trigger& trigger : kTriggers) {
        for (const auto& removal : removals) {
            SCOPED_TRACE(std::string(trigger.name) + " / " + removal.name);
            Scene* scene = Scene::create();
            Director::getInstance()->replaceScene(scene);
            step();
            bool destroyed = false;
            Popup* popup = Popup::create(&destroyed);
            scene->addChild(popup);
            Node* frame = Node::create();
            popup->addChild(frame);
            int closes = 0;
            trigger.build(frame, [&] {
                ++closes;
                removal.remove(scene, popup);
                EXPECT_FALSE(destroyed) << "destroyed inside the callback";
                popup->setName("closed");  // what a popup does after closing: touch its members
                EXPECT_EQ(frame->getParent(), popup);
            });
            step();  // the pool lets go: the scene holds the popup's only reference
            ASSERT_FALSE(destroyed);
            trigger.fire();
            EXPECT_EQ(closes, 1);
            EXPECT_EQ(scene->getChildrenCount(), 0u);
            step();
            EXPECT_TRUE(destroyed) << "gone once the frame is over";
        }
    }
}
