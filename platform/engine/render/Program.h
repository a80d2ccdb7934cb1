#pragma once
// A drawing program: a vertex and a fragment shader in GLSL ES 1.00. Programs are plain data
// until a GL renderer first draws with them, so they can be built (and their uniforms set) in
// headless logic tests too. The interface every shader pair follows:
//   attributes  0 a_position (vec4; x and y already in clip space, so no matrix is needed),
//               1 a_color    (vec4, premultiplied: the node's tint times its opacity),
//               2 a_texCoord (vec2);
//   uniform     u_texture    (sampler2D, unit 0: the node's texture, white when it has none).
// Textures hold premultiplied alpha and blending is premultiplied, so a fragment shader should
// output premultiplied colour (vertex colour times texel does).

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

/// A vertex and fragment shader pair with a stable identity for the GPU cache.
class Program : public Ref {
public:
    /// Reads both shader files through the file search paths; nullptr (and a log line) when a
    /// file is missing or empty.
    static Program* createWithFiles(const std::string& vertexFile, const std::string& fragmentFile);
    static Program* createWithSources(const std::string& vertexSource, const std::string& fragmentSource);
    /// The standard program for textured, coloured triangles (shared, never released).
    static Program* getStandard();
    /// The standard program with an alpha test, used to draw clipping stencils.
    static Program* getAlphaTest();

    ~Program() override;

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    /// What the sources were read from, for messages ("<source>" for inline programs).
    const std::string& getOrigin() const { return origin_; }
    std::uint64_t getId() const { return id_; }

    /// Ids of programs deleted since the last call; the GL renderer frees their GPU objects.
    static std::vector<std::uint64_t> takeReleasedIds();

private:
    Program(std::string vertexSource, std::string fragmentSource, std::string origin);
    std::string vertexSource_;
    std::string fragmentSource_;
    std::string origin_;
    std::uint64_t id_;
};

}  // namespace eng
