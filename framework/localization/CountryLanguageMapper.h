#pragma once
// Maps the device language onto a country code, its two-letter text and a
// language tag such as "ko-KR", and reads a country back out of such a tag.
// Anything it cannot map is Unknown, "XX" or the empty text.
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "framework/localization/CountryCode.h"

class CountryLanguageMapper {
public:
    static CountryCode GetCountryCode(Engine::SystemLanguage language);
    static CountryCode GetCurrentCountryCode();
    static std::string GetCurrentCountryCodeString();
    static std::string GetCurrentCountryCodeString(Engine::SystemLanguage language);
    static CountryCode GetCountryCodeFromBcp47(std::string_view bcpTag);
    static std::string GetCountryCodeStringFromBcp47(std::string_view bcp47Tag);
    static std::string CreateBcp47Tag(std::string_view languageCode, CountryCode countryCode);
    static std::string TryGetBcpTag(Engine::SystemLanguage language);
    static std::string GetCurrentBcp47Tag();

private:
    // "XX" for Unknown.
    static std::string CodeText(CountryCode code);
    // The ISO 639-1 code ("sh" for Serbo-Croatian, "zh" for every Chinese);
    // empty for Hindi and an unrecognised language.
    static std::string_view LanguageCode(Engine::SystemLanguage language);
};
