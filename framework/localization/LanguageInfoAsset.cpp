/*
 * Reads a language asset from JSON and looks up its font materials by position or by name.
 * from_json drives the reading: it hands the language, the font and each material to its own
 * reader, which throws on a value it does not accept. The lookups then work on the preset list in
 * file order.
 */
#include "framework/localization/LanguageInfoAsset.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/ui/Fonts.h"

namespace VexilFramework::Util {

// Null has two causes: an index outside the list, which is logged, and a valid index whose preset
// is empty, which is not.
std::shared_ptr<Engine::Material> LanguageInfoAsset::GetFontMaterial(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _fontMaterials.size()) {
        Engine::Log::Error("Font Material Index out of range.");
        return nullptr;
    }
    return _fontMaterials[static_cast<size_t>(index)].Material();
}

std::shared_ptr<Engine::Material> LanguageInfoAsset::GetFontMaterial(
    std::string_view materialName) const {
    for (const FontMaterialInfo& preset : _fontMaterials) {
        // Empty presets must be skipped, because their MaterialName is the empty text and a search
        // for "" would stop at one. Among equal names the first preset wins.
        if (preset.Material() && preset.MaterialName() == materialName)
            return preset.Material();
    }
    return nullptr;
}

bool LanguageInfoAsset::HasFontMaterial(std::string_view materialName) const {
    return GetFontMaterial(materialName) != nullptr;
}

}  // namespace VexilFramework::Util

namespace VexilFramework::Util {
namespace {

// Accepts a name such as "KR" or a number from 0 to 32, so 1 also means KR. Text that names no
// code falls through to the throw at the end.
CountryCode ReadLanguage(const Engine::Json& value) {
    if (value.is_string()) {
        auto code =
            Vexil::Util::DataControl::ParseEnumName<CountryCode>(value.get<std::string>(), false);
        if (code)
            return *code;
    } else if (value.is_number_integer()) {
        // Read as 64 bits so that the range test sees the number before it is narrowed to the
        // enumeration.
        auto number = value.get<int64_t>();
        if (number >= 0 && number <= static_cast<int64_t>(CountryCode::Unknown))
            return static_cast<CountryCode>(number);
    }
    throw std::invalid_argument("\"Language\" holds " + value.dump() + ", not a country code");
}

// Null means no font, text is an asset key, and an object such as {"system": "Latin"} selects a
// built-in font. Anything else leaves system empty or unmatched and throws.
std::shared_ptr<Engine::Font> ReadFont(const Engine::Json& value) {
    if (value.is_null())
        return nullptr;
    if (value.is_string())
        return Engine::Assets::Load<Engine::Font>(value.get<std::string>()).asset;
    std::string system = value.is_object() ? value.value("system", std::string()) : std::string();
    if (system == "Latin")
        return Engine::Fonts::Latin();
    if (system == "TraditionalChinese")
        return Engine::Fonts::TraditionalChinese();
    throw std::invalid_argument("\"_font\" holds " + value.dump() +
                                ", not a font key or a system font");
}

// Text loads a material by asset key, while an object describes one in place and yields a new
// material each time. A missing name becomes empty text.
std::shared_ptr<Engine::Material> ReadMaterial(const Engine::Json& value) {
    if (value.is_null())
        return nullptr;
    if (value.is_string())
        return Engine::Assets::Load<Engine::Material>(value.get<std::string>()).asset;
    if (!value.is_object())
        throw std::invalid_argument("\"_material\" holds " + value.dump() + ", not a material");
    auto material = std::make_shared<Engine::Material>();
    material->SetName(value.value("name", std::string()));
    material->shader = value.value("shader", std::string());
    if (auto floats = value.find("floats"); floats != value.end()) {
        for (const auto& [name, number] : floats->items())
            material->SetFloat(name, number.get<float>());
    }
    if (auto colors = value.find("colors"); colors != value.end()) {
        for (const auto& [name, color] : colors->items())
            material->SetColor(name, color.get<Engine::Color>());
    }
    return material;
}

}  // namespace

void from_json(const Engine::Json& json, LanguageInfoAsset& asset) {
    if (!json.is_object())
        throw std::invalid_argument("a language asset is " + json.dump() + ", not an object");
    // An absent language counts as 0, which is US. An explicit null is not replaced by that
    // default and throws in ReadLanguage.
    asset.Language = ReadLanguage(json.value("Language", Engine::Json(0)));
    asset.SetFont(ReadFont(json.value("_font", Engine::Json())));
    // Clearing first makes a second read replace the presets rather than add to them, even when
    // the list is absent.
    asset.FontMaterials().clear();
    auto presets = json.find("_fontMaterials");
    if (presets == json.end() || presets->is_null())
        return;
    if (!presets->is_array())
        throw std::invalid_argument("\"_fontMaterials\" holds " + presets->dump() + ", not a list");
    for (const auto& preset : *presets) {
        auto material = preset.is_object() ? preset.find("_material") : preset.end();
        // A preset without a material still takes a place in the list, so positions in the file
        // stay valid for GetFontMaterial by index.
        asset.FontMaterials().emplace_back(material == preset.end() ? nullptr
                                                                    : ReadMaterial(*material));
    }
}

}  // namespace VexilFramework::Util
