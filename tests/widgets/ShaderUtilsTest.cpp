/*
 * Tests the sprite effects in shaderutils on two levels. The first group works on a 40 by 20
 * sprite and reads what an effect leaves behind: log messages, the program state and its uniforms.
 * The second group draws a 100 by 100 sprite on black, lets the effect run out and compares pixels
 * of the frame read back. Both lean on director steps of 0.05 s, so the effect durations passed in
 * decide how many steps a check must wait.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/shaderutils.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"
#include "support/GLTestContext.h"

namespace {

// Builds the picture in memory, four bytes for each of w * h pixels, so the tests need no image
// file and know the exact colour they start from.
eng::Texture2D* solid(int w, int h, eng::Color4B c) {
    eng::Image image;
    image.width = w;
    image.height = h;
    for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
    return eng::Texture2D::createWithImage(image, "solid");
}

class ShaderUtilsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sink keeps the messages in the order they arrive. It captures this, so it may only
        // be called while the fixture is alive.
        eng::Log::setSink([this](eng::Log::Level, const std::string& m) { logged.push_back(m); });
        // The sides differ on purpose of the ratio: 40 / 20 is the 2 that the u_aspectRatio check
        // expects.
        sprite = eng::Sprite::createWithTexture(solid(40, 20, {255, 0, 0, 255}));
    }
    bool saw(const std::string& message) const {
        for (const std::string& m : logged)
            if (m == message) return true;
        return false;
    }
    // Gives null when the sprite has no program state, and the tests also expect null for a name
    // the state doesn't hold. Look a uniform up again after applying an effect, since a later
    // effect brings a state of its own.
    const eng::UniformValue* uniform(const char* name) const {
        return sprite->getProgramState() ? sprite->getProgramState()->getUniform(name) : nullptr;
    }
    std::vector<std::string> logged;
    eng::RefPtr<eng::Sprite> sprite;
};

TEST(ShaderWeights, GaussianOfSixtyFour) {
    float w[64];
    shaderutils::calculateWeights(64, w);
    EXPECT_NEAR(w[0], 0.0368f, 5e-4);
    EXPECT_NEAR(w[1], 0.01868f, 5e-5);
    EXPECT_NEAR(w[63], 0.000208f, 5e-6);
    // The weights are one half of a symmetric kernel: w[0] is the centre and counts once, the
    // other 63 stand for a sample on either side and count twice. Summed that way they must give
    // 1, or a blur would brighten or darken the picture.
    float sum = w[0];
    for (int i = 1; i < 64; ++i) sum += 2.f * w[i];
    EXPECT_NEAR(sum, 1.f, 1e-5);
    // The 7 is there to be overwritten. With one entry the centre carries the whole weight, so the
    // result is exactly 1.
    float one[1] = {7.f};
    EXPECT_EQ(shaderutils::calculateWeights(1, one)[0], 1.f);
}

TEST_F(ShaderUtilsTest, ChecksLogButValuesPassThrough) {
    // 150 percent is out of range; it is reported, yet u_percent still holds 150 rather than a
    // clamped 100.
    shaderutils::pieChart(sprite.get(), 1.f, 150.f, {0, 0, 1, 1}, {0, 1, 0, 1});
    EXPECT_TRUE(saw("invalid percentage value"));
    ASSERT_NE(uniform("u_percent"), nullptr);
    EXPECT_EQ(uniform("u_percent")->floats[0], 150.f);
    EXPECT_EQ(uniform("u_gtime")->floats[0], 1.f);

    for (int radius : {64, 0}) {
        // Emptied in each round, so a message from an earlier call can't satisfy the check.
        logged.clear();
        shaderutils::blurEffect(sprite.get(), 1.f, radius, {1.f / 40, 1.f / 20}, {1, 0}, 0);
        EXPECT_TRUE(saw(radius ? "Blur radius is too big" : "Blur radius is too small"));
        EXPECT_EQ(uniform("u_radius")->integer, radius);
        // The array has 64 entries for radius 64 and for radius 0 alike; its length doesn't follow
        // the radius.
        EXPECT_EQ(uniform("u_weights")->array.size(), 64u);
    }
    logged.clear();
    shaderutils::applyHeightMap(sprite.get(), nullptr, 1.f);
    EXPECT_TRUE(saw("Null pointer passed as a heightMap"));
    // A null height map is logged and leaves no u_map on the sprite.
    EXPECT_EQ(uniform("u_map"), nullptr);
    shaderutils::circleSprite(sprite.get(), 0.1f, {1, 1, 1, 1}, 1.f, 0);
    EXPECT_EQ(uniform("u_aspectRatio")->floats[0], 2.f);
    shaderutils::grayScaleImage(nullptr, 1.f, 0, 0);
    EXPECT_TRUE(saw("Null pointer passed as an object"));
}

TEST_F(ShaderUtilsTest, LaterEffectReplacesEarlierAndRemovalRestores) {
    shaderutils::fillWithTime(sprite.get(), 1.f, 0, 0);
    eng::ProgramState* first = sprite->getProgramState();
    shaderutils::shadowVersion(sprite.get(), 1.f, 0);
    ASSERT_NE(sprite->getProgramState(), first);
    EXPECT_EQ(uniform("u_direction"), nullptr);
    // Looks for a word in the fragment source to prove which shader is now in use, as a new state
    // alone wouldn't show that.
    EXPECT_NE(sprite->getProgramState()->getProgram()->getFragmentSource().find("silhouette"), std::string::npos);
    shaderutils::removeShaderProgram(sprite.get());
    EXPECT_EQ(sprite->getProgramState(), nullptr);

    // A missing shader file keeps the program the sprite has.
    shaderutils::scanObject(sprite.get(), 1.f, 0, 0, 0);
    eng::ProgramState* scan = sprite->getProgramState();
    // With this search path the next effect can't find its shader file. The scan effect was
    // applied before the change, so its state is the one that must survive.
    eng::FileUtils::getInstance()->setSearchPaths({"nowhere/"});
    shaderutils::applyWavingEffect(sprite.get(), 1.f, 0);
    EXPECT_EQ(sprite->getProgramState(), scan);
}

// An effect is drawn frame by frame while it runs; once it holds still the screen rests.
TEST_F(ShaderUtilsTest, AFinishedEffectAsksForNoMoreFrames) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(sprite.get());
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(scene);
    director->step(0.05f);
    shaderutils::pieChart(sprite.get(), 0.3f, 75.f, {0, 0, 1, 1}, {0, 1, 0, 1});
    // The effect lasts 0.3 s, which is six steps of 0.05 s, and each of the six must draw.
    for (int i = 0; i < 6; ++i) {
        director->step(0.05f);
        EXPECT_TRUE(director->didDrawLastStep()) << "frame " << i << " of the running effect";
    }
    // This step is left unchecked: six float additions of 0.05 may land a hair under or over 0.3,
    // so the closing frame may still be due here. From the next step on nothing may be drawn.
    director->step(0.05f);
    for (int i = 0; i < 5; ++i) {
        director->step(0.05f);
        EXPECT_FALSE(director->didDrawLastStep()) << "frame " << i << " after the effect";
    }
    // Resting too early would also pass the loop above; the clock having reached the duration
    // rules that out.
    EXPECT_GE(uniform("u_clock")->floats[0], uniform("u_time")->floats[0]) << "the last frame shows the effect ended";
}

// Compiles and links one shader pair on the current GL context; "" or the driver's message.
std::string buildError(const std::string& vertex, const std::string& fragment) {
    std::string error;
    // buildProgram returns 0 on failure, so only a program that was really made is deleted. In
    // both cases error is what the caller gets.
    if (const uint32_t program = eng::GLRenderer::buildProgram(vertex, fragment, error)) glDeleteProgram(program);
    return error;
}

class ShaderDrawing : public ShaderUtilsTest {
protected:
    void SetUp() override {
        ShaderUtilsTest::SetUp();
        HEARTS_DRAW_OFFSCREEN();
    }
    // Draws a 100x100 sprite of one colour at (200, 200) with an effect, after the effect ran.
    eng::Image drawn(const std::function<void(eng::Sprite*)>& effect) {
        eng::Scene* scene = eng::Scene::create();
        // Opaque black behind the sprite makes a pixel the effect cuts away read as (0, 0, 0).
        scene->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255)));
        eng::Sprite* card = eng::Sprite::createWithTexture(solid(100, 100, {200, 40, 40, 255}));
        card->setPosition(200, 200);
        scene->addChild(card);
        effect(card);
        eng::Director* director = eng::Director::getInstance();
        director->runWithScene(scene);
        // Twenty steps of 0.05 s make one second, well past the 0.1 s the effects here are given,
        // so the frame shows their final look.
        for (int i = 0; i < 20; ++i) director->step(0.05f);
        return director->getRenderer()->readFrame();
    }
    static eng::Color4B at(const eng::Image& f, float x, float y) {
        return testsupport::GLTestContext::pixelAt(f, x, y);
    }
};

::testing::AssertionResult near(eng::Color4B a, eng::Color4B e, int tolerance = 6) {
    auto off = [&](int x, int y) { return std::abs(x - y) > tolerance; };
    // Compares red, green and blue one by one and leaves alpha out. The default tolerance of 6
    // takes up rounding in the shader and the frame buffer.
    if (off(a.r, e.r) || off(a.g, e.g) || off(a.b, e.b))
        return ::testing::AssertionFailure() << "got (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ") expected ("
                                             << int(e.r) << "," << int(e.g) << "," << int(e.b) << ")";
    return ::testing::AssertionSuccess();
}

TEST_F(ShaderDrawing, EveryShaderCompilesAndLinks) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string vertex = files->getStringFromFile(shaderutils::kVertexFile);
    // Empty source is caught before building, so an unreadable file isn't mistaken for a compile
    // error.
    ASSERT_FALSE(vertex.empty());
    for (const std::string& file : shaderutils::fragmentFiles()) {
        const std::string fragment = files->getStringFromFile(file);
        ASSERT_FALSE(fragment.empty()) << file;
        EXPECT_EQ(buildError(vertex, fragment), "") << file;
    }
}

TEST_F(ShaderDrawing, GrayscalePieAndCircleOnAColouredSprite) {
    const eng::Color4B red(200, 40, 40, 255);
    const eng::Image plain = drawn([](eng::Sprite*) {});
    EXPECT_TRUE(near(at(plain, 200, 200), red));

    const eng::Image grey = drawn([](eng::Sprite* s) { shaderutils::grayScaleImage(s, 0.1f, 0, 0); });
    // The weighted sum is 59.8 + 23.48 + 4.56 = 87.84, cut to 87.
    const auto g = static_cast<std::uint8_t>(0.299 * 200 + 0.587 * 40 + 0.114 * 40);
    EXPECT_TRUE(near(at(grey, 200, 200), {g, g, g, 255}));

    // Three quarters in the win colour: the top-right, bottom-right and bottom-left quarters.
    const eng::Image pie = drawn([](eng::Sprite* s) {
        shaderutils::pieChart(s, 0.1f, 75.f, {0, 0, 1, 1}, {0, 1, 0, 1});
    });
    // The sprite covers 150 to 250 both ways, with y growing upwards. The four points lie 20 off
    // the centre on each axis, one per quarter; only the top left keeps the first colour, blue.
    // The corner point (152, 152) is 48 off on each axis, about 68 from the centre and so beyond
    // the radius of 50.
    EXPECT_TRUE(near(at(pie, 220, 220), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(pie, 220, 180), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(pie, 180, 180), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(pie, 180, 220), {0, 0, 255, 255}));
    EXPECT_TRUE(near(at(pie, 152, 152), {0, 0, 0, 255}));  // outside the circle

    const eng::Image circle = drawn([](eng::Sprite* s) { shaderutils::circleSprite(s, 0.1f, {1, 1, 1, 1}, 0.1f, 0); });
    EXPECT_TRUE(near(at(circle, 200, 200), red));
    // 46 points above the centre is still inside the radius of 50 but near its rim, where the
    // white border has replaced the red.
    EXPECT_TRUE(near(at(circle, 200, 246), {255, 255, 255, 255}));  // the border ring
    EXPECT_TRUE(near(at(circle, 153, 153), {0, 0, 0, 255}));      // cut off
}

}  // namespace
