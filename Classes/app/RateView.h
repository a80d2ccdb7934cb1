#pragma once

#include "app/VELBaseLayer.h"
#include "engine/scene/NodeFactory.h"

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
    friend class eng::NodeFactory;
    RateView() = default;
    ~RateView() override = default;
};
