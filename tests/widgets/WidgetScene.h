#pragma once
// A running scene in either orientation with a fresh in-memory profile and the common sheets
// loaded, for the popups and the header.

#include <memory>

#include "support/EngineTest.h"
#include "support/InMemoryProfile.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

class WidgetScene : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Runs a new scene at this design size (960x540 or 540x960).
    void open(float width, float height);
    /// The centre of a node's bounding box in world space.
    static eng::Vec2 centreOf(const eng::Node* node);

    eng::Scene* scene = nullptr;
    std::unique_ptr<InMemoryProfile> profile;
};
