#pragma once
// The music and haptics switches of the in-stage menu. Each switch flips
// its own look and the stored setting on every click.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/ISetting.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Popup {

class UserSettingView : public Quarn::Util::BehaviourBase {
public:
    // One switch, filled on the template. Index 0 of each sprite pair is the
    // "on" look, 1 the "off" look. In template data: an object with the
    // fields below by name (objects by path, sprites by catalogue key).
    class ToggleMenu {
    public:
        // Stores the state and the switch sprites, shows them, and makes a
        // click flip the state, its look and then run the callback.
        void Init(std::function<void()> callback, bool isOn,
                  std::vector<std::shared_ptr<Engine::Sprite>> toggleSprites);
        void SetState(bool isOn);

        bool IsOn() const { return _isOn; }
        Engine::Image* MenuImage() const { return _menuImage.Get(); }
        Engine::Image* ToggleImage() const { return _toggleImage.Get(); }
        Engine::RectTransform* ToggleCircle() const { return _toggleCircle.Get(); }
        Engine::Button* ToggleButton() const { return _toggleButton.Get(); }
        const std::vector<std::shared_ptr<Engine::Sprite>>& OnOffSprites() const {
            return _onOffSprites;
        }
        const std::vector<std::shared_ptr<Engine::Sprite>>& ToggleSprites() const {
            return _toggleSprites;
        }

    private:
        friend struct Engine::FieldCodec<ToggleMenu>;

        void UpdateSprites();

        Engine::Ref<Engine::Image> _menuImage;
        Engine::Ref<Engine::Image> _toggleImage;
        Engine::Ref<Engine::RectTransform> _toggleCircle;
        Engine::Ref<Engine::Button> _toggleButton;
        std::vector<std::shared_ptr<Engine::Sprite>> _onOffSprites;
        std::vector<std::shared_ptr<Engine::Sprite>> _toggleSprites;
        bool _isOn = false;
    };

    const char* TypeName() const override { return "UserSettingView"; }

    // Only the first call has an effect. The music switch runs the setting's
    // change and then the actions subscribed to OnBGMVolume by now.
    void Init(Quarn::Data::ISetting* settingData);

    // Run after the music switch has changed the setting.
    Engine::Event<void()> OnBGMVolume;

    bool IsInitialized() const { return _isInitialized; }
    const ToggleMenu& BgmToggle() const { return _bgmToggle; }
    const ToggleMenu& HapticToggle() const { return _hapticToggle; }

    static void RegisterFields(Engine::ComponentRegistration<UserSettingView>& r);

private:
    std::vector<std::shared_ptr<Engine::Sprite>> _toggleSprites;
    ToggleMenu _bgmToggle;
    ToggleMenu _hapticToggle;
    bool _isInitialized = false;
};

}  // namespace Quarn::Popup

namespace Engine {

template <>
struct FieldCodec<Quarn::Popup::UserSettingView::ToggleMenu> {
    static void Copy(const Quarn::Popup::UserSettingView::ToggleMenu& src,
                     Quarn::Popup::UserSettingView::ToggleMenu& dst, const CloneContext& ctx);
    static void Read(Quarn::Popup::UserSettingView::ToggleMenu& dst, const Json& value,
                     FieldReadContext& ctx);
};

}  // namespace Engine
