#pragma once
// Scene-graph helpers shared by the screens.

#include "engine/base/Types.h"

class nodeutils {
public:
    /// The content area of aspect ratio 1.5 (height over width) inside a screen of this size:
    /// the whole screen when it is that narrow or narrower, else a centred column.
    static eng::Rect getDesignRect(eng::Size size);
};
