/*
 * Declares the opacity fade that FadeIn and FadeOut build on by fixing its end value.
 */
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace eng {

/// Fades the target's opacity to a value (0-255).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    // Lets a subclass set the duration and end from its own create().
    bool initFade(float duration, std::uint8_t opacity);

private:
    // Overwritten with the target's opacity at each start.
    std::uint8_t start_ = 255;
    std::uint8_t end_ = 255;
};

}  // namespace eng
