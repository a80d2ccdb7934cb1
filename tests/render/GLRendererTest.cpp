// Pixels and draw calls of the GL backend, driven directly through the renderer contract.

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/GLTestContext.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"

using namespace eng;
using testsupport::GLTestContext;

namespace {

constexpr Size kFrame{GLTestContext::kWidth, GLTestContext::kHeight};
const Color4F kClear{0.f, 0.f, 0.f, 1.f};

void quad(Renderer& r, Rect rect, Color4B color, const ProgramState* state = nullptr, BlendFunc blend = {}) {
    const std::array<Vertex, 4> v{{{{rect.getMinX(), rect.getMinY()}, color, {0, 1}},
                                   {{rect.getMaxX(), rect.getMinY()}, color, {1, 1}},
                                   {{rect.getMinX(), rect.getMaxY()}, color, {0, 0}},
                                   {{rect.getMaxX(), rect.getMaxY()}, color, {1, 0}}}};
    const std::array<uint16_t, 6> i{0, 1, 2, 1, 3, 2};
    r.drawTriangles(nullptr, v, i, state, blend);
}

// A picture over `rect`, its top row at the top (v = 0 there), in white (its own colours).
void sprite(Renderer& r, const Texture2D* texture, Rect rect, const ProgramState* state = nullptr) {
    const Color4B white{255, 255, 255, 255};
    const std::array<Vertex, 4> v{{{{rect.getMinX(), rect.getMinY()}, white, {0, 1}},
                                   {{rect.getMaxX(), rect.getMinY()}, white, {1, 1}},
                                   {{rect.getMinX(), rect.getMaxY()}, white, {0, 0}},
                                   {{rect.getMaxX(), rect.getMaxY()}, white, {1, 0}}}};
    const std::array<uint16_t, 6> i{0, 1, 2, 1, 3, 2};
    r.drawTriangles(texture, v, i, state, {});
}

// A picture whose every pixel differs from its neighbours, so that filtering shows in the result.
RefPtr<Texture2D> gradient(int width, int height, uint8_t alpha) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgba.insert(image.rgba.end(), {uint8_t(x * 255 / (width - 1)), uint8_t(y * 255 / (height - 1)),
                                                 uint8_t(255 - x * 20), alpha});
    return Texture2D::createWithImage(image);
}

RefPtr<Texture2D> solid(int width, int height, Color4B c) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
    return Texture2D::createWithImage(image);
}

// Pixel at design point (x, y) with y up, in a frame drawn with the identity projection.
Color4B at(const Image& image, int x, int y) { return image.pixel(x, image.height - 1 - y); }

void expectColor(Color4B actual, Color4B expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

}  // namespace

TEST(GLRenderer, DrawsWhereTheProjectionPutsItWithOpacityBlended) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    // Design 480x270 shown at twice its size, as the director maps design points to pixels.
    r.beginFrame(kFrame, AffineTransform{2, 0, 0, 2, 0, 0}, {1, 1, 1, 1});
    quad(r, {10, 10, 40, 20}, kRed);
    quad(r, {100, 100, 50, 50}, {0, 0, 128, 128});  // premultiplied half blue
    r.endFrame();
    const Image frame = r.readFrame();
    ASSERT_EQ(frame.width, GLTestContext::kWidth);
    expectColor(at(frame, 60, 40), kRed);
    expectColor(at(frame, 10, 10), {255, 255, 255, 255});   // below-left of the quad
    expectColor(at(frame, 120, 40), {255, 255, 255, 255});  // right of it (x 100 design)
    expectColor(at(frame, 250, 250), {127, 127, 255, 255}, 3);
}

