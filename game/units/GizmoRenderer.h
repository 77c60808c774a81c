#pragma once
// The attack box of an area attack, for the editor's scene guides. A running
// build draws nothing; the box only says where it would be drawn.
#include <memory>

#include "engine/core/Math.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Units {

class GizmoData {
public:
    Engine::Vector3 OffsetPosition;
    Engine::Vector2 Size;
    bool IsActive = false;
};

class GizmoRenderer : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "GizmoRenderer"; }

    // Shared with the attack parameter that made it.
    std::shared_ptr<GizmoData> Data;

    // Centre and size of the red wire box the editor would draw.
    Engine::Vector3 BoxCenter() const;
    Engine::Vector3 BoxSize() const;
};

}  // namespace Quarn::Units
