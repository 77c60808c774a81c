/*
 * Puts pooled battle units, health bars and skill books on the field and takes them back.
 * Initialize comes first, as it builds the roots that everything else hangs on; GenerateUnit then
 * pools a kind, and SpawnUnitAI hands one out with its events wired. From there the unit drives
 * the bookkeeping: its spawn and despawn events put it on its side's list, take it off again and
 * return it to the pool. The lists hold Refs, so a destroyed unit reads as null and is skipped.
 * Work that goes on after a load checks a shared flag before it touches the manager.
 */
#include "game/units/PoolManager.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/data/EnumNames.h"
#include "game/audio/SoundManager.h"
#include "game/data/CurrencyManager.h"
#include "game/stage/skill/SkillSelectionManager.h"
#include "game/units/StandardUnit.h"
#include "game/units/UnitAnimations.h"
#include "game/units/UnitModel.h"
#include "game/units/ui/UnitHealthBar.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/util/CameraUtil.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Units {

using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EUnit;
using Vexil::Util::DataControl::EnumText;

// Held in a static pointer rather than as a static object, so the registered reset can destroy it;
// the next call then builds a new one and registers again.
PoolManager& PoolManager::Instance() {
    static std::unique_ptr<PoolManager> instance;
    if (!instance) {
        instance = std::make_unique<PoolManager>();
        Engine::StaticReset::Register("Quarn::Units::PoolManager", [] { instance.reset(); });
    }
    return *instance;
}

// A load still under way holds its own share of this flag, so it can read false after the manager
// is gone and leave without touching a member.
PoolManager::~PoolManager() {
    *_alive = false;
}

void PoolManager::Initialize() {
    if (_initialized)
        return;
    _initialized = true;
    Engine::GameObject* root = Engine::GameObject::Create("UnitPool");
    _aiPoolParent = Engine::Ref<Engine::Transform>(root->GetTransform());
    Engine::GameObject* canvasObject = Engine::GameObject::Create("UnitPoolCanvas", true);
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Engine::Vector2(1080.0f, 1920.0f);
    scaler->screenMatchMode = Engine::ScreenMatchMode::Expand;
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Quarn::Util::CameraUtil::MainCamera();
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = UNIT_POOL_CANVAS_ORDER;
    _canvasParent = Engine::Ref<Engine::Canvas>(canvas);
    Engine::DontDestroyOnLoad(root);
    Engine::DontDestroyOnLoad(canvasObject);
    _unitAbilities.clear();
    _teamUnits.clear();
    _unitDict.clear();
    _spawnUnits.clear();
    // The unit pool is not built here but by the first GenerateUnit; until then SpawnUnitAI gives
    // null and IdleUnits gives 0.
    _hpBarPool = std::make_unique<::Util::Pool::PoolBase<UnitHealthBar>>(root->GetTransform());
    _itemPool =
        std::make_unique<::Util::Pool::PoolBase<SkillBookItem>>(canvasObject->GetTransform());
    // The fills are kept, not awaited. Each holds a raw pointer to its pool, which stays good
    // because the pools are set only here and die only with the manager, whose end the alive flag
    // reports.
    _fills.push_back(Fill(_hpBarPool.get(), ADDRESSABLE_KEY_HEALTHBAR, HEALTH_BAR_COUNT));
    _fills.push_back(Fill(_itemPool.get(), ADDRESSABLE_KEY_SKILL_BOOK, SKILL_BOOK_COUNT));
}

// A fill that fails costs only what it pools: units show no bar, no book
// drops.
template <class T>
Engine::Task<void> PoolManager::Fill(::Util::Pool::PoolBase<T>* pool, std::string key,
                                     int32_t count) {
    // Copied before the first suspension: after it the manager may be gone, and then its member
    // could not be read any more.
    std::shared_ptr<bool> alive = _alive;
    try {
        auto loaded =
            co_await Quarn::Util::AddressableUtil<T>::AsyncLoadAddressableWithGameObject(key);
        if (!*alive)
            co_return;
        _templates.push_back(loaded.second);
        pool->Generate(loaded.first, key, count);
    } catch (const Engine::OperationCanceled&) {
        // A cancelled load is no failed load, so it is passed on unlogged. Failures caught below
        // end in the log, and the fill still completes.
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error("PoolManager: '" + key + "' could not be pooled: " + e.what());
    }
}

// Before Initialize the list is empty and all_of gives true, so ask IsInitialized as well where
// that difference matters.
bool PoolManager::FillsDone() const {
    return std::all_of(_fills.begin(), _fills.end(),
                       [](const Engine::Task<void>& fill) { return fill.IsCompleted(); });
}

