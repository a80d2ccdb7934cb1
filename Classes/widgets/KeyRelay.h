#pragma once
// Hands the key releases that reach a node (by its scene-graph priority) to one of its
// operations, the way the modal layers take the back key.

#include <functional>

namespace eng {
class Event;
class Node;
}  // namespace eng

class KeyRelay {
public:
    static void attach(eng::Node* owner, std::function<void(int keyCode, eng::Event* event)> onKeyReleased);
};
