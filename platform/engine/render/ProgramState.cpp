/*
 * Keeps a program's uniform values by name, without touching GL. The setters go through slot,
 * which asks the director for a redraw, clears the entry and tags it with its kind; the setter
 * then fills the field that belongs to that kind. Readers get the entry back through getUniform
 * and must go by its kind.
 */
#include "engine/render/ProgramState.h"

#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"

namespace eng {

ProgramState* ProgramState::create(Program* program) {
    if (!program) return nullptr;
    auto* state = new ProgramState(program);
    state->autorelease();
    return state;
}

ProgramState* ProgramState::create(const std::string& vertexFile, const std::string& fragmentFile) {
    // A failed read gives a null program, which the other create passes on as null.
    return create(Program::createWithFiles(vertexFile, fragmentFile));
}

UniformValue& ProgramState::slot(const std::string& name, UniformValue::Kind kind) {
    // A uniform is set to be seen (a shader's clock, a pie's share): the next frame shows it.
    Director::getInstance()->setNeedsRedraw();
    UniformValue& value = uniforms_[name];
    // Starting afresh drops what an earlier kind left: a name that held a texture and is now set
    // to a float no longer refers to that texture.
    value = UniformValue{};
    value.kind = kind;
    return value;
}

void ProgramState::setUniformFloat(const std::string& name, float value) {
    slot(name, UniformValue::Kind::Float).floats[0] = value;
}

void ProgramState::setUniformInt(const std::string& name, int value) {
    slot(name, UniformValue::Kind::Int).integer = value;
}

void ProgramState::setUniformVec2(const std::string& name, Vec2 value) {
    UniformValue& v = slot(name, UniformValue::Kind::Vec2);
    v.floats[0] = value.x;
    v.floats[1] = value.y;
}

void ProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    slot(name, UniformValue::Kind::Vec4).floats = {x, y, z, w};
}

void ProgramState::setUniformVec4(const std::string& name, Color4F color) {
    // The components are stored as given; nothing here multiplies them by alpha.
    setUniformVec4(name, color.r, color.g, color.b, color.a);
}

void ProgramState::setUniformFloatArray(const std::string& name, std::vector<float> values) {
    slot(name, UniformValue::Kind::FloatArray).array = std::move(values);
}

void ProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    UniformValue& v = slot(name, UniformValue::Kind::Texture);
    v.texture = texture;
    v.textureKeeper = texture;
}

const UniformValue* ProgramState::getUniform(const std::string& name) const {
    auto it = uniforms_.find(name);
    // Null means the name was never set, unlike a value set to 0.
    return it == uniforms_.end() ? nullptr : &it->second;
}

}  // namespace eng
