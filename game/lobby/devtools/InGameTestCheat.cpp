/*
 * Three separate developer components that do not call one another. The first groups its
 * serialized sprite libraries by team and unit and passes unit unlocks on to the user save. The
 * second turns its own object toward a target on every update, with its navigation agent kept from
 * rotating it. The third moves a chosen object when a key is pressed and holds a cancellation
 * source, so a new press or its own destruction stops the running move.
 */
#include "game/lobby/devtools/InGameTestCheat.h"

#include <cmath>

#include "engine/assets/AssetFields.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/SpriteLibraryAsset.h"
#include "game/data/DataManager.h"
#include "game/data/IUserUnit.h"
#include "game/data/SaveData_User.h"
#include "game/units/TableEnumFields.h"
#include "presentation/tween/DoTween.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(InGameTestCheat, "InGameTestCheat", InGameTestCheat::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(test, "test", test::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(TestDirection, "TestDirection", TestDirection::RegisterFields(r));

void InGameTestCheat::UnitSprite::DescribeFields(RecordFields<UnitSprite>& f) {
    f.Field("Team", &UnitSprite::Team)
        .Field("Unit", &UnitSprite::Unit)
        .Field("SpriteLibraryAsset", &UnitSprite::SpriteLibraryAsset);
}

void InGameTestCheat::RegisterFields(Engine::ComponentRegistration<InGameTestCheat>& r) {
    r.Field("_conceptIndex", &InGameTestCheat::_conceptIndex);
    r.Field("_unitSprites", &InGameTestCheat::_unitSprites);
}

void InGameTestCheat::Init() {
    // Clearing first lets Init run again without appending the same libraries twice.
    _unitSpriteLibraries.clear();
    for (const UnitSprite& entry : _unitSprites) {
        // The first record for a team and unit creates the list, and later records with the same
        // pair append to it in record order.
        auto& list = _unitSpriteLibraries[{entry.Team, entry.Unit}];
        list.insert(list.end(), entry.SpriteLibraryAsset.begin(), entry.SpriteLibraryAsset.end());
    }
}

void InGameTestCheat::AddUUnitData() {
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    if (save == nullptr)
        return;
    Quarn::Data::IUserUnit& units = save->UnitData();
    units.UnitUnlock(201);
    units.UnitUnlock(202);
}

void InGameTestCheat::UpgradeUnitTier() {
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    if (save != nullptr)
        save->UnitData().UpgradeUnitTier();
}

void test::RegisterFields(Engine::ComponentRegistration<test>& r) {
    r.Field("_target", &test::_target);
    r.Field("_agent", &test::_agent);
}

void test::Start() {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        // Update writes the rotation itself, so the agent must not write it too.
        agent->updateRotation = false;
        agent->updateUpAxis = false;
    }
}

void test::Update() {
    Engine::Transform* target = _target.Get();
    if (target == nullptr)
        return;
    Engine::Vector3 from = GetTransform()->Position();
    Engine::Vector3 to = target->Position();
    // The factor is 180 divided by pi. A target one unit right and one up gives atan2(1, 1), about
    // 0.785 radians, so 45 degrees. A target at the same position gives 0.
    float degrees = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
    GetTransform()->SetEulerAngles({0.0f, 0.0f, degrees});
}

void TestDirection::RegisterFields(Engine::ComponentRegistration<TestDirection>& r) {
    r.Field("_target", &TestDirection::_target);
    r.Field("_obj", &TestDirection::_obj);
}

void TestDirection::Start() {
    // Taken once, so each press moves the object from this same point, wherever an earlier move
    // left it.
    if (Engine::Transform* obj = _obj.Get())
        start = obj->Position();
}

void TestDirection::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::B))
        return;
    Engine::Transform* obj = _obj.Get();
    Engine::Transform* target = _target.Get();
    if (obj == nullptr || target == nullptr)
        return;
    // The old move must be cancelled before its source is replaced, or two moves would write the
    // same object's position.
    if (_cts)
        _cts->Cancel();
    _cts = std::make_unique<Engine::CancellationTokenSource>();
    // The target's position is read at the press, so a target that moves afterwards is not
    // followed.
    Quarn::Tween::DoTween::DOMoveAsyncTimeBase(obj, start, target->Position(), 1.0f,
                                               Quarn::Tween::ETweenCurveType::Linear, {},
                                               _cts->Token())
        .Forget();
}

void TestDirection::OnDestroy() {
    // The move is not awaited, so its token is how this component tells it to stop.
    if (_cts)
        _cts->Cancel();
}

}  // namespace Quarn::Lobby
