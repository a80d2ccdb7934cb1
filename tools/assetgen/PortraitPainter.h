#pragma once

namespace assets {

class PainterRegistry;

// The 33 player pictures, the 32 profile frames drawn around them, and the round mask and
// dimming overlay the screens put over a picture.
class PortraitPainter {
public:
    static void registerInto(PainterRegistry& registry);
};

}  // namespace assets
