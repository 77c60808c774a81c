#pragma once
// Keeps the UI text beside it in the current language's font.
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedMonobehaviour.h"

class LocalizedFont : public VexilFramework::Util::LocalizedMonobehaviour {
public:
    int FontMaterialPresetIndex() const { return fontMaterialPresetIndex; }
    void SetFontMaterialPresetIndex(int index) { fontMaterialPresetIndex = index; }

    void Awake() override;
    void Start() override;
    void OnChangeLanguage(CountryCode code) override;
    virtual void UpdateFont();

    int fontMaterialPresetIndex = 0;

private:
    Engine::Ref<Engine::Text> _textComponent;
};
