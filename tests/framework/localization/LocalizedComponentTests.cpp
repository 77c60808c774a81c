/*
 * Tests the components that put translated text, font and material preset on an Engine::Text. Most
 * tests first load rows and a language into the shared Translations instance, then add a
 * component, set its fields and call Step so that it starts. A later load reaches registered
 * components through OnLanguageChanged. The last test covers TranslationsUtil, which does the same
 * work in one call without a component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedFont.h"
#include "framework/localization/LocalizedFormattedText.h"
#include "framework/localization/LocalizedText.h"
#include "framework/localization/Translations.h"
#include "framework/localization/TranslationsUtil.h"
#include "support/EngineTest.h"
#include "tests/framework/localization/LocalizationTestSupport.h"

namespace {

using namespace LocalizationTests;

class LocalizedComponents : public ZembrantTest::EngineTest {
protected:
    // The Chinese pattern uses a full-width slash, so a formatted result shows which language's
    // pattern was used.
    const std::vector<Row> ROWS{MakeRow("food", "Food", "食物"),
                                MakeRow("ratio", "{0} / {1}", "{0}／{1}")};

    Translations& T() { return *Translations::Instance(); }
    // Each call makes a new asset whose font is named after the code, for example "font US", which
    // lets tests check the font by name.
    void Load(CountryCode code) { T().TryInit(ROWS, MakeLanguage(code)); }

    // Adds the Text before the component, on the same object, and hands it back through the
    // pointer. The component has not started on return, so its fields can still be set before
    // Step.
    template <class C>
    C* MakeOnText(Engine::Text** text) {
        auto* object = Engine::GameObject::Create("label");
        *text = object->AddComponent<Engine::Text>();
        return object->AddComponent<C>();
    }
};

TEST_F(LocalizedComponents, TextTranslatesOnStartAndOnEveryLanguageLoad) {
    Load(CountryCode::US);
    Engine::Text* text = nullptr;
    auto* localized = MakeOnText<LocalizedText>(&text);
    localized->localizedKey = "food";
    localized->fontMaterialPresetIndex = 1;
    EXPECT_EQ(text->text, "") << "nothing happens before the component starts";
    Step();
    EXPECT_EQ(text->text, "Food");
    EXPECT_EQ(text->font->Name(), "font US");
    EXPECT_EQ(text->fontSharedMaterial->Name(), "outline");

    // No Step follows: the load itself updates the running component.
    Load(CountryCode::TW);
    EXPECT_EQ(text->text, "食物");
    EXPECT_EQ(text->font->Name(), "font TW");
}

TEST_F(LocalizedComponents, ComponentMadeBeforeTheTranslationsExistDoesNotFollowChanges) {
    Engine::Text* text = nullptr;
    // Added before any load, so it does not register for language changes. It still translates
    // when it starts, which gives "Food", but the later TW load passes it by.
    auto* localized = MakeOnText<LocalizedText>(&text);
    localized->localizedKey = "food";
    Load(CountryCode::US);
    Step();
    EXPECT_EQ(text->text, "Food");
    Load(CountryCode::TW);
    EXPECT_EQ(text->text, "Food");
}

TEST_F(LocalizedComponents, DestroyedComponentIsUnregistered) {
    Load(CountryCode::US);
    // Compared with a starting count, so listeners that are already registered do not matter. The
    // count rises as soon as the component is added, before it starts.
    size_t before = T().OnLanguageChanged.Count();
    Engine::Text* text = nullptr;
    auto* localized = MakeOnText<LocalizedFont>(&text);
    EXPECT_EQ(T().OnLanguageChanged.Count(), before + 1);
    Engine::Destroy(localized->GetGameObject());
    // The destruction is checked only after a step, by which time the component must have removed
    // its listener.
    Step();
    EXPECT_EQ(T().OnLanguageChanged.Count(), before);
    Load(CountryCode::TW);  // nothing left to reach the destroyed component
}

TEST_F(LocalizedComponents, FormattedTextFallsBackToTheUnformattedTranslation) {
    Load(CountryCode::US);
    Engine::Text* text = nullptr;
    auto* localized = MakeOnText<LocalizedFormattedText>(&text);
    localized->localizedKey = "ratio";
    // One argument for a pattern with two places. The component shows the raw pattern and does not
    // throw.
    localized->formatArguments = {"3"};
    Step();
    EXPECT_EQ(text->text, "{0} / {1}");
    // Takes effect at once, without a Step. The arguments are kept, so the TW load below formats
    // the new pattern with the same 3 and 5.
    localized->SetFormatArguments({"3", "5"});
    EXPECT_EQ(text->text, "3 / 5");
    Load(CountryCode::TW);
    EXPECT_EQ(text->text, "3／5");
}

TEST_F(LocalizedComponents, ArgumentCacheSeesAnElementChangeOnlyWithACountChange) {
    Load(CountryCode::US);
    Engine::Text* text = nullptr;
    auto* localized = MakeOnText<LocalizedFormattedText>(&text);
    localized->localizedKey = "ratio";
    localized->SetFormatArguments({"1", "2"});
    // Changes the element in place, behind the cache. The count is still 2, so even ForceRefresh
    // formats with the old "1".
    localized->FormatArguments()[0] = "9";
    localized->ForceRefresh();
    EXPECT_EQ(text->text, "1 / 2");
    // A third argument changes the count, so the cache is rebuilt and the earlier "9" appears at
    // last. The pattern has no place for "extra", which is ignored.
    localized->FormatArguments().push_back("extra");
    localized->ForceRefresh();
    EXPECT_EQ(text->text, "9 / 2");
    localized->SetFormatArguments({});
    EXPECT_EQ(text->text, "{0} / {1}");
    EXPECT_TRUE(localized->GetFormatArguments().empty());
}

struct PresetCase {
    int index;
    const char* material;
    bool logsOutOfRange;
};

TEST_F(LocalizedComponents, PresetIndexOutsideThePresetsFallsBackToTheFirst) {
    Load(CountryCode::US);
    // The language has two presets, so 0 and 1 are valid. Index 2 is the first one past the end,
    // and negative indexes are treated the same way: the first preset is used and a message is
    // logged.
    const PresetCase cases[] = {{0, "plain", false}, {1, "outline", false}, {3, "plain", true},
                                {2, "plain", true},  {-1, "plain", true},   {-40, "plain", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Without this, the message logged for index 3 would also satisfy every case after it.
        Log().Clear();
        Engine::Text* text = nullptr;
        MakeOnText<LocalizedFont>(&text)->fontMaterialPresetIndex = c.index;
        Step();
        EXPECT_EQ(text->fontSharedMaterial->Name(), c.material);
        EXPECT_EQ(Log().Contains("Font Material Index out of range."), c.logsOutOfRange);
    }
}

TEST_F(LocalizedComponents, EmptyPresetLeavesTheMaterialAsItWas) {
    auto asset = MakeLanguage(CountryCode::US, {});
    // One preset exists, so index 0 is in range, but it holds no material. Load is not used
    // because it would install the default presets.
    asset->FontMaterials().emplace_back(nullptr);
    T().TryInit(ROWS, asset);
    Engine::Text* text = nullptr;
    MakeOnText<LocalizedFont>(&text);
    auto own = MakeMaterial("own");
    // Set before Step, so the check shows that starting leaves the material alone while still
    // replacing the font.
    text->fontSharedMaterial = own;
    Step();
    EXPECT_EQ(text->fontSharedMaterial, own);
    EXPECT_EQ(text->font, asset->Font());
}

TEST_F(LocalizedComponents, WithoutALanguageTheFontStaysAsItWas) {
    Engine::Text* text = nullptr;
    auto* localized = MakeOnText<LocalizedText>(&text);
    localized->localizedKey = "food";
    auto font = std::make_shared<Engine::Font>();
    text->font = font;
    // Nothing is loaded in this test, so the key itself becomes the text and there is no font to
    // apply. It relies on no language being left over from an earlier test.
    Step();
    EXPECT_EQ(text->text, "food");
    EXPECT_EQ(text->font, font);
}

TEST_F(LocalizedComponents, TranslateTextSetsTextFontAndPreset) {
    Load(CountryCode::TW);
    auto* text = Engine::GameObject::Create("label")->AddComponent<Engine::Text>();
    TranslationsUtil::TranslateText(text, "food", 1);
    EXPECT_EQ(text->text, "食物");
    EXPECT_EQ(text->fontSharedMaterial->Name(), "outline");
    // The number after the key is the preset index, and the values after it fill the pattern:
    // preset 0, then 1 and 2.
    TranslationsUtil::TranslateText(text, "ratio", 0, 1, 2);
    EXPECT_EQ(text->text, "1／2");
    EXPECT_EQ(text->fontSharedMaterial->Name(), "plain");
    // Unlike LocalizedFormattedText, which falls back to the raw pattern, this call throws when an
    // argument is missing.
    EXPECT_THROW(TranslationsUtil::TranslateText(text, "ratio", 0, 1),
                 VexilFramework::Util::FormatError);
}

}  // namespace