TEST(GLRenderer, BatchesSameStateAndBreaksOnChange) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    r.beginFrame(kFrame, {}, kClear);
    for (int n = 0; n < 60; ++n) quad(r, {float(n * 10), 0, 8, 8}, kRed);
    r.endFrame();
    EXPECT_EQ(r.lastFrameStats().drawCalls, 1);
    EXPECT_EQ(r.lastFrameStats().triangles, 120);

    r.beginFrame(kFrame, {}, kClear);
    quad(r, {0, 0, 8, 8}, kRed);
    quad(r, {10, 0, 8, 8}, kRed, nullptr, {0x0302, 0x0303});  // non-premultiplied blend
    quad(r, {20, 0, 8, 8}, kRed);
    r.endFrame();
    EXPECT_EQ(r.lastFrameStats().drawCalls, 3);
}

TEST(GLRenderer, StencilClipsInsideOutsideAndNested) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    struct Case {
        bool inverted;
        Color4B inside, outside;
    };
    for (const Case c : {Case{false, kGreen, kBlack}, Case{true, kBlack, kGreen}}) {
        r.beginFrame(kFrame, {}, kClear);
        r.beginClipStencil(1.f);
        quad(r, {100, 100, 100, 100}, kRed);  // stencil only: never visible
        r.endClipStencil(c.inverted);
        quad(r, {0, 0, 960, 540}, kGreen);
        r.popClip();
        quad(r, {900, 500, 20, 20}, kRed);  // after the clip: drawn everywhere
        r.endFrame();
        const Image f = r.readFrame();
        expectColor(at(f, 150, 150), c.inside);
        expectColor(at(f, 50, 50), c.outside);
        expectColor(at(f, 910, 510), kRed);
    }

    // A clip inside a clip shows only the intersection; popping restores the outer one.
    r.beginFrame(kFrame, {}, kClear);
    r.beginClipStencil(1.f);
    quad(r, {0, 0, 200, 200}, kRed);
    r.endClipStencil(false);
    r.beginClipStencil(1.f);
    quad(r, {100, 0, 300, 100}, kRed);
    r.endClipStencil(false);
    quad(r, {0, 0, 960, 540}, kGreen);
    r.popClip();
    quad(r, {0, 300, 960, 240}, kRed);  // outside the outer clip: invisible
    quad(r, {0, 150, 50, 40}, kRed);    // inside the outer clip only
    r.popClip();
    r.endFrame();
    const Image f = r.readFrame();
    expectColor(at(f, 150, 50), kGreen);
    expectColor(at(f, 50, 50), kBlack);
    expectColor(at(f, 300, 50), kBlack);
    expectColor(at(f, 25, 170), kRed);
    expectColor(at(f, 25, 400), kBlack);
}

TEST(GLRenderer, ASecondClipOfTheSameDepthIsNotOpenWhereTheFirstOneWas) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        r.beginFrame(kFrame, {}, kClear);
        // Side by side, as the avatars of the players are clipped one after another.
        for (const Rect mask : {Rect{100, 100, 100, 100}, Rect{600, 100, 100, 100}}) {
            r.beginClipStencil(1.f);
            quad(r, mask, kRed);
            r.endClipStencil(inverted);
            quad(r, mask.getMinX() < 300 ? Rect{0, 0, 400, 540} : Rect{400, 0, 560, 540}, kGreen);
            r.popClip();
        }
        r.beginClipStencil(1.f);
        quad(r, {300, 300, 50, 50}, kRed);
        r.endClipStencil(inverted);
        quad(r, {0, 0, 960, 540}, {0, 0, 255, 255});
        r.popClip();
        r.endFrame();
        const Image f = r.readFrame();
        const Color4B kBlue{0, 0, 255, 255};
        expectColor(at(f, 150, 150), inverted ? kBlue : kGreen);
        expectColor(at(f, 650, 150), inverted ? kBlue : kGreen);
        expectColor(at(f, 50, 50), inverted ? kBlue : kBlack);
        expectColor(at(f, 325, 325), inverted ? kGreen : kBlue);  // the first clip's content lies under it
    }
}

