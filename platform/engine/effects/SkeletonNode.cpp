/*
 * Plays keyed animations on a skeleton and draws its parts as textured quads. Loading fills the
 * skeleton data, the texture and a draw order once; after that, update moves the time of each
 * running track and draw works out every part's pose afresh from those times. Tracks are the state
 * the two share, and each points at an animation owned by the loaded data. If loading fails the
 * data stays null, and the methods that need it check for that first.
 */
#include "engine/effects/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace eng {
namespace {

// Keeps the trailing slash so a file name can be appended directly: "fx/hero.json" gives "fx/",
// and a bare "hero.json" gives an empty string.
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

SkeletonNode::~SkeletonNode() = default;

// Returns a node even when loading fails; such a node draws nothing and setAnimation on it returns
// false.
SkeletonNode* SkeletonNode::createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                               float skeletonScale) {
    auto* node = new SkeletonNode();
    node->load(skeletonFile, atlasFile, skeletonScale);
    node->autorelease();
    return node;
}

void SkeletonNode::load(const std::string& skeletonFile, const std::string& atlasFile, float skeletonScale) {
    skeletonScale_ = skeletonScale;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    auto* files = FileUtils::getInstance();
    const std::string skeletonPath = files->fullPathForFilename(skeletonFile);
    const std::string atlasPath = files->fullPathForFilename(atlasFile);
    // Both files are required. If neither is found, the message names the skeleton file.
    if (skeletonPath.empty() || atlasPath.empty()) {
        Log::error("skeletal effect: cannot find " + (skeletonPath.empty() ? skeletonFile : atlasFile));
        return;
    }
    std::string error;
    data_ = SkeletonData::parse(files->getStringFromFile(skeletonPath), files->getStringFromFile(atlasPath), error);
    if (!data_) {
        Log::error("skeletal effect " + skeletonFile + ": " + error);
        return;
    }
    // The picture's name is relative to the atlas file, which may lie in another directory than
    // the skeleton.
    texture_ = TextureCache::getInstance()->addImage(directoryOf(atlasPath) + data_->getTextureFile());
    setContentSize(data_->getSize() * skeletonScale_);

    drawOrder_.resize(data_->getParts().size());
    for (std::size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = i;
    // Sorts part indices rather than parts, because tracks and regions refer to parts by index.
    // Lower z is drawn first, and parts of equal z keep their order in the file.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [this](std::size_t a, std::size_t b) {
        return data_->getParts()[a].z < data_->getParts()[b].z;
    });
}

// Starts the animation from time 0, even if the track is already playing the same one. An unknown
// name leaves the track as it was.
bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletonAnimation* animation = data_ ? data_->findAnimation(name) : nullptr;
    if (!animation) {
        Log::error("skeletal effect: no animation \"" + name + "\"");
        return false;
    }
    tracks_[track] = Track{name, animation, 0.f, loop, false};
    showChanged();
    return true;
}

void SkeletonNode::clearTrack(int track) {
    if (tracks_.erase(track) > 0) showChanged();
}

float SkeletonNode::getTrackTime(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0.f : it->second.time;
}

// True once a non-looping animation has reached its end. A looping track does not complete, and an
// empty one reports false.
bool SkeletonNode::isTrackComplete(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.complete;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float dt) {
    for (auto& [index, track] : tracks_) {
        // A finished track stays in the map, so its last pose goes on showing, but it no longer
        // asks for a redraw.
        if (track.complete) continue;
        showChanged();
        const float duration = track.animation->duration;
        track.time += std::max(0.f, dt);
        if (track.loop) {
            // The remainder carries over so the loop keeps its pace: at 1.9 s of 2, a step of 0.3
            // continues at 0.2. The check avoids fmod with 0, which would give NaN.
            if (duration > 0.f) track.time = std::fmod(track.time, duration);
        } else if (track.time >= duration) {
            // Stops exactly at the end, so a long step does not leave the time beyond the
            // duration.
            track.time = duration;
            track.complete = true;
        }
    }
}

