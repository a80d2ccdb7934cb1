/*
 * Shares one hidden GL context and its renderer among the tests of a process, and offers helpers
 * to capture a scene and sample its pixels. get() creates both on first use and makes the context
 * current. installInDirector() then builds a separate renderer that the director owns, so get()
 * has to succeed first.
 */
#include "support/GLTestContext.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

namespace testsupport {

namespace {

// Members are destroyed in reverse order, so the renderer goes while its context still exists.
struct Shared {
    std::unique_ptr<eng::GLContext> context;
    std::unique_ptr<eng::GLRenderer> renderer;
    std::string reason;
    bool tried = false;
};

Shared& shared() {
    static Shared s;
    return s;
}

}  // namespace

GLTestContext* GLTestContext::get() {
    static GLTestContext instance;
    Shared& s = shared();
    // Creation is tried once: after a failure later calls return nullptr at once and reason keeps
    // the first message.
    if (!s.tried) {
        s.tried = true;
        eng::GLContext::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.visible = false;
        options.resizable = false;
        s.context = eng::GLContext::create(options, s.reason);
        if (s.context) {
            s.renderer = eng::GLRenderer::create(s.reason);
            if (!s.renderer) s.context.reset();
        }
        instance.renderer_ = s.renderer.get();
    }
    if (!s.renderer) return nullptr;
    s.context->makeCurrent();  // a runner test may have used a context of its own meanwhile
    return &instance;
}

void GLTestContext::installInDirector() {
    std::string error;
    std::unique_ptr<eng::GLRenderer> renderer = eng::GLRenderer::create(error);
    ASSERT_TRUE(renderer) << error;
    eng::Director* director = eng::Director::getInstance();
    director->setRenderer(std::move(renderer));
    director->setFrameSize({kWidth, kHeight});
    director->setDesignResolutionSize(kWidth, kHeight);
}

const std::string& GLTestContext::unavailableReason() { return shared().reason; }

eng::Image GLTestContext::captureRunningScene(const std::string& file) {
    const eng::Image image = eng::RenderTexture::captureNode(eng::Director::getInstance()->getRunningScene(), 1.f);
    image.savePNG(screenshotFile(file));
    return image;
}

std::string GLTestContext::screenshotFile(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(HEARTS_BINARY_DIR) / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return (folder / (name + ".png")).string();
}

// In an image 540 pixels high, world y = 0 reads row 539 and y = 100 reads row 439.
eng::Color4B GLTestContext::pixelAt(const eng::Image& image, float x, float y) {
    return image.pixel(static_cast<int>(x), image.height - 1 - static_cast<int>(y));
}

// A 960 x 540 image gives 24 columns (x = 10 to 930) by 14 rows (y = 10 to 530), 336 samples. The
// channel differences must sum to more than 60: 30 + 20 + 10 does not count, 30 + 20 + 11 does.
int GLTestContext::variedSamples(const eng::Image& image) {
    int n = 0;
    const eng::Color4B first = image.pixel(image.width / 2, image.height / 2);
    for (int y = 10; y < image.height; y += 40)
        for (int x = 10; x < image.width; x += 40) {
            const eng::Color4B p = image.pixel(x, y);
            n += std::abs(p.r - first.r) + std::abs(p.g - first.g) + std::abs(p.b - first.b) > 60;
        }
    return n;
}

}  // namespace testsupport