TEST(GLRenderer, CaptureDrawsOffscreenAtItsOwnScaleAndLeavesTheFrame) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    r.beginFrame(kFrame, {}, kClear);
    quad(r, {0, 0, 10, 10}, kGreen);
    r.beginCapture({40, 20}, AffineTransform{2, 0, 0, 2, 0, 0}, {0, 0, 0, 0});
    quad(r, {0, 0, 10, 10}, kRed);
    quad(r, {10, 0, 10, 10}, {0, 0, 128, 128});
    const Image shot = r.endCapture();
    quad(r, {20, 0, 10, 10}, kGreen);
    r.endFrame();
    ASSERT_EQ(shot.width, 40);
    ASSERT_EQ(shot.height, 20);
    expectColor(shot.pixel(5, 10), kRed);
    expectColor(shot.pixel(30, 10), {0, 0, 255, 128}, 3);  // straight alpha in the image
    const Image f = r.readFrame();
    expectColor(at(f, 5, 5), kGreen);
    expectColor(at(f, 25, 5), kGreen);
    expectColor(at(f, 15, 5), kBlack);
}

TEST(GLRenderer, CustomProgramGetsItsUniformsAndABrokenOneFallsBack) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    const std::string vertex = R"(
        attribute vec4 a_position; attribute vec4 a_color; attribute vec2 a_texCoord;
        void main() { gl_Position = a_position; })";
    Program* program = Program::createWithSources(vertex, R"(
        precision mediump float;
        uniform vec4 u_tint; uniform float u_weights[3]; uniform int u_mode; uniform vec2 u_half;
        void main() {
            float w = u_weights[0] + u_weights[1] + u_weights[2];
            gl_FragColor = u_mode == 2 ? vec4(u_tint.rgb * w, 1.0) * vec4(u_half, 1.0, 1.0) : vec4(1.0);
        })");
    RefPtr<ProgramState> state = ProgramState::create(program);
    state->setUniformVec4("u_tint", Color4F{1.f, 1.f, 1.f, 1.f});
    state->setUniformFloatArray("u_weights", {0.25f, 0.25f, 0.f});
    state->setUniformInt("u_mode", 2);
    state->setUniformVec2("u_half", {1.f, 0.f});
    RefPtr<ProgramState> broken = ProgramState::create(Program::createWithSources(vertex, "not glsl"));

    r.beginFrame(kFrame, {}, kClear);
    quad(r, {0, 0, 10, 10}, kGreen, state.get());
    quad(r, {20, 0, 10, 10}, kGreen, broken.get());
    r.endFrame();
    const Image f = r.readFrame();
    expectColor(at(f, 5, 5), {128, 0, 128, 255}, 3);
    expectColor(at(f, 25, 5), kGreen);
}

