#pragma once
// The HUD's top bar: the stage's name, which fades two seconds in, and the
// run's coin and diamond counters, the targets of the flying currency. The
// diamond counter shows for a second after each diamond.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "presentation/tween/DoTweenSequence.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Quarn::Stage {

class InGameTopPanel : public Quarn::Util::BehaviourBase {
public:
    static inline const int ANIM_SHOW = Engine::Animator::StringToHash("is_show");
    static constexpr float NAME_SHOWN_TIME = 2.0f;
    static constexpr float NAME_FADE_TIME = 1.0f;
    static constexpr float DIAMOND_SHOWN_TIME = 1.0f;

    static void RegisterFields(Engine::ComponentRegistration<InGameTopPanel>& r);
    const char* TypeName() const override { return "InGameTopPanel"; }

    void Init(const std::string& stageName);
    void UpdateCoinTMP(int value);
    void UpdateDiamondTMP(int value);
    // Hidden; the diamond timer stopped.
    void Release();

    Engine::RectTransform* CoinRTF() const { return coinRTF.Get(); }
    Engine::RectTransform* DiamondRTF() const { return _diamondRTF.Get(); }
    Engine::Text* CoinText() const { return _currencyGetCoin.Get(); }
    Engine::Text* DiamondText() const { return _currencyGetDiamond.Get(); }
    Engine::Text* StageNameText() const { return _stageName.Get(); }
    Engine::GameObject* DiamondPanel() const { return _diamondPanel.Get(); }

    void OnDestroy() override { StopDiamondTimer(); }

private:
    void StopDiamondTimer();
    Engine::Task<void> HideDiamondLater(Engine::CancellationToken token);

    Engine::Ref<Engine::RectTransform> coinRTF;
    Engine::Ref<Engine::RectTransform> _diamondRTF;
    Engine::Ref<Engine::Text> _currencyGetCoin;
    Engine::Ref<Engine::Text> _currencyGetDiamond;
    Engine::Ref<Engine::Text> _stageName;
    Engine::Ref<Engine::Animator> _coinAnimator;
    Engine::Ref<Engine::Animator> _diamondAnimator;
    Engine::Ref<Engine::GameObject> _diamondPanel;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsDiamond;
    std::unique_ptr<Quarn::Tween::DoTweenSequence> _nameFade;
};

}  // namespace Quarn::Stage
