/*
 * Sets up a fight between two fixed groups of units and labels each with its name. StartScene
 * creates the arena and asks the boot scene to hand over; Update then waits for start-up to finish
 * and sets Send going once. Send connects the camps, readies units and effects, and lets the
 * groups out in pairs at a steady interval. Each unit sent passes through Sent, which counts its
 * death and gives it a caption. LateUpdate moves the captions and hides those whose unit is gone,
 * and their texts are used again for later units.
 */
#include "app/UnitArena.h"

#include <exception>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/data/EnumNames.h"
#include "framework/localization/TranslationsUtil.h"
#include "game/data/GameInitializer.h"
#include "game/stage/BaseCamp.h"
#include "game/units/PoolManager.h"
#include "game/units/StandardUnit.h"
#include "game/units/UnitDataExtension.h"
#include "game/units/UnitModel.h"
#include "game/units/ui/WorldAnchor.h"
#include "presentation/util/CameraUtil.h"
#include "presentation/vfx/VFXManager.h"

namespace Zembrant {

using Quarn::Stage::BaseCamp;
using Quarn::Units::PoolManager;
using Quarn::Units::StandardUnit;
using Vexil::Mendro::ECampTeam;
using Vexil::Mendro::EClass;
using Vexil::Mendro::EUnit;

// The camps and the parent of the captions are not set anywhere in this code; they come in through
// the fields registered under these names.
ZEMBRANT_REGISTER_COMPONENT(UnitArena, "UnitArena", UnitArena::RegisterFields(r));

void UnitArena::RegisterFields(Engine::ComponentRegistration<UnitArena>& r) {
    r.Field("_humanCamp", &UnitArena::_humanCamp);
    r.Field("_zombieCamp", &UnitArena::_zombieCamp);
    r.Field("_captions", &UnitArena::_captions);
}

// Send walks both lists with one index taken from the human list, so the zombie list must be at
// least as long. Vagabond is paired with Walker_Bucket, Slinger with Hound, and so on through
// eight pairs. The lists are built once, so the returned reference stays good.
const std::vector<UnitArena::Member>& UnitArena::Group(ECampTeam team) {
    static const std::vector<Member> humans = {
        {EUnit::Vagabond, EClass::Normal},   {EUnit::Slinger, EClass::Normal},
        {EUnit::Molotov, EClass::Normal},    {EUnit::Pyromaniac, EClass::Normal},
        {EUnit::Bartender, EClass::Normal},  {EUnit::Cop, EClass::Normal},
        {EUnit::Bow_Hunter, EClass::Normal}, {EUnit::Cyborg, EClass::Normal}};
    static const std::vector<Member> zombies = {
        {EUnit::Walker_Bucket, EClass::Elite}, {EUnit::Hound, EClass::Normal},
        {EUnit::Thrower, EClass::Elite},       {EUnit::Zombling, EClass::Normal},
        {EUnit::Boxer, EClass::Elite},         {EUnit::Charger, EClass::Elite},
        {EUnit::Cook, EClass::Elite},          {EUnit::Heavy, EClass::Elite}};
    return team == ECampTeam::Human ? humans : zombies;
}

int UnitArena::Deaths(ECampTeam team) const {
    return team == ECampTeam::Human ? _humanDeaths : _zombieDeaths;
}

BaseCamp* UnitArena::Camp(ECampTeam team) const {
    return team == ECampTeam::Human ? _humanCamp.Get() : _zombieCamp.Get();
}

// The arena waits for the boot scene's start-up: the unit pool, the sound
// and the currency drops are made there.
void UnitArena::Update() {
    if (_started)
        return;
    Engine::GameObject* boot = Engine::World::Find("BootScene");
    auto* start = boot != nullptr ? boot->GetComponent<Quarn::Data::GameInitializer>() : nullptr;
    if (start == nullptr || !start->IsFinished())
        return;
    // Set before Send starts, because Send spreads over many frames and Update keeps being called
    // meanwhile.
    _started = true;
    Send().Forget();
}

void UnitArena::WireCamp(BaseCamp& camp) {
    camp.OnSpawnUnit.Add(&PoolManager::Instance(), &PoolManager::SpawnUnitAI);
    camp.OnSpawnVFX.Add(&Quarn::FX::VFXManager::Instance(), &Quarn::FX::VFXManager::ShowVFX);
    // Only the human camp asks for unit abilities, and it gets them from the pool.
    if (camp.Team() == ECampTeam::Human)
        camp.OnGetUnitAbility.Add([] { return PoolManager::Instance().GetUnitAbilities(); });
    camp.OnDefeatCamp.Add([this](ECampTeam team) {
        // Keeps the first camp to fall; a later defeat is logged but does not replace it.
        if (!_fallen)
            _fallen = team;
        Engine::Log::Info("UnitArena: the " + Vexil::Util::DataControl::EnumText(team) +
                          " camp fell");
    });
}

Engine::Task<void> UnitArena::Send() {
    BaseCamp* humans = _humanCamp.Get();
    BaseCamp* zombies = _zombieCamp.Get();
    // Ends the task before anything is connected or sent.
    if (humans == nullptr || zombies == nullptr)
        throw std::runtime_error("UnitArena: the scene has no camps");
    WireCamp(*humans);
    WireCamp(*zombies);
    // Captions follow world positions, so their canvas draws with the camera.
    if (Engine::Transform* captions = _captions.Get()) {
        if (auto* canvas = captions->GetGameObject()->GetComponent<Engine::Canvas>())
            canvas->worldCamera = Quarn::Util::CameraUtil::MainCamera();
    }
    // A set, so a kind that appears more than once is prepared only once.
    std::set<EUnit> kinds;
    for (ECampTeam team : {ECampTeam::Human, ECampTeam::Zombie}) {
        for (const Member& member : Group(team))
            kinds.insert(member.unit);
    }
    for (EUnit kind : kinds) {
        auto key = Vexil::Mendro::UnitDataExtension::GetUnitAddressableKey(kind);
        // One kind is finished before the next begins, and all are ready before the first unit is
        // sent. A kind without a key is passed over.
        if (key)
            co_await PoolManager::Instance().GenerateUnit(kind, *key);
    }
    PrepareEffects(kinds);
    // Ties the waits below to this object, so the sending does not go on after the arena is
    // destroyed.
    Engine::CancellationToken token = DestroyCancellationToken();
    for (size_t i = 0; i < Group(ECampTeam::Human).size(); ++i) {
        const Member& human = Group(ECampTeam::Human)[i];
        const Member& zombie = Group(ECampTeam::Zombie)[i];
        // The zombie of a pair is sent first, then the human, each with the opposite camp as its
        // first argument.
        Sent(zombies->UnitSpawn(humans, zombie.unit, zombie.unitClass));
        Sent(humans->UnitSpawn(zombies, human.unit, human.unitClass));
        auto wait = Engine::Delay(SPAWN_INTERVAL, token);
        co_await wait;
    }
    // The loop also waits after the last pair, so this turns true one SPAWN_INTERVAL after the
    // eighth pair was sent.
    _sent = true;
}

// As a stage does at its load: the effects of the fight exist before the
// first unit asks for one.
void UnitArena::PrepareEffects(const std::set<EUnit>& kinds) {
    using Vexil::Mendro::EVFX;
    std::set<EVFX> effects = {EVFX::Unit_Spawn,   EVFX::Zombie_Spawn, EVFX::Human_Death,
                              EVFX::Zombie_Death, EVFX::Elite_Aura,   EVFX::Instant_Death};
    // Several kinds may share an attack effect; the set keeps each effect to one preparation.
    for (EUnit kind : kinds) {
        if (auto row = Vexil::Mendro::UnitDataExtension::GetUnitData(kind, EClass::Normal))
            effects.insert(row->AttackVFX());
    }
    for (EVFX effect : effects) {
        // A unit row can name None as its attack effect, and there is nothing to create for that.
        if (effect != EVFX::None)
            Quarn::FX::VFXManager::Instance().InstantiateVFX(effect);
    }
}

void UnitArena::Sent(StandardUnit* unit) {
    if (unit == nullptr)
        return;
    unit->UnitEvents.OnDespawn.Add([this](Quarn::Units::UnitBase* gone, EUnit) {
        // A unit can despawn without having died; only one that leaves in the Die state counts.
        if (gone->State() != Quarn::FSM::EState::Die)
            return;
        ++(gone->Team() == ECampTeam::Human ? _humanDeaths : _zombieDeaths);
    });
    AddCaption(*unit);
}

}  // namespace Zembrant

