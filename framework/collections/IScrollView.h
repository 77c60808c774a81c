#pragma once
// What scrolling to a child needs of a vertical scroll view whose content holds one child per
// item. The engine's scroll view is adapted to it; tests use a plain fake.
namespace VexilFramework::Util {

class IScrollView {
public:
    virtual ~IScrollView() = default;

    // Lays the content out at once, so the numbers below describe the current children.
    virtual void RebuildContentLayout() = 0;
    virtual int ContentChildCount() const = 0;
    // The y of the child's position in the content's local space.
    virtual float ChildLocalY(int index) const = 0;
    virtual float ChildHeight(int index) const = 0;
    virtual float ContentHeight() const = 0;
    virtual float ViewportHeight() const = 0;
    // 1 shows the top of the content, 0 its bottom.
    virtual void SetVerticalNormalizedPosition(float position) = 0;
};

}  // namespace VexilFramework::Util
