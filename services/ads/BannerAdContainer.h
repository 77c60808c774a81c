#pragma once
// The banner format: one full-width adaptive banner at the bottom of the
// screen, filled by each show. Nothing in the game shows it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdTypes.h"
#include "engine/ads/BannerView.h"
#include "services/ads/AdContainer.h"

namespace VexilFramework::Ads {

class BannerAdContainer : public AdContainer {
public:
    void Initialize(bool isAdsRemoved) override;
    // Answers true when the banner has loaded and shows, false when the load
    // failed or there is no banner to fill.
    void Show(std::function<void(bool)> inCallback) override;

    std::string UnitId() const;
    const std::shared_ptr<Engine::Ads::BannerView>& View() const { return _bannerAd; }

private:
    void CreateBannerView();
    void AnswerAll(bool loaded);

    std::shared_ptr<Engine::Ads::BannerView> _bannerAd;
    // Every caller of a load still under way hears its outcome.
    std::vector<std::function<void(bool)>> _pending;
};

}  // namespace VexilFramework::Ads
