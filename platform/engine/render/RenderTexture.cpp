/*
 * Draws a node's subtree offscreen between the renderer's beginCapture and endCapture. The two
 * calls must pair up, so the checks that can give up all come before beginCapture.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Node.h"

namespace eng {

Image RenderTexture::captureNode(Node* node, float scale) {
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    if (!node || !renderer || scale <= 0.f) {
        Log::error("RenderTexture: nothing to capture with");
        return {};
    }
    const float factor = scale * director->getContentScaleFactor();
    const Size size = node->getContentSize();
    // Rounding up keeps a partly covered last pixel: 33.3 points at scale 1 and content scale
    // factor 2 make 66.6, so 67 pixels. Only a zero or negative side fails the check below.
    const Size pixels{std::ceil(size.width * factor), std::ceil(size.height * factor)};
    if (pixels.width < 1.f || pixels.height < 1.f) return {};
    renderer->beginCapture(pixels, AffineTransform{factor, 0, 0, factor, 0, 0}, {0, 0, 0, 0});
    // Undo the node's place in its parent so its content box lands on the capture.
    DrawOrder::draw(*renderer, node, node->getNodeToParentTransform().inverse(), 255, Color3B::WHITE);
    return renderer->endCapture();
}

Texture2D* RenderTexture::captureNodeToTexture(Node* node, float scale) {
    const Image image = captureNode(node, scale);
    if (image.width <= 0 || image.height <= 0) return nullptr;
    return Texture2D::createWithImage(image, "<capture>");
}

}  // namespace eng
