/*
 * Runs timed shader effects on sprites. Each effect function logs arguments outside their range,
 * calls begin to install the program state and start the clock, then writes its own uniforms into
 * the state that begin returned, or gives up when that is null. A callback scheduled on the sprite
 * refreshes u_clock each frame until the effect's time has passed; removeShaderProgram ends it
 * early. A sprite has one current program state, so a later effect takes the place of an earlier
 * one.
 */
#include "Common/shaderutils.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace {
// All effects share this key, so removeShaderProgram can stop the clock without knowing which
// effect is running.
const char* const kClockKey = "shaderutils.clock";
}

// The list repeats the names that the effect functions pass to begin; an effect added there needs
// its entry here too.
const std::vector<std::string>& shaderutils::fragmentFiles() {
    static const std::vector<std::string> files = {
        "shaders/blur.frag",      "shaders/circle.frag", "shaders/extract.frag",   "shaders/fill.frag",
        "shaders/flickering.frag", "shaders/grayscale.frag", "shaders/height.frag", "shaders/openclose.frag",
        "shaders/pie.frag",       "shaders/scan.frag",   "shaders/shadow.frag",    "shaders/spotlight.frag",
        "shaders/waving.frag"};
    return files;
}

void shaderutils::check(bool ok, const char* message) {
    if (!ok) eng::Log::error(message);
}

// Not-a-number fails the comparison as well, so it is logged like a time that is too short.
void shaderutils::checkTime(float time) { check(time >= 0.001f, "invalid time value"); }

// last is itself allowed: the default of 3 accepts 0 to 3.
void shaderutils::checkAlgorithm(int algorithm, int last) {
    check(algorithm >= 0 && algorithm <= last, "invalid algorithm value");
}

eng::ProgramState* shaderutils::begin(eng::Sprite* sprite, const std::string& fragment, float time) {
    if (!sprite) {
        eng::Log::error("Null pointer passed as an object");
        return nullptr;
    }
    // The state is built before the sprite is touched, so a failure leaves both its program and
    // any running clock as they were.
    eng::ProgramState* state = eng::ProgramState::create(kVertexFile, fragment);
    if (!state) {
        eng::Log::error("shaderutils: cannot build the program of " + fragment + "; the sprite keeps its own");
        return nullptr;
    }
    const float now = static_cast<float>(eng::Director::getInstance()->getClock());
    // For an effect of 3 seconds begun at clock 12, u_time is 15 and u_gtime 3; at clock 13.5, (15
    // - 13.5) / 3 gives the half still to run.
    state->setUniformFloat("u_time", now + time);
    state->setUniformFloat("u_gtime", time);
    state->setUniformFloat("u_clock", now);
    sprite->setProgramState(state);
    // The shaders follow the engine clock; the state is the sprite's own, looked up each frame
    // so a later effect or the standard program simply takes over. Every effect holds still once
    // it has run its time, so the clock stops there: a finished effect asks for no more frames.
    const double end = now + time;
    // The callback holds a bare pointer to the sprite it is scheduled on, so it relies on the
    // schedule not outliving that sprite.
    sprite->schedule(
        [sprite, end](float) {
            // The engine clock is read again instead of adding up frame times, which keeps u_clock
            // on the same base as u_time.
            const double clock = eng::Director::getInstance()->getClock();
            if (eng::ProgramState* current = sprite->getProgramState())
                current->setUniformFloat("u_clock", static_cast<float>(clock));
            // Comes after the uniform is written, so the last value the shader gets is at or past
            // the end. It also stays the last statement because unscheduling may destroy this
            // callback and its captured values.
            if (clock >= end) sprite->unschedule(kClockKey);
        },
        kClockKey);
    return state;
}

void shaderutils::pieChart(eng::Sprite* sprite, float time, float percent, eng::Color4F totalColor,
                           eng::Color4F winColor) {
    // The checks are skipped for a null sprite because begin logs that case; the caller then sees
    // one message instead of several. The other effects do the same.
    if (sprite) {
        checkTime(time);
        // The share is given in percent, so a half is 50 and not 0.5.
        check(percent >= 0.f && percent <= 100.f, "invalid percentage value");
    }
    eng::ProgramState* state = begin(sprite, "shaders/pie.frag", time);
    if (!state) return;
    state->setUniformFloat("u_percent", percent);
    state->setUniformVec4("u_totalColor", totalColor);
    state->setUniformVec4("u_winColor", winColor);
}

void shaderutils::applyHeightMap(eng::Sprite* sprite, eng::Texture2D* heightMap, float time) {
    if (sprite) {
        check(heightMap != nullptr, "Null pointer passed as a heightMap");
        checkTime(time);
    }
    eng::ProgramState* state = begin(sprite, "shaders/height.frag", time);
    // A missing height map is logged above, yet the effect still starts, with u_map left unset.
    if (state && heightMap) state->setUniformTexture("u_map", heightMap);
}

