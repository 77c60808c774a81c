#pragma once
// The growth log's settings asset: the log-service hosts of the development
// and the service deployment, the bearer token, the project code and
// whether fixed events carry the user properties. The checked-in asset is
// empty; a build fills its own copy from build variables.
#include <string>

#include "framework/core/ScriptableSingletonObj.h"

namespace VexilFramework::Analytics {

class VexilAnalyticsConfig : public ScriptableSingletonObj<VexilAnalyticsConfig> {
public:
    // Without the asset: empty texts and false.
    static std::string DEV_SERVER_DOMAIN();
    static std::string SERVICE_SERVER_DOMAIN();
    static std::string JWT_TOKEN();
    static std::string PROJECT_CODE();
    static bool CONTAIN_USERPROPERTY();
    static bool EDITOR_GROWTHLOG_ACTIVATE();

    // A field of the wrong kind is left at its default and named here, never
    // with its value (it may be the token): the growth log then stays off.
    const std::string& Problem() const { return _problem; }

    void SetServerDomains(std::string dev, std::string service) {
        _devServerDomain = std::move(dev);
        _serviceServerDomain = std::move(service);
    }
    void SetJwtToken(std::string token) { _jwtToken = std::move(token); }
    void SetProjectCode(std::string code) { _projectCode = std::move(code); }
    void SetContainUserProperty(bool contain) { _containUserProperty = contain; }

    void ReadFields(const Engine::Json& data) override;

private:
    std::string _devServerDomain;
    std::string _serviceServerDomain;
    std::string _jwtToken;
    std::string _projectCode;
    bool _containUserProperty = false;
    bool _editorGrowthLogActivate = false;
    std::string _problem;
};

}  // namespace VexilFramework::Analytics
