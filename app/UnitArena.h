#pragma once
// `zembrant --scene UnitArena`: once start-up has finished, a field with
// the two camps, and a group of eight units of each side taken from the
// unit pool, sent one pair at a time toward the other camp, each captioned
// with its translated name. A look at the battle unit before there is a
// stage to play.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "framework/data/TableEnums.h"
#include "game/units/FighterRef.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {
class BaseCamp;
}

namespace Quarn::Units {
class StandardUnit;
}

namespace Zembrant {

class UnitArena : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* SCENE_NAME = "UnitArena";
    static constexpr float SPAWN_INTERVAL = 0.5f;
    static constexpr float CAPTION_HEIGHT = 0.3f;

    struct Member {
        Vexil::Mendro::EUnit unit;
        Vexil::Mendro::EClass unitClass;
    };
    // The Human table has no Elite rows: the Human group's strongest member
    // is its top-tier unit.
    static const std::vector<Member>& Group(Vexil::Mendro::ECampTeam team);

    static void RegisterFields(Engine::ComponentRegistration<UnitArena>& r);

    // Every member of both groups is on its way.
    bool AllSent() const { return _sent; }
    int Deaths(Vexil::Mendro::ECampTeam team) const;
    std::optional<Vexil::Mendro::ECampTeam> FallenCamp() const { return _fallen; }
    Quarn::Stage::BaseCamp* Camp(Vexil::Mendro::ECampTeam team) const;

    void Update() override;
    void LateUpdate() override;

private:
    struct Caption {
        Quarn::Units::FighterRef<Quarn::Units::IBattleable> unit;
        Engine::Ref<Engine::Transform> anchor;
        Engine::Ref<Engine::Text> text;
    };

    Engine::Task<void> Send();
    void PrepareEffects(const std::set<Vexil::Mendro::EUnit>& kinds);
    void WireCamp(Quarn::Stage::BaseCamp& camp);
    void Sent(Quarn::Units::StandardUnit* unit);
    void AddCaption(Quarn::Units::StandardUnit& unit);
    Engine::Text* FreeCaptionText();

    Engine::Ref<Quarn::Stage::BaseCamp> _humanCamp;
    Engine::Ref<Quarn::Stage::BaseCamp> _zombieCamp;
    Engine::Ref<Engine::Transform> _captions;
    std::vector<Caption> _captionList;
    int _humanDeaths = 0;
    int _zombieDeaths = 0;
    std::optional<Vexil::Mendro::ECampTeam> _fallen;
    bool _started = false;
    bool _sent = false;
};

// The scenes `--scene` knows.
bool IsKnownScene(const std::string& name);
// Puts the named scene beside the boot scene; false with the reason when it
// cannot be made.
bool StartScene(const std::string& name, std::string& error);

}  // namespace Zembrant
