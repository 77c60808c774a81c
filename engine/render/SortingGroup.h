#pragma once
// Sorts every renderer below it as one unit at its own layer and order;
// inside the group the renderers sort among themselves as usual.
#include <string>

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace Engine {

class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    SortLevel Level() const;
};

}  // namespace Engine
