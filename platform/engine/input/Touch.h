#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

/// One finger (or the mouse) on the screen; locations are in world (design) coordinates.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    /// Moves the touch; the old location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch() = default;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

}  // namespace eng
