#include <gtest/gtest.h>

#include "TableScene.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SyntheticInput.h"
#include "support/GLTestContext.h"
#include "table/GameSceneVexo.h"

namespace {

class TableScreenshot : public TableScene {
protected:
    void SetUp() override {
        TableScene::SetUp();
        if (!testsupport::GLTestContext::get())
            GTEST_SKIP() << "no OpenGL ES context: " << testsupport::GLTestContext::unavailableReason();
        testsupport::GLTestContext::get()->installInDirector();
    }
    eng::Image capture(const std::string& name) {
        const eng::Image image = eng::RenderTexture::captureNode(eng::Director::getInstance()->getRunningScene(), 1.f);
        image.savePNG(std::string(HEARTS_BINARY_DIR) + "/" + name + ".png");  // for a look by hand
        return image;
    }
};

TEST_F(TableScreenshot, MidTrickInBothOrientations) {
    for (auto [w, h] : {std::pair{960.f, 540.f}, std::pair{540.f, 960.f}}) {
        ASSERT_NE(openTable(w, h), nullptr);
        ASSERT_TRUE(stepUntil([this] { return humanToPlay(); }));
        const auto white = whiteHandCards();
        ASSERT_FALSE(white.empty());
        eng::testing::tap(visiblePointOf(white.front()));
        stepUntil([this] { return table->tableCards.size() >= 2; }, 5);
        step(3, 1.f / 30.f);
        const eng::Image image = capture("table-midtrick-" + std::to_string(int(w)) + "x" + std::to_string(int(h)));
        EXPECT_EQ(image.width, static_cast<int>(w));
    }
}

}  // namespace