TEST(GLRenderer, AKeptBackdropGivesTheFramesPixelsAsDrawingItWould) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    // A small picture stretched over the frame, filtered, under a sprite that stays and one that
    // moves: what a room's backdrop under a card in flight asks of the rasteriser. The picture
    // changes across only, so a place above the sprite shows what its own place would.
    Image gradient{16, 16, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            gradient.rgba.insert(gradient.rgba.end(), {uint8_t(x * 16), 128, uint8_t(255 - x * 8), 255});
    RefPtr<Texture2D> room = Texture2D::createWithImage(gradient);
    const std::array<Vertex, 4> v{{{{0, 0}, {255, 255, 255, 255}, {0, 1}},
                                   {{960, 0}, {255, 255, 255, 255}, {1, 1}},
                                   {{0, 540}, {255, 255, 255, 255}, {0, 0}},
                                   {{960, 540}, {255, 255, 255, 255}, {1, 0}}}};
    const std::array<uint16_t, 6> i{0, 1, 2, 1, 3, 2};
    // A clear colour of its own: nothing earlier on the shared renderer is kept for it.
    const Color4F clear{0.1f, 0.2f, 0.3f, 1.f};
    auto frame = [&](float cardX) {
        r.beginFrame(kFrame, {}, clear);
        r.drawTriangles(room.get(), v, i, nullptr, {});
        quad(r, {100, 100, 60, 40}, {0, 0, 128, 128});
        // A seat's picture inside its round frame: a clip within the backdrop.
        r.beginClipStencil(1.f);
        quad(r, {700, 100, 40, 40}, kRed);
        r.endClipStencil(false);
        quad(r, {680, 80, 100, 100}, kGreen);
        r.popClip();
        quad(r, {cardX, 300, 50, 70}, kRed);
        r.endFrame();
        return r.readFrame();
    };
    const Image drawn = frame(400);  // the first frame of its kind: drawn as it is
    const Image moved = frame(600);  // the backdrop kept below the moved sprite
    EXPECT_EQ(r.lastFrameStats().drawCalls, 6)
        << "the backdrop drawn into its picture (3, the stencil 1), the copy, the sprite";
    expectColor(at(moved, 620, 330), kRed);
    expectColor(at(moved, 720, 120), kGreen);
    expectColor(at(moved, 690, 90), at(drawn, 690, 90), 0);
    // The sprite's old place shows the backdrop again.
    expectColor(at(moved, 420, 330), at(drawn, 420, 250), 0);
    const Image back = frame(400);  // the kept picture laid down
    EXPECT_EQ(r.lastFrameStats().drawCalls, 2);
    EXPECT_EQ(back.rgba, drawn.rgba) << "the same pixels as drawing the backdrop gave";
}

TEST(Image, PixelAccessAndPNGRoundTrip) {
    Image image;
    image.width = 3;
    image.height = 2;
    image.rgba.assign(3 * 2 * 4, 0);
    image.rgba[(1 * 3 + 2) * 4 + 0] = 200;  // (2, 1): the bottom-right pixel
    image.rgba[(1 * 3 + 2) * 4 + 3] = 255;
    EXPECT_EQ(image.pixel(2, 1), (Color4B{200, 0, 0, 255}));
    EXPECT_EQ(image.pixel(3, 0), (Color4B{0, 0, 0, 0}));
    EXPECT_EQ(image.pixel(-1, 0), (Color4B{0, 0, 0, 0}));

    const std::string path =
        (std::filesystem::temp_directory_path() / ("hearts-image-test-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(image.savePNG(path));
    SDL_Surface* file = IMG_Load(path.c_str());
    ASSERT_NE(file, nullptr);
    SDL_Surface* loaded = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 3);
    EXPECT_EQ(loaded->h, 2);
    // Every channel comes back where it was, the clear pixels clear.
    for (int y = 0; y < 2; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(loaded->pixels) + y * loaded->pitch;
        EXPECT_TRUE(std::equal(row, row + 3 * 4, image.rgba.begin() + y * 3 * 4)) << "row " << y;
    }
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());

    EXPECT_FALSE(Image{}.savePNG(path));
    EXPECT_FALSE(image.savePNG("/nonexistent-dir/x.png"));
}

