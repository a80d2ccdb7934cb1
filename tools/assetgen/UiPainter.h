#pragma once

namespace assets {

class PainterRegistry;

// The interface pictures: dark panels with gold trim, buttons, switches, icons, coins, bars,
// badges, tiles with their captions, the wheel and the result panels.
class UiPainter {
public:
    static void registerInto(PainterRegistry& registry);
};

}  // namespace assets
