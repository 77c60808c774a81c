#pragma once
// A strip of wave icons, each sliding from the strip's start to its end
// over the wave's time. Nothing in the stage starts it; a scene that does
// calls Init once and SetWaveProgress for each wave.
#include <deque>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {

class ProgressIcon : public Quarn::Util::BehaviourBase {
public:
    static void RegisterFields(Engine::ComponentRegistration<ProgressIcon>& r);
    const char* TypeName() const override { return "ProgressIcon"; }

    Engine::Event<void(ProgressIcon*)> OnHideEvent;

    void Show(const std::shared_ptr<Engine::Sprite>& sprite, int count, float time, bool isElite,
              Engine::Vector3 start, Engine::Vector3 end);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::GameObject> _eliteIcon;
};

class WaveProgress : public Quarn::Util::BehaviourBase {
public:
    static constexpr int PROGRESS_COUNT = 3;

    static void RegisterFields(Engine::ComponentRegistration<WaveProgress>& r);
    const char* TypeName() const override { return "WaveProgress"; }

    void Init();
    // Nothing while every icon is on its way.
    void SetWaveProgress(const std::shared_ptr<Engine::Sprite>& sprite, int count, float time,
                         bool isElite);
    void HideProgress(ProgressIcon* icon);
    void Release() {}
    size_t IdleIcons() const { return _progressQueue.size(); }

private:
    Engine::Ref<ProgressIcon> _originProgress;
    Engine::Ref<Engine::Transform> _startWaveTF;
    Engine::Ref<Engine::Transform> _endWaveTF;
    std::deque<Engine::Ref<ProgressIcon>> _progressQueue;
};

}  // namespace Quarn::Stage
