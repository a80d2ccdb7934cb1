#include <gtest/gtest.h>

#include "Common/nodeutils.h"

TEST(NodeUtils, DesignRectIsACentredColumnOnWideScreens) {
    EXPECT_EQ(nodeutils::getDesignRect({900, 1200}), eng::Rect(50, 0, 800, 1200));
    EXPECT_EQ(nodeutils::getDesignRect({600, 1200}), eng::Rect(0, 0, 600, 1200));
    EXPECT_EQ(nodeutils::getDesignRect({540, 810}), eng::Rect(0, 0, 540, 810));
    EXPECT_EQ(nodeutils::getDesignRect({960, 540}), eng::Rect(300, 0, 360, 540));
}
