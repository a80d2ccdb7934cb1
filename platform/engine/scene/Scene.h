#pragma once

#include "engine/scene/Node.h"

namespace eng {

/// The root of a screen. Its size is the design size; its position names its lower-left corner.
class Scene : public Node {
public:
    static Scene* create();

protected:
    Scene();
};

}  // namespace eng
