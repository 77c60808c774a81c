#pragma once
// Clips every graphic below it to its rectangle (as seen on screen), for
// drawing and for the pointer alike: a scroll view's viewport.
#include "engine/scene/Component.h"

namespace Engine {

class RectMask2D : public Component {};

}  // namespace Engine
