/*
 * Builds a nested JSON object that names the ad unit, the mediation adapter and the ad source of
 * one response.
 */
#include "services/ads/AdPartners.h"

namespace VexilFramework::Ads {

Engine::Json AdPartners::Describe(const std::string& adUnitId,
                                  const Engine::Ads::ResponseInfo& response, Engine::Json leading) {
    Engine::Json network = std::move(leading);
    // These keys are written into the caller's object, so an entry of the same name in `leading`
    // is replaced.
    network["ad_unit_id"] = adUnitId;
    network["ad_network_adapter"] = response.mediationAdapterClassName;
    network["ad_network"] =
        response.loadedAdapterResponseInfo ? response.loadedAdapterResponseInfo->adSourceName : "";
    Engine::Json partners = Engine::Json::object();
    partners[NETWORK_NAME] = std::move(network);
    return partners;
}

}  // namespace VexilFramework::Ads
