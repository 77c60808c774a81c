#pragma once
// An attribution service as the game sees it: it makes events and tracks
// them, answering nothing. On a phone a bridge to the platform's service
// implements it; elsewhere the local stand-in does.
#include <memory>
#include <string>

#include "engine/attribution/AttributionEvent.h"

namespace Engine::Attribution {

class AttributionService {
public:
    virtual ~AttributionService() = default;

    AttributionEvent CreateEvent(std::string name) const {
        return AttributionEvent(std::move(name));
    }
    AttributionEvent CreateEvent(StandardCategory category) const {
        return AttributionEvent(StandardCategoryName(category), true);
    }
    // Accepted without an answer; the service sends it when it can.
    virtual void TrackEvent(const AttributionEvent& event) = 0;

    // The local stand-in unless a platform bridge (or a test) installed another.
    static AttributionService& Current();
    // Null puts the local stand-in back.
    static void SetCurrent(std::shared_ptr<AttributionService> service);
};

}  // namespace Engine::Attribution
