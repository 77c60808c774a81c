#include "framework/localization/Translations.h"

#include "framework/localization/CountryLanguageMapper.h"

using VexilFramework::Util::Format;

std::string Translations::CellText(const Engine::Json& cell) {
    if (cell.is_null())
        return {};
    if (cell.is_string())
        return cell.get<std::string>();
    return cell.dump();
}

void Translations::ReportLoaded() const {
    Engine::Log::Info(Format("[VEXIL] 현재 국가 코드 : {0} 번역 데이터 로드 완료. 데이터 수 : {1}",
                             CountryCodeName(_currentCountry), _translationData.size()));
}

std::string Translations::GetText(const std::string& key) const {
    auto it = _translationData.find(key);
    return it == _translationData.end() ? key : it->second;
}

std::string Translations::GetText(const std::string& key,
                                  std::span<const FormatArg> arguments) const {
    auto it = _translationData.find(key);
    if (it == _translationData.end())
        return key;
    return VexilFramework::Util::CompositeFormat(it->second, arguments);
}

bool Translations::OnChangeLanguage(CountryCode targetCountry) {
    try {
        if (_isChangingLanguage) {
            Engine::Log::Warning("[VEXIL] 이미 언어 변경 중입니다.");
            return false;
        }
        if (targetCountry == _currentCountry) {
            Engine::Log::Info(
                Format("[VEXIL] 이미 {0}로 설정되어 있습니다.", CountryCodeName(targetCountry)));
            return true;
        }
        _isChangingLanguage = true;
        Engine::Log::Info(Format("[VEXIL] 언어 변경: {0} → {1}", CountryCodeName(_currentCountry),
                                 CountryCodeName(targetCountry)));
        _currentCountry = targetCountry;
        OnLanguageChanged.Invoke(targetCountry);
        _isChangingLanguage = false;
        Engine::Log::Info(Format("[VEXIL] 언어 변경: {0}", CountryCodeName(targetCountry)));
        return true;
    } catch (const std::exception& e) {
        // A failing handler must not block every later change.
        _isChangingLanguage = false;
        Engine::Log::Error(std::string("[VEXIL] 언어 변경 요청 중 오류 발생: ") + e.what());
        return false;
    }
}

std::shared_ptr<Engine::Font> Translations::GetCurrentCountryFont() const {
    return _currentAsset ? _currentAsset->Font() : nullptr;
}

CountryCode Translations::GetCurrentCountry() const {
    if (Translations* instance = Instance())
        return instance->_currentCountry;
    Engine::Log::Warning("[VEXIL] Translations 인스턴스가 초기화되지 않았습니다.");
    return _currentAsset ? _currentAsset->Language : CountryCode::KR;
}

void Translations::OnRegisterLocalizedMonobehaviour(ILocalizedMonobehaviour* component) {
    if (component != nullptr)
        OnLanguageChanged.Add(component, &ILocalizedMonobehaviour::OnChangeLanguage);
}

void Translations::UnregisterLocalizedComponent(ILocalizedMonobehaviour* component) {
    if (component != nullptr)
        OnLanguageChanged.Remove(component, &ILocalizedMonobehaviour::OnChangeLanguage);
}

void Translations::OnCleanup() {
    _currentAsset.reset();
    _currentCountry = CountryCode::KR;
    _isChangingLanguage = false;
    _translationData.clear();
    OnLanguageChanged.Clear();
}

CountryCode Translations::GetCountryCodeFromSystemLanguage(Engine::SystemLanguage language) {
    return CountryLanguageMapper::GetCountryCode(language);
}

CountryCode Translations::GetCurrentSystemCountryCode() {
    return CountryLanguageMapper::GetCurrentCountryCode();
}
