#pragma once
// Base of the components that translate the UI text beside them. A component
// created while the translations exist follows every language change.
#include "engine/scene/Component.h"
#include "framework/localization/ILocalizedMonobehaviour.h"

namespace VexilFramework::Util {

class LocalizedMonobehaviour : public Engine::Component, public ILocalizedMonobehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnChangeLanguage(CountryCode code) override;
};

}  // namespace VexilFramework::Util
