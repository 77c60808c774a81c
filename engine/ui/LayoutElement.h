#pragma once
// Overrides the sizes a layout reads from an object (-1 leaves a size to
// the object's graphic or layout group), or takes it out of layout.
#include "engine/scene/Component.h"

namespace Engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace Engine
