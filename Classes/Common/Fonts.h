#pragma once
// The game's two text faces, as the asset build packs them: every label of every screen is drawn
// in one of them (the table's card faces and its point flashes have faces of their own).

class Fonts {
public:
    static constexpr const char* kBlack = "fonts/Lato-Black.woff";
    static constexpr const char* kRegular = "fonts/Lato-Regular.woff";
};
