#pragma once
// Everything that puts battle units on the field and takes them back: the
// pooled units of every kind, the pooled health bars and skill books, the
// units handed out per side, the abilities skills granted for the stage and
// four effects on whole sides. Built once at start-up; the stage pre-fills
// it and releases it at its end.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "game/units/SkillBookItem.h"
#include "game/units/UnitBase.h"
#include "presentation/pool/PoolBase.h"

namespace Engine {
class Canvas;
class Transform;
}  // namespace Engine

namespace Quarn::Units {

class StandardUnit;
class UnitHealthBar;

class PoolManager {
public:
    static constexpr const char* ADDRESSABLE_KEY_HEALTHBAR = "UnitHealthBar";
    static constexpr const char* ADDRESSABLE_KEY_DAMAGE_FONT = "DamageFont";
    static constexpr const char* ADDRESSABLE_KEY_SKILL_BOOK = "SkillBook";
    static constexpr int32_t UNIT_GENERATE_COUNT = 10;
    static constexpr int32_t HEALTH_BAR_COUNT = 10;
    static constexpr int32_t SKILL_BOOK_COUNT = 3;
    static constexpr int32_t UNIT_POOL_CANVAS_ORDER = 100;

    static PoolManager& Instance();
    ~PoolManager();

    // The pool root "UnitPool" and the world canvas "UnitPoolCanvas", kept
    // across scenes, and the bar and book pools, whose fills go on after the
    // call. A second call does nothing.
    void Initialize();
    // Pre-creates 10 units of a kind from the template of that key, unless
    // the kind is pooled already. A template that cannot be loaded fails the
    // task; one without a unit, or whose animator has no "attack" state, is
    // logged and pools nothing.
    Engine::Task<void> GenerateUnit(Vexil::Mendro::EUnit unit, std::string addressableKey);
    // One unit of the kind, active at the position, wired to the game with
    // one handler per event; none for a kind that was never pooled.
    StandardUnit* SpawnUnitAI(Vexil::Mendro::EUnit unit, Engine::Vector2 spawnPosition);
    const AbilityRows& GetUnitAbilities() const { return _unitAbilities; }
    // Granted for the rest of the stage: every Human unit on the field gets it
    // now, every later one at its spawn.
    void AddUnitAbility(Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UnitAbilityData> row);
    void FreezingUnits(float time);
    void KnockBackUnits(float value);
    void StimPackUnits(float time, float value);
    void PauseUnit();
    // Every unit back to its pool (the last handed out first) and the
    // granted abilities forgotten.
    void Release();
    // A skill book dropped at the point; taking it opens the skill choice.
    SkillBookItem* SpawnItem(EItem item, Engine::Vector3 spawnPoint);
    void DespawnItem(SkillBookItem* item);

    // The units handed out and not yet returned, in the order handed out.
    std::vector<UnitBase*> SpawnedUnits() const;
    std::vector<UnitBase*> TeamUnits(Vexil::Mendro::ECampTeam team) const;
    bool HasPool(Vexil::Mendro::EUnit unit) const { return _unitDict.count(unit) != 0; }
    size_t IdleUnits(Vexil::Mendro::EUnit unit) const;
    Engine::Transform* PoolRoot() const;
    Engine::Canvas* Canvas() const;
    bool IsInitialized() const { return _initialized; }
    // Done when both start-up fills have ended, well or not.
    bool FillsDone() const;

private:
    using UnitList = std::vector<Engine::Ref<UnitBase>>;

    void SpawnUnitWithCampTeam(Vexil::Mendro::ECampTeam campTeam, UnitBase* unit);
    void DespawnUnitWithCampTeam(Vexil::Mendro::ECampTeam campTeam, UnitBase* unit);
    void Despawn_AI(UnitBase* unit, Vexil::Mendro::EUnit unitType);
    UnitHealthBar* SpawnUnitHealthBar(Vexil::Mendro::ECampTeam team, Engine::Transform* followUnit,
                                      float currentHp, float maxHp);
    void DespawnUnitHealthBar(UnitHealthBar* healthBar);
    void Wire(StandardUnit& unit);
    void AttachEliteAura(StandardUnit& unit);
    template <class T>
    Engine::Task<void> Fill(::Util::Pool::PoolBase<T>* pool, std::string key, int32_t count);
    bool RefusedTemplate(const std::string& key, Engine::Transform* root);
    static std::vector<UnitBase*> Living(const UnitList& list);
    void ForEachZombie(const std::function<void(StandardUnit&)>& effect);

    AbilityRows _unitAbilities;
    Engine::Ref<Engine::Transform> _aiPoolParent;
    Engine::Ref<Engine::Canvas> _canvasParent;
    std::unique_ptr<::Util::Pool::PoolBase<SkillBookItem>> _itemPool;
    std::unique_ptr<::Util::Pool::PoolBase<UnitBase>> _unitPool;
    std::unique_ptr<::Util::Pool::PoolBase<UnitHealthBar>> _hpBarPool;
    std::map<Vexil::Mendro::EUnit, Engine::Ref<UnitBase>> _unitDict;
    std::set<Vexil::Mendro::EUnit> _generating;
    std::map<Vexil::Mendro::ECampTeam, UnitList> _teamUnits;
    UnitList _spawnUnits;
    std::vector<Engine::AssetHandle> _templates;
    std::vector<Engine::Task<void>> _fills;
    bool _initialized = false;
    // Read by the fills and generations after their loads: the pool manager
    // may be gone by then (a test's end).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quarn::Units
