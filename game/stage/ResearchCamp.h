#pragma once
// The research building on the field. It stands only once the player's era
// has reached the research unlock level; research points themselves come
// from the HUD's research loop, and the building's own progress routine,
// which would fill its bar and announce a point each time it is full, is
// never started by a stage.
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "game/stage/PlainFields.h"
#include "presentation/util/BehaviourBase.h"
#include "presentation/util/Color32.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {

class ResearchCamp : public Quarn::Util::BehaviourBase {
public:
    static constexpr Quarn::Util::Color32 ENABLE_COLOR{255, 255, 255, 255};
    static constexpr Quarn::Util::Color32 DISABLE_COLOR{255, 255, 255, 0};
    // What the developer shortcut adds to the progress.
    static constexpr float SHORTCUT_PROGRESS = 10.0f;

    struct ResearchWorldUI {
        Engine::Ref<Engine::Image> _researchFill;
        static const PlainFields<ResearchWorldUI>& Fields();
        void UpdateFill(float current, float max);
    };

    static void RegisterFields(Engine::ComponentRegistration<ResearchCamp>& r);
    const char* TypeName() const override { return "ResearchCamp"; }

    Engine::Event<void()> OnUpdateResearch;

    // Hidden for the stage unless `isEvolve`; otherwise reset with the need
    // and the rate of research. The progress routine is not started.
    void Init(bool isEvolve);
    // Stops the routine, drops every handler, progress and need back to 0.
    void Release();
    // The progress routine, which nothing in a stage starts.
    void StartResearch();
    bool IsResearching() const { return static_cast<bool>(_coResearch); }

    float CurrentResearch() const { return _currentResearch; }
    float NeedResearch() const { return _needResearch; }
    float ResearchRate() const { return _researchRate; }

    void Update() override;

private:
    Engine::Routine Co_Research();
    void GetResearchEffect();

    ResearchWorldUI _researchWorldUI;
    Engine::Ref<Engine::Image> _researchObject;
    Engine::Ref<Engine::Transform> _spawnObjectTF;
    float _currentResearch = 0.0f;
    float _needResearch = 0.0f;
    float _researchRate = 0.0f;
    Engine::RoutineHandle _coResearch;
};

}  // namespace Quarn::Stage

template <>
struct Engine::FieldCodec<Quarn::Stage::ResearchCamp::ResearchWorldUI>
    : Quarn::Stage::PlainObjectCodec<Quarn::Stage::ResearchCamp::ResearchWorldUI> {};
