/*
 * Fills a build's settings from its JSON asset and answers static questions about them. ReadFields
 * converts each key through the helpers above it, which give a default for an absent or null key
 * and throw on a value of the wrong kind. The plain getters go through Current, which falls back
 * to a default-built object when there is no asset. IsValidLogLevel looks the asset up itself,
 * because it has to treat a missing asset differently.
 */
#include "framework/core/VexilBuildSetting.h"

#include <algorithm>
#include <stdexcept>

namespace VexilFramework::Core {
namespace {

using Vexil::Util::DataControl::EnumNames;
using Vexil::Util::DataControl::NamedEnum;

// Accepts an enumerator's exact name or its number, so "APPLE" and 1 both give EMarket::APPLE. The
// position in the name table is cast straight to the enum, so the table must list the names in
// value order, starting at 0 without gaps.
template <NamedEnum E>
E ReadEnum(const Engine::Json& value, std::string_view field) {
    auto names = EnumNames<E>();
    if (value.is_string()) {
        auto text = value.get<std::string>();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text)
                return static_cast<E>(i);
        }
    } else if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        // EMarket has two names, so 2 falls through to the throw, as -1 does.
        if (number >= 0 && static_cast<size_t>(number) < names.size())
            return static_cast<E>(number);
    }
    throw std::invalid_argument(std::string(field) + " holds " + value.dump() + ", not a " +
                                std::string(Vexil::Util::DataControl::EnumTypeName<E>()));
}

// Numbers are not converted: a build number written as 12 instead of "12" throws.
std::string ReadText(const Engine::Json& data, const char* field) {
    auto it = data.find(field);
    if (it == data.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw std::invalid_argument(std::string(field) + " holds " + it->dump() + ", not a text");
    return it->get<std::string>();
}

using ELogLevel = VexilBuildSetting::ELogLevel;

// Keeps an absent list (nullopt) apart from an empty one. One unreadable item, null included,
// rejects the whole list.
std::optional<std::vector<ELogLevel>> ReadLevels(const Engine::Json& data, const char* field) {
    auto it = data.find(field);
    if (it == data.end() || it->is_null())
        return std::nullopt;
    if (!it->is_array())
        throw std::invalid_argument(std::string(field) + " holds " + it->dump() + ", not a list");
    std::vector<ELogLevel> levels;
    for (const auto& item : *it)
        levels.push_back(ReadEnum<ELogLevel>(item, field));
    return levels;
}

// The default is the enumerator with value 0, which is DEV for EDeploy and GOOGLE for EMarket.
template <NamedEnum E>
E ReadEnumField(const Engine::Json& data, const char* field) {
    auto it = data.find(field);
    if (it == data.end() || it->is_null())
        return E{};
    return ReadEnum<E>(*it, field);
}

}  // namespace

int32_t VexilBuildSetting::IFixVersion = 0;

// A key that is missing resets its field instead of keeping the earlier value. Fields are assigned
// one by one, so a bad "_market" throws after _deploy and _clientVersion have already changed.
void VexilBuildSetting::ReadFields(const Engine::Json& data) {
    if (!data.is_object())
        throw std::invalid_argument("the asset is " + data.dump() + ", not an object");
    _deploy = ReadEnumField<EDeploy>(data, "_deploy");
    _clientVersion = ReadText(data, "_clientVersion");
    _market = ReadEnumField<EMarket>(data, "_market");
    _androidBuildNumber = ReadText(data, "_androidBuildNumber");
    _iosBuildNumber = ReadText(data, "_iosBuildNumber");
    _devLogLevels = ReadLevels(data, "_devLogLevels");
    _serviceLogLevels = ReadLevels(data, "_serviceLogLevels");
    _notificationChannelID = ReadText(data, "_notificationChannelID");
    _uiAutoGeneratorNamespace = ReadText(data, "_uiAutoGeneratorNamespace");
}

void VexilBuildSetting::RegisterStaticReset() {
    Engine::StaticReset::Register("VexilBuildSetting.IFixVersion", [] { IFixVersion = 0; });
}

const VexilBuildSetting& VexilBuildSetting::Current() {
    RegisterStaticReset();
    // Built once and never altered, so the reference returned stays valid. The asset is looked up
    // again on each call, so one that appears later takes over from these defaults.
    static const VexilBuildSetting fresh;
    const VexilBuildSetting* asset = Instance();
    return asset != nullptr ? *asset : fresh;
}

VexilBuildSetting::EDeploy VexilBuildSetting::Deploy() {
    return Current()._deploy;
}
VexilBuildSetting::EMarket VexilBuildSetting::Market() {
    return Current()._market;
}
std::string VexilBuildSetting::ClientVersion() {
    return Current()._clientVersion;
}
std::string VexilBuildSetting::AndroidBuildNumber() {
    return Current()._androidBuildNumber;
}
std::string VexilBuildSetting::IOSBuildNumber() {
    return Current()._iosBuildNumber;
}
// The game runs as its Android build.
std::string VexilBuildSetting::BuildNumber() {
    return Current()._androidBuildNumber;
}
std::string VexilBuildSetting::NotificationChannelID() {
    return Current()._notificationChannelID;
}
std::string VexilBuildSetting::UIAutoGeneratorNamespace() {
    return Current()._uiAutoGeneratorNamespace;
}

bool VexilBuildSetting::IsDevEnvironment() {
    return Deploy() == EDeploy::DEV;
}

// Membership decides, not severity: a list holding only WARNING refuses ERROR.
bool VexilBuildSetting::IsValidLogLevel(ELogLevel level) {
    const VexilBuildSetting* asset = SafeInstance();
    // Without an asset every level passes. Going through Current here would give DEV with no list,
    // and so silence all logging.
    if (asset == nullptr)
        return true;
    const std::optional<std::vector<ELogLevel>>* levels = nullptr;
    switch (asset->_deploy) {
        case EDeploy::DEV:
            levels = &asset->_devLogLevels;
            break;
        case EDeploy::SERVICE:
            levels = &asset->_serviceLogLevels;
            break;
        default:
            // ReadEnum cannot produce such a value, but SetDeploy takes whatever was cast to
            // EDeploy.
            throw std::out_of_range("VexilBuildSetting: deploy mode " +
                                    std::to_string(static_cast<int32_t>(asset->_deploy)) +
                                    " is out of range");
    }
    if (!levels->has_value())
        return false;
    const auto& list = **levels;
    return std::find(list.begin(), list.end(), level) != list.end();
}

}  // namespace VexilFramework::Core
