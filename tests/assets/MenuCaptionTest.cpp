// The menu fits the tables and chips captions of its tiles (the pictures of the languages that
// have them) to a height of 13 to 26 points: their words must fill that height, or they shrink
// to a few unreadable points.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/GLTestContext.h"

namespace {

class MenuCaption : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HEARTS_DRAW_OFFSCREEN();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("main.plist");
    }
};

// The share of the picture's rows that hold ink.
double inkedRows(const eng::Image& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y).a < 128) continue;
            if (first < 0) first = y;
            last = y;
            break;
        }
    }
    return first < 0 ? 0.0 : static_cast<double>(last - first + 1) / image.height;
}

TEST_F(MenuCaption, HeightFittedCaptionsAreFilledByTheirWords) {
    for (const char* stem : {"select_tables_text_", "free_gold_text_"}) {
        for (const char* language : {"1", "2"}) {
            const std::string frame = std::string(stem) + language + ".png";
            eng::Sprite* caption = eng::Sprite::createWithSpriteFrameName(frame);
            ASSERT_NE(caption, nullptr) << frame;
            const eng::Image image = eng::RenderTexture::captureNode(caption, 1.f);
            ASSERT_GT(image.height, 0) << frame;
            EXPECT_GE(inkedRows(image), 0.55) << frame;
        }
    }
}

}  // namespace
