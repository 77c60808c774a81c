#pragma once
// An on/off control: a click flips it, and its check graphic shows while
// it is on. Listeners hear every change of the value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // shown while on
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& event) override;
    void Start() override;

    template <class R>
    static void AddFields(R& r) {
        r.Field("isOn", &Toggle::_isOn);
        r.Field("graphic", &Toggle::graphic);
    }

private:
    void ShowGraphic();
    bool _isOn = true;
};

}  // namespace Engine
