#pragma once
// Random numbers and text replacement shared by the model and every screen. A namespace rather
// than a class so the sprite-sheet helpers (app/SpriteSheets.h), which need the settings and the
// host bridge, can sit a layer above and still be called Operations::ImageFileAdd.

#include <cstdint>
#include <functional>
#include <string>

namespace Operations {

/// A uniform whole number in [low, high], both included; low when low > high.
int getRandomNumber(int low, int high);
/// low plus a uniform whole number k in 0..trunc(high) - trunc(low) (negative bounds count
/// as 0): whole steps from low, which may pass high (2.5..3.0 can give 3.5). Low when
/// low > high.
float getRandomNumber(float low, float high);

/// Where the seed of each draw comes from. Every draw seeds a fresh Mersenne Twister from one
/// 32-bit value; by default that value is read from /dev/urandom. An empty function restores
/// the default.
void setRandomSource(std::function<uint32_t()> seedSource);
/// Makes every later draw reproducible: the seeds come from a generator seeded with seed.
void setRandomSeed(uint32_t seed);
/// Answers every whole-number draw from this function instead (tests script the outcomes of a
/// spin or a gift); an empty function restores the seeded draws.
void setScriptedDraws(std::function<int(int low, int high)> draw);

/// Replaces every occurrence of from, scanning left to right without overlaps; an empty
/// from leaves the text as it is.
void replaceAll(std::string& text, const std::string& from, const std::string& to);

}  // namespace Operations
