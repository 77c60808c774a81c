#include "framework/localization/LocalizedFont.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/localization/TranslationsUtil.h"

ZEMBRANT_REGISTER_COMPONENT(LocalizedFont, "LocalizedFont",
                            r.Field("fontMaterialPresetIndex",
                                    &LocalizedFont::fontMaterialPresetIndex));

void LocalizedFont::Awake() {
    LocalizedMonobehaviour::Awake();
    _textComponent = GetComponent<Engine::Text>();
}

void LocalizedFont::Start() {
    UpdateFont();
}

void LocalizedFont::OnChangeLanguage(CountryCode) {
    UpdateFont();
}

void LocalizedFont::UpdateFont() {
    if (_textComponent)
        TranslationsUtil::ApplyFont(_textComponent.Get(), fontMaterialPresetIndex);
}
