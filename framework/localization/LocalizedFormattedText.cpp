#include "framework/localization/LocalizedFormattedText.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"

using VexilFramework::Util::FormatArg;

ZEMBRANT_REGISTER_COMPONENT(LocalizedFormattedText, "LocalizedFormattedText",
                            r.Field("localizedKey", &LocalizedFormattedText::localizedKey),
                            r.Field("fontMaterialPresetIndex",
                                    &LocalizedFormattedText::fontMaterialPresetIndex),
                            r.Field("formatArguments", &LocalizedFormattedText::formatArguments));

void LocalizedFormattedText::SetFormatArguments(const std::vector<std::string>& arguments) {
    formatArguments = arguments;
    _formatArgsDirty = true;
    UpdateText();
}

void LocalizedFormattedText::Awake() {
    LocalizedMonobehaviour::Awake();
    _textComponent = GetComponent<Engine::Text>();
}

void LocalizedFormattedText::Start() {
    UpdateText();
    UpdateFont();
}

void LocalizedFormattedText::OnChangeLanguage(CountryCode) {
    UpdateText();
    UpdateFont();
}

void LocalizedFormattedText::ForceRefresh() {
    UpdateText();
    UpdateFont();
}

void LocalizedFormattedText::UpdateText() {
    if (!_textComponent || localizedKey.empty())
        return;
    Translations* translations = Translations::Instance();
    if (formatArguments.empty()) {
        _textComponent->SetText(translations->GetText(localizedKey));
        return;
    }
    try {
        _textComponent->SetText(
            translations->GetText(localizedKey, std::span<const FormatArg>(GetFormatArguments())));
    } catch (const VexilFramework::Util::FormatError&) {
        _textComponent->SetText(translations->GetText(localizedKey));
    }
}

void LocalizedFormattedText::UpdateFont() {
    if (_textComponent)
        TranslationsUtil::ApplyFont(_textComponent.Get(), fontMaterialPresetIndex);
}

const std::vector<FormatArg>& LocalizedFormattedText::GetFormatArguments() {
    if (formatArguments.empty()) {
        _cachedFormatArgs.clear();
        return _cachedFormatArgs;
    }
    if (!_formatArgsDirty && _cachedFormatArgs.size() == formatArguments.size())
        return _cachedFormatArgs;
    _cachedFormatArgs.assign(formatArguments.begin(), formatArguments.end());
    _formatArgsDirty = false;
    return _cachedFormatArgs;
}
