#pragma once
// What rewarded and interstitial advertisements have in common: the events
// of their full-screen life and what can be asked of a loaded one.
#include <optional>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/core/Event.h"

namespace Engine::Ads {

class FullScreenAd {
public:
    FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd() = default;

    Event<void(const AdValue&)> OnAdPaid;
    Event<void()> OnAdImpressionRecorded;
    Event<void()> OnAdClicked;
    Event<void()> OnAdFullScreenContentOpened;
    Event<void()> OnAdFullScreenContentClosed;
    Event<void(const AdError&)> OnAdFullScreenContentFailed;

    virtual const std::string& AdUnitId() const = 0;
    // False once shown, and for an advertisement the service no longer serves.
    virtual bool CanShowAd() const = 0;
    // Absent when the service kept no record of the response.
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
    // Frees the advertisement; it raises nothing afterwards.
    virtual void Destroy() = 0;

protected:
    void ClearEvents() {
        OnAdPaid.Clear();
        OnAdImpressionRecorded.Clear();
        OnAdClicked.Clear();
        OnAdFullScreenContentOpened.Clear();
        OnAdFullScreenContentClosed.Clear();
        OnAdFullScreenContentFailed.Clear();
    }
};

}  // namespace Engine::Ads
