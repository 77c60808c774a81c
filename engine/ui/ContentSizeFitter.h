#pragma once
// Sizes its own rectangle to what its content asks for: a scroll view's
// content grows with the rows its layout group holds; a label fits its text.
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
bool TryParseEnumName(std::string_view name, FitMode& out);

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutAlongAxis(int axis);
};

}  // namespace Engine
