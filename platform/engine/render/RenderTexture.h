#pragma once
// Node capture: draws a node and its subtree, in the node's own space, into an image or a
// texture through the director's renderer. The node's own position, rotation and scale are
// left out, so the result shows the node's content box.

#include "engine/render/Renderer.h"

namespace eng {

class Node;
class Texture2D;

/// Renders nodes offscreen.
class RenderTexture {
public:
    /// The node's content box at `scale` (pixels = points x scale x content scale factor), with
    /// straight alpha and a transparent background. An empty image when there is no renderer
    /// or the box is empty.
    static Image captureNode(Node* node, float scale = 1.f);
    /// The same capture as a new (autoreleased) texture; nullptr when the capture is empty.
    static Texture2D* captureNodeToTexture(Node* node, float scale = 1.f);
};

}  // namespace eng
