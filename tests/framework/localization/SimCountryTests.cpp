/*
 * Checks that SMCC::GetISO hands back whatever the installed phone bridge answers, be it a text or
 * an exception. With no bridge set by the test, it gives an empty text and leaves one more root
 * object in the world per call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/PhoneBridge.h"
#include "engine/scene/World.h"
#include "framework/localization/SMCC.h"
#include "support/EngineTest.h"

namespace {

using VexilFramework::Auth::SMCC;

class SimCountry : public ZembrantTest::EngineTest {};

class PhoneWithSim : public Engine::PhoneBridge {
public:
    explicit PhoneWithSim(std::string iso) : _iso(std::move(iso)) {}
    std::string GetSimIso() override {
        // The text "fail" is a switch, not a country: it makes this bridge throw, and the last
        // test expects that exception to pass through GetISO uncaught.
        if (_iso == "fail")
            throw std::runtime_error("plug-in missing");
        return _iso;
    }

private:
    std::string _iso;
};

TEST_F(SimCountry, StandInAnswersLikeAPhoneWithoutASim) {
    size_t before = Engine::World::Roots().size();
    EXPECT_EQ(SMCC::GetISO(), "");
    EXPECT_EQ(SMCC::GetISO(), "");
    EXPECT_EQ(Engine::World::Roots().size(), before + 2) << "each call leaves its object";
}

TEST_F(SimCountry, BridgeAnswerAndFailureReachTheCaller) {
    Engine::PhoneBridge::SetForTests(std::make_shared<PhoneWithSim>("kr"));
    EXPECT_EQ(SMCC::GetISO(), "kr");
    Engine::PhoneBridge::SetForTests(std::make_shared<PhoneWithSim>("fail"));
    EXPECT_THROW(SMCC::GetISO(), std::runtime_error);
}

}  // namespace
