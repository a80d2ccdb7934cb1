#pragma once
// Timed sprite effects: each replaces the sprite's drawing program by the shared vertex shader
// and an effect's fragment shader, with "u_time" the engine clock at which the effect ends,
// "u_gtime" its length and "u_clock" the engine clock now (refreshed every frame), plus the
// effect's own uniforms. Argument checks only log; the values reach the shader as given.

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Node;
class ProgramState;
class Sprite;
class Texture2D;
}  // namespace eng

class shaderutils {
public:
    static constexpr int kBlurWeights = 64;

    static void pieChart(eng::Sprite* sprite, float time, float percent, eng::Color4F totalColor,
                         eng::Color4F winColor);
    static void applyHeightMap(eng::Sprite* sprite, eng::Texture2D* heightMap, float time);
    static void circleSprite(eng::Sprite* sprite, float borderWidth, eng::Color4F borderColor, float time,
                             int algorithm);
    static void fillWithTime(eng::Sprite* sprite, float time, int direction, int algorithm);
    static void scanObject(eng::Sprite* sprite, float time, int direction, int repeats, int algorithm);
    static void shadowVersion(eng::Sprite* sprite, float time, int algorithm);
    static void addSpotlight(eng::Sprite* sprite, float time, eng::Vec2 centre, int algorithm);
    static void openCloseEffect(eng::Sprite* sprite, eng::Texture2D* second, float startRadius, float endRadius,
                                float time, eng::Vec2 centre, int algorithm);
    static void extractEffect(eng::Sprite* sprite, float startRadius, float endRadius, float time, eng::Vec2 centre,
                              int algorithm);
    static void blurEffect(eng::Sprite* sprite, float time, int radius, eng::Vec2 pixelSize, eng::Vec2 direction,
                           int algorithm);
    static void flickerObject(eng::Sprite* sprite, float time, int algorithm, eng::Color4F flickerColor, int repeats);
    static void applyWavingEffect(eng::Sprite* sprite, float time, int algorithm);
    static void grayScaleImage(eng::Sprite* sprite, float time, int algorithm, int reversed);

    /// Gaussian weights (standard deviation a third of the count): weights[0] the centre,
    /// the centre plus twice the sides summing to 1. Returns weights.
    static float* calculateWeights(int count, float* weights);
    /// Gives the sprite its standard program back.
    static void removeShaderProgram(eng::Sprite* sprite);
    /// Captures the node into a new sprite added at its centre (z-order 2); nullptr when the
    /// node is null or the capture is empty.
    static eng::Sprite* screenshotandanimation(eng::Node* node);

    /// The fragment files, for packaging checks.
    static const std::vector<std::string>& fragmentFiles();
    static constexpr const char* kVertexFile = "shaders/generic.vert";

private:
    /// Logs the null sprite and returns nullptr, or puts a new state of the effect on the sprite
    /// (nullptr and the current program kept when the program cannot be built).
    static eng::ProgramState* begin(eng::Sprite* sprite, const std::string& fragment, float time);
    static void check(bool ok, const char* message);
    static void checkTime(float time);
    static void checkAlgorithm(int algorithm, int last = 3);
};