void shaderutils::circleSprite(eng::Sprite* sprite, float borderWidth, eng::Color4F borderColor, float time,
                               int algorithm) {
    if (sprite) {
        check(borderWidth >= 0.f && borderWidth <= 0.5f, "invalid border width");
        checkTime(time);
    }
    eng::ProgramState* state = begin(sprite, "shaders/circle.frag", time);
    if (!state) return;
    const eng::Size size = sprite->getContentSize();
    // A sprite of 200 by 100 gives 2; one without height counts as square, which avoids dividing
    // by zero.
    state->setUniformFloat("u_aspectRatio", size.height > 0.f ? size.width / size.height : 1.f);
    state->setUniformFloat("u_borderWidth", borderWidth);
    state->setUniformVec4("u_borderColor", borderColor);
    state->setUniformInt("u_algorithm", algorithm);
}

void shaderutils::fillWithTime(eng::Sprite* sprite, float time, int direction, int algorithm) {
    if (sprite) {
        checkTime(time);
        // Only 0 and 1 are directions here, while scanObject accepts 0 to 3.
        check(direction >= 0 && direction <= 1, "invalid direction value");
        checkAlgorithm(algorithm);
    }
    eng::ProgramState* state = begin(sprite, "shaders/fill.frag", time);
    if (!state) return;
    state->setUniformInt("u_direction", direction);
    state->setUniformInt("u_algorithm", algorithm);
}

void shaderutils::scanObject(eng::Sprite* sprite, float time, int direction, int repeats, int algorithm) {
    if (sprite) {
        checkTime(time);
        check(direction >= 0 && direction <= 3, "invalid direction value");
        // repeats is a 0 or 1 switch, not a number of passes.
        check(repeats >= 0 && repeats <= 1, "invalid repeats value");
        checkAlgorithm(algorithm);
    }
    eng::ProgramState* state = begin(sprite, "shaders/scan.frag", time);
    if (!state) return;
    state->setUniformInt("u_direction", direction);
    state->setUniformInt("u_repeats", repeats);
    state->setUniformInt("u_algorithm", algorithm);
}

void shaderutils::shadowVersion(eng::Sprite* sprite, float time, int algorithm) {
    if (sprite) {
        checkTime(time);
        checkAlgorithm(algorithm);
    }
    if (eng::ProgramState* state = begin(sprite, "shaders/shadow.frag", time)) state->setUniformInt("u_algorithm", algorithm);
}

void shaderutils::addSpotlight(eng::Sprite* sprite, float time, eng::Vec2 centre, int algorithm) {
    if (sprite) {
        checkTime(time);
        checkAlgorithm(algorithm);
    }
    eng::ProgramState* state = begin(sprite, "shaders/spotlight.frag", time);
    if (!state) return;
    // The ratio comes from the sprite's texture rectangle, whereas circleSprite uses the content
    // size.
    const eng::Rect rect = sprite->getTextureRect();
    state->setUniformFloat("u_aspectRatio", rect.size.height > 0.f ? rect.size.width / rect.size.height : 1.f);
    state->setUniformVec2("u_scenter", centre);
    state->setUniformInt("u_algorithm", algorithm);
}

void shaderutils::openCloseEffect(eng::Sprite* sprite, eng::Texture2D* second, float startRadius, float endRadius,
                                  float time, eng::Vec2 centre, int algorithm) {
    if (sprite) {
        checkTime(time);
        checkAlgorithm(algorithm);
        check(second != nullptr, "Null pointer passed as a second texture");
    }
    eng::ProgramState* state = begin(sprite, "shaders/openclose.frag", time);
    if (!state) return;
    state->setUniformInt("u_algorithm", algorithm);
    state->setUniformVec2("u_center", centre);
    // Without a second texture the effect still runs and this uniform is not set.
    if (second) state->setUniformTexture("u_texture2", second);
    state->setUniformFloat("u_startRadius", startRadius);
    state->setUniformFloat("u_endRadius", endRadius);
}

// Sets the same radius and centre uniforms as openCloseEffect but needs no second texture.
void shaderutils::extractEffect(eng::Sprite* sprite, float startRadius, float endRadius, float time, eng::Vec2 centre,
                                int algorithm) {
    if (sprite) {
        checkTime(time);
        checkAlgorithm(algorithm);
    }
    eng::ProgramState* state = begin(sprite, "shaders/extract.frag", time);
    if (!state) return;
    state->setUniformInt("u_algorithm", algorithm);
    state->setUniformVec2("u_center", centre);
    state->setUniformFloat("u_startRadius", startRadius);
    state->setUniformFloat("u_endRadius", endRadius);
}

