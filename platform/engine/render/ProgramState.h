#pragma once
// A program together with the uniform values one node draws with. Each sprite that carries an
// effect owns its own state, so two sprites can run the same effect at different times.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Program.h"

namespace eng {

class Texture2D;

/// One uniform value; `kind` says which member holds it.
struct UniformValue {
    enum class Kind { Float, Int, Vec2, Vec4, FloatArray, Texture };
    Kind kind = Kind::Float;
    std::array<float, 4> floats{};  // Float: [0]; Vec2: [0..1]; Vec4: [0..3]
    int integer = 0;
    std::vector<float> array;
    const Texture2D* texture = nullptr;
    RefPtr<Ref> textureKeeper;  // keeps `texture` alive while the state uses it
};

/// A program plus named uniform values, applied when the renderer draws with it.
class ProgramState : public Ref {
public:
    /// nullptr when `program` is null.
    static ProgramState* create(Program* program);
    /// A state for the program built from two shader files; nullptr when a file is missing.
    static ProgramState* create(const std::string& vertexFile, const std::string& fragmentFile);

    Program* getProgram() const { return program_.get(); }

    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    void setUniformVec2(const std::string& name, Vec2 value);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformVec4(const std::string& name, Color4F color);
    void setUniformFloatArray(const std::string& name, std::vector<float> values);
    /// The texture is retained for as long as the state holds it.
    void setUniformTexture(const std::string& name, Texture2D* texture);

    /// The value set under `name`, nullptr when none.
    const UniformValue* getUniform(const std::string& name) const;
    const std::map<std::string, UniformValue>& getUniforms() const { return uniforms_; }

private:
    explicit ProgramState(Program* program) : program_(program) {}
    UniformValue& slot(const std::string& name, UniformValue::Kind kind);

    RefPtr<Program> program_;
    std::map<std::string, UniformValue> uniforms_;
};

}  // namespace eng
