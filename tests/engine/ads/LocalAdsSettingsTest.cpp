/*
 * Checks how the local ads settings are read, first from JSON in memory and then from a resource
 * file. FromJson throws on a field of the wrong kind and names it by its path, while Load logs one
 * error and falls back to the defaults. The file tests put a temporary directory in front of the
 * resource roots to supply their own settings, and the last test reads the file found without
 * that.
 */
#include "engine/ads/LocalAdsSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/EngineTest.h"

namespace {

using Engine::Json;
using Engine::Ads::LocalAdsSettings;
using Engine::Ads::LocalShowOutcome;

TEST(LocalAdsSettingsTest, ReadsEveryFieldAndKeepsDefaultsForTheRest) {
    // Nearly every value differs from its default, so a field that was not read would show. The
    // interstitial gives only \"show\", so its \"loads\" must stay true. Likewise the response
    // leaves the adapter's class name out, and it keeps \"LocalMediationAdapter\".
    auto s = LocalAdsSettings::FromJson(Json::parse(R"({
        "initialization": { "completes": false, "seconds": 8 },
        "consent": "Required",
        "rewarded": { "loads": false, "loadSeconds": 0.5, "ready": false, "show": "ClosedEarly",
                      "showSeconds": 3, "clicked": true, "loadError": "x", "openError": "y" },
        "interstitial": { "show": "FailsToOpen" },
        "banner": { "loads": false },
        "reward": { "type": "Coins", "amount": 5 },
        "paid": { "valueMicros": 77, "currencyCode": "EUR", "precision": "Estimated" },
        "response": { "mediationAdapterClassName": "M", "adSourceName": "S" }
    })"));
    EXPECT_FALSE(s.initializationCompletes);
    EXPECT_EQ(s.initializationSeconds, 8.0);
    EXPECT_EQ(s.consent, Engine::Ads::ConsentStatus::Required);
    EXPECT_FALSE(s.rewarded.loads);
    EXPECT_EQ(s.rewarded.loadSeconds, 0.5);
    EXPECT_FALSE(s.rewarded.ready);
    EXPECT_EQ(s.rewarded.show, LocalShowOutcome::ClosedEarly);
    EXPECT_EQ(s.rewarded.showSeconds, 3.0);
    EXPECT_TRUE(s.rewarded.clicked);
    EXPECT_EQ(s.rewarded.loadError, "x");
    EXPECT_EQ(s.rewarded.openError, "y");
    EXPECT_EQ(s.interstitial.show, LocalShowOutcome::FailsToOpen);
    EXPECT_TRUE(s.interstitial.loads);
    EXPECT_FALSE(s.banner.loads);
    EXPECT_EQ(s.reward.type, "Coins");
    EXPECT_EQ(s.reward.amount, 5.0);
    EXPECT_EQ(s.paid.valueMicros, 77);
    EXPECT_EQ(s.paid.currencyCode, "EUR");
    EXPECT_EQ(s.paid.precision, Engine::Ads::PrecisionType::Estimated);
    EXPECT_EQ(s.mediationAdapterClassName, "M");
    EXPECT_EQ(s.loadedAdapter.adSourceName, "S");
    EXPECT_EQ(s.loadedAdapter.adapterClassName, "LocalMediationAdapter");
}

// A piece of JSON with one fault, and the text the error must contain to point at it.
struct BadField {
    const char* json;
    const char* named;
};

class LocalAdsSettingsBadFieldTest : public ::testing::TestWithParam<BadField> {};

TEST_P(LocalAdsSettingsBadFieldTest, AFieldOfTheWrongKindIsNamed) {
    try {
        LocalAdsSettings::FromJson(Json::parse(GetParam().json));
        // Reached only if the JSON was accepted. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "accepted " << GetParam().json;
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().named), std::string::npos) << e.what();
    }
}

// The cases cover a document that is no object, an unknown outcome name, a negative time, a string
// for a flag, a number for a name, a fraction for a whole number and a number for a section. A
// nested field is named with its section, as in \"rewarded.show\".
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalAdsSettingsBadFieldTest,
    ::testing::Values(BadField{R"([1, 2])", "the settings"},
                      BadField{R"({"rewarded": {"show": "Skipped"}})", "rewarded.show"},
                      BadField{R"({"rewarded": {"loadSeconds": -1}})", "rewarded.loadSeconds"},
                      BadField{R"({"initialization": {"completes": "yes"}})",
                               "initialization.completes"},
                      BadField{R"({"consent": 3})", "consent"},
                      BadField{R"({"paid": {"valueMicros": 1.5}})", "paid.valueMicros"},
                      BadField{R"({"banner": 7})", "banner"}));

class LocalAdsSettingsFileTest : public ZembrantTest::EngineTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        // Put first so that the file written by a test is found ahead of any other of the same
        // name.
        config.resourceRoots.insert(config.resourceRoots.begin(), _resources.Path());
    }
    void Write(const std::string& text) {
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before Load reads it.
        std::ofstream(_resources.Path() / "LocalAdsSettings.json") << text;
    }
    ZembrantTest::TempDir _resources;
};

TEST_F(LocalAdsSettingsFileTest, TheSettingsFileChoosesTheBehaviour) {
    Write(R"({ "initialization": { "completes": false }, "rewarded": { "show": "ClosedEarly" } })");
    auto s = LocalAdsSettings::Load();
    EXPECT_FALSE(s.initializationCompletes);
    EXPECT_EQ(s.rewarded.show, LocalShowOutcome::ClosedEarly);
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LocalAdsSettingsFileTest, ABrokenFileIsReportedAndTheDefaultsServe) {
    // The text breaks off in the middle of a value, so nothing from it may be used.
    Write(R"({ "rewarded": { "show": )");
    auto s = LocalAdsSettings::Load();
    EXPECT_TRUE(s.initializationCompletes);
    EXPECT_EQ(s.rewarded.show, LocalShowOutcome::Completed);
    ASSERT_EQ(Log().Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(
        Log().ContainsSubstring("The local ads settings \"LocalAdsSettings\" cannot be read"));
}

// Adds no directory of its own, unlike the fixture above, so Load finds the file in the usual
// roots.
class ShippedLocalAdsSettingsTest : public ZembrantTest::EngineTest {};

TEST_F(ShippedLocalAdsSettingsTest, TheShippedFileReadsCleanlyAndLetsAdsBeWatched) {
    auto s = LocalAdsSettings::Load();
    EXPECT_EQ(Log().Count(Engine::LogLevel::Error), 0u);
    EXPECT_TRUE(s.initializationCompletes);
    EXPECT_TRUE(s.rewarded.loads);
    EXPECT_EQ(s.rewarded.show, LocalShowOutcome::Completed);
}

}  // namespace
