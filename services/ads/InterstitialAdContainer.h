#pragma once
// The interstitial format: keeps one loaded advertisement and loads the next
// whenever one closes. Nothing in the game shows it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/ads/InterstitialAd.h"
#include "services/ads/AdContainer.h"

namespace VexilFramework::Ads {

class InterstitialAdContainer : public AdContainer {
public:
    void Initialize(bool isAdsRemoved) override;
    // Answers true once the advertisement is on its way to the screen.
    void Show(std::function<void(bool)> inCallback) override;

    std::string UnitId() const;
    void LoadInterstitialAd();

private:
    void OnLoaded(std::shared_ptr<Engine::Ads::InterstitialAd> ad,
                  const std::optional<Engine::Ads::AdError>& error);

    std::shared_ptr<Engine::Ads::InterstitialAd> _interstitialAd;
};

}  // namespace VexilFramework::Ads
