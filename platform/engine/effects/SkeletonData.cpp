/*
 * Turns two JSON texts, an atlas and a skeleton, into one read-only object and later computes part
 * poses from it. Parsing runs in a fixed order because each stage looks up names gathered by the
 * one before: atlas regions, then parts, then animation tracks. Names are resolved to part indices
 * on the way, so sampling works with indices. Structural errors abandon the whole load with a
 * message, while absent numeric fields take defaults.
 */
#include "engine/effects/SkeletonData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

using Json = rapidjson::Value;

// Reads an optional numeric member. A missing key, a value of another type and a non-finite value
// all give the fallback, so a mistyped number such as "x": "12" behaves as if it were left out.
float number(const Json& object, const char* key, float fallback) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsNumber()) return fallback;
    const double value = it->value.GetDouble();
    return std::isfinite(value) ? static_cast<float>(value) : fallback;
}

// An absent or non-string member comes back as an empty string, which the callers treat as not
// given.
std::string text(const Json& object, const char* key) {
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsString() ? std::string(it->value.GetString()) : std::string();
}

// Parses one text and insists on an object at the top level, since the later FindMember calls need
// one. `what` prefixes the message so the reader can tell which of the two files failed.
bool parseDocument(const std::string& source, const char* what, rapidjson::Document& doc, std::string& error) {
    doc.Parse(source.c_str(), source.size());
    if (doc.HasParseError()) {
        error = std::string(what) + ": " + rapidjson::GetParseError_En(doc.GetParseError()) + " at offset " +
                std::to_string(doc.GetErrorOffset());
        return false;
    }
    if (!doc.IsObject()) {
        error = std::string(what) + ": not a JSON object";
        return false;
    }
    return true;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

std::unique_ptr<SkeletonData> SkeletonData::parse(const std::string& skeletonJson, const std::string& atlasJson,
                                                  std::string& error) {
    rapidjson::Document atlasDocument;
    rapidjson::Document skeletonDocument;
    // The atlas goes first and || stops at the first failure, so `error` describes the atlas when
    // both texts are broken.
    if (!parseDocument(atlasJson, "atlas", atlasDocument, error) ||
        !parseDocument(skeletonJson, "skeleton", skeletonDocument, error))
        return nullptr;
    // Read through const views: C++20 finds the comparison of rapidjson's mutable member
    // iterators ambiguous (clang says so), the const ones compare cleanly.
    const rapidjson::Value& atlas = atlasDocument;
    const rapidjson::Value& skeleton = skeletonDocument;

    std::unique_ptr<SkeletonData> data(new SkeletonData());
    data->textureFile_ = text(atlas, "texture");
    if (data->textureFile_.empty()) {
        error = "atlas: no \"texture\"";
        return nullptr;
    }
    // Regions are needed only while parts are being resolved; each part's rectangle is copied into
    // regions_, so this map can go away when parsing ends.
    std::map<std::string, Rect> regions;
    if (auto it = atlas.FindMember("regions"); it != atlas.MemberEnd() && it->value.IsObject()) {
        for (const auto& region : it->value.GetObject()) {
            // A region that is not an object is skipped here, but a part that refers to it fails
            // below as naming no region.
            if (!region.value.IsObject()) continue;
            const Rect rect(number(region.value, "x", 0.f), number(region.value, "y", 0.f),
                            number(region.value, "w", 0.f), number(region.value, "h", 0.f));
            // Width and height default to 0, so a region that leaves either out is rejected here
            // rather than giving an invisible quad.
            if (rect.origin.x < 0 || rect.origin.y < 0 || rect.size.width <= 0 || rect.size.height <= 0) {
                error = std::string("atlas: region \"") + region.name.GetString() + "\" has no area";
                return nullptr;
            }
            regions[region.name.GetString()] = rect;
        }
    }

    data->size_ = Size(number(skeleton, "width", 0.f), number(skeleton, "height", 0.f));
    auto partsIt = skeleton.FindMember("parts");
    if (partsIt == skeleton.MemberEnd() || !partsIt->value.IsArray()) {
        error = "skeleton: no \"parts\" list";
        return nullptr;
    }
    // Maps a part's name to its index in parts_. The tracks below are keyed by that index, which
    // is why the parts must be read before the animations.
    std::map<std::string, std::size_t> partIndex;
    for (const auto& entry : partsIt->value.GetArray()) {
        if (!entry.IsObject()) {
            error = "skeleton: a part is not an object";
            return nullptr;
        }
        SkeletonPart part;
        part.name = text(entry, "name");
        part.region = text(entry, "region");
        // A part may leave out its region when both share a name: {"name": "arm"} uses the atlas
        // region "arm".
        if (part.region.empty()) part.region = part.name;
        auto region = regions.find(part.region);
        if (part.name.empty() || region == regions.end()) {
            error = "skeleton: part \"" + part.name + "\" names no region of the atlas";
            return nullptr;
        }
        // Names must be unique because tracks refer to parts by name; with two equal names a track
        // could not tell which one it moves.
        if (partIndex.count(part.name)) {
            error = "skeleton: part \"" + part.name + "\" appears twice";
            return nullptr;
        }
        part.z = static_cast<int>(number(entry, "z", 0.f));
        part.setup.position = Vec2(number(entry, "x", 0.f), number(entry, "y", 0.f));
        part.setup.rotation = number(entry, "rotation", 0.f);
        part.setup.scaleX = number(entry, "scaleX", 1.f);
        part.setup.scaleY = number(entry, "scaleY", 1.f);
        part.setup.opacity = std::clamp(number(entry, "opacity", 255.f), 0.f, 255.f);
        // The index is taken before the push, so it is the slot the part is about to fill. parts_
        // and regions_ grow together, which keeps regions_[i] the rectangle of parts_[i].
        partIndex[part.name] = data->parts_.size();
        data->parts_.push_back(part);
        data->regions_.push_back(region->second);
    }

    if (auto it = skeleton.FindMember("animations"); it != skeleton.MemberEnd() && it->value.IsObject()) {
        for (const auto& entry : it->value.GetObject()) {
            if (!entry.value.IsObject()) continue;
            const std::string name = entry.name.GetString();
            SkeletonAnimation animation;
            // Latest key time over all tracks of this animation, used as its duration when none is
            // stated.
            float lastKey = 0.f;
            if (auto tracks = entry.value.FindMember("tracks");
                tracks != entry.value.MemberEnd() && tracks->value.IsObject()) {
                for (const auto& track : tracks->value.GetObject()) {
                    auto part = partIndex.find(track.name.GetString());
                    if (part == partIndex.end() || !track.value.IsArray()) {
                        error = "skeleton: animation \"" + name + "\" keys an unknown part \"" +
                                track.name.GetString() + "\"";
                        return nullptr;
                    }
                    std::vector<SkeletonKey> keys;
                    for (const auto& k : track.value.GetArray()) {
                        if (!k.IsObject()) continue;
                        // Fields missing from a key come from the part's setup pose, not from the
                        // previous key: a key with just "t" and "x" returns y, rotation, scale and
                        // opacity to their setup values.
                        const SkeletonPose& setup = data->parts_[part->second].setup;
                        SkeletonKey key;
                        // Negative key times are moved to 0, the start of the animation.
                        key.time = std::max(0.f, number(k, "t", 0.f));
                        key.pose.position = Vec2(number(k, "x", setup.position.x), number(k, "y", setup.position.y));
                        key.pose.rotation = number(k, "rotation", setup.rotation);
                        key.pose.scaleX = number(k, "scaleX", setup.scaleX);
                        key.pose.scaleY = number(k, "scaleY", setup.scaleY);
                        key.pose.opacity = std::clamp(number(k, "opacity", setup.opacity), 0.f, 255.f);
                        keys.push_back(key);
                        lastKey = std::max(lastKey, key.time);
                    }
                    // sample() searches by time and needs the keys in order, while the file may
                    // list them in any. Stability keeps keys of equal time in file order, so two
                    // keys between others at t = 1 make a jump: the pose moves towards the first
                    // and continues from the second.
                    std::stable_sort(keys.begin(), keys.end(),
                                     [](const SkeletonKey& a, const SkeletonKey& b) { return a.time < b.time; });
                    // Empty tracks are not stored. sample() relies on this when it reads the first
                    // and last key, and a part without keys keeps its setup pose.
                    if (!keys.empty()) animation.tracks[part->second] = std::move(keys);
                }
            }
            // Without a stated duration the animation lasts until its last key.
            animation.duration = std::max(0.f, number(entry.value, "duration", lastKey));
            data->animations_[name] = std::move(animation);
        }
    }
    return data;
}

// The pointer refers into animations_, so it is valid as long as this object lives. An unknown
// name gives null.
const SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

// Picks the two keys around `time` and blends them field by field. `partIndex` must be a valid
// index into getParts(), and `time` is used as given: looping is the caller's job.
SkeletonPose SkeletonData::sample(const SkeletonAnimation& animation, std::size_t partIndex, float time) const {
    auto track = animation.tracks.find(partIndex);
    if (track == animation.tracks.end()) return parts_[partIndex].setup;

    const auto& keys = track->second;
    // These two checks also settle a track with one key, and they guarantee that the search below
    // finds a key on both sides of `time`.
    if (time <= keys.front().time) return keys.front().pose;
    if (time >= keys.back().time) return keys.back().pose;
    // Finds the first key strictly later than `time`, so the key before it is at or before `time`
    // and the division below has a positive divisor.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SkeletonKey& k) { return t < k.time; });
    const SkeletonPose& a = (next - 1)->pose;
    const SkeletonPose& b = next->pose;
    // With keys at 1 s and 3 s and time 1.5, f = 0.5 / 2 = 0.25, so an x going from 10 to 30 gives
    // 15.
    const float f = (time - (next - 1)->time) / (next->time - (next - 1)->time);
    SkeletonPose pose;
    pose.position = Vec2(lerp(a.position.x, b.position.x, f), lerp(a.position.y, b.position.y, f));
    // Angles are blended as plain numbers, not along the shorter arc: 0 to 360 makes a full turn,
    // and 350 to 10 passes through 180.
    pose.rotation = lerp(a.rotation, b.rotation, f);
    pose.scaleX = lerp(a.scaleX, b.scaleX, f);
    pose.scaleY = lerp(a.scaleY, b.scaleY, f);
    pose.opacity = lerp(a.opacity, b.opacity, f);
    return pose;
}

} // namespace eng
