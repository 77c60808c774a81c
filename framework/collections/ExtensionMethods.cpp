#include "framework/collections/ExtensionMethods.h"

#include <algorithm>

#include "framework/core/Debug.h"

namespace VexilFramework::Util {
namespace {

// Content no taller than its viewport has nothing to scroll: every child is already in view, and
// the view rests at the top instead of dividing by a zero or negative scroll range.
float NormalizedPositionOf(const IScrollView& scrollRect, int index) {
    float c = scrollRect.ChildLocalY(index);
    float h = scrollRect.ChildHeight(index);
    float range = scrollRect.ContentHeight() - scrollRect.ViewportHeight();
    if (!(range > 0.0f))
        return 1.0f;
    float v = 1.0f - ((-c - h / 2.0f) / range);
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

std::string ExtensionMethods::ToCommaString(const std::vector<int32_t>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(list[i]);
    }
    return text;
}

void ExtensionMethods::ScrollToIndex(IScrollView& scrollRect, int index, bool isReverse) {
    scrollRect.RebuildContentLayout();
    if (index < 0 || index >= scrollRect.ContentChildCount()) {
        Core::Debug::LogError("Invalid index");
        return;
    }
    float v = NormalizedPositionOf(scrollRect, index);
    scrollRect.SetVerticalNormalizedPosition(isReverse ? 1.0f - v : v);
}

}  // namespace VexilFramework::Util
