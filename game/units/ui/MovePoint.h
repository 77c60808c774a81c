/*
 * Declares a component that keeps an Engine::Ref to a line renderer and to a finish object, plus a
 * shared material and a running x offset. Both ends can be set in one call or each on its own, and
 * activation and colour have their own calls.
 */
#pragma once
// The line and finish marker that show where a unit group walks.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class GameObject;
class LineRenderer;
class Material;
}  // namespace Engine

namespace Quarn::Units {

class MovePoint : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* MAIN_TEX = "_MainTex";
    static constexpr float OFFSET_SPEED = 1.0f;

    static void RegisterFields(Engine::ComponentRegistration<MovePoint>& r);

    void ActivationMovePoint(bool isActive);
    void UpdateMovePoint(Engine::Vector3 startPoint, Engine::Vector3 endPoint);
    void ChangeLineColor(Engine::Color changeColor);
    // Hides the marker while the start moves.
    void UpdateStartMovePoint(Engine::Vector3 startPoint);
    void UpdateEndMovePoint(Engine::Vector3 endPoint);

    // Get() resolves the reference at each call, so the result can be null once the object is
    // gone; test it before use.
    Engine::LineRenderer* Line() const { return _lineRenderer.Get(); }
    Engine::GameObject* FinishPoint() const { return _finishPoint.Get(); }

private:
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Ref<Engine::GameObject> _finishPoint;
    std::shared_ptr<Engine::Material> _material;
    // Belongs to the instance and starts at zero, so two markers do not share an offset.
    float _offsetX = 0.0f;
};

}  // namespace Quarn::Units
