#pragma once
// Point-sprite particles emitted from the node's origin: each particle lives for a while,
// moves under gravity (or circles the origin in radius mode) and blends its size, colour and
// spin from start to end values. Randomness comes from the system's own generator, which tests
// seed for repeatable runs.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture2D;

/// A particle emitter node.
class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY, RADIUS };
    /// FREE particles stay where they were emitted when the node moves; GROUPED ones move with it.
    enum class PositionType { FREE, GROUPED };

    static constexpr float DURATION_INFINITY = -1.f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.f;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.f;

    static ParticleSystem* createWithTotalParticles(int numberOfParticles);
    ~ParticleSystem() override;

    // Emission
    void setTotalParticles(int total);
    int getTotalParticles() const { return totalParticles_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    bool isFull() const { return getParticleCount() >= totalParticles_; }
    /// Seconds of emission; DURATION_INFINITY emits until stopSystem.
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    /// Particles per second.
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    float getEmissionRate() const { return emissionRate_; }
    bool isActive() const { return active_; }
    /// Stops emitting; live particles finish their lives.
    void stopSystem();
    /// Clears every particle and starts emitting again from time 0.
    void resetSystem();
    /// Removes the node from its parent once it stopped and its last particle died.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }

    // Where particles start
    void setEmitterMode(Mode mode) { mode_ = mode; }
    Mode getEmitterMode() const { return mode_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    /// Emission point in the node's space.
    void setSourcePosition(const Vec2& position) { sourcePosition_ = position; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    const Vec2& getPosVar() const { return posVar_; }

    // Life, size, spin, colour (each value with a symmetric variance)
    void setLife(float seconds) { life_ = seconds; }
    float getLife() const { return life_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float getLifeVar() const { return lifeVar_; }
    void setStartSize(float points) { startSize_ = points; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float points) { endSize_ = points; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    float getEndSizeVar() const { return endSizeVar_; }
    /// Degrees clockwise.
    void setStartSpin(float degrees) { startSpin_ = degrees; }
    float getStartSpin() const { return startSpin_; }
    void setStartSpinVar(float v) { startSpinVar_ = v; }
    float getStartSpinVar() const { return startSpinVar_; }
    void setEndSpin(float degrees) { endSpin_ = degrees; }
    float getEndSpin() const { return endSpin_; }
    void setEndSpinVar(float v) { endSpinVar_ = v; }
    float getEndSpinVar() const { return endSpinVar_; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
    const Color4F& getEndColorVar() const { return endColorVar_; }
    /// Direction of emission, degrees counter-clockwise from +x (90 is up).
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }
    void setAngleVar(float v) { angleVar_ = v; }
    float getAngleVar() const { return angleVar_; }

    // Gravity mode
    void setGravity(const Vec2& g) { gravity_ = g; }
    const Vec2& getGravity() const { return gravity_; }
    void setSpeed(float pointsPerSecond) { speed_ = pointsPerSecond; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float v) { speedVar_ = v; }
    float getSpeedVar() const { return speedVar_; }
    void setRadialAccel(float a) { radialAccel_ = a; }
    float getRadialAccel() const { return radialAccel_; }
    void setRadialAccelVar(float v) { radialAccelVar_ = v; }
    float getRadialAccelVar() const { return radialAccelVar_; }
    void setTangentialAccel(float a) { tangentialAccel_ = a; }
    float getTangentialAccel() const { return tangentialAccel_; }
    void setTangentialAccelVar(float v) { tangentialAccelVar_ = v; }
    float getTangentialAccelVar() const { return tangentialAccelVar_; }

    // Radius mode
    void setStartRadius(float r) { startRadius_ = r; }
    float getStartRadius() const { return startRadius_; }
    void setStartRadiusVar(float v) { startRadiusVar_ = v; }
    void setEndRadius(float r) { endRadius_ = r; }
    float getEndRadius() const { return endRadius_; }
    void setEndRadiusVar(float v) { endRadiusVar_ = v; }
    void setRotatePerSecond(float degrees) { rotatePerSecond_ = degrees; }
    float getRotatePerSecond() const { return rotatePerSecond_; }
    void setRotatePerSecondVar(float v) { rotatePerSecondVar_ = v; }

    // Look
    /// Null falls back to a soft round dot.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;
    void setBlendFunc(const BlendFunc& blend) { showChange(blend_, blend); }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return blend_ == BlendFunc::ADDITIVE; }

    /// Where a live particle is now, in the node's space (index < getParticleCount()).
    Vec2 getParticlePosition(int index) const;
    float getParticleSize(int index) const { return particles_[static_cast<std::size_t>(index)].size; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;
    std::string describe() const override;

protected:
    ParticleSystem();
    bool initWithTotalParticles(int numberOfParticles);

private:
    struct Particle {
        Vec2 pos;         // relative to the node's origin
        Vec2 emittedFrom; // world place of the node's origin at emission (FREE)
        Color4F color;
        Color4F deltaColor;
        float size = 0.f;
        float deltaSize = 0.f;
        float rotation = 0.f;
        float deltaRotation = 0.f;
        float timeToLive = 0.f;
        Vec2 dir;
        float radialAccel = 0.f;
        float tangentialAccel = 0.f;
        float angle = 0.f;
        float degreesPerSecond = 0.f;
        float radius = 0.f;
        float deltaRadius = 0.f;
    };

    float random11();
    void addParticle();
    void advance(Particle& p, float dt) const;
    Vec2 currentOrigin() const;
    Vec2 placeOf(const Particle& p, const Vec2& origin) const;

    std::vector<Particle> particles_;
    int totalParticles_ = 0;
    float duration_ = DURATION_INFINITY;
    float elapsed_ = 0.f;
    float emissionRate_ = 0.f;
    float emitCounter_ = 0.f;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    std::mt19937 random_;

    Mode mode_ = Mode::GRAVITY;
    PositionType positionType_ = PositionType::FREE;
    Vec2 sourcePosition_;
    Vec2 posVar_;
    float life_ = 1.f, lifeVar_ = 0.f;
    float startSize_ = 0.f, startSizeVar_ = 0.f, endSize_ = START_SIZE_EQUAL_TO_END_SIZE, endSizeVar_ = 0.f;
    float startSpin_ = 0.f, startSpinVar_ = 0.f, endSpin_ = 0.f, endSpinVar_ = 0.f;
    Color4F startColor_{1.f, 1.f, 1.f, 1.f}, startColorVar_{0.f, 0.f, 0.f, 0.f};
    Color4F endColor_{1.f, 1.f, 1.f, 1.f}, endColorVar_{0.f, 0.f, 0.f, 0.f};
    float angle_ = 0.f, angleVar_ = 0.f;
    Vec2 gravity_;
    float speed_ = 0.f, speedVar_ = 0.f;
    float radialAccel_ = 0.f, radialAccelVar_ = 0.f, tangentialAccel_ = 0.f, tangentialAccelVar_ = 0.f;
    float startRadius_ = 0.f, startRadiusVar_ = 0.f, endRadius_ = START_RADIUS_EQUAL_TO_END_RADIUS,
          endRadiusVar_ = 0.f, rotatePerSecond_ = 0.f, rotatePerSecondVar_ = 0.f;

    RefPtr<Texture2D> texture_;
    mutable RefPtr<Texture2D> defaultTexture_;
    BlendFunc blend_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

} // namespace eng
