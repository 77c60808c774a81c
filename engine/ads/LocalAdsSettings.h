#pragma once
// How the local ads stand-in behaves: whether and when initialisation
// completes, whether each format loads, whether a loaded advertisement is
// ready, and how a show ends. Read from the settings file
// "LocalAdsSettings" in the built-in resources folder; tests change it
// through LocalAdsService::Settings().
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/platform/Json.h"

namespace Engine::Ads {

enum class LocalShowOutcome {
    Completed = 0,    // watched to the end: paid, reward earned, closed
    ClosedEarly = 1,  // closed before the end: no payment, no reward
    FailsToOpen = 2,  // never on the screen: the open fails
};
const char* LocalShowOutcomeName(LocalShowOutcome outcome);

struct LocalFullScreenSettings {
    bool loads = true;
    double loadSeconds = 0.1;
    // A loaded advertisement that is not ready says it cannot be shown.
    bool ready = true;
    LocalShowOutcome show = LocalShowOutcome::Completed;
    double showSeconds = 1.0;
    bool clicked = false;
    std::string loadError = "No fill.";
    std::string openError = "The ad could not be shown.";
};

struct LocalBannerSettings {
    bool loads = true;
    double loadSeconds = 0.1;
    std::string loadError = "No fill.";
};

struct LocalAdsSettings {
    static constexpr const char* FILE_NAME = "LocalAdsSettings";

    // False: the service never reports that it is ready.
    bool initializationCompletes = true;
    double initializationSeconds = 0.2;
    ConsentStatus consent = ConsentStatus::NotRequired;
    LocalFullScreenSettings rewarded;
    LocalFullScreenSettings interstitial;
    LocalBannerSettings banner;
    Reward reward{"Reward", 1.0};
    AdValue paid{12345, "USD", PrecisionType::Precise};
    std::string mediationAdapterClassName = "LocalMediationAdapter";
    AdapterResponseInfo loadedAdapter{"LocalMediationAdapter", "local-source", "Local stand-in"};

    // Fields left out keep their defaults; a field of the wrong kind throws
    // std::invalid_argument naming it.
    static LocalAdsSettings FromJson(const Json& data);
    // The settings file, or the defaults when it is absent. A file that
    // cannot be read is reported and the defaults are used.
    static LocalAdsSettings Load();
};

}  // namespace Engine::Ads
