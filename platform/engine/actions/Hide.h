/*
 * Declares an instant action with no settings, so a clone is simply a new one.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace eng {

/// Hides the target.
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    void update(float t) override;

private:
    Hide() = default;
};

}  // namespace eng
