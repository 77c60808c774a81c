#pragma once
// The health bar with its number that floats over a camp hero, and a second
// bar that a wave warning could fill. A plain object of the hero's template,
// driven by the hero alone.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "game/stage/PlainFields.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {

class HeroWorldCanvas {
public:
    HeroWorldCanvas() = default;
    HeroWorldCanvas(Engine::GameObject* parent, Engine::Image* healthBarFill,
                    Engine::Text* healthTMP);
    HeroWorldCanvas(HeroWorldCanvas&&) noexcept = default;
    HeroWorldCanvas& operator=(HeroWorldCanvas&&) noexcept = default;
    ~HeroWorldCanvas();

    static const PlainFields<HeroWorldCanvas>& Fields();

    // Raised when a wave fill completes; nothing subscribes.
    Engine::Event<void()> OnWarningPanel;

    // Full bar showing `health`; the wave bar hidden. The rotation is not used.
    void Init(int health, Engine::Quaternion rotation = Engine::Quaternion());
    // Fill current / max and the current health as a number. A maximum of 0
    // or less shows an empty bar and says so once.
    void Hit(float current, float max);
    void Hide();
    // Fills the wave bar over the seconds, then hides it and raises
    // OnWarningPanel; nothing calls it.
    void ShowWaveFill(float waveTime);
    void SetParent(Engine::Transform* parent);

    Engine::GameObject* Parent() const { return _parent.Get(); }
    Engine::Image* HealthBarFill() const { return _healthBarFill.Get(); }
    Engine::Text* HealthTMP() const { return _healthTMP.Get(); }

private:
    // Said once a hero, on the first health that has no maximum.
    void ReportNoMaximum();
    void StopWaveFill();

    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::Image> _healthBarFill;
    Engine::Ref<Engine::Text> _healthTMP;
    Engine::Ref<Engine::GameObject> _waveBarParent;
    Engine::Ref<Engine::Image> _waveBarFill;
    std::unique_ptr<Engine::CancellationTokenSource> _coWaveFill;
    bool _reportedNoMaximum = false;
};

}  // namespace Quarn::Stage

template <>
struct Engine::FieldCodec<Quarn::Stage::HeroWorldCanvas>
    : Quarn::Stage::PlainObjectCodec<Quarn::Stage::HeroWorldCanvas> {};
