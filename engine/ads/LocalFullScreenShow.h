#pragma once
// One show of a local full-screen advertisement, played out on the main loop
// as the stand-in's settings say: opened and an impression on the next
// frame, then after the show's length either paid, reward and close, or a
// close alone; or, for a show that fails, the failure and nothing else.
#include <functional>
#include <memory>

#include "engine/ads/FullScreenAd.h"
#include "engine/ads/LocalAdsSettings.h"

namespace Engine::Ads {

class LocalAdsService;

struct LocalShowScript {
    LocalShowOutcome outcome = LocalShowOutcome::Completed;
    double showSeconds = 0.0;
    bool clicked = false;
    AdValue paid;
    AdError openError;
};

// `onWatched` runs between the payment and the close of a show watched to
// the end. The advertisement is kept alive until its show has played out.
void PlayLocalShow(LocalAdsService& service, std::shared_ptr<FullScreenAd> ad,
                   LocalShowScript script, std::function<void()> onWatched);

// The script of a show of an advertisement that can be shown.
LocalShowScript MakeShowScript(LocalAdsService& service, const LocalFullScreenSettings& settings);

// Plays the failure of a show asked of an advertisement that cannot be
// shown: already shown once, or not ready.
void PlayRefusedShow(LocalAdsService& service, std::shared_ptr<FullScreenAd> ad, bool alreadyShown);

}  // namespace Engine::Ads
