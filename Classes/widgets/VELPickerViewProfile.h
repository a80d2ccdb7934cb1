#pragma once
// A sideways carousel of items (avatars or frames): the finger drags the row, the item nearest
// the middle is drawn largest and opaque and the others smaller and fainter with their
// distance, and on release the row snaps the nearest item into the middle and tells the
// delegate its index. An optional frame picture stays over the middle.

#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/scene/NodeFactory.h"

namespace eng {
class Sprite;
}
class VELPickerViewProfileDelegate;

template <class Item>
class VELPickerViewProfile : public eng::LayerColor {
public:
    static VELPickerViewProfile* create();

    /// Builds the row with item selectedIndex in the middle; a non-empty frameMarker adds the
    /// player's frame over the middle. An empty item list gives a picker that ignores touches.
    void initOptions(const std::vector<Item*>& items, int selectedIndex, const std::string& frameMarker);
    /// Moves the row sideways by delta.x, the end items stopping in the middle.
    void dragging(eng::Vec2 delta, bool animate, float duration);
    /// The fall-off at x: 1 in the middle, one half at a distance of centerX.
    float falloff(float x) const;

    std::vector<Item*> items;
    float itemScale = 1.f;
    float centerX = 0.f;
    int selectedIndex = 0;
    eng::Size frameSize;
    eng::Sprite* frameOverlay = nullptr;
    VELPickerViewProfileDelegate* delegate = nullptr;

private:
    friend class eng::NodeFactory;
    VELPickerViewProfile() = default;
    bool init();
    void applyFalloff(Item* item, float x);
    void snap();
};

extern template class VELPickerViewProfile<eng::Node>;
