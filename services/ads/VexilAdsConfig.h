#pragma once
// The advertising unit ids of this build, one per format, for the service
// and for the service's test traffic.
#include <string>

#include "framework/core/ScriptableSingletonObj.h"

namespace VexilFramework::Ads {

struct UnitId {
    std::string aos;  // the Android unit id, the one the containers read
    std::string ios;
};

struct TestUnitId : UnitId {};

class VexilAdsConfig : public ScriptableSingletonObj<VexilAdsConfig> {
public:
    static constexpr const char* SettingsAssetName = "AdsUnitId";
    static constexpr const char* SettingsAssetExtension = ".asset";

    UnitId RewardedAd;
    UnitId InterstitialAd;
    UnitId BannerAd;
    TestUnitId Test_RewardedAd;
    TestUnitId Test_InterstitialAd;
    TestUnitId Test_BannerAd;

    void Save() {}

    // A development build sends test traffic only.
    const UnitId& RewardedUnitAd() const;
    const UnitId& InterstitialUnitAd() const;
    const UnitId& BannerUnitAd() const;

    void ReadFields(const Engine::Json& data) override;
};

}  // namespace VexilFramework::Ads
