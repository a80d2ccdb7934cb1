/*
 * Checks ScreenKit's hit test on a real node tree. A parent moved by (100, 50) holds a 40 by 20
 * button, and one table of world points runs against it while its scale and rotation change.
 */
#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "widgets/ScreenKit.h"

namespace {

class ScreenKitTest : public WidgetScene {};

// The hit test every screen's buttons use: the node's own rectangle as drawn, edges included,
// after its parent's move, its scale, its anchor and its rotation.
TEST_F(ScreenKitTest, AHitIsAPointOnTheNodeAsDrawn) {
    open(960, 540);
    eng::Node* parent = eng::Node::create();
    parent->setPosition(100, 50);
    scene->addChild(parent);
    eng::Node* button = eng::Node::create();
    button->setContentSize(eng::Size(40, 20));
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    button->setPosition(200, 100);  // centre (300, 150) in the world
    parent->addChild(button);
    struct Case {
        const char* name;
        float scale, rotation;
        eng::Vec2 world;
        bool hit;
    };
    // The button reaches 20 points sideways and 10 up and down from (300, 150), so x runs from 280
    // to 320 and y from 140 to 160. Doubled, it reaches x 340, which takes in 335. Turned by 90
    // degrees, the reaches swap: y goes up to 170, so 168 hits, and x stops at 310, so 318 misses.
    const Case cases[] = {
        {"centre", 1, 0, {300, 150}, true},
        {"lower left corner", 1, 0, {280, 140}, true},
        {"upper right corner", 1, 0, {320, 160}, true},
        {"just right of it", 1, 0, {320.5f, 150}, false},
        {"just below it", 1, 0, {300, 139.5f}, false},
        {"inside only when doubled", 1, 0, {335, 150}, false},
        {"doubled", 2, 0, {335, 150}, true},
        {"upright after a quarter turn", 1, 90, {300, 168}, true},
        {"across after a quarter turn", 1, 90, {318, 150}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->setScale(c.scale);
        button->setRotation(c.rotation);
        EXPECT_EQ(ScreenKit::hits(button, c.world), c.hit);
    }
    EXPECT_FALSE(ScreenKit::hits(nullptr, eng::Vec2(300, 150))) << "a missing picture is never hit";
}

}  // namespace
