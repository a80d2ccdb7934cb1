/*
 * Feeds synthetic touches, drags, back presses and queued events to the event dispatcher and
 * checks which listeners hear them, and in what order. The fixture puts a scene on screen, and
 * target() adds nodes whose listeners write to a shared log, which the tests compare whole or
 * entry by entry. Other tests attach their own listeners to change the scene, the node tree or the
 * listener list in the middle of a dispatch. The last test drives a menu through the same
 * synthetic touches and looks at its items' state instead of the log.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SyntheticInput.h"

using namespace eng;
namespace et = eng::testing;

namespace {

// The members are public because the table in the first test reaches them through an InputTest&
// from inside a derived test class, which protected access would not allow.
class InputTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // The frame is half the design size on both axes (540/1080 = 960/1920 = 0.5), so a mix-up
        // of pixels and world units changes the result instead of passing unnoticed.
        Director::getInstance()->setFrameSize(Size(540, 960));
        Director::getInstance()->setDesignResolutionSize(1080, 1920);
        scene = Scene::create();
        scene->setName("scene");
        Director::getInstance()->runWithScene(scene);
    }

    /// A 100x100 node at `pos` (lower-left) whose listener claims touches inside it and
    /// logs every phase as "<name>:<phase>".
    Node* target(Node* parent, const std::string& name, Vec2 pos, int z = 0, bool swallow = true) {
        Node* node = Node::create();
        node->setName(name);
        node->setContentSize(Size(100, 100));
        node->setPosition(pos);
        parent->addChild(node, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, node](Touch* t, Event*) {
            // The rectangle is in the node's own space, so the touch has to be converted first:
            // for a node at (500, 500), a touch at (50, 50) becomes (-450, -450) and is refused.
            const Vec2 p = node->convertToNodeSpace(t->getLocation());
            const bool inside = Rect(0, 0, 100, 100).containsPoint(p);
            if (inside) log.push_back(node->getName() + ":began");
            // The answer decides whether the touch is claimed; a refused touch brings this
            // listener no moved or ended calls.
            return inside;
        };
        // Later phases are logged without a position test, so the log shows what was delivered
        // even if the finger has left the node.
        l->onTouchMoved = [this, node](Touch*, Event*) { log.push_back(node->getName() + ":moved"); };
        l->onTouchEnded = [this, node](Touch*, Event*) { log.push_back(node->getName() + ":ended"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return node;
    }

    // Borrowed: the fixture takes no reference of its own, so after a scene change use this only
    // as an address to compare.
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(InputTest, TopmostClaimerWinsAcrossGlobalZLocalZAndChildren) {
    struct Case {
        const char* what;
        // Takes the fixture as an argument, so the table's lambdas need no captures.
        std::function<void(InputTest&)> build;
        std::string expectedFirst;
    };
    const Case cases[] = {
        {"later sibling above earlier",
         [](InputTest& t) {
             t.target(t.scene, "a", {0, 0});
             t.target(t.scene, "b", {0, 0});
         },
         "b"},
        {"higher local z above later arrival",
         [](InputTest& t) {
             // The node with the larger z is added first, so arrival order alone would give the
             // wrong winner.
             t.target(t.scene, "high", {0, 0}, 5);
             t.target(t.scene, "low", {0, 0}, 1);
         },
         "high"},
        {"child with z >= 0 above its parent",
         [](InputTest& t) {
             Node* parent = t.target(t.scene, "parent", {0, 0});
             t.target(parent, "child", {0, 0});
         },
         "child"},
        {"child with z < 0 below its parent",
         [](InputTest& t) {
             Node* parent = t.target(t.scene, "parent", {0, 0});
             t.target(parent, "under", {0, 0}, -1);
         },
         "parent"},
        {"global z beats scene order",
         [](InputTest& t) {
             // Global z 10 has to win over a sibling that is both newer and far higher in local z
             // (99).
             t.target(t.scene, "lifted", {0, 0})->setGlobalZOrder(10);
             t.target(t.scene, "later", {0, 0}, 99);
         },
         "lifted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nodes left from the case before would overlap the new ones and could swallow the tap.
        scene->removeAllChildren();
        log.clear();
        c.build(*this);
        // (50, 50) lies inside every node the cases build, so order alone decides. The winner
        // swallows the touch, which leaves exactly two entries, began and ended.
        et::tap({50, 50});
        // Asserted rather than expected, because the next lines index the log.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], c.expectedFirst + ":began");
        EXPECT_EQ(log[1], c.expectedFirst + ":ended");
    }
}

TEST_F(InputTest, NonSwallowingClaimersAllGetTheTouchAndFollowUpsGoOnlyToClaimers) {
    target(scene, "bottom", {0, 0}, 0, false);
    target(scene, "top", {0, 0}, 1, false);
    // With the highest z this one comes first in order, but the touch is outside it. It must log
    // nothing and must not keep the touch from the two below.
    target(scene, "elsewhere", {500, 500}, 2, false);
    // One step gives one moved phase, so two claimers with three phases each make six entries, top
    // before bottom in every phase.
    et::drag({50, 50}, {60, 60}, 1);
    EXPECT_EQ(log, (Log{"top:began", "bottom:began", "top:moved", "bottom:moved", "top:ended", "bottom:ended"}));
}

TEST_F(InputTest, HiddenNodesAndNodesUnderHiddenAncestorsTakeNoTouches) {
    // Both invisible targets lie above the visible one and would swallow the tap if they were
    // asked.
    Node* hidden = target(scene, "hidden", {0, 0}, 2);
    hidden->setVisible(false);
    Node* parent = Node::create();
    parent->setVisible(false);
    scene->addChild(parent, 3);
    // This node is itself visible; only its parent is hidden.
    target(parent, "inside", {0, 0});
    target(scene, "shown", {0, 0}, 1);
    et::tap({50, 50});
    EXPECT_EQ(log, (Log{"shown:began", "shown:ended"}));
}

TEST_F(InputTest, AListenerOfANodeRemovedDuringDispatchNeverFires) {
    Node* victim = target(scene, "victim", {0, 0}, 0, false);
    Node* remover = Node::create();
    // A z of 1 puts the remover ahead of the victim, so the removal happens before the victim's
    // turn in the same dispatch.
    scene->addChild(remover, 1);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("remover:began");
        victim->removeFromParent();
        // The touch stays unclaimed and would go on to the victim, so only the removal can keep it
        // silent.
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, remover);
    et::tap({50, 50});
    // The second tap shows that the listener stays gone for later events, not just for the one in
    // progress.
    et::tap({50, 50});
    EXPECT_EQ(log, (Log{"remover:began", "remover:began"}));
}

TEST_F(InputTest, ANodeRemovedInItsOwnCallbackSurvivesToTheCallbacksEnd) {
    Node* self = Node::create();
    scene->addChild(self);
    step();  // drain the pool: the scene holds the only reference
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [&](Touch*, Event* e) {
        Node* n = e->getCurrentTarget();
        // This drops the scene's reference, the only one left after the step above, so the
        // dispatcher itself has to keep the node alive until the callback returns.
        n->removeFromParent();
        n->setName("still here");  // must not touch freed memory
        log.push_back(n->getName());
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, self);
    et::tap({10, 10});
    EXPECT_EQ(log, (Log{"still here"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(InputTest, ATouchOnAPendingReplacedSceneGoesNowhere) {
    target(scene, "old", {0, 0});
    Scene* next = Scene::create();
    target(next, "new", {0, 0});
    // The swap is only pending here: the old scene is on its way out and the new one does not run
    // yet, so neither target may claim the touch below.
    Director::getInstance()->replaceScene(next);
    et::touchDown({50, 50});
    EXPECT_TRUE(log.empty());
    // The next touch goes to the scene that took over once the event was done.
    et::touchUp({50, 50});
    et::tap({50, 50});
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_EQ(log, (Log{"new:began", "new:ended"}));
}

TEST_F(InputTest, ReplacingTheSceneFromATouchStopsTheRestOfTheBatchReachingIt) {
    // It does not matter here that this target swallows nothing: it lies below the listener that
    // changes the scene and would log if the touch still reached it.
    target(scene, "below", {0, 0}, 0, false);
    Node* top = Node::create();
    scene->addChild(top, 1);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("top:began");
        Director::getInstance()->replaceScene(Scene::create());
        // Refusing the touch leaves it free to travel on, so the scene change is what must stop
        // it.
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, top);
    et::touchDown({50, 50});
    EXPECT_EQ(log, (Log{"top:began"}));
    // By the time touchDown returns the swap is done. Only addresses are compared; the old scene
    // is not dereferenced.
    EXPECT_NE(Director::getInstance()->getRunningScene(), scene);
}

TEST_F(InputTest, QueuedInputIsDeliveredAtTheNextFrameInScreenPixels) {
    target(scene, "t", {0, 0});
    // Frame 540x960 shows design 1080x1920 at half scale: world (50, 50) is pixel (25, 935).
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Pixel y counts down from the top of the frame: x = 50 * 0.5 = 25 and y = 960 - 50 * 0.5 =
    // 935.
    dispatcher->queueTouch(EventDispatcher::TouchPhase::Began, 3, Vec2(25, 935));
    dispatcher->queueTouch(EventDispatcher::TouchPhase::Ended, 3, Vec2(25, 935));
    // Queueing only stores the events; nothing is delivered until the frame runs.
    EXPECT_TRUE(log.empty());
    step();
    EXPECT_EQ(log, (Log{"t:began", "t:ended"}));
}

TEST_F(InputTest, ADoubleTapInOneFrameNavigatesOnce) {
    // Both scenes have a button at the same place that goes on to the next screen.
    Scene* next = Scene::create();
    Scene* last = Scene::create();
    auto navigating = [this](Scene* from, Scene* to) {
        auto* l = EventListenerTouchOneByOne::create();
        // Claims a touch anywhere, since an ended phase is delivered only to a listener that
        // claimed the began.
        l->onTouchBegan = [](Touch*, Event*) { return true; };
        l->onTouchEnded = [this, to](Touch*, Event*) {
            log.push_back("go");
            Director::getInstance()->replaceScene(to);
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, from);
    };
    navigating(scene, next);
    navigating(next, last);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Four events wait for a single frame. The first release asks for the next scene; if the
    // second tap reached that scene's listener, the log would hold two entries and the last scene
    // would run.
    for (int tap = 0; tap < 2; ++tap) {
        dispatcher->queueTouch(EventDispatcher::TouchPhase::Began, 0, Vec2(25, 935));
        dispatcher->queueTouch(EventDispatcher::TouchPhase::Ended, 0, Vec2(25, 935));
    }
    step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_EQ(log, (Log{"go"}));
}

TEST_F(InputTest, TouchReportsWorldLocationsDeltaAndId) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<Vec2> deltas;
    int id = -1;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        id = t->getId();
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { deltas.push_back(t->getDelta()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    // Two steps from (100, 100) to (140, 60) move (20, -20) each, made by the touch with id 7.
    et::drag({100, 100}, {140, 60}, 2, 7);
    EXPECT_EQ(id, 7);
    ASSERT_EQ(deltas.size(), 2u);
    // The second delta tells the two readings apart: measured from the previous position it is
    // (20, -20), from the start it would be (40, -40).
    EXPECT_NEAR(deltas[1].x, 20.f, 1e-3);
    EXPECT_NEAR(deltas[1].y, -20.f, 1e-3);
}

TEST_F(InputTest, ListenersAddedOrRemovedDuringDispatchAreSafe) {
    Node* a = Node::create();
    scene->addChild(a);
    auto* first = EventListenerTouchOneByOne::create();
    EventListenerTouchOneByOne* second = EventListenerTouchOneByOne::create();
    second->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("second");
        return false;
    };
    first->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("first");
        auto* d = Director::getInstance()->getEventDispatcher();
        // The listener removes itself while its own callback is running, then removes one that is
        // still waiting for its turn.
        d->removeEventListener(first);
        d->removeEventListener(second);
        d->addEventListenerWithSceneGraphPriority(second->clone(), a);  // from the next event on
        return false;
    };
    auto* d = Director::getInstance()->getEventDispatcher();
    // On one node the listener added first is called first, and the expected log depends on that.
    d->addEventListenerWithSceneGraphPriority(first, a);
    d->addEventListenerWithSceneGraphPriority(second, a);
    et::tap({1, 1});
    et::tap({1, 1});
    // The first tap logs "first" only, because the second listener is gone and its clone has to
    // wait. The second tap reaches just the clone, which logs "second".
    EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST_F(InputTest, KeysFollowTheSameOrderAndStopPropagation) {
    auto key = [&](Node* n, const std::string& name, bool stop) {
        auto* l = EventListenerKeyboard::create();
        // Name and flag are captured by value because the callback runs long after this helper has
        // returned.
        l->onKeyReleased = [this, name, stop](int code, Event* e) {
            log.push_back(name + ":" + std::to_string(code));
            if (stop) e->stopPropagation();
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    };
    Node* popup = Node::create();
    Node* screen = Node::create();
    Node* offstage = Node::create();
    scene->addChild(screen, 0);
    scene->addChild(popup, 10);
    key(screen, "screen", false);
    key(popup, "popup", false);
    key(offstage, "offstage", false);  // not running: never hears anything
    et::pressBack();
    EXPECT_EQ(log, (Log{"popup:6", "screen:6"}));
    log.clear();
    // This listener joins the popup after the one already there, so the older one still hears the
    // key first. The stop then keeps it from the screen below.
    key(popup, "closer", true);
    et::pressBack();
    EXPECT_EQ(log, (Log{"popup:6", "closer:6"}));
}

TEST_F(InputTest, MenuItemActivatesOnReleaseOverTheSameItemWhileEnabled) {
    auto picture = [](float w, float h) {
        Node* n = Node::create();
        n->setContentSize(Size(w, h));
        return n;
    };
    std::vector<Ref*> activated;
    auto* one = MenuItemSprite::create(picture(100, 100), picture(100, 100), [&](Ref* r) { activated.push_back(r); });
    auto* two = MenuItemSprite::create(picture(100, 100), picture(100, 100), [&](Ref* r) { activated.push_back(r); });
    one->setPosition(100, 100);
    two->setPosition(300, 100);
    // The null pointer ends the variable argument list.
    Menu* menu = Menu::create(one, two, nullptr);
    // With the menu at the origin the items' positions are also world positions, so the touches
    // below can use the same numbers.
    menu->setPosition(0, 0);
    scene->addChild(menu);

    et::touchDown({100, 100});
    EXPECT_TRUE(one->isSelected());
    EXPECT_TRUE(one->getSelectedImage()->isVisible());
    EXPECT_FALSE(one->getNormalImage()->isVisible());
    // The items are 200 apart and 100 wide, so this move leaves the first one, which must lose its
    // selection at once and not only on release.
    et::touchMove({300, 100});
    EXPECT_FALSE(one->isSelected());
    et::touchUp({300, 100});  // released over another item: nothing
    EXPECT_TRUE(activated.empty());

    et::tap({110, 90});
    // The list keeps growing across the test, so the count of 1 also shows that the earlier drag
    // activated nothing.
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(activated[0], one);

    one->setEnabled(false);
    et::tap({100, 100});
    // Still the one activation from before: a disabled item adds none.
    EXPECT_EQ(activated.size(), 1u);
}
