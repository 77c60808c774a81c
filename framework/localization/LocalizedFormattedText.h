#pragma once
// Shows the translation of its key, formatted with its arguments, on the UI
// text beside it. A translation that does not fit the arguments is shown
// unformatted.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/localization/LocalizedMonobehaviour.h"

class LocalizedFormattedText : public VexilFramework::Util::LocalizedMonobehaviour {
public:
    const std::string& LocalizedKey() const { return localizedKey; }
    void SetLocalizedKey(std::string key) { localizedKey = std::move(key); }
    int FontMaterialPresetIndex() const { return fontMaterialPresetIndex; }
    void SetFontMaterialPresetIndex(int index) { fontMaterialPresetIndex = index; }
    // The list itself: changing an element without setting the list again is
    // seen only when the count changes too.
    std::vector<std::string>& FormatArguments() { return formatArguments; }
    // Copies the list and shows the text again.
    void SetFormatArguments(const std::vector<std::string>& arguments);

    void Awake() override;
    void Start() override;
    void OnChangeLanguage(CountryCode code) override;
    void UpdateText();
    void UpdateFont();
    void ForceRefresh();
    const std::vector<VexilFramework::Util::FormatArg>& GetFormatArguments();

    std::string localizedKey;
    int fontMaterialPresetIndex = 0;
    std::vector<std::string> formatArguments;

private:
    Engine::Ref<Engine::Text> _textComponent;
    std::vector<VexilFramework::Util::FormatArg> _cachedFormatArgs;
    bool _formatArgsDirty = true;
};
