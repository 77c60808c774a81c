#pragma once
// The forwarder for the second attribution service. That service is not
// set up for this game: it has no event token, so its ad-impression event
// is never sent, and nothing in the game calls this forwarder.
#include "framework/core/Singleton.h"
#include "services/attribution/StoreProduct.h"

namespace Quarn::Attribution {

class AdjustManager : public VexilFramework::Util::Singleton<AdjustManager> {
public:
    void Initialize() {}
    void RequestPurchaseCompleteEvent(const StoreProduct* product) {}
    // Without an event token the service would refuse the event; nothing goes.
    void RequestAdsImpressionEvent() {}
};

}  // namespace Quarn::Attribution
