/*
 * Connects two switches to a stored settings record and keeps their pictures in step with their
 * state. Template data fills the switches through the codec at the bottom; Init then gives each
 * one its starting state, the shared sprite pair and a click callback. From there a click flips
 * the switch's own flag, redraws it and lets the record flip itself. Flag and record are never
 * compared again, so a change made to one of them elsewhere has to be made to the other too.
 */
#include "game/popups/UserSettingView.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"

namespace Quarn::Popup {
namespace {

using SpriteList = std::vector<std::shared_ptr<Engine::Sprite>>;

// A list with fewer than two sprites yields null for the missing look instead of reading past its
// end.
std::shared_ptr<Engine::Sprite> At(const SpriteList& sprites, size_t index) {
    return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

ZEMBRANT_REGISTER_COMPONENT(UserSettingView, "UserSettingView", UserSettingView::RegisterFields(r));

void UserSettingView::RegisterFields(Engine::ComponentRegistration<UserSettingView>& r) {
    r.Field("_toggleSprites", &UserSettingView::_toggleSprites);
    r.Field("_bgmToggle", &UserSettingView::_bgmToggle);
    r.Field("_hapticToggle", &UserSettingView::_hapticToggle);
}

void UserSettingView::Init(Quarn::Data::ISetting* settingData) {
    // A second pass would add a second listener to each button, so one click would flip the state
    // twice and end where it began.
    if (_isInitialized)
        return;
    if (settingData == nullptr) {
        Engine::Log::Error("UserSettingView: no settings record was given; the switches stay idle");
        // Leaves before the flag is set, so a later call with a record can still set the view up.
        return;
    }
    // A copy: actions subscribed later are not part of the music action.
    Engine::Event<void()> musicAction;
    // The record changes first, so the volume handlers that follow read the new value. The raw
    // pointer is kept by both click callbacks, so the record has to outlive them.
    musicAction.Add([settingData] { settingData->ChangeBGMSetting(); });
    musicAction.Add(OnBGMVolume);
    _bgmToggle.Init([musicAction] { musicAction.Invoke(); }, settingData->IsBGM(), _toggleSprites);
    _hapticToggle.Init([settingData] { settingData->ChangeHapticSetting(); },
                       settingData->IsHaptic(), _toggleSprites);
    _isInitialized = true;
}

void UserSettingView::ToggleMenu::Init(std::function<void()> callback, bool isOn,
                                       std::vector<std::shared_ptr<Engine::Sprite>> toggleSprites) {
    _toggleSprites = std::move(toggleSprites);
    _isOn = isOn;
    // Drawn before the button is looked up, so a switch without a button still shows its state.
    UpdateSprites();
    Engine::Button* button = _toggleButton.Get();
    if (button == nullptr)
        return;
    // The listener keeps the address of this switch, which therefore must not move or die while
    // the button can still be clicked.
    button->onClick.AddListener([this, callback = std::move(callback)] {
        _isOn = !_isOn;
        UpdateSprites();
        if (callback)
            callback();
    });
}

// Does not run the callback, so the stored setting stays as it is.
void UserSettingView::ToggleMenu::SetState(bool isOn) {
    _isOn = isOn;
    UpdateSprites();
}

void UserSettingView::ToggleMenu::UpdateSprites() {
    const size_t i = _isOn ? 0 : 1;
    if (Engine::Image* menu = _menuImage.Get())
        menu->sprite = At(_onOffSprites, i);
    if (Engine::Image* toggle = _toggleImage.Get())
        toggle->sprite = At(_toggleSprites, i);
    Engine::RectTransform* knob = _toggleCircle.Get();
    if (knob == nullptr)
        return;
    // Anchors and pivot share one x and the offset is zero, which puts the knob flush with an end
    // of its parent at any width: on gives 0, left edge to left edge; off gives 1, right edge to
    // right edge.
    const float x = _isOn ? 0.0f : 1.0f;
    knob->SetAnchorMin(Engine::Vector2(x, knob->AnchorMin().y));
    knob->SetAnchorMax(Engine::Vector2(x, knob->AnchorMax().y));
    knob->SetPivot(Engine::Vector2(x, knob->Pivot().y));
    knob->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
}

}  // namespace Quarn::Popup

namespace Engine {

using Quarn::Popup::UserSettingView;

void FieldCodec<UserSettingView::ToggleMenu>::Copy(const UserSettingView::ToggleMenu& src,
                                                   UserSettingView::ToggleMenu& dst,
                                                   const CloneContext& ctx) {
    FieldCodec<Ref<Image>>::Copy(src._menuImage, dst._menuImage, ctx);
    FieldCodec<Ref<Image>>::Copy(src._toggleImage, dst._toggleImage, ctx);
    FieldCodec<Ref<RectTransform>>::Copy(src._toggleCircle, dst._toggleCircle, ctx);
    FieldCodec<Ref<Button>>::Copy(src._toggleButton, dst._toggleButton, ctx);
    dst._onOffSprites = src._onOffSprites;
    dst._toggleSprites = src._toggleSprites;
    dst._isOn = src._isOn;
}

// Only the keys present are written, so an omitted field keeps its value, while a misspelt key
// fails the read.
void FieldCodec<UserSettingView::ToggleMenu>::Read(UserSettingView::ToggleMenu& dst,
                                                   const Json& value, FieldReadContext& ctx) {
    if (!value.is_object())
        throw std::runtime_error("a switch is an object of its fields, not " + value.dump());
    for (const auto& [key, field] : value.items()) {
        if (key == "_menuImage")
            FieldCodec<Ref<Image>>::Read(dst._menuImage, field, ctx);
        else if (key == "_toggleImage")
            FieldCodec<Ref<Image>>::Read(dst._toggleImage, field, ctx);
        else if (key == "_toggleCircle")
            FieldCodec<Ref<RectTransform>>::Read(dst._toggleCircle, field, ctx);
        else if (key == "_toggleButton")
            FieldCodec<Ref<Button>>::Read(dst._toggleButton, field, ctx);
        else if (key == "_onOffSprites")
            FieldCodec<std::vector<std::shared_ptr<Sprite>>>::Read(dst._onOffSprites, field, ctx);
        else if (key == "_toggleSprites")
            FieldCodec<std::vector<std::shared_ptr<Sprite>>>::Read(dst._toggleSprites, field, ctx);
        else if (key == "_isOn")
            dst._isOn = field.get<bool>();
        else
            throw std::runtime_error("a switch has no field \"" + key + "\"");
    }
}

}  // namespace Engine
