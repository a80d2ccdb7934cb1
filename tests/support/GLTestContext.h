#pragma once
// One hidden offscreen window with a GL renderer per test process. Tests that look at pixels
// call HEARTS_REQUIRE_GL() first: without a usable context they are skipped with the reason
// rather than failing or crashing.

#include <string>

#include <gtest/gtest.h>

#include "engine/render/GLRenderer.h"

namespace testsupport {

class GLTestContext {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    /// The shared context, created on first use; nullptr when GL is unavailable.
    static GLTestContext* get();
    /// Why get() returned nullptr.
    static const std::string& unavailableReason();

    eng::GLRenderer& renderer() { return *renderer_; }
    /// Gives the director a fresh GL renderer on this context and a kWidth x kHeight frame
    /// with the same design size; Director::reset() later puts the null renderer back.
    void installInDirector();
    /// Draws the running scene and writes it to screenshotFile(file) for a look by hand.
    static eng::Image captureRunningScene(const std::string& file);
    /// Where a test leaves a picture for a look by hand: <build>/screenshots/<name>.png, in one
    /// folder (made on demand) rather than among the build's binaries.
    static std::string screenshotFile(const std::string& name);
    /// The pixel under world point (x, y): images run top-down, the world bottom-up.
    static eng::Color4B pixelAt(const eng::Image& image, float x, float y);
    /// How many of a grid of sample points differ clearly from the centre pixel: a blank or a
    /// one-colour frame has none.
    static int variedSamples(const eng::Image& image);

private:
    GLTestContext() = default;
    eng::GLRenderer* renderer_ = nullptr;
};

}  // namespace testsupport

#define HEARTS_REQUIRE_GL()                                                                        \
    do {                                                                                           \
        if (!::testsupport::GLTestContext::get())                                                  \
            GTEST_SKIP() << "no OpenGL ES context: " << ::testsupport::GLTestContext::unavailableReason(); \
    } while (0)

// The set-up of every test that draws offscreen: skipped without GL, otherwise the director draws
// with the GL renderer.
#define HEARTS_DRAW_OFFSCREEN()                                    \
    do {                                                           \
        HEARTS_REQUIRE_GL();                                       \
        ::testsupport::GLTestContext::get()->installInDirector(); \
    } while (0)
