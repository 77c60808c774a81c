#pragma once
// The texts of one language by translation key. A key without a text is
// shown as itself; many keys are Korean words.
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "framework/core/CompositeFormat.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/data/RowFields.h"
#include "framework/localization/CountryCode.h"
#include "framework/localization/ILocalizedMonobehaviour.h"
#include "framework/localization/LanguageInfoAsset.h"

class Translations : public VexilFramework::Util::SingletonBehaviour<Translations> {
public:
    using LanguageInfoAsset = VexilFramework::Util::LanguageInfoAsset;
    using ILocalizedMonobehaviour = VexilFramework::Util::ILocalizedMonobehaviour;
    using FormatArg = VexilFramework::Util::FormatArg;

    // Raised after texts are loaded and after a language switch.
    Engine::Event<void(CountryCode)> OnLanguageChanged;

    // Loads the texts of the asset's language from rows of any class whose
    // fields (described by Row::Fields()) include "ID" and one named after the
    // language. A missing asset changes nothing.
    template <class List>
    void TryInit(const List& translationDataList, std::shared_ptr<LanguageInfoAsset> asset);

    // The stored text (also an empty one), or the key itself.
    std::string GetText(const std::string& key) const;
    // The stored text as a composite format; the key itself, unformatted, when
    // it has none. A format error reaches the caller.
    std::string GetText(const std::string& key, std::span<const FormatArg> arguments) const;
    template <class... Args>
    std::string GetText(const std::string& key, const Args&... arguments) const {
        const std::vector<FormatArg> list{VexilFramework::Util::ToFormatArg(arguments)...};
        return GetText(key, std::span<const FormatArg>(list));
    }

    // Switches the current language without reloading texts.
    bool OnChangeLanguage(CountryCode targetCountry);

    CountryCode CurrentCountry() const { return _currentCountry; }
    bool IsChangingLanguage() const { return _isChangingLanguage; }
    const std::shared_ptr<LanguageInfoAsset>& CurrentAsset() const { return _currentAsset; }
    bool IsTranslationDataLoaded() const { return !_translationData.empty(); }
    std::shared_ptr<Engine::Font> GetCurrentCountryFont() const;
    CountryCode GetCurrentCountry() const;

    void OnRegisterLocalizedMonobehaviour(ILocalizedMonobehaviour* component);
    void UnregisterLocalizedComponent(ILocalizedMonobehaviour* component);
    void OnCleanup();

    static CountryCode GetCountryCodeFromSystemLanguage(Engine::SystemLanguage language);
    static CountryCode GetCurrentSystemCountryCode();

private:
    template <class Row>
    void ReadRow(const Row& row, std::string_view languageField);
    static std::string CellText(const Engine::Json& cell);
    void ReportLoaded() const;

    CountryCode _currentCountry = CountryCode::US;
    std::unordered_map<std::string, std::string> _translationData;
    std::shared_ptr<LanguageInfoAsset> _currentAsset;
    bool _isChangingLanguage = false;
};

template <class List>
void Translations::TryInit(const List& translationDataList,
                           std::shared_ptr<LanguageInfoAsset> asset) {
    if (!asset)
        return;
    _translationData.clear();
    _currentAsset = std::move(asset);
    _currentCountry = _currentAsset->Language;
    std::string_view languageField = CountryCodeName(_currentCountry);
    for (const auto& element : translationDataList) {
        if constexpr (std::is_pointer_v<std::decay_t<decltype(element)>> ||
                      requires { element.get(); }) {
            if (!element)
                throw std::invalid_argument(
                    "Object reference not set to an instance of an object.");
            ReadRow(*element, languageField);
        } else {
            ReadRow(element, languageField);
        }
    }
    ReportLoaded();
    OnLanguageChanged.Invoke(_currentCountry);
}

template <class Row>
void Translations::ReadRow(const Row& row, std::string_view languageField) {
    const auto& fields = Row::Fields();
    const auto* textField = languageField.empty() ? nullptr : fields.Find(languageField);
    const auto* idField = fields.Find("ID");
    if (textField == nullptr || idField == nullptr) {
        Engine::Log::Error("key or data is null.");
        return;
    }
    std::string key = CellText(idField->Write(row));
    if (key.empty())
        return;
    _translationData[key] = CellText(textField->Write(row));
}
