#pragma once
// Rows and language assets made in the test, so each test states its texts.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/localization/LanguageInfoAsset.h"

namespace LocalizationTests {

using Row = Vexil::Mendro::TranslationsData;
using VexilFramework::Util::FontMaterialInfo;
using VexilFramework::Util::LanguageInfoAsset;

inline Row MakeRow(std::string id, std::string us, std::string tw) {
    Row row;
    row.ID = std::move(id);
    row.US = std::move(us);
    row.TW = std::move(tw);
    return row;
}

inline std::shared_ptr<Engine::Material> MakeMaterial(const std::string& name) {
    auto material = std::make_shared<Engine::Material>();
    material->SetName(name);
    return material;
}

// A language with its own font and the named presets, in order.
inline std::shared_ptr<LanguageInfoAsset> MakeLanguage(CountryCode code,
                                                       std::vector<std::string> presets = {
                                                           "plain", "outline"}) {
    auto asset = std::make_shared<LanguageInfoAsset>();
    asset->Language = code;
    auto font = std::make_shared<Engine::Font>();
    font->SetName(std::string("font ") + std::string(CountryCodeName(code)));
    asset->SetFont(font);
    for (const auto& name : presets)
        asset->FontMaterials().emplace_back(MakeMaterial(name));
    return asset;
}

}  // namespace LocalizationTests