// True means refused. Unit, model, animator and controller may each be missing, and any gap on
// that path refuses the template, as does a negative index from FindState.
bool PoolManager::RefusedTemplate(const std::string& key, Engine::Transform* root) {
    UnitBase* unit = root != nullptr ? root->GetGameObject()->GetComponent<UnitBase>() : nullptr;
    if (unit == nullptr) {
        Engine::Log::Error(key + " 어드레서블 로드 실패");
        return true;
    }
    UnitModel* model = unit->Model();
    Engine::Animator* animator = model != nullptr ? model->GetAnimator() : nullptr;
    const auto& controller = animator != nullptr ? animator->Controller() : nullptr;
    if (controller == nullptr || controller->FindState(UnitAnimations::ANIM_ATTACK_NAME) < 0) {
        Engine::Log::Error("PoolManager: '" + key +
                           "' has no animator with the state \"attack\" its swings are timed by; "
                           "the kind is not pooled");
        return true;
    }
    return false;
}

// The pool is asked before anything is loaded: a kind pooled in an earlier
// stage costs no load.
Engine::Task<void> PoolManager::GenerateUnit(EUnit unit, std::string addressableKey) {
    if (!_unitPool && _aiPoolParent.Get() != nullptr)
        _unitPool = std::make_unique<::Util::Pool::PoolBase<UnitBase>>(_aiPoolParent.Get());
    // This is a coroutine, so the throw fails the returned task instead of leaving the call
    // itself.
    if (!_unitPool)
        throw std::logic_error("PoolManager: GenerateUnit needs Initialize first");
    // _generating covers the time between the start of a load and the entry in _unitDict, so two
    // overlapping calls for one kind do not fill its pool twice. The second ends at once, while
    // the kind may still be loading; HasPool tells when it is ready.
    if (_unitDict.count(unit) != 0 || _generating.count(unit) != 0)
        co_return;
    _generating.insert(unit);
    std::shared_ptr<bool> alive = _alive;
    std::pair<Engine::Transform*, Engine::AssetHandle> loaded;
    try {
        loaded = co_await Quarn::Util::AddressableUtil<
            Engine::Transform>::AsyncLoadAddressableWithGameObject(addressableKey);
    } catch (...) {
        // The mark is taken back so a later call can try the kind again. The error goes on to the
        // awaiting code even when the manager is gone.
        if (*alive)
            _generating.erase(unit);
        throw;
    }
    if (!*alive)
        co_return;
    _generating.erase(unit);
    _templates.push_back(loaded.second);
    // A refused kind gets no entry in _unitDict, so a later call loads and checks it anew.
    if (RefusedTemplate(addressableKey, loaded.first))
        co_return;
    UnitBase* unitTemplate = loaded.first->GetGameObject()->GetComponent<UnitBase>();
    // The pool key is the enum's text, not the addressable key; spawning, despawning and the idle
    // count build the same text. The entry in _unitDict comes last, so HasPool turns true only
    // once the units exist.
    _unitPool->Generate(unitTemplate, EnumText(unit), UNIT_GENERATE_COUNT);
    _unitDict[unit] = Engine::Ref<UnitBase>(unitTemplate);
}

StandardUnit* PoolManager::SpawnUnitAI(EUnit unit, Engine::Vector2 spawnPosition) {
    if (!_unitPool)
        return nullptr;
    std::string key = EnumText(unit);
    UnitBase* taken = _unitPool->Spawn(key, spawnPosition);
    if (taken == nullptr)
        return nullptr;
    // The pool deals in UnitBase, but Wire needs the events of a StandardUnit. Anything else goes
    // straight back, so it is not lost to the pool.
    auto* standard = dynamic_cast<StandardUnit*>(taken);
    if (standard == nullptr) {
        _unitPool->Despawn(taken, key);
        return nullptr;
    }
    Wire(*standard);
    // One entry per unit, so Release and PauseUnit reach each unit once.
    bool listed = std::any_of(_spawnUnits.begin(), _spawnUnits.end(),
                              [standard](const auto& ref) { return ref.Get() == standard; });
    if (!listed)
        _spawnUnits.emplace_back(standard);
    return standard;
}

