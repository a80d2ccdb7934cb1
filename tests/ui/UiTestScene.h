#pragma once
// A running 960x540 scene for widget tests, with solid pictures registered under file names so
// widgets can load "pictures" of known sizes without files on disk.

#include <string>

#include "support/EngineTest.h"
#include "engine/base/Types.h"

namespace eng {
class Scene;
}

class UiTestScene : public EngineTest {
protected:
    void SetUp() override;
    /// Registers a solid picture of `size` pixels under `name` in the texture cache.
    static void addPicture(const std::string& name, eng::Size size);

    eng::Scene* scene = nullptr;
};
