#pragma once
// Putting one UI rectangle exactly where another is.
#include "engine/scene/RectTransform.h"

namespace Quarn::Util {

class TransformUtil {
public:
    // Pivot, anchors, world position, size, local scale and local rotation.
    static void CopyRectTransform(Engine::RectTransform* target,
                                  const Engine::RectTransform* source);
    // World position, size, local scale and local rotation.
    static void CopyTransform(Engine::RectTransform* target, const Engine::RectTransform* source);
};

}  // namespace Quarn::Util
