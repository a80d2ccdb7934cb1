// Whole scenes drawn through the director into the offscreen GL frame: the demo scene's regions,
// batching of one sheet, clipping stencils and node capture.

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TexturePages.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/DemoScene.h"
#include "engine/text/Label.h"
#include "support/GLTestContext.h"

using namespace eng;
using testsupport::GLTestContext;

namespace {

class SceneDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        if (!GLTestContext::get()) GTEST_SKIP() << "no OpenGL ES context: " << GLTestContext::unavailableReason();
        Director::getInstance()->reset();
        GLTestContext::get()->installInDirector();
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // Runs the scene for one frame and returns what it drew.
    static Image frameOf(Scene* scene) {
        Director* d = Director::getInstance();
        d->runWithScene(scene);
        d->step(1.f / 30.f);
        return d->getRenderer()->readFrame();
    }
    static int drawCalls() { return Director::getInstance()->getRenderer()->lastFrameStats().drawCalls; }
};

// Colour at a design point (y up) of a 960x540 frame drawn 1:1.
Color4B at(const Image& f, Vec2 p) { return f.pixel(static_cast<int>(p.x), f.height - 1 - static_cast<int>(p.y)); }

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 3) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) || off(actual.a, expected.a))
        return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                             << "," << int(actual.a) << ") expected (" << int(expected.r) << ","
                                             << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

// Pixels in a design rectangle that differ clearly from `background`.
int inked(const Image& f, Rect r, Color4B background) {
    int n = 0;
    for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); ++y)
        for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x)
            if (!near(at(f, {float(x), float(y)}), background, 40)) ++n;
    return n;
}

Texture2D* solidTexture(int w, int h, Color4B c) {
    Image img{w, h, {}};
    for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
    return Texture2D::createWithImage(img);
}

}  // namespace

TEST_F(SceneDrawing, DemoSceneShowsEveryPartWhereItBelongs) {
    const Image f = frameOf(DemoScene::create());
    ASSERT_EQ(f.width, GLTestContext::kWidth);
    f.savePNG(GLTestContext::screenshotFile("demo-scene"));
    const Color4B bg = DemoScene::kBackground;

    EXPECT_TRUE(near(at(f, DemoScene::kBackgroundSample), bg));
    EXPECT_TRUE(near(at(f, DemoScene::kRotatedCard), Color4B::WHITE));
    const Color3B t = DemoScene::kTint;
    EXPECT_TRUE(near(at(f, DemoScene::kTintedCard), {t.r, t.g, t.b, 255}));
    // The half-transparent card blends white over the green.
    const Vec2 faded = DemoScene::kTintedCard + Vec2(80, 0);
    EXPECT_TRUE(near(at(f, faded), {uint8_t((255 + bg.r) / 2), uint8_t((255 + bg.g) / 2), uint8_t((255 + bg.b) / 2), 255}, 4));
    // A rotated card covers its neighbour's corner area it would not cover upright.
    EXPECT_TRUE(near(at(f, DemoScene::kRotatedCard + Vec2(-36, -30)), Color4B::WHITE));
    EXPECT_TRUE(near(at(f, {DemoScene::kPanel.getMidX(), DemoScene::kPanel.getMidY()}), DemoScene::kPanelColor));

    // The round avatar: its square picture shows only inside the circle.
    EXPECT_TRUE(near(at(f, DemoScene::kAvatar), DemoScene::kAvatarColor));
    EXPECT_TRUE(near(at(f, DemoScene::kAvatar + Vec2(30, 30)), DemoScene::kAvatarColor));
    EXPECT_TRUE(near(at(f, DemoScene::kAvatar + Vec2(45, 45)), bg));
    EXPECT_TRUE(near(at(f, DemoScene::kAvatar + Vec2(-45, -45)), bg));

    // Labels: the word sits at the left, in the middle and at the right of equal boxes.
    const Rect box = DemoScene::kLabelBox;
    auto third = [&](int row, int column) {
        return Rect(box.origin.x + column * box.size.width / 3, box.origin.y - 40.f * row, box.size.width / 3, box.size.height);
    };
    // Row r holds its word in column r; the columns two away (and both sides of the centred
    // word) stay empty.
    for (int row = 0; row < 3; ++row) {
        EXPECT_GT(inked(f, third(row, row), bg), 30) << "row " << row;
        for (int column = 0; column < 3; ++column) {
            if (std::abs(column - row) == 2 || (row == 1 && column != 1)) {
                EXPECT_EQ(inked(f, third(row, column), bg), 0) << "row " << row << " column " << column;
            }
        }
    }

    // The slider shows 60 percent of progress, the scroll view its top rows and nothing of the
    // rows below its edge, the burst some sparks.
    const Rect bar = DemoScene::kSliderBar;
    EXPECT_TRUE(near(at(f, {bar.getMinX() + 40, bar.getMidY()}), DemoScene::kSliderProgressColor));
    EXPECT_TRUE(near(at(f, {bar.getMaxX() - 8, bar.getMidY()}), DemoScene::kSliderBarColor));
    EXPECT_TRUE(near(at(f, {bar.getMinX() + bar.size.width * DemoScene::kSliderPercent / 100, bar.getMidY()}),
                     {250, 250, 250, 255}));  // the ball
    const Rect view = DemoScene::kScrollView;
    EXPECT_TRUE(near(at(f, {view.getMidX(), view.getMaxY() - 10}), DemoScene::kScrollRowColors[0]));
    EXPECT_TRUE(near(at(f, {view.getMidX(), view.getMaxY() - 60}), DemoScene::kScrollRowColors[1]));
    EXPECT_TRUE(near(at(f, {view.getMidX(), view.getMinY() - 6}), bg));
    EXPECT_GT(inked(f, {DemoScene::kBurst.x - 20, DemoScene::kBurst.y - 20, 40, 40}, bg), 3);

    // The wrapped paragraph stays inside its 360-point column and runs over several lines.
    auto* paragraph = Director::getInstance()->getRunningScene()->getChildByName<Label>("paragraph");
    ASSERT_NE(paragraph, nullptr);
    EXPECT_GE(paragraph->getStringNumLines(), 3);
    const Rect column = paragraph->getBoundingBox();
    EXPECT_GT(inked(f, column, bg), 500);
    EXPECT_EQ(inked(f, {column.getMaxX() + 2, column.getMinY(), 40, column.size.height}, bg), 0);
}

