/*
 * Keeps the installed ads service in one shared slot and falls back to the local one while it is
 * empty.
 */
#include "engine/ads/MobileAds.h"

#include "engine/ads/LocalAdsService.h"
#include "engine/core/StaticReset.h"

namespace Engine::Ads {
namespace {

std::shared_ptr<MobileAdsService>& Installed() {
    static std::shared_ptr<MobileAdsService> service;
    return service;
}

}  // namespace

MobileAdsService& MobileAds::Service() {
    if (auto& installed = Installed())
        return *installed;
    return *LocalAdsService::Instance();
}

void MobileAds::SetService(std::shared_ptr<MobileAdsService> service) {
    // The registered reset empties the slot, which brings the local service back.
    StaticReset::Register("Engine::Ads::MobileAds", [] { Installed().reset(); });
    Installed() = std::move(service);
}

}  // namespace Engine::Ads
