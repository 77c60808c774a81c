#pragma once
// A component that follows language changes.
#include "framework/localization/CountryCode.h"

namespace VexilFramework::Util {

class ILocalizedMonobehaviour {
public:
    virtual ~ILocalizedMonobehaviour() = default;
    virtual void OnChangeLanguage(CountryCode code) = 0;
};

}  // namespace VexilFramework::Util
