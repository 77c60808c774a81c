#pragma once
// The paid revenue of one rewarded advertisement, with the advertisement
// that earned it.
#include <memory>

#include "engine/ads/AdTypes.h"
#include "engine/ads/RewardedAd.h"

namespace VexilFramework::Ads {

using GetRewardAdValue = void(const std::shared_ptr<Engine::Ads::RewardedAd>& ad,
                              const Engine::Ads::AdValue& value);

// Raised with the reward's text and the ad unit id, or with a placement tag
// and an empty text.
using ImpressionHandler = void(const std::string& first, const std::string& second);

}  // namespace VexilFramework::Ads
