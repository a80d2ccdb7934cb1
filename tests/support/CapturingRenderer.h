#pragma once
// A renderer for tests that keeps every submission of the last frame, in order, so a test can
// check what was drawn, where and in which order without pixels.

#include <vector>

#include "engine/render/Renderer.h"

/// Records drawTriangles calls (vertices in world coordinates) of the frame being drawn.
class CapturingRenderer : public eng::Renderer {
public:
    struct Submission {
        const eng::Texture2D* texture;
        std::vector<eng::Vertex> vertices;
        std::vector<uint16_t> indices;
        eng::BlendFunc blend;
    };

    void beginFrame(eng::Size, const eng::AffineTransform&, eng::Color4F) override { submissions.clear(); }
    void endFrame() override {}
    void drawTriangles(const eng::Texture2D* texture, std::span<const eng::Vertex> vertices,
                       std::span<const uint16_t> indices, const eng::ProgramState*, eng::BlendFunc blend) override {
        submissions.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, blend});
    }
    void beginClipStencil(float) override {}
    void endClipStencil(bool) override {}
    void popClip() override {}
    void beginCapture(eng::Size, const eng::AffineTransform&, eng::Color4F) override {}
    eng::Image endCapture() override { return {}; }
    eng::Image readFrame() override { return {}; }
    eng::FrameStats lastFrameStats() const override { return {}; }
    bool drawsPixels() const override { return false; }

    std::vector<Submission> submissions;
};
