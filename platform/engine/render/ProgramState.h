#pragma once
// A shader program with its uniform values, as a node asks the renderer to draw with it.
// The renderer compiles and caches the program; this object only names the sources and
// carries the values.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

/// A program (vertex and fragment shader files) plus uniform values.
class ProgramState : public Ref {
public:
    static ProgramState* create(const std::string& vertexFile, const std::string& fragmentFile) {
        auto* p = new ProgramState(vertexFile, fragmentFile);
        p->autorelease();
        return p;
    }

    const std::string& getVertexFile() const { return vertexFile_; }
    const std::string& getFragmentFile() const { return fragmentFile_; }
    void setUniform(const std::string& name, std::vector<float> values) { uniforms_[name] = std::move(values); }
    void setUniform(const std::string& name, float value) { uniforms_[name] = {value}; }
    const std::map<std::string, std::vector<float>>& getUniforms() const { return uniforms_; }

private:
    ProgramState(std::string vertexFile, std::string fragmentFile)
        : vertexFile_(std::move(vertexFile)), fragmentFile_(std::move(fragmentFile)) {}
    std::string vertexFile_;
    std::string fragmentFile_;
    std::map<std::string, std::vector<float>> uniforms_;
};

}  // namespace eng
