#pragma once
// The full-screen picture behind the profile, options and rules screens: centred on the visible
// area with one uniform scale, the visible width in landscape and the visible height in
// portrait. A picture that cannot be loaded is reported under the screen's own category and the
// screen goes on without it.

#include <string>

#include "engine/base/Types.h"

namespace eng {
class Sprite;
}

class ScreenBackground {
public:
    static constexpr const char* kPicture = "backgrounds/mainmenubg.jpg";

    /// The background sprite, or null (after the BACKGROUND_LOAD_ERROR event of `category`).
    static eng::Sprite* create(const std::string& category);
    /// Puts it in place at once, or glides there with the screens' 0.2 s layout move; null is
    /// skipped.
    static void place(eng::Sprite* background, eng::Size visibleSize, eng::Vec2 origin, bool glide);
};