// Needs loaded data. A winning track replaces the whole pose, with no blending between tracks;
// once it is cleared, the next lower track keying the part shows again, or else the setup pose.
SkeletonPose SkeletonNode::poseOf(std::size_t partIndex) const {
    SkeletonPose pose = data_->getParts()[partIndex].setup;
    // Tracks are applied in rising order, so the highest one that keys the part wins.
    for (const auto& [index, track] : tracks_)
        if (track.animation->tracks.count(partIndex)) pose = data_->sample(*track.animation, partIndex, track.time);
    return pose;
}

// The pose is in the skeleton's own units, before skeletonScale_. An unknown part or a node
// without data gives the default pose.
SkeletonPose SkeletonNode::getPartPose(const std::string& partName) const {
    if (!data_) return {};
    const auto& parts = data_->getParts();
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == partName) return poseOf(i);
    return {};
}

void SkeletonNode::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t displayedOpacity,
                        Color3B displayedColor) {
    if (!data_ || !texture_) return;
    const float texW = static_cast<float>(std::max(1, texture_->getPixelsWide()));
    const float texH = static_cast<float>(std::max(1, texture_->getPixelsHigh()));
    // The skeleton's origin sits at the centre of the content box, so poses are offset from there.
    const Vec2 origin(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    vertices_.clear();
    indices_.clear();
    for (std::size_t partIndex : drawOrder_) {
        const SkeletonPose pose = poseOf(partIndex);
        // Multiplies the part's and the node's opacity as fractions: 127.5 of 255 on a fully
        // opaque node gives 0.5.
        const float alpha = pose.opacity / 255.f * displayedOpacity / 255.f;
        if (alpha <= 0.f) continue;
        const Rect region = data_->getRegion(partIndex);
        const float hw = region.size.width * 0.5f * pose.scaleX * skeletonScale_;
        const float hh = region.size.height * 0.5f * pose.scaleY * skeletonScale_;
        // With y up a positive angle turns counter-clockwise, hence the minus sign.
        const float r = -pose.rotation * 3.14159265358979f / 180.f; // clockwise, as for nodes
        const float c = std::cos(r);
        const float s = std::sin(r);
        const Vec2 centre = origin + pose.position * skeletonScale_;
        auto corner = [&](float x, float y) { return world.apply(centre + Vec2(x * c - y * s, x * s + y * c)); };
        const float u0 = region.getMinX() / texW, u1 = region.getMaxX() / texW;
        // Region rectangles count y from the top, so the quad's lower corners take v1 and its
        // upper corners v0.
        const float v0 = region.getMinY() / texH, v1 = region.getMaxY() / texH;
        // The colour is premultiplied by alpha: at alpha 0.5 a red of 200 is stored as 100, with
        // 128 in the alpha channel.
        const Color4B colour(static_cast<uint8_t>(std::lround(displayedColor.r * alpha)),
                             static_cast<uint8_t>(std::lround(displayedColor.g * alpha)),
                             static_cast<uint8_t>(std::lround(displayedColor.b * alpha)),
                             static_cast<uint8_t>(std::lround(alpha * 255.f)));
        // Taken from the vertices so far, not from the part index, because invisible parts add
        // none. The second quad drawn has base 4 and indices 4, 5, 6, 4, 6, 7.
        const auto base = static_cast<uint16_t>(vertices_.size());
        vertices_.push_back(Vertex{corner(-hw, -hh), colour, Vec2(u0, v1)});
        vertices_.push_back(Vertex{corner(hw, -hh), colour, Vec2(u1, v1)});
        vertices_.push_back(Vertex{corner(hw, hh), colour, Vec2(u1, v0)});
        vertices_.push_back(Vertex{corner(-hw, hh), colour, Vec2(u0, v0)});
        for (uint16_t k : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<uint16_t>(base + k));
    }
    // The parts share one atlas texture, so a single call draws them all, with their z order kept
    // by the order of the indices.
    if (!indices_.empty()) renderer.drawTriangles(texture_.get(), vertices_, indices_, nullptr, BlendFunc());
}

// Lists the tracks by rising number, for example "0:walk, 1:wave"; with no tracks the text is
// empty.
std::string SkeletonNode::describe() const {
    if (!data_) return "(not loaded)";
    std::string out;
    for (const auto& [index, track] : tracks_) {
        if (!out.empty()) out += ", ";
        out += std::to_string(index) + ":" + track.name;
    }
    return out;
}

} // namespace eng
