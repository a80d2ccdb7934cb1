#include "Common/nodeutils.h"

eng::Rect nodeutils::getDesignRect(eng::Size size) {
    const float w = size.width;
    const float h = size.height;
    if (h / w >= 1.5f) return {0.f, 0.f, w, h};
    const float width = h / 1.5f;
    return {(w - width) / 2.f, 0.f, width, h};
}
