#pragma once

#include <functional>
#include <string>
#include <vector>

namespace assets {

class Canvas;
class FontBook;

// The three skeletal effects of the table ("kupa" hearts broken, "maca" the Queen of Spades,
// "shoot_the_moon"), each written as "<name>.json" (parts and the 1.5 s animation named
// "animation"), "<name>.atlas" and "<name>.png". Atlas pixels and skeleton units are 1:1.
class EffectBuilder {
public:
    explicit EffectBuilder(const FontBook& fonts);
    bool build(const std::string& outDir, std::string& error) const;

    // One key of a part's track; positions are the part's centre relative to the effect's
    // centre, y up, rotation in degrees clockwise.
    struct Key {
        double t, x, y, rotation, scaleX, scaleY, opacity;
    };
    struct Part {
        std::string name;
        double width, height;
        std::function<void(const Canvas&)> draw;
        int z;
        std::vector<Key> keys;
    };
    struct Effect {
        std::string name;
        double width, height, duration;
        std::vector<Part> parts;
    };

private:
    bool write(const Effect& effect, const std::string& outDir, std::string& error) const;
    Effect heartsBroken() const;
    Effect queenOfSpades() const;
    Effect moonShot() const;

    const FontBook& fonts_;
};

}  // namespace assets
