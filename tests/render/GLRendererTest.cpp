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
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"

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
