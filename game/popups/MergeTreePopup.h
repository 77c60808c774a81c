#pragma once
// The result of merging apple trees in the lobby: the new tree, its name and
// food effect, and the trees that were merged, with an animation. The game
// is paused while it is open.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/popup/PopupBase.h"

namespace Quarn::Popup {

class MergeTreePopup : public PopupBase {
public:
    // Materials name their properties.
    static inline const std::string GlowPropertyID = "_Glow";
    static inline const int ANIM_SKIP = Engine::Animator::StringToHash("skip");
    static inline const int ANIM_EFFECT = Engine::Animator::StringToHash("effect");
    static constexpr float GLOW_TIME = 0.5f;
    static constexpr int FONT_MATERIAL = 2;
    static constexpr const char* FOOD_TEXT_KEY = "푸드_텍스트";

    const char* TypeName() const override { return "MergeTreePopup"; }

    // treeName comes translated; effectText follows the translated food word
    // and a "+".
    void SetPopupView(std::shared_ptr<Engine::Sprite> sprite,
                      std::shared_ptr<Engine::Sprite> priTree, const std::string& treeName,
                      const std::string& effectText);
    void SetAnimation(bool isSkip);
    // Tweens the tree's glow to value over 0.5 s of real time; not awaited.
    void Glow(int value);

    Engine::Canvas* Canvas() const { return _canvas.Get(); }
    Engine::Image* TreeImage() const { return _treeImage.Get(); }
    Engine::Text* TreeNameText() const { return _treeNameTMP.Get(); }
    Engine::Text* TreeEffectText() const { return _treeEffectTMP.Get(); }
    const std::vector<Engine::Ref<Engine::Image>>& MergeTreeImages() const {
        return _mergeTreeImages;
    }
    Engine::Animator* Animator() const { return _animator.Get(); }
    const std::shared_ptr<Engine::Material>& Material() const { return _material; }

    static void RegisterFields(Engine::ComponentRegistration<MergeTreePopup>& r);

protected:
    void OnInit() override;
    void OnEnterPopupBtnListener() override;
    void OnExitPopupBtnAddListener() override;
    void OnShow() override;
    void OnHide() override;

private:
    void SetGlowBlend(float value);

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _treeImage;
    Engine::Ref<Engine::Text> _treeNameTMP;
    Engine::Ref<Engine::Text> _treeEffectTMP;
    std::vector<Engine::Ref<Engine::Image>> _mergeTreeImages;
    Engine::Ref<Engine::Animator> _animator;
    std::shared_ptr<Engine::Material> _material;
};

}  // namespace Quarn::Popup
