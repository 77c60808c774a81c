#pragma once
// Runs the layout of a UI tree: horizontally first, then vertically (a
// text's height depends on its width). Along each axis the content size
// fitters size their objects from the leaves up, then the layout groups
// place their children from the root down. The UI system runs it on every
// canvas before each frame is drawn; code that reads positions or sizes in
// the same frame forces it.
namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root) { RebuildTree(root); }
    static void RebuildTree(RectTransform& root);
};

}  // namespace Engine
