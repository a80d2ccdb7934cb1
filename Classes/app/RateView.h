#pragma once

#include "app/VELBaseLayer.h"

namespace eng {
class Ref;
}

// The store-rating popup: five stars, a short text and the No and Rate buttons.
class RateView : public VELBaseLayer {
public:
    static RateView* create();
    bool init() override;
    void initOptions(int reward);
    void ClickCancel(eng::Ref* sender);
    void ClickOk(eng::Ref* sender);

protected:
    RateView() = default;
    ~RateView() override = default;
};
