#include "engine/platform/PhoneBridge.h"

#include <stdexcept>

#include "engine/core/StaticReset.h"

namespace Engine {
namespace {

class NoSimPhone : public PhoneBridge {
public:
    std::string GetSimIso() override { return {}; }
};

std::shared_ptr<PhoneBridge>& Installed() {
    static std::shared_ptr<PhoneBridge> bridge;
    return bridge;
}

}  // namespace

std::string PhoneBridge::GetAdvertisingId() {
    throw std::runtime_error("this device has no advertising-identifier service");
}

PhoneBridge& PhoneBridge::Current() {
    static NoSimPhone standIn;
    auto& installed = Installed();
    return installed ? *installed : standIn;
}

void PhoneBridge::SetForTests(std::shared_ptr<PhoneBridge> bridge) {
    // The reset hook empties the slot, so a bridge put in by one test does not outlast a static
    // reset.
    StaticReset::Register("Engine::PhoneBridge", [] { Installed().reset(); });
    Installed() = std::move(bridge);
}

}  // namespace Engine