namespace Zembrant {

// Looks first for a text whose unit is gone and makes a new one only when there is none, so the
// number of text objects follows the units alive together and not the total sent.
Engine::Text* UnitArena::FreeCaptionText() {
    for (Caption& caption : _captionList) {
        if (caption.unit.Get() == nullptr && caption.text.Get() != nullptr) {
            Engine::Text* text = caption.text.Get();
            // Takes the text away from the old entry. Otherwise two entries would share it, and
            // LateUpdate would hide it for the dead unit while the new one needs it.
            caption.text.Reset();
            return text;
        }
    }
    Engine::GameObject* object = Engine::GameObject::Create("Caption", true);
    object->SetLayer(5);
    object->GetTransform()->SetParent(_captions.Get(), false);
    object->GetRectTransform()->SetSizeDelta(Engine::Vector2(360.0f, 40.0f));
    auto* text = object->AddComponent<Engine::Text>();
    text->fontSize = 24.0f;
    text->alignment = Engine::TextAlignment::Center;
    text->raycastTarget = false;
    text->color = Engine::Color::White();
    return text;
}

void UnitArena::AddCaption(StandardUnit& unit) {
    // Clears out entries whose text is gone or was handed to another unit, which keeps the list
    // from growing with each unit.
    std::erase_if(_captionList,
                  [](const Caption& caption) { return caption.text.Get() == nullptr; });
    Engine::Text* text = FreeCaptionText();
    auto row = Vexil::Mendro::UnitDataExtension::GetUnitData(unit.Unit(), unit.Class());
    if (row)
        TranslationsUtil::TranslateText(text, row->Name(), 2);
    // A reused text was switched off when its last unit went.
    text->GetGameObject()->SetActive(true);
    Quarn::Units::UnitModel* model = unit.Model();
    // Without a model there is no bar to follow, so the caption follows the unit itself.
    Engine::Transform* anchor = model != nullptr ? model->TF_HealthBar() : unit.GetTransform();
    _captionList.push_back({Quarn::Units::FighterRef<Quarn::Units::IBattleable>(&unit),
                            Engine::Ref<Engine::Transform>(anchor),
                            Engine::Ref<Engine::Text>(text)});
}

// A caption follows its unit's bar anchor while the unit lives and is put
// away with it.
void UnitArena::LateUpdate() {
    for (Caption& caption : _captionList) {
        Engine::Text* text = caption.text.Get();
        // An entry that gave up its text stays in the list until the next AddCaption and is passed
        // over here.
        if (text == nullptr)
            continue;
        Engine::Transform* anchor = caption.anchor.Get();
        if (caption.unit.Get() == nullptr || anchor == nullptr) {
            // The entry keeps its text, which is how FreeCaptionText finds it later.
            text->GetGameObject()->SetActive(false);
            continue;
        }
        Quarn::Units::FollowAnchor(text->GetTransform(), anchor,
                                   Engine::Vector2(0.0f, CAPTION_HEIGHT));
    }
}

// Both the command line and StartScene ask here. The usage text and the parser's message name the
// scene by hand, so a second scene has to be added there too.
bool IsKnownScene(const std::string& name) {
    return name == UnitArena::SCENE_NAME;
}

// Returns before the fight begins: the arena's own Update waits for start-up. Anything thrown
// while the scene is created comes back as the error text.
bool StartScene(const std::string& name, std::string& error) {
    if (!IsKnownScene(name)) {
        error = "unknown scene '" + name + "'";
        return false;
    }
    try {
        Engine::GameObject* scene = Engine::Assets::Instantiate(name);
        // An object without the arena component could never start a fight, so it is reported as an
        // error and the boot scene is not told to hand over.
        if (scene == nullptr || scene->GetComponent<UnitArena>() == nullptr) {
            error = "the scene '" + name + "' has no arena";
            return false;
        }
        // The arena needs the screen and running time; the lobby, and a new
        // player's first stage start with its pausing menu, stay away.
        if (Engine::GameObject* boot = Engine::World::Find("BootScene")) {
            if (auto* start = boot->GetComponent<Quarn::Data::GameInitializer>())
                start->HandOverToScene();
        }
        return true;
    } catch (const std::exception& e) {
        error = std::string("cannot load the scene '") + name + "': " + e.what();
        return false;
    }
}

}  // namespace Zembrant
