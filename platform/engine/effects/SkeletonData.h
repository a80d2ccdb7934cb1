#pragma once
// The skeletal effects' data: parts cut from one atlas picture, each with a setup pose, and
// named animations that key each part's pose over time.
//
// Skeleton file (JSON): {"width": W, "height": H,
//   "parts": [{"name", "region", "x", "y", "z", optional "rotation", "scaleX", "scaleY", "opacity"}],
//   "animations": {"<name>": {"duration": s, "tracks": {"<part>": [{"t", "x", "y", "rotation",
//   "scaleX", "scaleY", "opacity"}, ...]}}}}
// Atlas file (JSON): {"texture": "<picture>", "regions": {"<region>": {"x", "y", "w", "h"}}}, the
// rectangles in pixels of the picture, y from the top.
//
// Coordinates are points with y up around the skeleton's origin; rotations are degrees
// clockwise. A key gives the part's pose at its time: its centre (x, y), rotation, scale and
// opacity, each field left out taking the part's setup value. Between keys the values are
// interpolated linearly; before the first and after the last key they hold.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

/// A part's pose relative to the skeleton's origin.
struct SkeletonPose {
    Vec2 position;
    float rotation = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float opacity = 255.f;
};

/// One keyframe of one part.
struct SkeletonKey {
    float time = 0.f;
    SkeletonPose pose;
};

/// A piece of the picture drawn as one quad.
struct SkeletonPart {
    std::string name;
    std::string region;
    int z = 0;
    SkeletonPose setup;
};

/// Keys per part index, each list sorted by time.
struct SkeletonAnimation {
    float duration = 0.f;
    std::map<std::size_t, std::vector<SkeletonKey>> tracks;
};

/// A parsed skeleton and its atlas. Immutable once loaded.
class SkeletonData {
public:
    /// Parses both files; on failure returns null and says why in `error`.
    static std::unique_ptr<SkeletonData> parse(const std::string& skeletonJson, const std::string& atlasJson,
                                               std::string& error);

    Size getSize() const { return size_; }
    /// The atlas picture's file name, relative to the atlas file.
    const std::string& getTextureFile() const { return textureFile_; }
    const std::vector<SkeletonPart>& getParts() const { return parts_; }
    /// Pixel rectangle of the part's region in the atlas picture (y from the top).
    Rect getRegion(std::size_t partIndex) const { return regions_[partIndex]; }
    const SkeletonAnimation* findAnimation(const std::string& name) const;
    /// Pose of a part at `time` seconds into an animation (the setup pose when it has no keys).
    SkeletonPose sample(const SkeletonAnimation& animation, std::size_t partIndex, float time) const;

private:
    SkeletonData() = default;

    Size size_;
    std::string textureFile_;
    std::vector<SkeletonPart> parts_;
    std::vector<Rect> regions_;
    std::map<std::string, SkeletonAnimation> animations_;
};

} // namespace eng