TEST_F(SceneDrawing, SixtySpritesFromOneSheetTakeOneDrawCall) {
    Texture2D* sheet = solidTexture(64, 64, {255, 255, 255, 255});
    Scene* scene = Scene::create();
    for (int i = 0; i < 60; ++i) {
        Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(float(i % 4) * 16, 0, 16, 16)));
        s->setPosition(20.f + 15.f * i, 270.f);
        s->setRotation(float(i * 6));
        s->setColor({255, uint8_t(i * 4), 0});
        scene->addChild(s, i % 3);
    }
    frameOf(scene);
    EXPECT_EQ(drawCalls(), 1);

    // The demo scene as a whole stays at a handful, not one call per node.
    Director::getInstance()->replaceScene(DemoScene::create());
    Director::getInstance()->step(1.f / 30.f);
    EXPECT_LT(drawCalls(), 25);
}

TEST_F(SceneDrawing, ClippingNodeWithShapeAndAlphaStencils) {
    const Color4B red{255, 0, 0, 255};
    struct Case {
        const char* what;
        bool useSprite;
        float threshold;
        bool inverted;
        Color4B inside, outside, transparentPart;
    };
    const Color4B black{0, 0, 0, 255};
    // The sprite stencil is 100x100 with an opaque left half and a transparent right half.
    const Case cases[] = {
        {"shape", false, 1.f, false, red, black, red},
        {"shape inverted", false, 1.f, true, black, red, black},
        {"sprite, alpha test", true, 0.05f, false, red, black, black},
        {"sprite, geometry", true, 1.f, false, red, black, red},
        {"sprite, alpha test inverted", true, 0.05f, true, black, red, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Director::getInstance()->reset();
        GLTestContext::get()->installInDirector();
        Node* stencil;
        if (c.useSprite) {
            Image img{100, 100, {}};
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) img.rgba.insert(img.rgba.end(), {255, 255, 255, uint8_t(x < 50 ? 255 : 0)});
            stencil = Sprite::createWithTexture(Texture2D::createWithImage(img));
        } else {
            auto* shape = DrawNode::create();
            shape->drawSolidRect({-50, -50}, {50, 50}, Color4F(1, 1, 1, 0));  // invisible, still clips
            stencil = shape;
        }
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        clip->setPosition(480, 270);
        clip->addChild(LayerColor::create(red, 400, 300));
        clip->getChildren().front()->setPosition(-200, -150);
        Scene* scene = Scene::create();
        scene->addChild(clip);
        const Image f = frameOf(scene);
        EXPECT_TRUE(near(at(f, {455, 270}), c.inside));
        EXPECT_TRUE(near(at(f, {505, 270}), c.transparentPart));
        EXPECT_TRUE(near(at(f, {480, 380}), c.outside));
    }
}

