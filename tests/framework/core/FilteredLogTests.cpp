/*
 * Checks which Debug calls reach the engine log under different VexilBuildSetting assets, and how
 * the setting's own accessors behave. A test writes the asset text into the scratch resource
 * folder, then logs or calls an accessor, which loads the setting from there. The parameterized
 * cases cover the level lists, and the single tests cover warnings, message texts and changes made
 * to the loaded setting. The last two tests use the plain engine fixture instead, so they run
 * against the real content rather than a scratch folder.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "framework/core/Debug.h"
#include "framework/core/VexilBuildSetting.h"
#include "tests/framework/core/RuntimeTestSupport.h"

namespace {

using VexilFramework::Core::Debug;
using VexilFramework::Core::VexilBuildSetting;
using Level = Engine::LogLevel;

class FilteredLog : public RuntimeTests::RuntimeTest {
protected:
    // Which of Log, LogWarning and LogError reach the engine log.
    std::vector<Level> WrittenLevels() {
        // Starts from an empty log so that lines written earlier in the test are not counted.
        Log().Clear();
        Debug::Log("info line");
        Debug::LogWarning("warning line");
        Debug::LogError("error line");
        std::vector<Level> levels;
        // Compares by text because the log can hold other lines: an asset that cannot be read adds
        // a warning of its own, which would otherwise appear as an extra Warning level in cases
        // such as UnknownDeploy.
        for (const auto& line : Log().Lines()) {
            if (line.text == "info line" || line.text == "warning line" ||
                line.text == "error line")
                levels.push_back(line.level);
        }
        return levels;
    }
};

struct DeploymentCase {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* asset;  // null: no asset
    // Expected levels in call order: info, warning, error.
    std::vector<Level> written;
};

class FilteredLogByDeployment : public FilteredLog,
                                public ::testing::WithParamInterface<DeploymentCase> {};

TEST_P(FilteredLogByDeployment, WritesExactlyTheEnabledLevels) {
    const DeploymentCase& c = GetParam();
    if (c.asset != nullptr)
        WriteResource("VexilBuildSetting", c.asset);
    EXPECT_EQ(WrittenLevels(), c.written);
}

// Two kinds of fallback must stay apart. An asset that is absent or cannot be read, including one
// with an unknown deploy or level name, lets every level through. A readable asset whose list for
// the active deployment is absent or empty lets none through. In ServiceErrorsOnly the LOG entry
// of the dev list has no effect, because only the list of the chosen deployment counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilteredLogByDeployment,
    ::testing::Values(
        DeploymentCase{"NoAsset", nullptr, {Level::Info, Level::Warning, Level::Error}},
        DeploymentCase{"ServiceErrorsOnly",
                       R"({"_deploy": "SERVICE", "_devLogLevels": ["LOG"],
                           "_serviceLogLevels": ["ERROR"]})",
                       {Level::Error}},
        DeploymentCase{"DevListAbsent", R"({"_deploy": "DEV", "_serviceLogLevels": ["LOG"]})", {}},
        DeploymentCase{"DevListEmpty", R"({"_deploy": 0, "_devLogLevels": []})", {}},
        DeploymentCase{"DevByNumbers",
                       R"({"_deploy": 0, "_devLogLevels": [1, 2]})",
                       {Level::Warning, Level::Error}},
        DeploymentCase{"UnknownDeploy",
                       R"({"_deploy": "STAGING", "_devLogLevels": []})",
                       {Level::Info, Level::Warning, Level::Error}},
        DeploymentCase{"UnknownLevel",
                       R"({"_deploy": "DEV", "_devLogLevels": ["VERBOSE"]})",
                       {Level::Info, Level::Warning, Level::Error}},
        DeploymentCase{"NotJson", "{ \"_deploy\": ", {Level::Info, Level::Warning, Level::Error}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilteredLog, UnreadableAssetIsReportedOnceWhileEveryLinePasses) {
    // Three messages are logged against one bad asset, yet a single warning may appear, so the
    // failure must be remembered and not reported on each call.
    WriteResource("VexilBuildSetting", R"({"_deploy": "STAGING"})");
    Debug::Log("first");
    Debug::Log("second");
    Debug::LogError("third");
    auto warnings = Log().Texts(Level::Warning);
    // Stops the test here on a wrong count, since the next lines index the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("VexilBuildSetting"), std::string::npos);
    EXPECT_NE(warnings[0].find("STAGING"), std::string::npos);
    EXPECT_TRUE(Log().Contains("second"));
    EXPECT_TRUE(Log().Contains("third"));
}

TEST_F(FilteredLog, FormatAndEditorVariantsNeverWrite) {
    // No asset is written, so plain Log, LogWarning and LogError would all pass. The empty log
    // therefore shows that these variants write nothing by themselves, not that a level filter
    // stopped them.
    Debug::LogFormat("{0}", 1);
    Debug::LogErrorFormat("error {0}={1}", "key", 2);
    Debug::Log_Editor("a");
    Debug::LogWarning_Editor("b");
    Debug::LogError_Editor("c");
    EXPECT_TRUE(Log().Lines().empty());
}

TEST_F(FilteredLog, MessagesOfAnyPrintableTypeAddNoPrefix) {
    // A null C string is logged as "Null" and a bool as "True". This differs from Format, where a
    // nullptr argument gives empty text.
    const char* none = nullptr;
    Debug::Log(42);
    Debug::LogWarning(std::string("[VEXIL] text"));
    Debug::LogError(none);
    Debug::Log(true);
    EXPECT_EQ(Log().Texts(), (std::vector<std::string>{"42", "[VEXIL] text", "Null", "True"}));
}

TEST_F(FilteredLog, DevEnvironmentFollowsTheDeployment) {
    WriteResource("VexilBuildSetting", R"({"_deploy": "SERVICE"})");
    EXPECT_FALSE(VexilBuildSetting::IsDevEnvironment());
    // Changes the loaded instance in memory. The asset still says SERVICE, so the next answer must
    // come from the instance and not from a new read.
    VexilBuildSetting::Instance()->SetDeploy(VexilBuildSetting::EDeploy::DEV);
    EXPECT_TRUE(VexilBuildSetting::IsDevEnvironment());
}

TEST_F(FilteredLog, DeployValueOutsideTheEnumerationIsAnError) {
    WriteResource("VexilBuildSetting", R"({"_deploy": "DEV", "_devLogLevels": ["LOG"]})");
    // The value 5 has no level list, and the query must throw rather than quietly allow or refuse
    // the message.
    VexilBuildSetting::Instance()->SetDeploy(static_cast<VexilBuildSetting::EDeploy>(5));
    EXPECT_THROW(VexilBuildSetting::IsValidLogLevel(VexilBuildSetting::ELogLevel::LOG),
                 std::out_of_range);
}

TEST_F(FilteredLog, AccessorsReadTheAssetAndFallBackToAFreshOne) {
    // With no asset yet, the answers come from a default setting: DEV and an empty version. The
    // asset written next must still be picked up, so that default may not be kept as the loaded
    // instance.
    EXPECT_EQ(VexilBuildSetting::Deploy(), VexilBuildSetting::EDeploy::DEV);
    EXPECT_EQ(VexilBuildSetting::ClientVersion(), "");
    WriteResource("VexilBuildSetting", R"({"_deploy": "SERVICE", "_market": "APPLE",
        "_clientVersion": "1.0.3", "_androidBuildNumber": "27", "_iosBuildNumber": "30"})");
    EXPECT_EQ(VexilBuildSetting::Market(), VexilBuildSetting::EMarket::APPLE);
    EXPECT_EQ(VexilBuildSetting::ClientVersion(), "1.0.3");
    EXPECT_EQ(VexilBuildSetting::BuildNumber(), "27");
    EXPECT_EQ(VexilBuildSetting::IOSBuildNumber(), "30");
}

// The checked-in asset is what `make play` runs with.
class ShippedBuildSetting : public ZembrantTest::EngineTest {};

TEST_F(ShippedBuildSetting, SourceAssetCarriesTheDevelopmentDeployment) {
    auto text = Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "resources" /
                                        "VexilBuildSetting.json");
    ASSERT_TRUE(text.has_value());
    Engine::Json json = Engine::Json::parse(*text);
    EXPECT_EQ(json.at("_deploy"), "DEV");
    // Reads the fields into a local object, so a bad value shows as an exception here instead of
    // the warning and fallback that loading through the instance gives.
    VexilBuildSetting setting;
    EXPECT_NO_THROW(setting.ReadFields(json));
}

TEST_F(ShippedBuildSetting, BuildLoadsItsAssetWithoutComplaint) {
    ASSERT_NE(VexilBuildSetting::Instance(), nullptr);
    // An asset that could not be read would leave a warning, so an empty log shows that the load
    // succeeded.
    EXPECT_TRUE(Log().Lines().empty());
    EXPECT_TRUE(VexilBuildSetting::IsValidLogLevel(VexilBuildSetting::ELogLevel::ERROR));
}

}  // namespace
