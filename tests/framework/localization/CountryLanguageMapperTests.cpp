/*
 * Checks the conversions between device languages, country codes, two-letter texts and language
 * tags. The first two tests pass their input straight to static functions and need no running
 * engine. The fixture at the end sets the engine's language through its configuration, then asks
 * both CountryLanguageMapper and Translations for the current values, which must agree. A language
 * without a mapping gives CountryCode::Unknown, the text "XX" and an empty tag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "framework/localization/CountryLanguageMapper.h"
#include "framework/localization/Translations.h"
#include "support/EngineTest.h"

namespace {

using Engine::SystemLanguage;

struct LanguageCase {
    SystemLanguage language;
    CountryCode code;
    const char* text;
    // Empty when the language has no mapping.
    const char* tag;
};

TEST(CountryLanguageMapping, DeviceLanguagesMapToCodesTextsAndTags) {
    // The mapping does not run backwards: Catalan and Basque share the code ES but keep the tags
    // ca-ES and eu-ES, and Chinese and ChineseSimplified share both code and tag.
    const LanguageCase cases[] = {
        {SystemLanguage::English, CountryCode::US, "US", "en-US"},
        {SystemLanguage::Korean, CountryCode::KR, "KR", "ko-KR"},
        {SystemLanguage::Catalan, CountryCode::ES, "ES", "ca-ES"},
        {SystemLanguage::Basque, CountryCode::ES, "ES", "eu-ES"},
        {SystemLanguage::Chinese, CountryCode::CN, "CN", "zh-CN"},
        {SystemLanguage::ChineseSimplified, CountryCode::CN, "CN", "zh-CN"},
        {SystemLanguage::ChineseTraditional, CountryCode::TW, "TW", "zh-TW"},
        {SystemLanguage::Arabic, CountryCode::SA, "SA", "ar-SA"},
        {SystemLanguage::Hebrew, CountryCode::IL, "IL", "he-IL"},
        {SystemLanguage::Greek, CountryCode::GR, "GR", "el-GR"},
        {SystemLanguage::Swedish, CountryCode::SE, "SE", "sv-SE"},
        {SystemLanguage::Vietnamese, CountryCode::VN, "VN", "vi-VN"},
        {SystemLanguage::Dutch, CountryCode::Unknown, "XX", ""},
        {SystemLanguage::Ukrainian, CountryCode::Unknown, "XX", ""},
        {SystemLanguage::SerboCroatian, CountryCode::Unknown, "XX", ""},
        {SystemLanguage::Afrikaans, CountryCode::Unknown, "XX", ""},
        {SystemLanguage::Hindi, CountryCode::Unknown, "XX", ""},
        {SystemLanguage::Unknown, CountryCode::Unknown, "XX", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::SystemLanguageName(c.language));
        EXPECT_EQ(CountryLanguageMapper::GetCountryCode(c.language), c.code);
        EXPECT_EQ(CountryLanguageMapper::GetCurrentCountryCodeString(c.language), c.text);
        EXPECT_EQ(CountryLanguageMapper::TryGetBcpTag(c.language), c.tag);
    }
}

TEST(CountryLanguageMapping, TagsAreMadeAndRead) {
    // The language part is put in lower case, so "EN" with KR gives "en-KR". If either part is
    // missing or unknown the result is empty, never half a tag such as "en-".
    EXPECT_EQ(CountryLanguageMapper::CreateBcp47Tag("EN", CountryCode::KR), "en-KR");
    EXPECT_EQ(CountryLanguageMapper::CreateBcp47Tag("en", CountryCode::Unknown), "");
    EXPECT_EQ(CountryLanguageMapper::CreateBcp47Tag("", CountryCode::KR), "");

    // The country is matched in any letter case, so "ko-kr" gives KR. Only a tag of two parts is
    // read: "zh-Hant-TW" gives Unknown although it ends in a known country.
    const std::pair<const char*, CountryCode> tags[] = {
        {"ko-kr", CountryCode::KR},           {"pt-BR", CountryCode::BR},
        {"en-GB", CountryCode::Unknown},      {"en", CountryCode::Unknown},
        {"zh-Hant-TW", CountryCode::Unknown}, {"", CountryCode::Unknown},
        {"xx-Unknown", CountryCode::Unknown},
    };
    for (const auto& [tag, code] : tags)
        EXPECT_EQ(CountryLanguageMapper::GetCountryCodeFromBcp47(tag), code) << tag;
    EXPECT_EQ(CountryLanguageMapper::GetCountryCodeStringFromBcp47("pt-BR"), "BR");
    // The text form of an unknown country is "XX" and not an empty string, unlike the tag
    // functions above.
    EXPECT_EQ(CountryLanguageMapper::GetCountryCodeStringFromBcp47("en-ZZ"), "XX");
}

class CurrentDeviceLanguage : public ZembrantTest::EngineTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        // The locale text goes through the engine's own parser, so the test covers the path from
        // locale to country code.
        config.language = Engine::SystemLanguageFromLocale("ko-KR");
    }
};

TEST_F(CurrentDeviceLanguage, FollowsTheLanguageTheEngineReads) {
    EXPECT_EQ(CountryLanguageMapper::GetCurrentCountryCode(), CountryCode::KR);
    EXPECT_EQ(CountryLanguageMapper::GetCurrentCountryCodeString(), "KR");
    EXPECT_EQ(CountryLanguageMapper::GetCurrentBcp47Tag(), "ko-KR");
    EXPECT_EQ(Translations::GetCurrentSystemCountryCode(), CountryCode::KR);
    // An explicit argument is used as given, so Japanese gives JP while the device is set to
    // Korean.
    EXPECT_EQ(Translations::GetCountryCodeFromSystemLanguage(SystemLanguage::Japanese),
              CountryCode::JP);
}

}  // namespace
