/*
 * Translates between the engine's system language, country codes and language tags, using one
 * constant table. Row finds a language's entry, and GetCountryCode and LanguageCode each take one
 * column from it. TryGetBcpTag joins the two into a tag, while GetCountryCodeFromBcp47 reads a tag
 * by parsing its country part, without the table. The methods for the current language ask the
 * engine at each call and keep nothing.
 */
#include "framework/localization/CountryLanguageMapper.h"

#include <cctype>
#include <vector>

using Engine::SystemLanguage;

namespace {

// One language with its country and language code. Neither is unique: Basque, Catalan and Spanish
// share ES, and the three Chinese entries share "zh", so the table cannot be read backwards to a
// single language.
struct LanguageRow {
    SystemLanguage language;
    CountryCode country;
    std::string_view code;
};

// Languages without a country still have a code, for completeness of the table.
constexpr LanguageRow LANGUAGES[] = {
    {SystemLanguage::Afrikaans, CountryCode::Unknown, "af"},
    {SystemLanguage::Arabic, CountryCode::SA, "ar"},
    {SystemLanguage::Basque, CountryCode::ES, "eu"},
    {SystemLanguage::Belarusian, CountryCode::Unknown, "be"},
    {SystemLanguage::Bulgarian, CountryCode::Unknown, "bg"},
    {SystemLanguage::Catalan, CountryCode::ES, "ca"},
    {SystemLanguage::Chinese, CountryCode::CN, "zh"},
    {SystemLanguage::Czech, CountryCode::Unknown, "cs"},
    {SystemLanguage::Danish, CountryCode::DK, "da"},
    {SystemLanguage::Dutch, CountryCode::Unknown, "nl"},
    {SystemLanguage::English, CountryCode::US, "en"},
    {SystemLanguage::Estonian, CountryCode::Unknown, "et"},
    {SystemLanguage::Faroese, CountryCode::Unknown, "fo"},
    {SystemLanguage::Finnish, CountryCode::FI, "fi"},
    {SystemLanguage::French, CountryCode::FR, "fr"},
    {SystemLanguage::German, CountryCode::DE, "de"},
    {SystemLanguage::Greek, CountryCode::GR, "el"},
    {SystemLanguage::Hebrew, CountryCode::IL, "he"},
    {SystemLanguage::Hungarian, CountryCode::Unknown, "hu"},
    {SystemLanguage::Icelandic, CountryCode::Unknown, "is"},
    {SystemLanguage::Indonesian, CountryCode::ID, "id"},
    {SystemLanguage::Italian, CountryCode::IT, "it"},
    {SystemLanguage::Japanese, CountryCode::JP, "ja"},
    {SystemLanguage::Korean, CountryCode::KR, "ko"},
    {SystemLanguage::Latvian, CountryCode::Unknown, "lv"},
    {SystemLanguage::Lithuanian, CountryCode::Unknown, "lt"},
    {SystemLanguage::Norwegian, CountryCode::NO, "no"},
    {SystemLanguage::Polish, CountryCode::PL, "pl"},
    {SystemLanguage::Portuguese, CountryCode::PT, "pt"},
    {SystemLanguage::Romanian, CountryCode::Unknown, "ro"},
    {SystemLanguage::Russian, CountryCode::RU, "ru"},
    {SystemLanguage::SerboCroatian, CountryCode::Unknown, "sh"},
    {SystemLanguage::Slovak, CountryCode::Unknown, "sk"},
    {SystemLanguage::Slovenian, CountryCode::Unknown, "sl"},
    {SystemLanguage::Spanish, CountryCode::ES, "es"},
    {SystemLanguage::Swedish, CountryCode::SE, "sv"},
    {SystemLanguage::Thai, CountryCode::TH, "th"},
    {SystemLanguage::Turkish, CountryCode::TR, "tr"},
    {SystemLanguage::Ukrainian, CountryCode::Unknown, "uk"},
    {SystemLanguage::Vietnamese, CountryCode::VN, "vi"},
    {SystemLanguage::ChineseSimplified, CountryCode::CN, "zh"},
    {SystemLanguage::ChineseTraditional, CountryCode::TW, "zh"},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a language
// without a row. Callers must test for null.
const LanguageRow* Row(SystemLanguage language) {
    for (const LanguageRow& row : LANGUAGES) {
        if (row.language == language)
            return &row;
    }
    return nullptr;
}

// The cast to unsigned char is required: passing a negative char to toupper is undefined
// behaviour.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Unknown needs its own case because its enumeration name would otherwise come out as "Unknown",
// not a two-letter text.
std::string CountryLanguageMapper::CodeText(CountryCode code) {
    return code == CountryCode::Unknown ? "XX" : std::string(CountryCodeName(code));
}

// The view points at a string literal in the table, so it may be kept.
std::string_view CountryLanguageMapper::LanguageCode(SystemLanguage language) {
    const LanguageRow* row = Row(language);
    return row == nullptr ? std::string_view() : row->code;
}

// A language without a row and one whose row has no country, such as Czech, both give Unknown, so
// callers cannot tell them apart.
CountryCode CountryLanguageMapper::GetCountryCode(SystemLanguage language) {
    const LanguageRow* row = Row(language);
    return row == nullptr ? CountryCode::Unknown : row->country;
}

CountryCode CountryLanguageMapper::GetCurrentCountryCode() {
    return GetCountryCode(Engine::Application::GetSystemLanguage());
}

std::string CountryLanguageMapper::GetCurrentCountryCodeString() {
    return CodeText(GetCurrentCountryCode());
}

std::string CountryLanguageMapper::GetCurrentCountryCodeString(SystemLanguage language) {
    return CodeText(GetCountryCode(language));
}

// Takes the text between the first dash and the next one, or the end: "ko-kr" gives "kr", then
// "KR" and the code KR. A tag without a dash, such as "ko" or "ko_KR", is Unknown.
CountryCode CountryLanguageMapper::GetCountryCodeFromBcp47(std::string_view bcpTag) {
    if (bcpTag.empty())
        return CountryCode::Unknown;
    size_t dash = bcpTag.find('-');
    if (dash == std::string_view::npos)
        return CountryCode::Unknown;
    std::string_view second = bcpTag.substr(dash + 1);
    second = second.substr(0, second.find('-'));
    // The two-letter names in the enumeration table are upper case, so the part is raised to match
    // them.
    auto code = Vexil::Util::DataControl::ParseEnumName<CountryCode>(Upper(second), false);
    return code.value_or(CountryCode::Unknown);
}

std::string CountryLanguageMapper::GetCountryCodeStringFromBcp47(std::string_view bcp47Tag) {
    return CodeText(GetCountryCodeFromBcp47(bcp47Tag));
}

// Fixes the case of both halves: "KO" with KR gives "ko-KR". An Unknown country or an empty
// language gives empty text rather than half a tag.
std::string CountryLanguageMapper::CreateBcp47Tag(std::string_view languageCode,
                                                  CountryCode countryCode) {
    if (countryCode == CountryCode::Unknown || languageCode.empty())
        return {};
    return Lower(languageCode) + "-" + std::string(CountryCodeName(countryCode));
}

// ChineseSimplified gives "zh-CN" and ChineseTraditional "zh-TW", so the country is what separates
// them. Czech has the code "cs" but no country and therefore gets no tag.
std::string CountryLanguageMapper::TryGetBcpTag(SystemLanguage language) {
    CountryCode country = GetCountryCode(language);
    std::string_view code = LanguageCode(language);
    if (country == CountryCode::Unknown || code.empty())
        return {};
    return CreateBcp47Tag(code, country);
}

std::string CountryLanguageMapper::GetCurrentBcp47Tag() {
    return TryGetBcpTag(Engine::Application::GetSystemLanguage());
}
