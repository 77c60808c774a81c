/*
 * Fills live and test unit ids from a parsed JSON object and, on each lookup, hands out the one
 * that suits the environment. ReadFields passes one field at a time to ReadUnitId, which takes
 * both platform texts through ReadText. An absent or null value becomes empty text, while a value
 * of the wrong type throws invalid_argument with the field's name and content. The getters ask for
 * the environment on every call and return references into this object.
 */
#include "services/ads/VexilAdsConfig.h"

#include <stdexcept>

#include "framework/core/VexilBuildSetting.h"

namespace VexilFramework::Ads {
namespace {

std::string ReadText(const Engine::Json& data, const std::string& owner, const char* field) {
    auto it = data.find(field);
    if (it == data.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw std::invalid_argument(owner + "." + field + " holds " + it->dump() + ", not a text");
    return it->get<std::string>();
}

void ReadUnitId(const Engine::Json& data, const char* field, UnitId& out) {
    // Cleared first, so a second read of data that lacks the field leaves no id from the earlier
    // read.
    out = UnitId{};
    auto it = data.find(field);
    if (it == data.end() || it->is_null())
        return;
    if (!it->is_object())
        throw std::invalid_argument(std::string(field) + " holds " + it->dump() +
                                    ", not an object with aos and ios");
    out.aos = ReadText(*it, field, "aos");
    out.ios = ReadText(*it, field, "ios");
}

}  // namespace

const UnitId& VexilAdsConfig::RewardedUnitAd() const {
    return Core::VexilBuildSetting::IsDevEnvironment() ? Test_RewardedAd : RewardedAd;
}

const UnitId& VexilAdsConfig::InterstitialUnitAd() const {
    return Core::VexilBuildSetting::IsDevEnvironment() ? Test_InterstitialAd : InterstitialAd;
}

const UnitId& VexilAdsConfig::BannerUnitAd() const {
    return Core::VexilBuildSetting::IsDevEnvironment() ? Test_BannerAd : BannerAd;
}

void VexilAdsConfig::ReadFields(const Engine::Json& data) {
    if (!data.is_object())
        throw std::invalid_argument("the asset is " + data.dump() + ", not an object");
    // The fields are replaced in turn: a throw midway leaves the earlier ones new and the later
    // ones untouched.
    ReadUnitId(data, "RewardedAd", RewardedAd);
    ReadUnitId(data, "InterstitialAd", InterstitialAd);
    ReadUnitId(data, "BannerAd", BannerAd);
    ReadUnitId(data, "Test_RewardedAd", Test_RewardedAd);
    ReadUnitId(data, "Test_InterstitialAd", Test_InterstitialAd);
    ReadUnitId(data, "Test_BannerAd", Test_BannerAd);
}

}  // namespace VexilFramework::Ads
