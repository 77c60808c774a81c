#pragma once
// A glow over an evolved unit's picture, on real time, closed by its exit
// button. Nothing in the game opens it.
#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class Button;
class Image;
class Material;
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Quarn::Stage {

class EvolutionView : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* GLOW_INTENSITY = "_HitEffectBlend";
    static constexpr float GLOW_INTENSITY_MIN = 0.0f;
    static constexpr float GLOW_INTENSITY_MAX = 1.0f;

    static void RegisterFields(Engine::ComponentRegistration<EvolutionView>& r);
    const char* TypeName() const override { return "EvolutionView"; }

    void Init();
    void Show(const std::shared_ptr<Engine::Sprite>& sprite);
    void Hide();
    void ShowGlow();
    void Change();
    void ShineEffectBlend(float value);

private:
    Engine::Task<void> Glow(Engine::CancellationToken token);

    Engine::Ref<Engine::Image> _evolutionUnitImage;
    Engine::Ref<Engine::ParticleSystem> _vfx;
    std::shared_ptr<Engine::Material> _glowMaterial;
    float _duration = 0.5f;
    Engine::Ref<Engine::Button> _exitButton;
    std::shared_ptr<Engine::Sprite> _nextUnitThumbnail;
};

}  // namespace Quarn::Stage
