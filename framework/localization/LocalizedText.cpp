#include "framework/localization/LocalizedText.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"

ZEMBRANT_REGISTER_COMPONENT(LocalizedText, "LocalizedText",
                            r.Field("localizedKey", &LocalizedText::localizedKey),
                            r.Field("fontMaterialPresetIndex",
                                    &LocalizedText::fontMaterialPresetIndex));

void LocalizedText::Awake() {
    LocalizedMonobehaviour::Awake();
    _textComponent = GetComponent<Engine::Text>();
}

void LocalizedText::Start() {
    UpdateText();
    UpdateFont();
}

void LocalizedText::OnChangeLanguage(CountryCode) {
    UpdateText();
    UpdateFont();
}

void LocalizedText::UpdateText() {
    if (_textComponent && !localizedKey.empty())
        _textComponent->SetText(Translations::Instance()->GetText(localizedKey));
}

void LocalizedText::UpdateFont() {
    if (_textComponent)
        TranslationsUtil::ApplyFont(_textComponent.Get(), fontMaterialPresetIndex);
}
