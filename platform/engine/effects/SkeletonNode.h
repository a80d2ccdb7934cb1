#pragma once
// A node that plays a skeletal effect: the parts of a SkeletonData drawn from its atlas picture
// in one batch, posed by the animations set on its tracks. The skeleton's origin sits at the
// centre of the node's content, so placing the node places the effect.

#include <map>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/effects/SkeletonData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture2D;

/// Skeletal-effect node; atlas pixels are skeleton points, times the skeleton scale.
class SkeletonNode : public Node {
public:
    /// Loads the skeleton and atlas files (found through the search paths). When either cannot be
    /// read the failure is logged and the node draws nothing, so a missing effect never stops the
    /// game; isLoaded() tells.
    static SkeletonNode* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                            float skeletonScale = 1.f);
    ~SkeletonNode() override;

    bool isLoaded() const { return data_ != nullptr; }
    float getSkeletonScale() const { return skeletonScale_; }

    /// Plays an animation on a track from its start; higher tracks override lower ones for the
    /// parts they key. False (and a log line) when the skeleton has no such animation.
    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTrack(int track);
    /// Seconds into the animation on a track (0 without one).
    float getTrackTime(int track) const;
    /// True once a non-looping animation on the track reached its end (it then holds its last pose).
    bool isTrackComplete(int track) const;

    /// The part's pose as drawn now, in skeleton points around the origin (before the skeleton
    /// scale); the setup pose for an unknown part name.
    SkeletonPose getPartPose(const std::string& partName) const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;
    std::string describe() const override;

private:
    struct Track {
        std::string name;
        const SkeletonAnimation* animation = nullptr;
        float time = 0.f;
        bool loop = false;
        bool complete = false;
    };

    SkeletonNode() = default;
    void load(const std::string& skeletonFile, const std::string& atlasFile, float skeletonScale);
    SkeletonPose poseOf(std::size_t partIndex) const;

    std::unique_ptr<SkeletonData> data_;
    RefPtr<Texture2D> texture_;
    float skeletonScale_ = 1.f;
    std::map<int, Track> tracks_;
    std::vector<std::size_t> drawOrder_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

} // namespace eng
