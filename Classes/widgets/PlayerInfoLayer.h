#pragma once
// The player header of the lobby and result screens: avatar in its frame, level badge, chips
// bar with coin, experience bar and name. It keeps no object of its own; its parts are named
// children of the screen's node (its scene or its layer), found again by name when the screen
// lays itself out.

#include <string>

#include "engine/base/Types.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

class PlayerInfoLayer {
public:
    /// Passed for x or y: the header's default place.
    static constexpr int kDefault = -111;
    /// Width of the experience track in points.
    static constexpr float kExperienceTrack = 155.f;

    /// Adds the header's parts to the scene, below the screen when y is the default, so the
    /// screen's first animated layout slides the header up into place.
    static void createPlayerLayer(eng::Node* scene, bool landscape, eng::Size visibleSize, eng::Vec2 origin, int level,
                                  bool showAvatar, int x, int y, bool showName);
    /// Lays the header out again; returns the chips bar's right end and its y, or (0, 0) when
    /// the scene holds no header.
    static eng::Vec2 resize(eng::Node* scene, bool landscape, eng::Size visibleSize, eng::Vec2 origin, int experience,
                            int level, bool showAvatar, int x, int y, bool showName, bool animate);
    /// A circular avatar of the given size; with a border the picture leaves room for a frame.
    static eng::Node* createProfileImage(eng::Size size, const std::string& avatarFrameName,
                                         const std::string& nodeName, bool noBorder);
    /// How far an avatar from createProfileImage sits above the centre of its frame.
    static float getProfileImageBottomOffset(float height);
    static eng::Label* coinLabel(eng::Node* scene);
    static eng::Node* profileImage(eng::Node* scene);
    /// Shows the frame chosen in the settings on an existing header.
    static void setProfileImageFrame(eng::Node* scene);

    /// Width of the experience fill: the whole part of experience / threshold x 155, within
    /// 0..155; empty for a threshold that is not positive.
    static float experienceWidth(int experience, int nextThreshold);
    /// The avatar picture of the player's avatar index, within the avatar table.
    static std::string avatarFrameName(int profileIndex);
    /// "frame_<n>.png".
    static std::string frameName(int frameIndex);
};