TEST_F(SceneDrawing, CaptureNodeAtAScaleIgnoresItsPlacement) {
    Node* node = Node::create();
    node->setContentSize({50, 30});
    node->setPosition(700, 400);
    node->setRotation(45);
    LayerColor* left = LayerColor::create({0, 0, 255, 255}, 25, 30);
    node->addChild(left);
    LayerColor* right = LayerColor::create({255, 255, 0, 128}, 25, 30);
    right->setPosition(25, 0);
    node->addChild(right);

    const Image shot = RenderTexture::captureNode(node, 2.f);
    ASSERT_EQ(shot.width, 100);
    ASSERT_EQ(shot.height, 60);
    EXPECT_TRUE(near(shot.pixel(10, 30), {0, 0, 255, 255}));
    EXPECT_TRUE(near(shot.pixel(90, 30), {255, 255, 0, 128}));

    RefPtr<Texture2D> texture = RenderTexture::captureNodeToTexture(node, 1.f);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 50);
    // The copy drawn again shows what the node showed.
    Scene* scene = Scene::create();
    Sprite* copy = Sprite::createWithTexture(texture.get());
    copy->setPosition(100, 100);
    scene->addChild(copy);
    const Image f = frameOf(scene);
    EXPECT_TRUE(near(at(f, {85, 100}), {0, 0, 255, 255}));
    EXPECT_TRUE(near(at(f, {115, 100}), {128, 128, 0, 255}, 4));  // half yellow over black

    EXPECT_EQ(RenderTexture::captureNode(nullptr).width, 0);
}

TEST_F(SceneDrawing, SpriteEffectProgramWithASecondTextureAndItsRemoval) {
    Program* program = Program::createWithSources(R"(
        attribute vec4 a_position; attribute vec4 a_color; attribute vec2 a_texCoord;
        varying vec2 v_texCoord;
        void main() { gl_Position = a_position; v_texCoord = a_texCoord; })",
                                                  R"(
        precision mediump float;
        uniform sampler2D u_texture; uniform sampler2D u_texture2; uniform float u_mix;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = mix(texture2D(u_texture, v_texCoord), texture2D(u_texture2, v_texCoord), u_mix); })");
    ProgramState* state = ProgramState::create(program);
    state->setUniformTexture("u_texture2", solidTexture(8, 8, {0, 0, 255, 255}));
    state->setUniformFloat("u_mix", 1.f);
    ASSERT_NE(state->getUniform("u_texture2"), nullptr);

    Sprite* sprite = Sprite::createWithTexture(solidTexture(40, 40, {255, 0, 0, 255}));
    sprite->setPosition(100, 100);
    sprite->setProgramState(state);
    Scene* scene = Scene::create();
    scene->addChild(sprite);
    EXPECT_TRUE(near(at(frameOf(scene), {100, 100}), {0, 0, 255, 255}));

    sprite->setProgramState(nullptr);  // back to the standard program
    Director::getInstance()->step(1.f / 30.f);
    EXPECT_TRUE(near(at(Director::getInstance()->getRenderer()->readFrame(), {100, 100}), {255, 0, 0, 255}));
}

