#include "framework/localization/LocalizedMonobehaviour.h"

#include "framework/localization/Translations.h"

namespace VexilFramework::Util {

void LocalizedMonobehaviour::Awake() {
    if (Translations::HasInstance())
        Translations::Instance()->OnRegisterLocalizedMonobehaviour(this);
}

void LocalizedMonobehaviour::OnDestroy() {
    if (Translations::HasInstance())
        Translations::Instance()->UnregisterLocalizedComponent(this);
}

void LocalizedMonobehaviour::OnChangeLanguage(CountryCode) {}

}  // namespace VexilFramework::Util
