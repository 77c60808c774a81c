/*
 * Follows a language from the locale given to the engine to the text a player reads. The device
 * language picks an asset key, LanguageAssets loads that asset, and Translations must receive the
 * rows and the asset before GetText is asked. One suite runs this path for several locales against
 * the game's own translation table. The other fixtures test asset loading alone, first with the
 * default content and then with a catalogue written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetLoadError.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/ui/Fonts.h"
#include "framework/data/RowFields.h"
#include "framework/data/rows/TranslationsData.h"
#include "framework/localization/LanguageAssets.h"
#include "framework/localization/Translations.h"
#include "support/EngineTest.h"

namespace {

using Vexil::Mendro::TranslationsData;
using VexilFramework::Util::LanguageAssets;

// The readable translation table the game's tables are packed from.
std::vector<std::shared_ptr<TranslationsData>> GameTranslationRows() {
    auto text = Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "tables" /
                                        "Translations.json");
    // An unreadable file gives no rows; the caller asserts that the list is not empty, so the test
    // fails there and not on a missing text.
    if (!text)
        return {};
    auto json = Engine::Json::parse(*text);
    return TranslationsData::Fields().ReadRows(json.at("Translations")).Rows;
}

// The locale is the input and the rest is what it should lead to. The language is that of the
// loaded asset, which can differ from the device's: ko-KR expects US.
struct LocaleCase {
    const char* locale;  // as --language gives it
    const char* assetKey;
    CountryCode language;
    const char* foodText;
};

class LanguageSwitch : public ZembrantTest::EngineTest,
                       public ::testing::WithParamInterface<LocaleCase> {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        // GoogleTest sets the parameter before it makes the fixture, so GetParam() already works
        // while the engine is being configured.
        config.language = Engine::SystemLanguageFromLocale(GetParam().locale);
    }
};

TEST_P(LanguageSwitch, GameTextsFollowTheDeviceLanguage) {
    const LocaleCase& c = GetParam();
    std::string key = LanguageAssets::KeyFor(Engine::Application::GetSystemLanguage());
    EXPECT_EQ(key, c.assetKey);
    auto asset = LanguageAssets::Load(key);
    // Stops here on a null asset, since the following lines dereference it.
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Language, c.language);
    EXPECT_EQ(asset->Font(), c.language == CountryCode::TW ? Engine::Fonts::TraditionalChinese()
                                                           : Engine::Fonts::Latin());
    ASSERT_GE(asset->FontMaterials().size(), 3u) << "screens ask for preset 2";

    auto rows = GameTranslationRows();
    ASSERT_FALSE(rows.empty());
    // Passes both parts in one call: the rows hold the texts of every language, and the asset's
    // language decides which one GetText returns.
    Translations::Instance()->TryInit(rows, asset);
    EXPECT_EQ(Translations::Instance()->GetText("푸드_텍스트"), c.foodText);
}

// Languages without an asset of their own share one: Korean falls back to Language_US, and all
// Chinese locales, zh-CN included, use Language_TW. Both separators, "-" and "_", are covered.
// Tests are named by index because GoogleTest does not allow the hyphen of "ko-KR" in a test name.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageSwitch,
    ::testing::Values(LocaleCase{"en", "Language_US", CountryCode::US, "Food"},
                      LocaleCase{"ko-KR", "Language_US", CountryCode::US, "Food"},
                      LocaleCase{"zh-TW", "Language_TW", CountryCode::TW, "食物"},
                      LocaleCase{"zh_Hant", "Language_TW", CountryCode::TW, "食物"},
                      LocaleCase{"zh-CN", "Language_TW", CountryCode::TW, "食物"},
                      LocaleCase{"zh", "Language_TW", CountryCode::TW, "食物"}),
    [](const auto& info) { return std::to_string(info.index); });

// Keeps the default configuration, so these loads use the content the engine test sets up itself.
class LanguageAssetLoading : public ZembrantTest::EngineTest {};

TEST_F(LanguageAssetLoading, PresetsAreNamedAndUnknownKeysFailByName) {
    auto us = LanguageAssets::Load("Language_US");
    EXPECT_TRUE(us->HasFontMaterial("DejaVuSans Outline Shadow"));
    EXPECT_EQ(us->GetFontMaterial(1)->GetFloat("_OutlineWidth"), 0.12f);
    EXPECT_FALSE(us->HasFontMaterial("NotoSansCJK-TC Plain"));
    // Caught by hand, since EXPECT_THROW could not check that the error carries the key and names
    // it in its message.
    try {
        LanguageAssets::Load("Language_XX");
        FAIL() << "an unknown language asset loads";
    } catch (const Engine::AssetLoadError& e) {
        EXPECT_EQ(e.Key(), "Language_XX");
        EXPECT_NE(std::string(e.what()).find("Language_XX"), std::string::npos);
    }
}

// Once the catalogue lists a language asset, that entry is what loads.
class CatalogueLanguageAsset : public ZembrantTest::EngineTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        _content = std::make_unique<ZembrantTest::TempDir>();
        std::filesystem::create_directories(_content->Path() / "settings");
        // The catalogue maps each key to its source. The settings file written next refers to the
        // material by its key, "Plain", while the loaded material carries the name "Catalogue
        // Plain", which shows that the entry was really followed.
        Engine::Files::WriteAtomic(_content->Path() / "catalogue.json", R"({"assets": [
            {"key": "Language_US", "kind": "settings", "path": "settings/English.json",
             "type": "LanguageInfoAsset"},
            {"key": "Plain", "kind": "material", "name": "Catalogue Plain"}]})",
                                   false);
        // The null font and the empty second preset are there on purpose, to show that an asset
        // with gaps still loads.
        Engine::Files::WriteAtomic(_content->Path() / "settings" / "English.json",
                                   R"({"Language": "US", "_font": null,
                                       "_fontMaterials": [{"_material": "Plain"}, {}]})",
                                   false);
        // Replaces the list of content folders instead of adding to it, so nothing but this
        // catalogue's folder is listed and Language_TW cannot be found.
        config.contentRoots = {_content->Path()};
    }

private:
    // A member and not a local of Configure, because the files are read later, when the test body
    // loads the asset.
    std::unique_ptr<ZembrantTest::TempDir> _content;
};

TEST_F(CatalogueLanguageAsset, CatalogueEntryIsLoadedWithItsMaterials) {
    auto asset = LanguageAssets::Load("Language_US");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Font(), nullptr);
    // The empty preset still takes a place in the list, so the indexes of presets after it would
    // not shift.
    ASSERT_EQ(asset->FontMaterials().size(), 2u);
    EXPECT_EQ(asset->FontMaterials()[0].MaterialName(), "Catalogue Plain");
    EXPECT_EQ(asset->GetFontMaterial(1), nullptr) << "an empty preset gives nothing";
    EXPECT_THROW(LanguageAssets::Load("Language_TW"), Engine::AssetLoadError)
        << "the content folders hold no Traditional Chinese asset";
}

}  // namespace
