#pragma once
// The two celebration effects, added on top of a node's content.

namespace eng {
class Node;
}

class particleutils {
public:
    /// Endless grey fireworks rising from the middle of the node.
    static void addFireworkParticle(eng::Node* node);
    /// White confetti, scaled up, from the node's origin.
    static void addConfettyParticle(eng::Node* node);
};
