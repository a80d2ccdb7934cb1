#pragma once

#include "engine/actions/FadeTo.h"

namespace eng {

/// Fades the target to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;

private:
    FadeOut() = default;
};

}  // namespace eng
