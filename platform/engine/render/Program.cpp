/*
 * Pairs shader sources with a number that names them for as long as the process runs. Building a
 * program only stores its strings and draws the next id, with no GL call. Deleting one puts its id
 * on a list under a mutex, which takeReleasedIds hands over and empties. The two built-in programs
 * share one vertex shader and are created on first use.
 */
#include "engine/render/Program.h"

#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace eng {

namespace {

// With uv counted in texels, u = 1024 on a page 4096 wide is multiplied by 1/4096 and samples at
// 0.25.
const char* const kStandardVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_uvScale;  // 1 over the size of the texture page, for uv counted in its texels; else 1
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;  // a texel of a 4096 page needs more than mediump's 11 bits
void main() {
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord * u_uvScale;
}
)";

// GLSL ES 1.00 makes highp optional in fragment shaders, so the coordinate falls back to mediump
// where the macro is undefined.
const char* const kStandardFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_fragmentColor;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 v_texCoord;
#else
varying mediump vec2 v_texCoord;
#endif
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// The test sees the texel's alpha times the vertex alpha: 0.8 under a tint of 0.5 gives 0.4, which
// a threshold of 0.5 discards. An alpha equal to the threshold is discarded too, so a threshold of
// 0 still drops fully transparent pixels.
const char* const kAlphaTestFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying lowp vec4 v_fragmentColor;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 v_texCoord;
#else
varying mediump vec2 v_texCoord;
#endif
void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

// Counts up from 1 and never hands a number out twice, so a new program cannot be mistaken for a
// deleted one, even at the same address.
std::atomic<std::uint64_t> nextId{1};
// Never destroyed: programs held by statics may die during static destruction.
std::mutex& releasedMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<std::uint64_t>& released() {
    static auto* ids = new std::vector<std::uint64_t>;
    return *ids;
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource, std::string origin)
    : vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      origin_(std::move(origin)),
      id_(nextId.fetch_add(1)) {}

Program::~Program() {
    std::lock_guard lock(releasedMutex());
    released().push_back(id_);
}

std::vector<std::uint64_t> Program::takeReleasedIds() {
    std::lock_guard lock(releasedMutex());
    // The exchange leaves an empty list behind, so an id is reported once only.
    return std::exchange(released(), {});
}

Program* Program::createWithFiles(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string vertex = files->getStringFromFile(vertexFile);
    const std::string fragment = files->getStringFromFile(fragmentFile);
    // An empty string counts as a failed read. When both are empty, the log names the vertex file
    // alone.
    if (vertex.empty() || fragment.empty()) {
        Log::error("Program: cannot read shader " + (vertex.empty() ? vertexFile : fragmentFile));
        return nullptr;
    }
    auto* program = new Program(vertex, fragment, vertexFile + " + " + fragmentFile);
    program->autorelease();
    return program;
}

Program* Program::createWithSources(const std::string& vertexSource, const std::string& fragmentSource) {
    auto* program = new Program(vertexSource, fragmentSource, "<source>");
    program->autorelease();
    return program;
}

Program* Program::getStandard() {
    // Leaked on purpose: sprites may hold it until static destruction.
    static Program* standard = new Program(kStandardVertex, kStandardFragment, "<standard>");
    return standard;
}

Program* Program::getAlphaTest() {
    static Program* alphaTest = new Program(kStandardVertex, kAlphaTestFragment, "<alpha test>");
    return alphaTest;
}

}  // namespace eng
