#pragma once
// A frame of the running program as a player sees it: the scene dump the program wrote at its
// end (--dump-scene) beside the screenshot of the same frame (--screenshot). It answers what a
// layout check asks of each label and button: whether the player sees it now, where it is drawn,
// which panel holds it, and how far its text stands out from the pixels around it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

class DrawnScreen {
public:
    /// A box in world points.
    struct Box {
        float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
        float width() const { return right - left; }
        float height() const { return top - bottom; }
        bool empty() const { return width() <= 0.f || height() <= 0.f; }
        /// Inside `outer`, allowing `slack` points on every side.
        bool inside(const Box& outer, float slack) const;
        /// The area both boxes share (0 when they only touch).
        float overlap(const Box& other) const;
    };

    struct Node {
        std::string kind, name, text;
        Box bounds;
        int parent = -1;
        float level = 0.f;         // the global z level it draws at
        bool shown = false;        // it and every parent visible
        bool enabled = true;       // a widget or menu item that takes touches
        bool hasInk = false;       // a label
        eng::Color4B ink, outline;
        bool hasOutline = false;
        int opacity = 255;
    };

    /// Reads both files; false with the reason when one cannot be read.
    bool load(const std::string& dumpPath, const std::string& picturePath, std::string& error);

    const std::vector<Node>& nodes() const { return nodes_; }
    const Box& visibleArea() const { return visible_; }
    /// Label or button captions: a label with more than blanks in it.
    bool isText(const Node& node) const;
    bool isButton(const Node& node) const;
    /// A picture or layer drawn above `node` (not one of its own) covers the whole visible area:
    /// a popup's dim or a full-screen layer, so the node is not what the player reads or presses.
    bool covered(int index) const;
    /// A scroll view or clipping node above it in the tree cuts it (wholly or in part).
    bool clipped(int index) const;
    /// A part of a dialog with buttons and a link (the privacy and consent prompts).
    bool insideDialog(int index) const;
    /// The nearest parent with a size of its own that holds it (its panel, button or layer);
    /// -1 when only the scene holds it.
    int holder(int index) const;
    /// The contrast of a label's ink (blended by its opacity) against the pixels of a thin ring
    /// around its box, the median over the ring; with an outline or glow the better of ink
    /// against the ring and ink against that edge. 0 when the box lies off the picture.
    double contrast(const Node& label) const;
    /// The world point's pixel in the picture; false outside it.
    bool pixelOf(float x, float y, int& px, int& py) const;
    static double luminance(eng::Color4B c);
    static double contrastOf(double a, double b);
    /// How `node` is named in a message: kind, name and text.
    static std::string describe(const Node& node);

private:
    bool drawnAfter(int later, int earlier) const;
    bool isAncestor(int ancestor, int node) const;
    eng::Color4B pixel(int x, int y) const;

    std::vector<Node> nodes_;  // in scene-graph order
    Box visible_;
    float frameWidth_ = 0.f, frameHeight_ = 0.f;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;
};