// A texture drawn through a program of its own keeps a GL texture of its own with its uv as they
// are: the standard shaders under another name draw a picture as it was drawn before pages.
TEST(GLRendererPages, TwoPicturesOfTwoTexturesDrawInOneCallAsEachDrawsOnItsOwn) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    RefPtr<ProgramState> own = ProgramState::create(Program::createWithSources(
        Program::getStandard()->getVertexSource(), Program::getStandard()->getFragmentSource()));
    RefPtr<Texture2D> opaque = gradient(8, 8, 255);
    RefPtr<Texture2D> translucent = gradient(6, 10, 160);
    // Magnified and placed off the pixel grid, so linear filtering mixes neighbouring texels.
    const Rect left{20.3f, 30.6f, 150.f, 130.f}, right{300.1f, 40.2f, 90.f, 170.f};
    const Color4F background{1.f, 1.f, 1.f, 1.f};

    r.beginFrame(kFrame, {}, background);
    sprite(r, opaque.get(), left, own.get());
    sprite(r, translucent.get(), right, own.get());
    r.endFrame();
    const Image alone = r.readFrame();

    r.beginFrame(kFrame, {}, background);
    sprite(r, opaque.get(), left);
    sprite(r, translucent.get(), right);
    r.endFrame();
    EXPECT_EQ(r.lastFrameStats().drawCalls, 1);
    const Image together = r.readFrame();

    int worst = 0;
    for (std::size_t i = 0; i < alone.rgba.size(); ++i) worst = std::max(worst, std::abs(alone.rgba[i] - together.rgba[i]));
    EXPECT_LE(worst, 1) << "the translucent picture still blends though it shares a call with an opaque one";
    expectColor(at(together, 340, 120), at(alone, 340, 120), 1);
    EXPECT_NE(at(together, 340, 120), (Color4B{255, 255, 255, 255}));  // it drew at all
}

TEST(GLRendererPages, AnEdgeSampledWithLinearFilteringShowsNothingOfItsNeighbour) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    // Placed one after the other: neighbours on a shelf of their page.
    RefPtr<Texture2D> green = solid(4, 4, kGreen);
    RefPtr<Texture2D> red = solid(4, 4, kRed);
    RefPtr<Texture2D> clear = solid(4, 4, {0, 0, 0, 0});
    r.beginFrame(kFrame, {}, kClear);
    sprite(r, green.get(), {600, 300, 20, 20});
    sprite(r, red.get(), {100, 100, 200, 200});  // each texel 50 pixels: the edge ones lie half on the gutter
    sprite(r, clear.get(), {400, 400, 10, 10});
    r.endFrame();
    const Image f = r.readFrame();
    int touched = 0;
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x)
            if (at(f, x, y) != kRed) ++touched;
    EXPECT_EQ(touched, 0);
}

TEST(GLRendererPages, AnUpdatedTextureShowsItsNewPixelsAtItsSizeOrANewOne) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    RefPtr<Texture2D> texture = solid(4, 4, kRed);
    RefPtr<Texture2D> neighbour = solid(4, 4, kGreen);
    auto drawn = [&] {
        r.beginFrame(kFrame, {}, kClear);
        sprite(r, texture.get(), {100, 100, 80, 40});
        sprite(r, neighbour.get(), {300, 100, 40, 40});
        r.endFrame();
        return r.readFrame();
    };
    expectColor(at(drawn(), 140, 120), kRed);

    const Color4B blue{0, 0, 255, 255};
    Image image{4, 4, {}};
    for (int i = 0; i < 16; ++i) image.rgba.insert(image.rgba.end(), {0, 0, 255, 255});
    texture->updateImage(image);
    Image f = drawn();
    expectColor(at(f, 140, 120), blue);
    expectColor(at(f, 320, 120), kGreen);

    // Wider now, and so moved: the left half green, the right half red.
    Image wide{16, 4, {}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) wide.rgba.insert(wide.rgba.end(), {uint8_t(x < 8 ? 0 : 255), uint8_t(x < 8 ? 255 : 0), 0, 255});
    texture->updateImage(wide);
    f = drawn();
    expectColor(at(f, 110, 120), kGreen);
    expectColor(at(f, 170, 120), kRed);
    expectColor(at(f, 320, 120), kGreen);
    // The next frame draws it where it moved to, the old place free again.
    RefPtr<Texture2D> late = solid(4, 4, blue);
    r.beginFrame(kFrame, {}, kClear);
    sprite(r, texture.get(), {100, 100, 80, 40});
    sprite(r, late.get(), {300, 100, 40, 40});
    r.endFrame();
    f = r.readFrame();
    expectColor(at(f, 110, 120), kGreen);
    expectColor(at(f, 320, 120), blue);
}

