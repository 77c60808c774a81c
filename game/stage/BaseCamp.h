#pragma once
// A camp: its side, its hero, where its units appear and the centre enemy
// units walk to. It creates its hero with its side's stats, spawns every
// unit of its side through the unit pool and sends each toward the other
// camp, reports its defeat once when its hero falls, and, for the Zombie
// camp, turns hits on the boss into coin drops.
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/HeroData.h"
#include "framework/data/rows/StageData.h"
#include "game/stage/StageEvents.h"
#include "presentation/audio/SFXEventHandler.h"
#include "presentation/util/BehaviourBase.h"
#include "presentation/vfx/VFXManager.h"

namespace Engine {
class Transform;
}

namespace Quarn::Units {
class StandardUnit;
}

namespace Quarn::Stage {

class CampHero;

class BaseCamp : public Quarn::Util::BehaviourBase {
public:
    static constexpr float MIN_SPAWN_POSITION_Y = -1.6f;
    static constexpr float MAX_SPAWN_POSITION_Y = 1.0f;
    // How high a coin rises from the boss before it lands.
    static constexpr float DROP_HEIGHT = 1.5f;

    static void RegisterFields(Engine::ComponentRegistration<BaseCamp>& r);
    const char* TypeName() const override { return "BaseCamp"; }
    ~BaseCamp() override;

    CampDefeatEventHandler OnDefeatCamp;
    SpawnUnitEventHandler OnSpawnUnit;
    // Extra abilities for every new unit (the player's camp only).
    GetUnitAbilityEventHandler OnGetUnitAbility;
    GetCurrencyEventHandler OnDropCoin;
    Quarn::FX::VFXEventHandler OnSpawnVFX;
    // The stage subscribes; no camp raises it.
    Engine::Event<void()> OnWarningPanel;

    // Creates the hero of hero row `id` from its template (keyed by the ID
    // as text). The Zombie camp gets the stage row, the player's camp none.
    // A row or template that is missing fails the task.
    Engine::Task<void> Init(int id,
                            Vexil::Util::DataControl::RowPtr<Vexil::Mendro::StageData> stageData,
                            Quarn::FX::VFXEventHandler attackVFX,
                            Quarn::SFX::SFXEventHandler attackSFX);
    // One unit of this side at the spawn point (y spread from -1.6 to 1.0),
    // sent toward moveCamp.
    Quarn::Units::StandardUnit* UnitSpawn(BaseCamp* moveCamp, Vexil::Mendro::EUnit createUnit,
                                          Vexil::Mendro::EClass unitClass);
    // Takes a unit from spawnEvent and spawns it for this camp; none (logged)
    // when the source has none. The state argument is not used.
    Quarn::Units::StandardUnit* UnitCreator(Vexil::Mendro::EUnit spawnUnit,
                                            Vexil::Mendro::EClass tier,
                                            const SpawnUnitEventHandler& spawnEvent,
                                            Engine::Vector2 spawnPoint, Engine::Vector2 destination,
                                            BaseCamp* attackCamp, int state = 0);
    // The hero's defeat handler: reports the fall once.
    void Defeat();
    void BossMovement(Engine::Vector2 destination);
    // The boss's hit handler: a coin flies from the hero to a drop point.
    void HitDropCoin(Vexil::Mendro::ECurrency currency, int amount);
    // The elite warning's handler; it shows nothing.
    void ShowWaveFill(float waveTime) { (void)waveTime; }
    void Release();

    // The centre enemy units walk to.
    Engine::Transform* CampPoint() const;
    Engine::Transform* SpawnPoint() const;
    Engine::Transform* HeroPoint() const;
    Vexil::Mendro::ECampTeam Team() const { return _team; }
    CampHero* Hero() const;
    const std::vector<Engine::Ref<Engine::Transform>>& DropCoinPoints() const {
        return _dropCoinPoints;
    }

    // The hero's stats for this camp: the player's upgrades and artifacts, or
    // the stage row's values.
    struct HeroStats {
        int health = 0;
        int damage = 0;
        float attackDelay = 0.0f;
        float moveSpeed = 0.0f;
        int diamond = 0;
    };
    HeroStats ComputeHeroStats(const Vexil::Mendro::HeroData& hero,
                               const Vexil::Mendro::StageData* stageData) const;

private:
    Vexil::Mendro::ECampTeam _team = Vexil::Mendro::ECampTeam::Human;
    Engine::Ref<Engine::Transform> _heroTF;
    Engine::Ref<Engine::Transform> _spawnTF;
    Engine::Ref<Engine::Transform> _centerTF;
    std::vector<Engine::Ref<Engine::Transform>> _dropCoinPoints;
    Engine::Ref<CampHero> _campHero;
    Engine::AssetHandle _heroHandle;
};

}  // namespace Quarn::Stage
