#pragma once
// Shows the translation of its key on the UI text beside it, in the
// language's font, when it starts and on every language change.
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedMonobehaviour.h"

class LocalizedText : public VexilFramework::Util::LocalizedMonobehaviour {
public:
    const std::string& LocalizedKey() const { return localizedKey; }
    void SetLocalizedKey(std::string key) { localizedKey = std::move(key); }
    int FontMaterialPresetIndex() const { return fontMaterialPresetIndex; }
    void SetFontMaterialPresetIndex(int index) { fontMaterialPresetIndex = index; }

    void Awake() override;
    void Start() override;
    void OnChangeLanguage(CountryCode code) override;
    void UpdateText();
    void UpdateFont();

    std::string localizedKey;
    int fontMaterialPresetIndex = 0;

private:
    Engine::Ref<Engine::Text> _textComponent;
};