TEST(GLRendererPages, APictureWithAProgramOfItsOwnSeesTheUvOfItsOwnTexture) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    RefPtr<ProgramState> uvShown = ProgramState::create(Program::createWithSources(R"(
        attribute vec4 a_position; attribute vec4 a_color; attribute vec2 a_texCoord;
        varying vec2 v_texCoord;
        void main() { gl_Position = a_position; v_texCoord = a_texCoord; })",
                                                                                R"(
        precision mediump float;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = vec4(v_texCoord, 0.0, 1.0); })"));
    RefPtr<Texture2D> texture = solid(16, 16, kRed);
    r.beginFrame(kFrame, {}, kClear);
    sprite(r, texture.get(), {500, 100, 100, 100});  // in its page
    sprite(r, texture.get(), {100, 100, 200, 200}, uvShown.get());
    r.endFrame();
    const Image f = r.readFrame();
    // u runs left to right, v from the top down.
    expectColor(at(f, 110, 289), {13, 13, 0, 255}, 3);
    expectColor(at(f, 289, 110), {242, 242, 0, 255}, 3);
    expectColor(at(f, 200, 200), {128, 128, 0, 255}, 3);
    expectColor(at(f, 550, 150), kRed);
}

namespace {

// A big picture of one colour, nearest-filtered: a page set of its own, whatever other tests left in
// the linear one.
RefPtr<Texture2D> bigNearest(int width, int height, Color4B c) {
    Image image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = c.r;
        image.rgba[i + 1] = c.g;
        image.rgba[i + 2] = c.b;
        image.rgba[i + 3] = c.a;
    }
    RefPtr<Texture2D> t = Texture2D::createWithImage(image);
    t->setAntiAlias(false);
    return t;
}

}  // namespace

TEST(GLRendererPages, PicturesLaidOutAgainForALateTallOneShowTheirPixelsInThatFrameAndAfter) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    const Color4B blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    // Two wide ones fill a shelf, a small one opens the next: the tall one fits below none of them.
    RefPtr<Texture2D> wide1 = bigNearest(2000, 1000, kRed), wide2 = bigNearest(2000, 1000, kGreen), small = bigNearest(100, 100, blue);
    RefPtr<Texture2D> tall = bigNearest(1000, 3000, white);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame == 0 ? "the frame that lays them out again" : "the next frame");
        r.beginFrame(kFrame, {}, kClear);
        sprite(r, wide1.get(), {0, 0, 100, 100});
        sprite(r, wide2.get(), {200, 0, 100, 100});
        sprite(r, small.get(), {400, 0, 100, 100});
        sprite(r, tall.get(), {600, 0, 100, 100});
        r.endFrame();
        const Image f = r.readFrame();
        expectColor(at(f, 50, 50), kRed);
        expectColor(at(f, 250, 50), kGreen);
        expectColor(at(f, 450, 50), blue);
        expectColor(at(f, 650, 50), white);
    }
}

TEST(GLRendererPages, APageThatGrowsKeepsThePicturesItHeld) {
    HEARTS_REQUIRE_GL();
    Renderer& r = GLTestContext::get()->renderer();
    RefPtr<Texture2D> first = bigNearest(1000, 1000, kRed);
    r.beginFrame(kFrame, {}, kClear);
    sprite(r, first.get(), {0, 0, 100, 100});
    r.endFrame();
    // Taller than the shelf of the first: below it, past the rows the page's texture had.
    RefPtr<Texture2D> second = bigNearest(1000, 1800, kGreen);
    r.beginFrame(kFrame, {}, kClear);
    sprite(r, first.get(), {0, 0, 100, 100});
    sprite(r, second.get(), {200, 0, 100, 100});
    r.endFrame();
    const Image f = r.readFrame();
    expectColor(at(f, 50, 50), kRed);
    expectColor(at(f, 250, 50), kGreen);
}
