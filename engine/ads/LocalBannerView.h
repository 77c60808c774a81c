#pragma once
// A banner view of the local stand-in: a load request succeeds or fails as
// the settings say, and a loaded banner counts as on the screen.
#include <memory>
#include <string>

#include "engine/ads/BannerView.h"

namespace Engine::Ads {

class LocalAdsService;

class LocalBannerView : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(std::weak_ptr<LocalAdsService> service, std::string adUnitId, AdSize size,
                    AdPosition position);

    const std::string& AdUnitId() const override { return _adUnitId; }
    AdSize GetAdSize() const override { return _size; }
    AdPosition GetPosition() const override { return _position; }
    void LoadAd(const AdRequest& request) override;
    bool IsShowing() const override { return _showing && !_destroyed; }
    void Destroy() override;

private:
    void Finish(bool loaded, const AdError& error);

    std::weak_ptr<LocalAdsService> _service;
    std::string _adUnitId;
    AdSize _size;
    AdPosition _position;
    bool _showing = false;
    bool _destroyed = false;
};

}  // namespace Engine::Ads