// The unit dropped its earlier handlers when it last left the field, so
// each event now holds exactly one.
void PoolManager::Wire(StandardUnit& unit) {
    UnitEventContainer& events = unit.UnitEvents;
    events.OnSpawnEvent.Add(this, &PoolManager::SpawnUnitWithCampTeam);
    events.OnHealthBar.Add(this, &PoolManager::SpawnUnitHealthBar);
    events.OnDropCoin.Add(&Quarn::Data::CurrencyManager::Instance(),
                          &Quarn::Data::CurrencyManager::CurrencyItemDrop);
    events.OnVFXEvent.Add(&Quarn::FX::VFXManager::Instance(), &Quarn::FX::VFXManager::ShowVFX);
    events.OnSFXEvent.Add(Quarn::SFX::SoundManager::Instance(), &Quarn::SFX::SoundManager::PlaySFX);
    // One handler holds both steps to keep their order. The side is read after the unit has gone
    // back to the pool, so Team() must still name the side it fought on.
    events.OnDespawn.Add([this](UnitBase* despawned, EUnit kind) {
        Despawn_AI(despawned, kind);
        DespawnUnitWithCampTeam(despawned->Team(), despawned);
    });
    // The handler outlives this call, so it keeps the unit's address by value. It sits in the
    // unit's own event and so is raised only by that unit.
    StandardUnit* wired = &unit;
    events.OnEliteUnitSpawn.Add([this, wired] { AttachEliteAura(*wired); });
}

void PoolManager::AttachEliteAura(StandardUnit& unit) {
    Engine::ParticleSystem* aura = Quarn::FX::VFXManager::Instance().ShowVFX(
        Vexil::Mendro::EVFX::Elite_Aura, unit.GetTransform()->Position(), true);
    if (aura == nullptr)
        return;
    // The scale is set after the reparenting, so whatever local scale that step leaves is
    // replaced, and the aura grows with its unit.
    aura->GetTransform()->SetParent(unit.GetTransform(), true);
    aura->GetTransform()->SetLocalScale(Engine::Vector3::One());
    unit.EliteParticle = Engine::Ref<Engine::ParticleSystem>(aura);
}

void PoolManager::Despawn_AI(UnitBase* unit, EUnit unitType) {
    // Taken off the list before the pool can hand the unit out again. With a null unit this sweeps
    // out the entries whose object is gone, and the pool is not called.
    std::erase_if(_spawnUnits, [unit](const auto& ref) { return ref.Get() == unit; });
    if (_unitPool && unit != nullptr)
        _unitPool->Despawn(unit, EnumText(unitType));
}

// Duplicates are not checked: each spawn event adds one entry, and each despawn takes one off.
void PoolManager::SpawnUnitWithCampTeam(ECampTeam campTeam, UnitBase* unit) {
    _teamUnits[campTeam].emplace_back(unit);
}

void PoolManager::DespawnUnitWithCampTeam(ECampTeam campTeam, UnitBase* unit) {
    auto side = _teamUnits.find(campTeam);
    if (side == _teamUnits.end())
        return;
    auto& list = side->second;
    auto found = std::find_if(list.begin(), list.end(),
                              [unit](const auto& ref) { return ref.Get() == unit; });
    // Only the first match goes, the counterpart of the one entry a spawn adds. A despawn that
    // finds no entry changes nothing.
    if (found != list.end())
        list.erase(found);
}

// A bar asked for before its fill is done, or when the fill failed, is none:
// the unit then shows no bar.
UnitHealthBar* PoolManager::SpawnUnitHealthBar(ECampTeam team, Engine::Transform* followUnit, float,
                                               float) {
    Engine::Canvas* canvas = _canvasParent.Get();
    if (!_hpBarPool || followUnit == nullptr || canvas == nullptr)
        return nullptr;
    Engine::Vector3 at = followUnit->Position();
    UnitHealthBar* bar = _hpBarPool->Spawn(ADDRESSABLE_KEY_HEALTHBAR, Engine::Vector2(at.x, at.y));
    if (bar == nullptr)
        return nullptr;
    // Attached before the bar is shown, so a release at any time from then on finds its way back
    // to the pool.
    bar->OnReleaseHealthBar.Add(this, &PoolManager::DespawnUnitHealthBar);
    bar->Show(team, canvas->GetTransform(), followUnit);
    return bar;
}

void PoolManager::DespawnUnitHealthBar(UnitHealthBar* healthBar) {
    if (healthBar == nullptr || !_hpBarPool)
        return;
    // Back under the root the bar pool was built on, since Show was given the canvas and the unit
    // to follow.
    healthBar->GetTransform()->SetParent(_aiPoolParent.Get(), false);
    _hpBarPool->Despawn(healthBar, ADDRESSABLE_KEY_HEALTHBAR);
}