TEST_F(SceneDrawing, ATextureOutlivingItsContextUploadsAgainToTheNextOne) {
    RefPtr<Texture2D> texture = solidTexture(16, 16, {255, 128, 0, 255});
    auto drawn = [&] {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        sprite->setPosition(50, 50);
        scene->addChild(sprite);
        const Image f = frameOf(scene);
        Director::getInstance()->reset();
        return at(f, {50, 50});
    };
    {
        // A window and renderer of their own, gone before the shared context draws again.
        std::string error;
        GLContext::Options options;
        options.visible = false;
        options.width = GLTestContext::kWidth;
        options.height = GLTestContext::kHeight;
        std::unique_ptr<GLContext> other = GLContext::create(options, error);
        ASSERT_TRUE(other) << error;
        Director::getInstance()->reset();
        std::unique_ptr<GLRenderer> renderer = GLRenderer::create(error);
        ASSERT_TRUE(renderer) << error;
        Director* d = Director::getInstance();
        d->setRenderer(std::move(renderer));
        d->setFrameSize({GLTestContext::kWidth, GLTestContext::kHeight});
        d->setDesignResolutionSize(GLTestContext::kWidth, GLTestContext::kHeight);
        EXPECT_TRUE(near(drawn(), {255, 128, 0, 255}));
    }
    ASSERT_NE(GLTestContext::get(), nullptr);  // current again
    GLTestContext::get()->installInDirector();
    EXPECT_TRUE(near(drawn(), {255, 128, 0, 255}));
}

// The null renderer lays textures out in pages as the GL renderer does, so headless tests count
// the calls a real frame makes.
TEST_F(SceneDrawing, TheNullRendererCountsTheCallsTheGLRendererMakes) {
    auto build = [] {
        Scene* scene = Scene::create();
        Texture2D* cards = solidTexture(64, 96, {250, 250, 250, 255});
        Texture2D* glyphs = solidTexture(32, 8, {20, 20, 20, 255});
        // Faces and their corner marks alternate, as a hand of cards does.
        for (int i = 0; i < 8; ++i) {
            Sprite* face = Sprite::createWithTexture(cards);
            face->setPosition(100.f + 30.f * i, 100.f);
            scene->addChild(face);
            Sprite* mark = Sprite::createWithTexture(glyphs);
            mark->setPosition(90.f + 30.f * i, 130.f);
            scene->addChild(mark);
        }
        scene->addChild(LayerColor::create({0, 0, 80, 255}, 100, 40));
        Sprite* avatar = Sprite::createWithTexture(solidTexture(40, 40, {200, 0, 0, 255}));
        ClippingNode* clip = ClippingNode::create(Sprite::createWithTexture(solidTexture(30, 30, {255, 255, 255, 255})));
        clip->setAlphaThreshold(0.5f);
        clip->setPosition(600, 300);
        clip->addChild(avatar);
        scene->addChild(clip);
        Sprite* tinted = Sprite::createWithTexture(cards);
        tinted->setPosition(700, 100);
        tinted->setProgramState(ProgramState::create(Program::createWithSources(
            Program::getStandard()->getVertexSource(), Program::getStandard()->getFragmentSource())));
        scene->addChild(tinted);
        Sprite* wide = Sprite::createWithTexture(solidTexture(TexturePages::kPageSize, 2, {0, 255, 0, 255}));
        wide->setPosition(480, 500);  // too wide for a page with its gutter
        scene->addChild(wide);
        Sprite* last = Sprite::createWithTexture(glyphs);
        last->setPosition(480, 500);
        scene->addChild(last);
        return scene;
    };
    frameOf(build());
    const FrameStats gl = Director::getInstance()->getRenderer()->lastFrameStats();
    Director::getInstance()->reset();
    Director::getInstance()->runWithScene(build());
    Director::getInstance()->step(1.f / 30.f);
    const FrameStats null = Director::getInstance()->getRenderer()->lastFrameStats();
    EXPECT_EQ(null.drawCalls, gl.drawCalls);
    EXPECT_EQ(null.triangles, gl.triangles);
    // The faces and marks in one, the colour layer, the stencil and what it clips, the program of
    // its own, the picture too wide for a page, and the mark drawn over it.
    EXPECT_EQ(gl.drawCalls, 7);
}
