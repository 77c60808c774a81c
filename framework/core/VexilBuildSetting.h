#pragma once
// The facts that differ between builds: deployment, store, version texts and
// the log levels written in each deployment.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ScriptableSingletonObj.h"
#include "framework/data/EnumNames.h"

namespace VexilFramework::Core {

class VexilBuildSetting : public ScriptableSingletonObj<VexilBuildSetting> {
public:
    enum class EDeploy : int32_t { DEV = 0, SERVICE = 1 };
    enum class EMarket : int32_t { GOOGLE = 0, APPLE = 1 };
    enum class ELogLevel : int32_t { LOG = 0, WARNING = 1, ERROR = 2 };

    // Shown by the watermark when positive; nothing in the game sets it.
    static int32_t IFixVersion;

    // Without the asset these give the values of a fresh asset (DEV, GOOGLE,
    // empty texts), so a build that lacks it still runs.
    static EDeploy Deploy();
    static EMarket Market();
    static std::string ClientVersion();
    static std::string AndroidBuildNumber();
    static std::string IOSBuildNumber();
    static std::string BuildNumber();
    static std::string NotificationChannelID();
    static std::string UIAutoGeneratorNamespace();
    static bool IsDevEnvironment();
    static bool IsValidLogLevel(ELogLevel level);

    void SetDeploy(EDeploy deploy) { _deploy = deploy; }
    void SetMarket(EMarket market) { _market = market; }
    void SetClientVersion(std::string version) { _clientVersion = std::move(version); }
    void SetAndroidBuildNumber(std::string number) { _androidBuildNumber = std::move(number); }
    void SetIOSBuildNumber(std::string number) { _iosBuildNumber = std::move(number); }
    void SetDevLogLevels(std::optional<std::vector<ELogLevel>> levels) {
        _devLogLevels = std::move(levels);
    }
    void SetServiceLogLevels(std::optional<std::vector<ELogLevel>> levels) {
        _serviceLogLevels = std::move(levels);
    }

    void ReadFields(const Engine::Json& data) override;

private:
    static const VexilBuildSetting& Current();
    static void RegisterStaticReset();

    EDeploy _deploy = EDeploy::DEV;
    std::string _clientVersion;
    EMarket _market = EMarket::GOOGLE;
    std::string _androidBuildNumber;
    std::string _iosBuildNumber;
    // Absent lists write nothing, as empty ones do.
    std::optional<std::vector<ELogLevel>> _devLogLevels;
    std::optional<std::vector<ELogLevel>> _serviceLogLevels;
    std::string _notificationChannelID;
    std::string _uiAutoGeneratorNamespace;
};

}  // namespace VexilFramework::Core

namespace Vexil::Util::DataControl {

template <>
struct EnumNameTable<VexilFramework::Core::VexilBuildSetting::EDeploy> {
    static constexpr std::string_view TYPE_NAME = "EDeploy";
    static constexpr std::array<std::string_view, 2> NAMES{"DEV", "SERVICE"};
};

template <>
struct EnumNameTable<VexilFramework::Core::VexilBuildSetting::EMarket> {
    static constexpr std::string_view TYPE_NAME = "EMarket";
    static constexpr std::array<std::string_view, 2> NAMES{"GOOGLE", "APPLE"};
};

template <>
struct EnumNameTable<VexilFramework::Core::VexilBuildSetting::ELogLevel> {
    static constexpr std::string_view TYPE_NAME = "ELogLevel";
    static constexpr std::array<std::string_view, 3> NAMES{"LOG", "WARNING", "ERROR"};
};

}  // namespace Vexil::Util::DataControl
