#pragma once
// The "adPartners" attribute that tells the attribution service which ad
// network served an advertisement: one entry, under the mobile ads
// service's network name, holding the unit id, the mediation adapter and the
// ad source.
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/platform/Json.h"

namespace VexilFramework::Ads {

class AdPartners {
public:
    static constexpr const char* ATTRIBUTE = "adPartners";
    // The mobile ads service's network name, the key of the one entry.
    static constexpr const char* NETWORK_NAME = "mobile_ads";

    // "ad_unit_id", "ad_network_adapter", "ad_network", after `leading`.
    static Engine::Json Describe(const std::string& adUnitId,
                                 const Engine::Ads::ResponseInfo& response,
                                 Engine::Json leading = Engine::Json::object());
};

}  // namespace VexilFramework::Ads
