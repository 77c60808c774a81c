#pragma once
// Where game code finds the mobile ads service: the local stand-in unless a
// platform bridge (or a test) installed another.
#include <memory>

#include "engine/ads/MobileAdsService.h"

namespace Engine::Ads {

class MobileAds {
public:
    static MobileAdsService& Service();
    // Null puts the local stand-in back.
    static void SetService(std::shared_ptr<MobileAdsService> service);
};

}  // namespace Engine::Ads
