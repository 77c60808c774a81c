/*
 * Reads the growth log's settings from a JSON asset and hands them out through static getters,
 * which return copies of the fields and have a fallback for when no instance exists. ReadFields
 * fills the fields and records what was wrong with the asset for Problem().
 */
#include "services/growthlog/VexilAnalyticsConfig.h"

namespace VexilFramework::Analytics {
namespace {

const VexilAnalyticsConfig* Current() {
    return VexilAnalyticsConfig::Instance();
}

}  // namespace

std::string VexilAnalyticsConfig::DEV_SERVER_DOMAIN() {
    return Current() ? Current()->_devServerDomain : std::string();
}

std::string VexilAnalyticsConfig::SERVICE_SERVER_DOMAIN() {
    return Current() ? Current()->_serviceServerDomain : std::string();
}

std::string VexilAnalyticsConfig::JWT_TOKEN() {
    return Current() ? Current()->_jwtToken : std::string();
}

std::string VexilAnalyticsConfig::PROJECT_CODE() {
    return Current() ? Current()->_projectCode : std::string();
}

bool VexilAnalyticsConfig::CONTAIN_USERPROPERTY() {
    return Current() && Current()->_containUserProperty;
}

bool VexilAnalyticsConfig::EDITOR_GROWTHLOG_ACTIVATE() {
    return Current() && Current()->_editorGrowthLogActivate;
}

void VexilAnalyticsConfig::ReadFields(const Engine::Json& data) {
    // A new read drops the old problem but not the old values: a field that is absent or null
    // keeps what it held.
    _problem.clear();
    if (!data.is_object()) {
        _problem = "the asset is not an object";
        return;
    }
    auto note = [this](const char* field, const char* kind) {
        // Only the first problem is kept; reading goes on, so later valid fields are still taken.
        // A number in _jwtToken gives "_jwtToken is not a text".
        if (_problem.empty())
            _problem = std::string(field) + " is not " + kind;
    };
    auto text = [&](const char* field, std::string& out) {
        auto it = data.find(field);
        if (it == data.end() || it->is_null())
            return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            note(field, "a text");
    };
    auto flag = [&](const char* field, bool& out) {
        auto it = data.find(field);
        if (it == data.end() || it->is_null())
            return;
        if (it->is_boolean())
            out = it->get<bool>();
        else
            note(field, "true or false");
    };
    text("_devServerDomain", _devServerDomain);
    text("_serviceServerDomain", _serviceServerDomain);
    text("_jwtToken", _jwtToken);
    text("_projectCode", _projectCode);
    flag("_containUserProperty", _containUserProperty);
    flag("_editorGrowthLogActivate", _editorGrowthLogActivate);
}

}  // namespace VexilFramework::Analytics
