#pragma once
// The minimum, preferred and flexible sizes of a UI object along an axis
// (0 horizontal, 1 vertical), as layouts read them: a LayoutElement's
// values win; otherwise the largest of what its graphics and layout group
// ask for; otherwise 0.
namespace Engine {

class RectTransform;

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace Engine
