/*
 * Turns a script into timed events on a full-screen advertisement. MakeShowScript and
 * PlayRefusedShow prepare scripts, and PlayLocalShow hands them to the service's After, so no
 * event is raised directly inside the call.
 */
#include "engine/ads/LocalFullScreenShow.h"

#include "engine/ads/LocalAdsService.h"

namespace Engine::Ads {

// Copies everything the show needs, so settings changed while it is on the screen do not affect
// it.
LocalShowScript MakeShowScript(LocalAdsService& service, const LocalFullScreenSettings& settings) {
    LocalShowScript script;
    script.outcome = settings.show;
    script.showSeconds = settings.showSeconds;
    script.clicked = settings.clicked;
    script.paid = service.Settings().paid;
    script.openError = service.MakeError(LocalAdsService::ERROR_AD_NOT_READY, settings.openError);
    return script;
}

void PlayRefusedShow(LocalAdsService& service, std::shared_ptr<FullScreenAd> ad,
                     bool alreadyShown) {
    LocalShowScript script;
    script.outcome = LocalShowOutcome::FailsToOpen;
    script.openError = alreadyShown ? service.MakeError(LocalAdsService::ERROR_AD_ALREADY_USED,
                                                        "The ad has already been shown.")
                                    : service.MakeError(LocalAdsService::ERROR_AD_NOT_READY,
                                                        "The ad is not ready to be shown.");
    // The script's other fields keep their defaults, since a failing outcome reads only openError.
    // No reward can follow, hence the null callback.
    PlayLocalShow(service, std::move(ad), script, nullptr);
}

void PlayLocalShow(LocalAdsService& service, std::shared_ptr<FullScreenAd> ad,
                   LocalShowScript script, std::function<void()> onWatched) {
    if (script.outcome == LocalShowOutcome::FailsToOpen) {
        service.After(
            0.0, [ad, error = script.openError] { ad->OnAdFullScreenContentFailed.Invoke(error); });
        return;
    }
    service.After(0.0, [ad, clicked = script.clicked] {
        ad->OnAdFullScreenContentOpened.Invoke();
        ad->OnAdImpressionRecorded.Invoke();
        if (clicked)
            ad->OnAdClicked.Invoke();
    });
    // Both delays are counted from this call, not from the opening: with showSeconds 1.0 the close
    // is asked for one second from now. ClosedEarly skips the payment and onWatched but still
    // closes.
    service.After(script.showSeconds, [ad, script, onWatched = std::move(onWatched)] {
        if (script.outcome == LocalShowOutcome::Completed) {
            ad->OnAdPaid.Invoke(script.paid);
            if (onWatched)
                onWatched();
        }
        ad->OnAdFullScreenContentClosed.Invoke();
    });
}

}  // namespace Engine::Ads
