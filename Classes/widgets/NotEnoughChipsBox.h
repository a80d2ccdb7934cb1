#pragma once
// The box a lobby screen opens when the chips do not cover what the player chose (a room's
// stake, a market item): its message, OK, and, while a rewarded video is ready, a button that
// plays one for free chips. It lies on a dimmed layer over the whole screen, which the screen
// keeps and removes to close it.

#include <functional>
#include <string>

namespace eng {
class LayerColor;
class Node;
}  // namespace eng

class NotEnoughChipsBox {
public:
    struct Button {
        const char* name;
        std::function<void()> action;
    };

    /// Adds the dimmed layer ("backgroundLayerMessage", z-order 100) with the box showing the
    /// localised `message` to `screen`; returns the layer and gives the box in `panel`.
    static eng::LayerColor* open(eng::Node* screen, bool landscape, const std::string& message, const Button& ok,
                                 const Button& watch, eng::Node*& panel);
    /// Fits the layer to the new visible size and glides the box to its place there (an action
    /// of `glide` seconds tagged `tag`).
    static void layOut(eng::Node* layer, eng::Node* panel, bool landscape, float glide, int tag);
};
