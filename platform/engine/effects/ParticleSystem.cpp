/*
 * Simulates short-lived particles and draws them as one batch of textured quads. Each update()
 * emits new particles through addParticle(), which fixes their random start values and per-second
 * changes, then ages and moves them with advance() and squeezes out the dead. Positions are kept
 * relative to the emitter, together with the world point where it stood at emission, and placeOf()
 * combines the two when drawing. Emission and simulation are separate: a stopped system emits
 * nothing more but lets its living particles finish.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace eng {
namespace {

// Four vertices per particle must stay addressable by 16-bit indices.
constexpr int kMaxParticles = 16000;
constexpr float kPi = 3.14159265358979f;

float radians(float degrees) { return degrees * kPi / 180.f; }

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

Color4F clampColor(const Color4F& c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)}; }

// A white disc whose alpha falls off towards the rim, so untextured particles look soft.
Texture2D* makeDotTexture() {
    constexpr int n = 32;
    Image image;
    image.width = n;
    image.height = n;
    image.rgba.resize(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Samples at the pixel's centre and maps it to -1..1, so column 0 gives -0.96875 and
            // column 31 gives 0.96875, and the disc is symmetrical.
            const float dx = (x + 0.5f) / n * 2.f - 1.f;
            const float dy = (y + 0.5f) / n * 2.f - 1.f;
            const float alpha = clamp01(1.f - std::sqrt(dx * dx + dy * dy));
            uint8_t* p = &image.rgba[static_cast<std::size_t>((y * n + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            // Squaring makes the falloff steeper: halfway to the rim the alpha is 0.25 of full,
            // stored as 64.
            p[3] = static_cast<uint8_t>(std::lround(alpha * alpha * 255.f));
        }
    }
    return Texture2D::createWithImage(image, "particle-dot");
}

} // namespace

ParticleSystem::ParticleSystem() : random_(std::random_device{}()) {}

ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    auto* system = new ParticleSystem();
    system->initWithTotalParticles(numberOfParticles);
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    setTotalParticles(numberOfParticles);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Lowering the limit drops the newest particles, since they are at the end of the list. The
// reserve lets emission up to the limit go on without reallocating.
void ParticleSystem::setTotalParticles(int total) {
    totalParticles_ = std::clamp(total, 0, kMaxParticles);
    if (getParticleCount() > totalParticles_) particles_.resize(static_cast<std::size_t>(totalParticles_));
    particles_.reserve(static_cast<std::size_t>(totalParticles_));
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0.f;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.f;
    emitCounter_ = 0.f;
    // Has to be tested before the clear, while it is still known whether anything was visible.
    if (!particles_.empty()) showChanged();
    particles_.clear();
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture != texture_.get()) showChanged();
    texture_ = texture;
}

Texture2D* ParticleSystem::getTexture() const {
    if (texture_) return texture_.get();
    // Made on first use and kept, so systems that are given their own texture before drawing never
    // build the dot.
    if (!defaultTexture_) defaultTexture_ = makeDotTexture();
    return defaultTexture_.get();
}

void ParticleSystem::setBlendAdditive(bool additive) {
    showChange(blend_, additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED);
}

// Scales each variance below: a base of 3.5 with a variance of 1 gives values from 2.5 to 4.5.
float ParticleSystem::random11() { return std::uniform_real_distribution<float>(-1.f, 1.f)(random_); }

void ParticleSystem::addParticle() {
    Particle p;
    // A particle born with no time left is removed by the same update() that emitted it.
    p.timeToLive = std::max(0.f, life_ + lifeVar_ * random11());
    p.pos = Vec2(sourcePosition_.x + posVar_.x * random11(), sourcePosition_.y + posVar_.y * random11());
    p.emittedFrom = convertToWorldSpace(Vec2::zero());

    // Start and end are clamped before the change per second is derived, so the fade runs evenly
    // between two displayable colours.
    const Color4F start = clampColor({startColor_.r + startColorVar_.r * random11(),
                                      startColor_.g + startColorVar_.g * random11(),
                                      startColor_.b + startColorVar_.b * random11(),
                                      startColor_.a + startColorVar_.a * random11()});
    const Color4F end = clampColor({endColor_.r + endColorVar_.r * random11(), endColor_.g + endColorVar_.g * random11(),
                                    endColor_.b + endColorVar_.b * random11(),
                                    endColor_.a + endColorVar_.a * random11()});
    // A particle that lives no time at all still needs finite deltas.
    const float life = std::max(p.timeToLive, 1e-6f);
    p.color = start;
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    const float startSize = std::max(0.f, startSize_ + startSizeVar_ * random11());
    // The marker for an unchanged size reuses the start size already drawn at random, so the
    // change per second is exactly zero.
    const float endSize =
        endSize_ == START_SIZE_EQUAL_TO_END_SIZE ? startSize : std::max(0.f, endSize_ + endSizeVar_ * random11());
    p.size = startSize;
    p.deltaSize = (endSize - startSize) / life;

    const float startSpin = startSpin_ + startSpinVar_ * random11();
    const float endSpin = endSpin_ + endSpinVar_ * random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;

    // In gravity mode this is the launch direction, in the other mode the starting place on the
    // circle.
    const float angle = radians(angle_ + angleVar_ * random11());
    if (mode_ == Mode::GRAVITY) {
        const float speed = speed_ + speedVar_ * random11();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = radialAccel_ + radialAccelVar_ * random11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * random11();
    } else {
        const float startRadius = startRadius_ + startRadiusVar_ * random11();
        const float endRadius = endRadius_ == START_RADIUS_EQUAL_TO_END_RADIUS
                                    ? startRadius
                                    : endRadius_ + endRadiusVar_ * random11();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = angle;
        // Holds radians per second despite its name, because advance() adds it to an angle in
        // radians.
        p.degreesPerSecond = radians(rotatePerSecond_ + rotatePerSecondVar_ * random11());
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (mode_ == Mode::GRAVITY) {
        Vec2 radial;
        const float distance = p.pos.length();
        // A particle exactly at the centre has no outward direction, and dividing by its distance
        // would give NaN.
        if (distance > 0.f) radial = p.pos / distance;
        // The outward direction turned a quarter counterclockwise: 1, 0 becomes 0, 1.
        const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
        // Velocity changes first and the new velocity moves the particle: going up at 180 under
        // gravity -90, a step of 0.1 gives 171 and a move of 17.1.
        p.dir += (radial * p.radialAccel + tangential + gravity_) * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Computed afresh from angle and radius, replacing the position set at emission. Angle 0
        // with radius 10 lies at -10, 0, to the left of the centre.
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color = clampColor({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (dt <= 0.f) return;
    // Remembered so that the step in which the last particle dies still asks for a redraw, which
    // wipes it from the screen.
    const bool wasShowing = !particles_.empty();
    if (active_ && emissionRate_ > 0.f) {
        // The counter stands still while the system is full, so no backlog builds up to burst out
        // when places free up.
        if (!isFull()) emitCounter_ += dt * emissionRate_;
        // Fractions carry over: at 100 a second and steps of 0.016 the counter reaches 1.6, emits
        // one and keeps 0.6, then reaches 2.2 and emits two.
        while (emitCounter_ >= 1.f && !isFull()) {
            addParticle();
            emitCounter_ -= 1.f;
        }
        elapsed_ += dt;
        if (duration_ != DURATION_INFINITY && elapsed_ > duration_) stopSystem();
    }

    // Compacts in place: survivors move down over the dead in their original order, so the list
    // stays sorted from oldest to newest. New particles go through this loop too and age by the
    // full step.
    std::size_t alive = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) continue;
        advance(p, dt);
        if (alive != i) particles_[alive] = p;
        ++alive;
    }
    particles_.resize(alive);
    if (wasShowing || !particles_.empty()) showChanged();

    // Has to stay last, as leaving the parent may release the final reference to this object.
    if (!active_ && particles_.empty() && autoRemoveOnFinish_) {
        unscheduleUpdate();
        removeFromParent();
    }
}

// Takes the same two conversions as emittedFrom does, so for an emitter that has not moved the
// rounding cancels out in placeOf().
Vec2 ParticleSystem::currentOrigin() const { return convertToNodeSpace(convertToWorldSpace(Vec2::zero())); }

Vec2 ParticleSystem::placeOf(const Particle& p, const Vec2& origin) const {
    // Grouped particles travel with the node; the others are shifted back by however far it has
    // moved since they were emitted.
    if (positionType_ == PositionType::GROUPED) return p.pos;
    // Where the emitter stood at emission, seen from where the node is now.
    return p.pos + convertToNodeSpace(p.emittedFrom) - origin;
}

// The index must be from 0 to getParticleCount() - 1, and it names a different particle once an
// older one has died.
Vec2 ParticleSystem::getParticlePosition(int index) const {
    return placeOf(particles_[static_cast<std::size_t>(index)], currentOrigin());
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t displayedOpacity,
                          Color3B displayedColor) {
    if (particles_.empty()) return;
    // The buffers are members, so clearing them keeps their memory for the next frame.
    vertices_.clear();
    indices_.clear();
    vertices_.reserve(particles_.size() * 4);
    indices_.reserve(particles_.size() * 6);
    const float nodeAlpha = displayedOpacity / 255.f;
    const Vec2 origin = currentOrigin();
    for (const Particle& p : particles_) {
        const Vec2 centre = placeOf(p, origin);
        const float half = p.size * 0.5f;
        // Spin is clockwise, as for nodes.
        const float r = -radians(p.rotation);
        // Half the size is folded into the cosine and sine, so the corners need only sums: size 10
        // without rotation gives 5 and 0, and corners 5 away on each axis.
        const float cr = std::cos(r) * half;
        const float sr = std::sin(r) * half;
        const Vec2 corners[4] = {
            centre + Vec2(-cr + sr, -sr - cr), // bottom left
            centre + Vec2(cr + sr, sr - cr),   // bottom right
            centre + Vec2(cr - sr, sr + cr),   // top right
            centre + Vec2(-cr - sr, -sr + cr), // top left
        };
        const Vec2 uvs[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};
        // The node's opacity scales the particle's alpha, and the result also multiplies the
        // colour: red 0.5 under a white node at alpha 0.5 is stored as 64.
        const float a = p.color.a * nodeAlpha;
        // The texture's alpha is premultiplied, so the tint is as well.
        const Color4B colour(static_cast<uint8_t>(std::lround(p.color.r * displayedColor.r * a)),
                             static_cast<uint8_t>(std::lround(p.color.g * displayedColor.g * a)),
                             static_cast<uint8_t>(std::lround(p.color.b * displayedColor.b * a)),
                             static_cast<uint8_t>(std::lround(a * 255.f)));
        // Fits 16 bits because of kMaxParticles: 16000 particles make 64000 vertices, with 63999
        // as the highest index.
        const auto base = static_cast<uint16_t>(vertices_.size());
        for (int k = 0; k < 4; ++k) vertices_.push_back(Vertex{world.apply(corners[k]), colour, uvs[k]});
        // Two triangles that share the diagonal from bottom left to top right.
        for (uint16_t k : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<uint16_t>(base + k));
    }
    renderer.drawTriangles(getTexture(), vertices_, indices_, nullptr, blend_);
}

std::string ParticleSystem::describe() const {
    return std::to_string(getParticleCount()) + "/" + std::to_string(totalParticles_) + " particles";
}

} // namespace eng