void PoolManager::AddUnitAbility(
    Vexil::Util::DataControl::RowPtr<Vexil::Mendro::UnitAbilityData> row) {
    if (!row)
        return;
    // Stored before the side is looked up, so an ability granted while no Human has spawned yet
    // still reaches the later ones.
    _unitAbilities.push_back(row);
    auto side = _teamUnits.find(ECampTeam::Human);
    if (side == _teamUnits.end())
        return;
    for (UnitBase* unit : Living(side->second))
        unit->AddAbility(*row);
}

// Keeps the order of the list and skips dead entries without removing them. The result is a copy,
// so callers may despawn units while they walk it.
std::vector<UnitBase*> PoolManager::Living(const UnitList& list) {
    std::vector<UnitBase*> units;
    for (const auto& ref : list) {
        if (UnitBase* unit = ref.Get())
            units.push_back(unit);
    }
    return units;
}

std::vector<UnitBase*> PoolManager::SpawnedUnits() const {
    return Living(_spawnUnits);
}

std::vector<UnitBase*> PoolManager::TeamUnits(ECampTeam team) const {
    // Looked up with find, so asking for a side that never spawned adds no empty list.
    auto side = _teamUnits.find(team);
    return side == _teamUnits.end() ? std::vector<UnitBase*>() : Living(side->second);
}

// Effects walk a copy of the list: a frozen or pushed unit may leave it.
void PoolManager::ForEachZombie(const std::function<void(StandardUnit&)>& effect) {
    for (UnitBase* unit : TeamUnits(ECampTeam::Zombie)) {
        if (auto* standard = dynamic_cast<StandardUnit*>(unit))
            effect(*standard);
    }
}

void PoolManager::FreezingUnits(float time) {
    ForEachZombie([time](StandardUnit& unit) { unit.Freeze(time); });
}

void PoolManager::KnockBackUnits(float value) {
    // The direction has length one, so the value is the distance along x: with 3, a zombie at x =
    // 2 ends at x = 5. A negative value pushes the other way.
    ForEachZombie([value](StandardUnit& unit) { unit.KnockBack(Engine::Vector3(1, 0, 0), value); });
}

// The stim pack walks the player's side but changes nothing on it.
void PoolManager::StimPackUnits(float, float) {}

void PoolManager::PauseUnit() {
    for (UnitBase* unit : SpawnedUnits())
        unit->PauseUnit();
}

void PoolManager::Release() {
    // A copy is needed because each despawn event erases its unit from _spawnUnits. Units handed
    // out as A, B, C go back as C, B, A. Skill books still on the field are not touched.
    std::vector<UnitBase*> units = SpawnedUnits();
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        (*it)->Despawn();
    _unitAbilities.clear();
}

SkillBookItem* PoolManager::SpawnItem(EItem item, Engine::Vector3 spawnPoint) {
    if (!_itemPool)
        return nullptr;
    // The item's name is the same text as the key Initialize fills the pool under. A new kind of
    // item needs a fill under its own name, or it is not found here.
    SkillBookItem* book =
        _itemPool->Spawn(EItemName(item), Engine::Vector2(spawnPoint.x, spawnPoint.y));
    if (book == nullptr)
        return nullptr;
    // The handler runs only when the drop has played out, so it holds a Ref and looks the book up
    // again after the choice has opened.
    Engine::Ref<SkillBookItem> taken(book);
    book->OnActiveItem.Add([this, taken] {
        Quarn::Stage::SkillSelectionManager::Instance().ShowSelectionSkillView();
        if (SkillBookItem* shown = taken.Get())
            DespawnItem(shown);
    });
    book->Drop(spawnPoint);
    return book;
}

void PoolManager::DespawnItem(SkillBookItem* item) {
    if (item == nullptr || !_itemPool)
        return;
    // A book returned before it began to shrink still carries its handler, which would otherwise
    // fire along with the next taker's.
    item->OnActiveItem.Clear();
    _itemPool->Despawn(item, EItemName(item->ItemType()));
}

size_t PoolManager::IdleUnits(EUnit unit) const {
    return _unitPool ? _unitPool->IdleCount(EnumText(unit)) : 0;
}

Engine::Transform* PoolManager::PoolRoot() const {
    return _aiPoolParent.Get();
}

Engine::Canvas* PoolManager::Canvas() const {
    return _canvasParent.Get();
}

}  // namespace Quarn::Units
