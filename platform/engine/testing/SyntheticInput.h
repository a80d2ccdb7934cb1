#pragma once
// Synthetic input for tests: touches and keys go through the real dispatcher at once, with
// locations given in world (design) coordinates and converted to screen pixels on the way in.

#include "engine/base/Types.h"

namespace eng::testing {

void touchDown(const Vec2& world, int id = 0);
void touchMove(const Vec2& world, int id = 0);
void touchUp(const Vec2& world, int id = 0);
void touchCancel(const Vec2& world, int id = 0);
/// Down and up at one place.
void tap(const Vec2& world, int id = 0);
/// Down at `from`, `steps` moves along the line, up at `to`.
void drag(const Vec2& from, const Vec2& to, int steps = 5, int id = 0);
/// Press and release of a key.
void pressKey(int keyCode);
/// Press and release of the back key.
void pressBack();

}  // namespace eng::testing