void shaderutils::blurEffect(eng::Sprite* sprite, float time, int radius, eng::Vec2 pixelSize, eng::Vec2 direction,
                             int algorithm) {
    if (sprite) {
        checkTime(time);
        // Valid radii are 1 to 63: the table has 64 entries and entry 0 is the centre, so 63 is
        // the last side weight.
        if (radius >= kBlurWeights)
            eng::Log::error("Blur radius is too big");
        else if (radius <= 0)
            eng::Log::error("Blur radius is too small");
        checkAlgorithm(algorithm);
    }
    eng::ProgramState* state = begin(sprite, "shaders/blur.frag", time);
    if (!state) return;
    // The table has its full length whatever the radius. It is moved into the state at the end, so
    // it must not be read after that.
    std::vector<float> weights(kBlurWeights);
    calculateWeights(kBlurWeights, weights.data());
    state->setUniformInt("u_algorithm", algorithm);
    state->setUniformInt("u_radius", radius);
    state->setUniformVec2("u_pixelSize", pixelSize);
    state->setUniformVec2("u_direction", direction);
    state->setUniformFloatArray("u_weights", std::move(weights));
}

void shaderutils::flickerObject(eng::Sprite* sprite, float time, int algorithm, eng::Color4F flickerColor,
                                int repeats) {
    if (sprite) {
        checkTime(time);
        check(repeats >= 0 && repeats <= 1, "invalid repeats value");
        checkAlgorithm(algorithm);
    }
    eng::ProgramState* state = begin(sprite, "shaders/flickering.frag", time);
    if (!state) return;
    state->setUniformInt("u_algorithm", algorithm);
    state->setUniformVec4("u_flickerColor", flickerColor);
    state->setUniformInt("u_repeats", repeats);
}

void shaderutils::applyWavingEffect(eng::Sprite* sprite, float time, int algorithm) {
    if (sprite) {
        // Any positive time passes here, even one below the 0.001 that checkTime demands.
        check(time > 0.f, "invalid time value");
        checkAlgorithm(algorithm);
    }
    if (eng::ProgramState* state = begin(sprite, "shaders/waving.frag", time)) state->setUniformInt("u_algorithm", algorithm);
}

void shaderutils::grayScaleImage(eng::Sprite* sprite, float time, int algorithm, int reversed) {
    if (sprite) {
        check(reversed >= 0 && reversed <= 1, "invalid reversed value");
        check(time > 0.f, "invalid time value");
        // This effect has three algorithms, 0 to 2, instead of the usual four.
        checkAlgorithm(algorithm, 2);
    }
    eng::ProgramState* state = begin(sprite, "shaders/grayscale.frag", time);
    if (!state) return;
    state->setUniformInt("u_algorithm", algorithm);
    state->setUniformInt("u_reversed", reversed);
}

// weights must have room for count floats, and count must be at least 1. With a count of 1 the
// loop is skipped, so the division by count - 1 does not happen, and the single weight is 1.
float* shaderutils::calculateWeights(int count, float* weights) {
    weights[0] = 1.f;
    for (int i = 1; i < count; ++i) {
        // a rises to exactly 1 at the last entry. For a count of 3 it is 0.5 and then 1, giving
        // side weights of about 0.1295 and 0.0044 and a centre of about 0.732.
        const float a = static_cast<float>(i) / static_cast<float>(count - 1);
        const float w = std::exp(-4.4999995f * a * a) / (static_cast<float>(count) * 0.8355428f);
        weights[i] = w;
        // Taken off twice because each side weight serves both sides of the centre; the centre
        // keeps what remains, so rounding does not upset the total.
        weights[0] -= 2.f * w;
    }
    return weights;
}

void shaderutils::removeShaderProgram(eng::Sprite* sprite) {
    if (!sprite) return;
    // The clock is stopped as well, or the callback would go on running every frame until the
    // effect's end time.
    sprite->unschedule(kClockKey);
    sprite->setProgramState(nullptr);
}

eng::Sprite* shaderutils::screenshotandanimation(eng::Node* node) {
    if (!node) return nullptr;
    // The capture is taken before the copy is added, so the copy does not appear in its own
    // picture.
    eng::Texture2D* texture = eng::RenderTexture::captureNodeToTexture(node, 1.f);
    if (!texture) return nullptr;
    eng::Sprite* copy = eng::Sprite::createWithTexture(texture);
    const eng::Size size = node->getContentSize();
    copy->setPosition(size.width / 2.f, size.height / 2.f);
    // The copy stays a child of the node, over its lower-ordered content, until it is removed; the
    // returned pointer lets the caller animate it.
    node->addChild(copy, 2);
    return copy;
}
