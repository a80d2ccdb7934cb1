#include "engine/render/Renderer.h"

namespace eng {

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};       // ONE, ONE_MINUS_SRC_ALPHA
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};  // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
const BlendFunc BlendFunc::ADDITIVE{0x0302, 1};                  // SRC_ALPHA, ONE

}  // namespace eng
