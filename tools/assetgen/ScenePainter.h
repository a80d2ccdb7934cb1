#pragma once

namespace assets {

class PainterRegistry;

// Full-screen pictures: the 24 felt tables and their room-list tiles, the lobby backdrops,
// the red band behind the table's top and the game's logos.
class ScenePainter {
public:
    static void registerInto(PainterRegistry& registry);
};

}  // namespace assets
