// Where the growth log may send, and what it says and never says about it:
// a refused or missing endpoint turns it off with one line, the token never
// reaches the log, and only a development build shows bodies, masked.
#include <gtest/gtest.h>

#include <algorithm>

#include "GrowthLogTestSupport.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "framework/core/VexilBuildSetting.h"
#include "services/growthlog/GrowthLogEndpoint.h"
#include "services/growthlog/GrowthLogJournal.h"
#include "services/growthlog/VexilAnalyticsConfig.h"

namespace ZembrantTest {
namespace {

using VexilFramework::Analytics::GrowthLogEndpoint;
using VexilFramework::Analytics::VexilAnalyticsConfig;
using VexilFramework::Core::VexilBuildSetting;

// Counts the lines that announce the log is off, whatever the reason given. Tests expect exactly
// 1, which catches both silence and a line repeated for each refused entry.
size_t OffLines(Engine::LogCapture& log) {
    size_t count = 0;
    for (const std::string& text : log.Texts())
        count += text.starts_with("[VEXIL] The growth log is off: ") ? 1 : 0;
    return count;
}

TEST(GrowthLogEndpointTest, OnlyAHostOrAddressWithAnOptionalPortIsTaken) {
    // Covers names, IPv4 addresses and bracketed IPv6 addresses, with the lowest and highest port
    // taken, 1 and 65535.
    for (const char* good :
         {"logs.example.com", "logs.example.com:8443", "localhost", "a-b.c-d.example", "127.0.0.1",
          "127.0.0.1:1", "10.0.0.2:65535", "[2001:db8::1]", "[::1]:443"})
        EXPECT_TRUE(GrowthLogEndpoint::IsValidHost(good)) << good;
    for (const char* bad : {"",
                            "https://logs.example.com",
                            "logs.example.com/path",
                            "logs.example.com/",
                            "logs.example.com?x=1",
                            "logs.example.com#top",
                            "user@logs.example.com",
                            "user:secret@logs.example.com",
                            "logs example.com",
                            " logs.example.com",
                            "logs.example.com\n",
                            "logs.example.com:0",
                            "logs.example.com:65536",
                            "logs.example.com:08",
                            "logs.example.com:",
                            ":443",
                            "logs.example.com:443:1",
                            "-bad.example.com",
                            "bad-.example.com",
                            "logs..example.com",
                            "logs.example.com.",
                            "999.1.1.1",
                            "1.2.3",
                            "[::1",
                            "[zz::1]",
                            "[::1]:",
                            "[::1]x",
                            "l%6fgs.example.com"})
        EXPECT_FALSE(GrowthLogEndpoint::IsValidHost(bad)) << bad;
    // Url adds the scheme and path itself and gives nullopt for a host that IsValidHost refuses,
    // so callers cannot build an address from a bad one.
    EXPECT_EQ(GrowthLogEndpoint::Url("127.0.0.1:8443"),
              std::optional<std::string>("https://127.0.0.1:8443/log/composite"));
    EXPECT_EQ(GrowthLogEndpoint::Url("logs.example.com/evil"), std::nullopt);
}

TEST(GrowthLogEndpointTest, ATokenMustBeFitForAHeader) {
    EXPECT_TRUE(GrowthLogEndpoint::IsValidToken("eyJhbGciOi.eyJzdWIi.SflKxwRJ-_"));
    // A line break would end the header and start another, so it must be refused. Blanks, tabs and
    // bytes outside ASCII, here an accented letter in UTF-8, are refused too.
    for (const char* bad : {"", "with space", "line\r\nX-Other: 1", "tab\there", "n\xc3\xa9"})
        EXPECT_FALSE(GrowthLogEndpoint::IsValidToken(bad)) << bad;
}

using GrowthLogConfigTest = GrowthLogTest;

// Uses the retention log, a login and a numbered entry, then steps 2400 frames, so neither direct
// nor timed logging may slip past the switch. No journal may exist in memory or on disk, because
// entries kept there could be sent by a later run.
TEST_F(GrowthLogConfigTest, WithoutAnEndpointNothingIsRecordedQueuedOrSentAndOneLineSaysSo) {
    VexilAnalyticsConfig::Instance()->SetServerDomains("", "");
    Initialized().OnStartRetentionLog(30, 5, 7200);
    Manager().OnExecuteLogin();
    LogNumbered(1);
    Step(60 * 40);
    EXPECT_EQ(_service.Count(), 0u);
    EXPECT_EQ(Client().Journal(), nullptr);
    EXPECT_FALSE(Engine::Files::Exists(DataDir() / "growthlog.journal"));
    EXPECT_EQ(OffLines(Log()), 1u);
    EXPECT_TRUE(Log().Contains(
        "[VEXIL] The growth log is off: this build names no log-service host, so nothing is "
        "recorded or sent."));
    EXPECT_FALSE(Log().ContainsSubstring("SendLogSingle"));
    EXPECT_FALSE(Log().ContainsSubstring("Failed to get AdId")) << "no device block is made";
}

// A way to spoil the settings, with the reason expected after the common "is off" prefix.
struct OffCase {
    const char* name;
    std::function<void(VexilAnalyticsConfig&)> spoil;
    const char* line;
};

class GrowthLogOffTest : public GrowthLogTest, public ::testing::WithParamInterface<OffCase> {};

TEST_P(GrowthLogOffTest, ARefusedSettingTurnsTheGrowthLogOffWithOneLine) {
    // Spoiled before Initialized, because the settings have to be wrong already when the log
    // starts up.
    GetParam().spoil(*VexilAnalyticsConfig::Instance());
    Initialized();
    // Two entries, so that a notice written for each entry would be counted as two.
    LogNumbered(1);
    LogNumbered(2);
    Step(120);
    EXPECT_EQ(_service.Count(), 0u);
    EXPECT_EQ(OffLines(Log()), 1u);
    EXPECT_TRUE(Log().Contains(std::string("[VEXIL] The growth log is off: ") + GetParam().line));
    // Matters most for the token with a line break, where the refused value begins with the real
    // token: the reason must be given without quoting it.
    EXPECT_FALSE(Log().ContainsSubstring(TOKEN));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, GrowthLogOffTest,
    ::testing::Values(
        OffCase{"HostWithAPath",
                [](VexilAnalyticsConfig& c) {
                    // Both hosts are set alike, so the case holds whichever of them the build's
                    // deploy setting selects.
                    c.SetServerDomains("logs.example.com/steal", "logs.example.com/steal");
                },
                "the log-service host of this build is not a host name or address with an "
                "optional port."},
        OffCase{"HostWithAScheme",
                [](VexilAnalyticsConfig& c) {
                    c.SetServerDomains("http://logs.example.com", "http://logs.example.com");
                },
                "the log-service host of this build is not a host name or address with an "
                "optional port."},
        OffCase{"NoToken", [](VexilAnalyticsConfig& c) { c.SetJwtToken(""); },
                "the bearer token of this build is missing or not fit for a header."},
        OffCase{"TokenWithALineBreak",
                [](VexilAnalyticsConfig& c) {
                    c.SetJwtToken(std::string(GrowthLogTest::TOKEN) + "\r\nX: 1");
                },
                "the bearer token of this build is missing or not fit for a header."},
        OffCase{"FieldOfTheWrongKind",
                [](VexilAnalyticsConfig& c) {
                    // The token is a number instead of a text. The expected line names the field
                    // and its fault but not the value.
                    c.ReadFields(Engine::Json::parse(R"({"_devServerDomain":"logs.example.com",)"
                                                     R"("_jwtToken":12345})"));
                },
                "its settings asset VexilAnalyticsConfig is malformed: _jwtToken is not a text."}),
    [](const auto& info) { return std::string(info.param.name); });

// The asset as a build ships it, from a resources folder of the test's own.
class GrowthLogAssetTest : public GrowthLogTest {
protected:
    // Placed ahead of the other roots, so an asset written by the test is found before the
    // checked-in one. While the folder is empty, the lookup goes on to the checked-in asset.
    void Configure(Engine::RuntimeConfig& config) override {
        config.resourceRoots.insert(config.resourceRoots.begin(), _resources.Path());
    }
    // Call it before Restart, which is when the settings are read again.
    void WriteAsset(const std::string& text) {
        ASSERT_TRUE(
            Engine::Files::WriteAtomic(_resources.Path() / "VexilAnalyticsConfig.json", text));
    }
    TempDir _resources;
};

// Writes no asset of its own, so the restart reads the checked-in one, whose host and token are
// both empty.
TEST_F(GrowthLogAssetTest, TheCheckedInAssetLeavesTheGrowthLogOff) {
    Restart();  // drops the endpoint the fixture set, as a fresh start would
    Initialized();
    LogNumbered(1);
    EXPECT_EQ(VexilAnalyticsConfig::DEV_SERVER_DOMAIN(), "");
    EXPECT_EQ(VexilAnalyticsConfig::JWT_TOKEN(), "");
    EXPECT_EQ(OffLines(Log()), 1u);
}

TEST_F(GrowthLogAssetTest, AnAssetThatIsNotJsonTurnsItOffWithOneLineOfItsOwn) {
    // Cut off after the colon, so the whole file fails to parse. That gives a different reason
    // from a field of the wrong kind.
    WriteAsset("{ \"_devServerDomain\": ");
    Restart();
    Initialized();
    LogNumbered(1);
    EXPECT_EQ(OffLines(Log()), 1u);
    EXPECT_TRUE(Log().Contains(
        "[VEXIL] The growth log is off: its settings asset VexilAnalyticsConfig is missing or "
        "cannot be read."));
}

// Traces each field from the asset to the request: the development host goes into the address, the
// token into the Authorization header, "ZEM" is sent in lower case as "zem", and the flag adds
// UserProperties.
TEST_F(GrowthLogAssetTest, ABuildsFilledAssetIsReadFromTheFirstResourcesFolder) {
    WriteAsset(R"({"_devServerDomain":"dev.logs.test","_serviceServerDomain":"logs.test:8443",)"
               R"("_jwtToken":"abc.def","_projectCode":"ZEM","_containUserProperty":true})");
    Restart();
    // The service and the network state are set after Restart, so they belong to the new run and
    // are ready before its first request.
    _service.Install();
    Engine::Application::SetReachabilityForTests(Engine::Reachability::ViaLocalNetwork);
    Initialized();
    Manager().OnExecuteAgree();
    ASSERT_TRUE(StepUntilSeen(1));
    auto seen = _service.Requests()[0];
    EXPECT_EQ(seen.url, "https://dev.logs.test/log/composite");
    EXPECT_EQ(seen.Header("Authorization"), "Bearer abc.def");
    EXPECT_EQ(seen.Json().at("ProjectCode"), "zem");
    EXPECT_TRUE(seen.Json().contains("UserProperties"));
}

// The deploy setting is changed before Initialized and makes the second host the target, with its
// port kept in the address.
TEST_F(GrowthLogConfigTest, AServiceBuildPostsToTheServiceHost) {
    VexilBuildSetting::Instance()->SetDeploy(VexilBuildSetting::EDeploy::SERVICE);
    VexilAnalyticsConfig::Instance()->SetServerDomains("dev.logs.test", "logs.test:8443");
    Initialized();
    LogNumbered(1);
    ASSERT_TRUE(StepUntilSeen(1));
    EXPECT_EQ(_service.Requests()[0].url, "https://logs.test:8443/log/composite");
    EXPECT_EQ(Client().ServerDomain(), "logs.test:8443");
}

// The entry number must be readable in the logged body, while the identifier must not.
TEST_F(GrowthLogConfigTest, ADevelopmentBuildLogsEachBodyOnceWithTheIdentifiersMasked) {
    Initialized();
    LogNumbered(1);
    ASSERT_TRUE(StepUntilSeen(1));
    const std::string& id = Engine::Application::DeviceUniqueIdentifier();
    size_t lines = 0;
    for (const std::string& text : Log().Texts()) {
        if (!text.starts_with("[VEXIL] SendLogSingle => "))
            continue;
        ++lines;
        EXPECT_NE(text.find("\"seq\":\"1\""), std::string::npos) << text;
        // Masking may leave the first four characters, so the search is for the rest. The
        // identifier has to be at least four characters long, or substr throws.
        EXPECT_EQ(text.find(id.substr(4)), std::string::npos) << "no identifier shows: " << text;
    }
    EXPECT_EQ(lines, 1u);
}

// Turns on all three levels and makes the first requests fail, since failures are where a body
// might be logged. The status may be reported; the body and its sequence number may not.
TEST_F(GrowthLogConfigTest, AServiceBuildLogsNoBodyEvenWithEveryLevelOn) {
    using Level = VexilBuildSetting::ELogLevel;
    VexilBuildSetting::Instance()->SetDeploy(VexilBuildSetting::EDeploy::SERVICE);
    VexilBuildSetting::Instance()->SetServiceLogLevels(
        std::vector<Level>{Level::LOG, Level::WARNING, Level::ERROR});
    _service.Script({400, 500, 500, 500, 500});
    Initialized();
    LogNumbered(1);
    LogNumbered(2);
    ASSERT_TRUE(StepUntilSeen(5));
    EXPECT_FALSE(Log().ContainsSubstring("SendLogSingle"));
    EXPECT_FALSE(Log().ContainsSubstring("\"seq\""));
    EXPECT_TRUE(Log().ContainsSubstring("status 400"));
}

TEST_F(GrowthLogConfigTest, TheTokenIsNeverLoggedNorStored) {
    // Four other answers come before the 200, so the token is looked for after failures as well as
    // after a success.
    _service.Script({500, 0, 401, 429, 200});
    Initialized();
    Manager().OnExecuteCustomEvent();
    LogNumbered(1);
    LogNumbered(2);
    ASSERT_TRUE(StepUntilSeen(5));
    for (const std::string& text : Log().Texts())
        EXPECT_EQ(text.find(TOKEN), std::string::npos) << text;
    // A journal that no longer exists reads as an empty text and passes, since nothing is stored
    // then.
    EXPECT_EQ(Engine::Files::ReadText(DataDir() / "growthlog.journal").value_or("").find(TOKEN),
              std::string::npos);
}

}  // namespace
}  // namespace ZembrantTest
