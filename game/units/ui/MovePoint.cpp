/*
 * Draws a line between two points with a marker at its end: position 0 is the start, position 1
 * the end. UpdateMovePoint moves both together, while UpdateStartMovePoint hides the marker and
 * UpdateEndMovePoint brings it back. A reference that does not resolve is skipped.
 */
#include "game/units/ui/MovePoint.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(MovePoint, "MovePoint", MovePoint::RegisterFields(r));

void MovePoint::RegisterFields(Engine::ComponentRegistration<MovePoint>& r) {
    r.Field("_lineRenderer", &MovePoint::_lineRenderer);
    r.Field("_finishPoint", &MovePoint::_finishPoint);
    r.Field("_material", &MovePoint::_material);
}

namespace {

void Place(Engine::LineRenderer* line, int index, Engine::Vector3 point) {
    if (line == nullptr)
        return;
    // Grows the line when the index does not exist yet: on an empty line index 1 raises the count
    // to 2, while a line of two points keeps its count.
    if (static_cast<int>(line->positions.size()) <= index)
        line->SetPositionCount(index + 1);
    line->SetPosition(index, point);
}

}  // namespace

void MovePoint::ActivationMovePoint(bool isActive) {
    if (Engine::LineRenderer* line = _lineRenderer.Get())
        line->GetGameObject()->SetActive(isActive);
    if (Engine::GameObject* finish = _finishPoint.Get())
        finish->SetActive(isActive);
}

// Leaves visibility as it is; ActivationMovePoint switches the line and marker on or off.
void MovePoint::UpdateMovePoint(Engine::Vector3 startPoint, Engine::Vector3 endPoint) {
    Place(_lineRenderer.Get(), 0, startPoint);
    Place(_lineRenderer.Get(), 1, endPoint);
    if (Engine::GameObject* finish = _finishPoint.Get())
        finish->GetTransform()->SetPosition(endPoint);
}

void MovePoint::ChangeLineColor(Engine::Color changeColor) {
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        line->startColor = changeColor;
        line->endColor = changeColor;
    }
}

// The line's end stays at its previous point, so the marker is hidden until a new end is set.
void MovePoint::UpdateStartMovePoint(Engine::Vector3 startPoint) {
    if (Engine::GameObject* finish = _finishPoint.Get())
        finish->SetActive(false);
    Place(_lineRenderer.Get(), 0, startPoint);
}

void MovePoint::UpdateEndMovePoint(Engine::Vector3 endPoint) {
    Place(_lineRenderer.Get(), 1, endPoint);
    if (Engine::GameObject* finish = _finishPoint.Get()) {
        // Moved before it is shown, so the marker does not appear at the old end.
        finish->GetTransform()->SetPosition(endPoint);
        finish->SetActive(true);
    }
}

}  // namespace Quarn::Units
