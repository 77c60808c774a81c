/*
 * Copies layout values from one UI rectangle to another. Neither pointer is checked, so both must
 * be non-null.
 */
#include "presentation/util/TransformUtil.h"

namespace Quarn::Util {

void TransformUtil::CopyRectTransform(Engine::RectTransform* target,
                                      const Engine::RectTransform* source) {
    target->SetPivot(source->Pivot());
    target->SetAnchorMin(source->AnchorMin());
    target->SetAnchorMax(source->AnchorMax());
    // Comes last, because position and size are relative to the pivot and anchors set above.
    CopyTransform(target, source);
}

void TransformUtil::CopyTransform(Engine::RectTransform* target,
                                  const Engine::RectTransform* source) {
    target->SetPosition(source->Position());
    target->SetSizeDelta(source->SizeDelta());
    target->SetLocalScale(source->LocalScale());
    target->SetLocalRotation(source->LocalRotation());
}

}  // namespace Quarn::Util
