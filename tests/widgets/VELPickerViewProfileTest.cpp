#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "WidgetScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/SyntheticInput.h"
#include "widgets/VELPickerViewProfile.h"
#include "widgets/VELPickerViewProfileDelegate.h"

namespace {

using Picker = VELPickerViewProfile<eng::Node>;

struct Reports : VELPickerViewProfileDelegate {
    void pickerViewProfileIndexChanged(int tag, int index) override { seen.emplace_back(tag, index); }
    std::vector<std::pair<int, int>> seen;
};

class PickerTest : public WidgetScene {
protected:
    // A width x 100 picker at (180, 200) of `count` items 80 points wide, item `start` centred.
    Picker* make(int count, int start, const std::string& frame = "", float width = 600.f) {
        picker = Picker::create();
        picker->setContentSize(eng::Size(width, 100));
        picker->setPosition(180, 200);
        picker->setTag(7);
        scene->addChild(picker);
        std::vector<eng::Node*> items;
        for (int i = 0; i < count; ++i) {
            eng::Node* item = eng::Node::create();
            item->setContentSize(eng::Size(80, 80));
            item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            items.push_back(item);
        }
        picker->initOptions(items, start, frame);
        picker->delegate = &reports;
        return picker;
    }
    float x(int i) const { return picker->items[static_cast<std::size_t>(i)]->getPositionX(); }
    eng::Vec2 middle() const { return eng::Vec2(180 + 300, 250); }
    Picker* picker = nullptr;
    Reports reports;
};

TEST_F(PickerTest, StartsOnTheGivenItemWithNeighboursFallingOff) {
    make(10, 5);
    const float C = 300.f, S = 80.f;
    EXPECT_FLOAT_EQ(x(5), C);
    EXPECT_FLOAT_EQ(x(4), C - S);
    EXPECT_FLOAT_EQ(x(6), C + S);
    const float f = C / (C + S);
    for (int i : {4, 6}) {
        EXPECT_FLOAT_EQ(picker->items[static_cast<std::size_t>(i)]->getScale(), f);
        EXPECT_EQ(picker->items[static_cast<std::size_t>(i)]->getOpacity(), static_cast<int>(255.f * f));
    }
    EXPECT_EQ(picker->items[5]->getOpacity(), 255);
    EXPECT_NEAR(picker->items[5]->getPositionY(), 50.f + 100.f * 0.04255319f * 0.5f, 1e-4);
    EXPECT_EQ(picker->selectedIndex, 0);  // only a touch sets it
}

TEST_F(PickerTest, EndsInsideTheWindowFadeTheirAvatarsOutAndTheWindowsEdgesDoNot) {
    // 600 points in a 960 window: its ends stand in mid-screen. An item within a quarter of a
    // frame (the picker's height) of an end is gone; from there it fades in over half a frame.
    make(10, 5);
    const float C = 300.f, S = 80.f;
    EXPECT_EQ(picker->items[1]->getOpacity(), 0);  // its centre at -20, beyond the end
    EXPECT_EQ(picker->items[2]->getOpacity(), static_cast<int>(255.f * C / (C + 3 * S) * (60.f - 25.f) / 50.f));
    EXPECT_EQ(picker->items[9]->getOpacity(), 0);  // at 620
    // The fade reaches the picture inside an item.
    eng::Node* picture = eng::Node::create();
    picker->items[2]->addChild(picture);
    EXPECT_EQ(picture->getDisplayedOpacity(), picker->items[2]->getOpacity());

    // As wide as the window: its ends are the window's edges, and only the fall-off dims.
    make(10, 5, "", 960.f);
    const float wide = 480.f;
    EXPECT_EQ(picker->items[1]->getOpacity(), static_cast<int>(255.f * wide / (wide + 4 * S)));
}

TEST_F(PickerTest, DragsSnapExactlyOnTheNearestItemAndReportOnce) {
    make(10, 5);
    eng::testing::drag(middle(), middle() - eng::Vec2(2.3f * 80.f, 0), 6);
    step(20);
    EXPECT_EQ(picker->selectedIndex, 7);
    EXPECT_FLOAT_EQ(x(7), 300.f);
    EXPECT_EQ(picker->items[7]->getOpacity(), 255);
    EXPECT_EQ(reports.seen, (std::vector<std::pair<int, int>>{{7, 7}}));

    // Far beyond either end the end item stops in the middle.
    eng::testing::drag(middle() - eng::Vec2(290, 0), middle() + eng::Vec2(290, 0), 4);
    eng::testing::drag(middle() - eng::Vec2(290, 0), middle() + eng::Vec2(290, 0), 4);
    step(20);
    EXPECT_EQ(picker->selectedIndex, 0);
    EXPECT_FLOAT_EQ(x(0), 300.f);
    for (int i = 0; i < 3; ++i) eng::testing::drag(middle() + eng::Vec2(290, 0), middle() - eng::Vec2(290, 0), 4);
    step(20);
    EXPECT_EQ(picker->selectedIndex, 9);
    EXPECT_FLOAT_EQ(x(9), 300.f);

    // A tap snaps to the centred item and reports it again.
    reports.seen.clear();
    eng::testing::tap(middle());
    EXPECT_EQ(reports.seen, (std::vector<std::pair<int, int>>{{7, 9}}));
}

TEST_F(PickerTest, EqualDistanceChoosesTheLeftItem) {
    make(10, 5);
    picker->dragging(eng::Vec2(-40.f, 0), false, 0.f);
    eng::testing::tap(middle());
    step(20);
    EXPECT_EQ(picker->selectedIndex, 5);
    EXPECT_FLOAT_EQ(x(5), 300.f);
}

TEST_F(PickerTest, OutsideTouchesPassAndCancelLeavesTheFrameDimmed) {
    make(10, 5, "frame");
    ASSERT_NE(picker->frameOverlay, nullptr);
    eng::testing::tap(eng::Vec2(100, 100));  // outside the picker
    EXPECT_TRUE(reports.seen.empty());
    eng::testing::touchDown(middle());
    EXPECT_EQ(picker->frameOverlay->getOpacity(), 60);
    eng::testing::touchMove(middle() - eng::Vec2(30, 0));
    eng::testing::touchCancel(middle() - eng::Vec2(30, 0));
    EXPECT_EQ(picker->frameOverlay->getOpacity(), 60);
    EXPECT_FLOAT_EQ(x(5), 270.f);
    EXPECT_TRUE(reports.seen.empty());
}

TEST_F(PickerTest, AnEmptyRowIgnoresTouches) {
    make(0, 0);
    eng::testing::drag(middle(), middle() - eng::Vec2(100, 0));
    eng::testing::tap(middle());
    EXPECT_TRUE(reports.seen.empty());
}

}  // namespace
