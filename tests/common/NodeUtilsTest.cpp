/*
 * Checks the layout rectangle, the starting of tagged actions and the debug printing of values.
 * Actions are counted right after they are started, without moving the clock, and printed lines
 * are caught by a log sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/nodeutils.h"
#include "engine/actions/DelayTime.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

TEST(NodeUtils, DesignRectIsACentredColumnOnWideScreens) {
    // The width is limited to two thirds of the height: 1200 allows 800, and (900 - 800) / 2 puts
    // the left edge at 50. A screen at or below that ratio, such as 540 by 810, is used whole.
    EXPECT_EQ(nodeutils::getDesignRect({900, 1200}), eng::Rect(50, 0, 800, 1200));
    EXPECT_EQ(nodeutils::getDesignRect({600, 1200}), eng::Rect(0, 0, 600, 1200));
    EXPECT_EQ(nodeutils::getDesignRect({540, 810}), eng::Rect(0, 0, 540, 810));
    EXPECT_EQ(nodeutils::getDesignRect({960, 540}), eng::Rect(300, 0, 360, 540));
}

class NodeUtilsActions : public EngineTest {};

TEST_F(NodeUtilsActions, RunActionStopsWhatItIsAskedTo) {
    struct Case {
        bool stopSameTag, stopAll;
        size_t running;  // after two actions tagged 7 and one tagged 8, then a new one tagged 7
    };
    // Three actions run before the last call. Without flags it makes four; stopping the same tag
    // leaves the 8 and the new one; stopping all leaves the new one alone, whatever the other flag
    // says.
    for (const Case c : {Case{false, false, 4}, Case{true, false, 2}, Case{false, true, 1}, Case{true, true, 1}}) {
        eng::RefPtr<eng::Node> node(eng::Node::create());
        for (int tag : {7, 7, 8}) nodeutils::run_action(node.get(), eng::DelayTime::create(5), tag, false, false);
        nodeutils::run_action(node.get(), eng::DelayTime::create(5), 7, c.stopSameTag, c.stopAll);
        EXPECT_EQ(node->getNumberOfRunningActions(), c.running) << c.stopSameTag << c.stopAll;
        ASSERT_NE(node->getActionByTag(7), nullptr);
        EXPECT_EQ(node->getActionByTag(8) != nullptr, !c.stopAll);
        node->stopAllActions();
    }
    nodeutils::run_action(nullptr, eng::DelayTime::create(1), 1, true, true);  // ignored, no crash
}

TEST_F(NodeUtilsActions, DebugLinesNameTheValues) {
    std::vector<std::string> lines;
    eng::Log::setSink([&](eng::Log::Level, const std::string& line) { lines.push_back(line); });
    nodeutils::print_vec2({1.5f, -2.f}, "card");
    nodeutils::print_size({960, 540}, "screen");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "card : p.x : 1.500000 p.y : -2.000000");
    EXPECT_EQ(lines[1], "screen : p.width : 960.000000 p.height : 540.000000");
}
