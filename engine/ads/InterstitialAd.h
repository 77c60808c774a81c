#pragma once
// A loaded interstitial advertisement: shown once, full screen, no reward.
#include "engine/ads/FullScreenAd.h"

namespace Engine::Ads {

class InterstitialAd : public FullScreenAd {
public:
    // Showing an advertisement that cannot be shown ends in
    // OnAdFullScreenContentFailed, never in a close.
    virtual void Show() = 0;
};

}  // namespace Engine::Ads
