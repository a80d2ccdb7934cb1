#pragma once
// Random numbers, sprite-sheet loading and text replacement shared by every screen.

#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class Node;
}

class Operations {
public:
    /// A uniform whole number in [low, high], both included; low when low > high.
    static int getRandomNumber(int low, int high);
    /// low plus a uniform whole number k in 0..trunc(high) - trunc(low) (negative bounds count
    /// as 0): whole steps from low, which may pass high (2.5..3.0 can give 3.5). Low when
    /// low > high.
    static float getRandomNumber(float low, float high);

    /// Where the seed of each draw comes from. Every draw seeds a fresh Mersenne Twister from one
    /// 32-bit value; by default that value is read from /dev/urandom. An empty function restores
    /// the default.
    static void setRandomSource(std::function<uint32_t()> seedSource);
    /// Makes every later draw reproducible: the seeds come from a generator seeded with seed.
    static void setRandomSeed(uint32_t seed);

    /// Loads a sprite sheet and its companions ("game-1.plist" brings "game-2.plist",
    /// "game-3.plist" and the chosen card face; "common-1.plist" brings "common-2.plist"); sheets
    /// already loaded are left alone.
    static void ImageFileAdd(std::string sheet);
    /// Unloads a sheet and its companions (every card face with the game sheet). The node is
    /// not used.
    static void ImageFileRemove(std::string sheet, eng::Node* node = nullptr);

    /// Replaces every occurrence of from, scanning left to right without overlaps; an empty
    /// from leaves the text as it is.
    static void replaceAll(std::string& text, const std::string& from, const std::string& to);

private:
    static uint32_t nextSeed();
};
