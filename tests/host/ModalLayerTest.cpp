/*
 * Checks the modal base layer: how it fits its content rectangle to the screen on creation and
 * after a rotation, and that it keeps taps from whatever lies below it.
 */
#include <gtest/gtest.h>

#include "app/VELBaseLayer.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SyntheticInput.h"
#include "support/EngineTest.h"

namespace {

// A screen size with the content rectangle expected at creation and the one expected after
// applicationHasNewRotation.
struct Case {
    float w, h;
    eng::Rect created, rotated;
    bool landscape;
};

void expectRect(const eng::Rect& r, const eng::Rect& want) {
    EXPECT_NEAR(r.origin.x, want.origin.x, 0.01f);
    EXPECT_NEAR(r.origin.y, want.origin.y, 0.01f);
    EXPECT_NEAR(r.size.width, want.size.width, 0.01f);
    EXPECT_NEAR(r.size.height, want.size.height, 0.01f);
}

// Counts the taps the base class reports through clicked(), so a test can see that the layer
// itself got the touch.
class TapLayer : public VELBaseLayer {
public:
    static TapLayer* create() {
        auto* layer = new TapLayer();
        layer->init();
        layer->addTouchHandler(true);
        layer->autorelease();
        return layer;
    }
    void clicked() override { ++clicks; }
    int clicks = 0;
};

}  // namespace

using ModalLayer = EngineTest;

TEST_F(ModalLayer, ContentRectanglesKeepTheAspectAtMostOneAndAHalf) {
    // Sizes derive from a ratio of 1.5. At creation 1920 x 1080 narrows to 1080 * 1.5 = 1620,
    // centred at (1920 - 1620) / 2 = 150; a rotation gives it the full width. At 1024 x 768 the
    // rotation sets the height to 1024 / 1.5 = 682.667, centred at 42.667. Upright screens get
    // height / 1.5 as their largest width both times, and a square one counts as upright.
    const Case cases[] = {
        {1920, 1080, {150, 0, 1620, 1080}, {0, 0, 1920, 1080}, true},
        {1024, 768, {0, 0, 1024, 768}, {0, 42.667f, 1024, 682.667f}, true},
        {768, 1024, {42.667f, 0, 682.667f, 1024}, {42.667f, 0, 682.667f, 1024}, false},
        {1080, 1920, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}, false},
        {1500, 1000, {0, 0, 1500, 1000}, {0, 0, 1500, 1000}, true},
        {800, 800, {133.333f, 0, 533.333f, 800}, {133.333f, 0, 533.333f, 800}, false},
    };
    eng::Director* director = eng::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        director->setFrameSize(eng::Size(c.w, c.h));
        // Matching the design size to the frame keeps the scale at 1, so the expected numbers are
        // plain screen units.
        director->setDesignResolutionSize(c.w, c.h);
        TapLayer* layer = TapLayer::create();
        EXPECT_EQ(layer->landscape, c.landscape);
        expectRect(layer->contentRect, c.created);
        EXPECT_EQ(layer->getContentSize().width, c.w);
        layer->applicationHasNewRotation();
        expectRect(layer->contentRect, c.rotated);
    }
}

TEST_F(ModalLayer, SwallowsTouchesMeantForTheSceneBelow) {
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Node* button = eng::Node::create();
    scene->addChild(button);
    int belowTouches = 0;
    auto* below = eng::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&belowTouches](eng::Touch*, eng::Event*) {
        ++belowTouches;
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, button);
    step(1);
    eng::testing::tap(eng::Vec2(100, 100));
    // Proves that the lower listener works; without it, a count that stays at 1 after the second
    // tap would mean nothing.
    ASSERT_EQ(belowTouches, 1);

    TapLayer* layer = TapLayer::create();
    scene->addChild(layer, 10);
    step(1);
    eng::testing::tap(eng::Vec2(100, 100));
    EXPECT_EQ(belowTouches, 1);
    EXPECT_EQ(layer->clicks, 1);
}
