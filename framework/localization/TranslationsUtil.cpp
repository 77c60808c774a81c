#include "framework/localization/TranslationsUtil.h"

#include "framework/localization/Translations.h"

void TranslationsUtil::TranslateText(Engine::Text* text, const std::string& key, int matIndex) {
    if (text == nullptr)
        return;
    text->SetText(Translations::Instance()->GetText(key));
    ApplyFont(text, matIndex);
}

void TranslationsUtil::TranslateText(Engine::Text* text, const std::string& key, int matIndex,
                                     std::span<const VexilFramework::Util::FormatArg> arguments) {
    if (text == nullptr)
        return;
    text->SetText(Translations::Instance()->GetText(key, arguments));
    ApplyFont(text, matIndex);
}

void TranslationsUtil::ApplyFont(Engine::Text* text, int matIndex) {
    if (text == nullptr)
        return;
    const auto& asset = Translations::Instance()->CurrentAsset();
    if (asset && asset->Font()) {
        text->font = asset->Font();
        auto material = asset->GetFontMaterial(matIndex);
        if (!material)
            material = asset->GetFontMaterial(0);
        if (material)
            text->fontSharedMaterial = material;
    }
    text->ForceMeshUpdate();
}
