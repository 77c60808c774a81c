#pragma once
// A language: its code, the font its texts use and the font material presets
// that screens pick by index.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/platform/Json.h"
#include "framework/localization/CountryCode.h"
#include "framework/localization/FontMaterialInfo.h"

namespace VexilFramework::Util {

class LanguageInfoAsset : public Engine::SettingsAsset {
public:
    CountryCode Language = CountryCode::US;

    const std::shared_ptr<Engine::Font>& Font() const { return _font; }
    void SetFont(std::shared_ptr<Engine::Font> font) { _font = std::move(font); }
    const std::vector<FontMaterialInfo>& FontMaterials() const { return _fontMaterials; }
    std::vector<FontMaterialInfo>& FontMaterials() { return _fontMaterials; }

    // Null for an empty preset; an index outside the presets (negative ones
    // included) is logged and gives null.
    std::shared_ptr<Engine::Material> GetFontMaterial(int index) const;
    // The material of the first preset whose material has exactly this name.
    std::shared_ptr<Engine::Material> GetFontMaterial(std::string_view materialName) const;
    bool HasFontMaterial(std::string_view materialName) const;

private:
    std::shared_ptr<Engine::Font> _font;
    std::vector<FontMaterialInfo> _fontMaterials;
};

// The asset's JSON: "Language" by name or number; "_font" by catalogue key
// or as {"system": "Latin" | "TraditionalChinese"}; "_fontMaterials" as a
// list of {"_material": key, inline material or null}. Throws on a value
// that does not fit.
void from_json(const Engine::Json& json, LanguageInfoAsset& asset);

}  // namespace VexilFramework::Util
