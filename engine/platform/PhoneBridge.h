#pragma once
// Calls into the phone's own code (Android plug-in classes). The desktop
// build has no phone underneath, so a local stand-in answers as a phone
// without a SIM card would; tests may put their own bridge in its place.
#include <memory>
#include <string>

namespace Engine {

class PhoneBridge {
public:
    virtual ~PhoneBridge() = default;
    // "com.example.mcc.MccMain": the ISO country code of the SIM card, or the
    // empty text when there is none. A bridge failure throws.
    virtual std::string GetSimIso() = 0;
    // The platform's advertising identifier of this device. A bridge without
    // an advertising-identifier service, the desktop's included, throws.
    virtual std::string GetAdvertisingId();

    static PhoneBridge& Current();
    // Null puts the stand-in back.
    static void SetForTests(std::shared_ptr<PhoneBridge> bridge);
};

}  // namespace Engine
