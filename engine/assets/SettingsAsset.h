#pragma once
// A settings asset is JSON mapped onto a typed object: a class deriving from
// SettingsAsset with a from_json found by argument-dependent lookup (or an
// nlohmann adl_serializer). It loads from the catalogue (kind "settings",
// loaded as its own class) or from the built-in resources folder by name.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/platform/Json.h"

namespace Engine {

class SettingsAsset : public Asset {};

namespace detail {

template <class T>
std::shared_ptr<Asset> MakeSettings(const Json& document) {
    auto made = std::make_shared<T>();
    document.get_to(*made);
    return made;
}

template <class T>
SettingsFactory SettingsFactoryFor() {
    if constexpr (std::is_base_of_v<SettingsAsset, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        return SettingsFactory{&typeid(T), &MakeSettings<T>};
    } else {
        return SettingsFactory{};
    }
}

// Maps "<name>.json" of the resources folder; null when absent or malformed.
std::shared_ptr<Asset> LoadSettingsResource(const std::string& name,
                                            const SettingsFactory& factory);

}  // namespace detail

// The settings asset named `name` in the built-in resources folder, or null
// when there is none. A file that does not map onto T is logged and gives
// null too: callers of settings treat an absent asset as their default.
template <class T>
std::shared_ptr<T> LoadSettingsResource(const std::string& name) {
    static_assert(std::is_base_of_v<SettingsAsset, T>);
    return std::dynamic_pointer_cast<T>(
        detail::LoadSettingsResource(name, detail::SettingsFactoryFor<T>()));
}

}  // namespace Engine
