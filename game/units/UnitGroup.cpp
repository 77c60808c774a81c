/*
 * Keeps a number of units together as one group: at each update the group moves to the mean
 * position of its members' hit areas and its count label is placed at a fixed offset from there.
 * Members are compared by their noted pointer, while positions come only from refs that still
 * resolve. Removing the last member releases the group through the callback given to Init.
 */
#include "game/units/UnitGroup.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/BaseCamp.h"
#include "game/units/ui/MovePoint.h"

namespace Quarn::Units {

ZEMBRANT_REGISTER_COMPONENT(UnitGroup, "UnitGroup", UnitGroup::RegisterFields(r));

void UnitGroup::RegisterFields(Engine::ComponentRegistration<UnitGroup>& r) {
    r.Field("_movePoint", &UnitGroup::_movePoint);
    r.Field("_canvasTF", &UnitGroup::_canvasTF);
    r.Field("_groupCountTMP", &UnitGroup::_groupCountTMP);
    r.Field("_bubbleImg", &UnitGroup::_bubbleImg);
}

void UnitGroup::Init(Vexil::Mendro::ECampTeam, std::function<void(UnitGroup*)> despawnEvent,
                     Engine::Vector3 spawnPosition) {
    ActivateMovePoint(false);
    GetTransform()->SetPosition(spawnPosition);
    _spawnPosition = spawnPosition;
    _onDespawn = std::move(despawnEvent);
}

void UnitGroup::AddUnit(IBattleable* battleUnit) {
    if (battleUnit == nullptr)
        return;
    bool member = std::any_of(_units.begin(), _units.end(),
                              [battleUnit](const auto& ref) { return ref.Noted() == battleUnit; });
    if (!member)
        _units.emplace_back(battleUnit);
}

void UnitGroup::RemoveGroupUnit(IBattleable* aiUnit) {
    auto found = std::find_if(_units.begin(), _units.end(),
                              [aiUnit](const auto& ref) { return ref.Noted() == aiUnit; });
    // An unknown unit ends here, so removing the last member twice does not release the group
    // twice.
    if (found == _units.end())
        return;
    _units.erase(found);
    // This counts entries, not living units: a member whose ref no longer resolves still holds the
    // group open until it is removed. Release stays the last step because its callback receives
    // the group and may reuse it.
    if (_units.empty())
        Release();
}

void UnitGroup::ActivateMovePoint(bool isActive) {
    if (MovePoint* point = _movePoint.Get())
        point->ActivationMovePoint(isActive);
}

void UnitGroup::UpdateMovePoint(Engine::Vector3 start, Engine::Vector3 end) {
    if (MovePoint* point = _movePoint.Get())
        point->UpdateMovePoint(start, end);
}

void UnitGroup::ChangeText(const std::string& text) {
    if (Engine::Text* count = _groupCountTMP.Get())
        count->SetText(text);
}

void UnitGroup::Release() {
    OnRequestBattle.Clear();
    _attackCamp.Reset();
    if (_onDespawn)
        _onDespawn(this);
}

std::vector<IBattleable*> UnitGroup::Units() const {
    std::vector<IBattleable*> living;
    for (const auto& ref : _units) {
        if (IBattleable* unit = ref.Get())
            living.push_back(unit);
    }
    return living;
}

// Units without a hit area are left out of both the sum and the count: areas at (0, 0) and (4, 2)
// plus one unit without an area give (2, 1). With nothing to count it returns false before the
// division and leaves `mean` untouched.
bool UnitGroup::Mean(Engine::Vector2& mean) const {
    Engine::Vector2 sum;
    int counted = 0;
    for (IBattleable* unit : Units()) {
        if (Engine::Transform* area = unit->HitArea()) {
            Engine::Vector3 p = area->Position();
            sum = sum + Engine::Vector2(p.x, p.y);
            ++counted;
        }
    }
    if (counted == 0)
        return false;
    mean = sum / static_cast<float>(counted);
    return true;
}

void UnitGroup::PlaceCount(Engine::Vector2 mean) {
    if (Engine::Transform* canvas = _canvasTF.Get())
        canvas->SetPosition(
            Engine::Vector3(mean.x + TEXT_UP_POSITION.x, mean.y + TEXT_UP_POSITION.y, 0.0f));
}

// More than a getter: it also moves the count label to the fresh mean, though the group itself
// moves only in Update. With no unit to measure it answers the group's own position and leaves the
// label alone.
Engine::Vector2 UnitGroup::Center() {
    Engine::Vector2 mean;
    if (!Mean(mean)) {
        Engine::Vector3 own = GetTransform()->Position();
        return Engine::Vector2(own.x, own.y);
    }
    PlaceCount(mean);
    return mean;
}

// The count may hang below the group: it is placed after the group moved.
void UnitGroup::Update() {
    Engine::Vector2 mean;
    if (!Mean(mean))
        return;
    GetTransform()->SetPosition(Engine::Vector3(mean.x, mean.y, 0.0f));
    PlaceCount(mean);
}

}  // namespace Quarn::Units
