// A minute of play, headless, with `zembrant --script` commands, while the
// growth log posts to the local HTTPS log service: half of it in the lobby,
// half in a stage. The service gets a play-time record for each 30 s, and
// the attribution stand-in's file holds the stage's try and play-time
// events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BootScene.h"
#include "engine/attribution/LocalAttributionService.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "engine/scene/World.h"
#include "game/data/DataManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/data/StaticDataManager.h"
#include "game/stage/InGameManager.h"
#include "services/growthlog/GrowthLogManager.h"
#include "services/growthlog/VexilAnalyticsConfig.h"
#include "support/EngineTest.h"
#include "support/HttpsTestServer.h"
#include "tests/app/PlayScript.h"

namespace {

using ZembrantTest::HttpsTestServer;

// Runs the booted game against an HTTPS server owned by the fixture and reads back two outputs:
// the requests the server recorded and the lines in the local attribution service's file. SetUp
// directs the analytics config and the process-wide test hooks at that server before anything is
// booted. The test then prepares the save, boots, plays one script, and waits for the log client's
// journal to drain before it reads either output.
class GrowthLogPlayTest : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _server.Start();
        // The certificate file lives in _folder, a fixture member, so it outlasts the whole test
        // body and TearDown.
        Engine::Http::SetTrustedCaFileForTests(_server.Certificates().WriteCaFile(_folder.Path()));
        Engine::Application::SetReachabilityForTests(Engine::Reachability::ViaLocalNetwork);
        auto* config = VexilFramework::Analytics::VexilAnalyticsConfig::Instance();
        ASSERT_NE(config, nullptr);
        config->SetServerDomains(_server.HostAndPort(), _server.HostAndPort());
        config->SetJwtToken("play-test-token");
        config->SetContainUserProperty(false);
    }
    void TearDown() override {
        _server.Stop();
        // These overrides are static and would carry over into later tests in the same process if
        // they were not cleared.
        Engine::Http::SetTrustedCaFileForTests({});
        Engine::Application::SetReachabilityForTests(std::nullopt);
        EngineTest::TearDown();
    }

    // A player past the first stage, so the lobby opens and waits.
    void ReturningPlayer() {
        auto load = Quarn::Statics::StaticDataManager::LoadAllData();
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }, 10));
        load.GetResult();
        Quarn::Data::DataManager::Instance().Initialize();
        auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
        save->TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
        save->TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstUnitSpawn, true);
        save->Save();
    }
    void Boot() {
        std::string error;
        ASSERT_TRUE(Zembrant::LoadBootScene(error)) << error;
        auto* boot = Engine::World::Find("BootScene")->GetComponent<Quarn::Data::GameInitializer>();
        // Watching for the error screen as well ends the wait as soon as a boot fails; the check
        // below then turns that into a failure.
        ASSERT_TRUE(StepUntil([&] { return boot->IsFinished() || boot->IsShowingError(); }, 600));
        ASSERT_TRUE(boot->IsFinished());
    }
    void Play(const std::string& script) {
        // The cap of 5400 leaves room for the script: its waits add up to 3615 frames, and
        // wait-object may take 600 more.
        ZembrantTest::PlayScript(script, "growthlog.txt", 60 * 90, [this] { Step(); });
    }

    std::vector<Engine::Json> PlaytimeRecords() const {
        std::vector<Engine::Json> out;
        for (const auto& request : _server.Requests()) {
            Engine::Json record = Engine::Json::parse(request.body);
            // A record without an EventName reads as an empty string and is passed over like any
            // other event.
            if (record.value("EventName", "") == "playtime")
                out.push_back(record);
        }
        return out;
    }
    std::vector<Engine::Json> AttributionFile() const {
        std::vector<Engine::Json> out;
        auto text = Engine::Files::ReadText(
            Engine::Attribution::LocalAttributionService::Instance()->FilePath());
        // No file gives an empty list, which the TryStage check in the test then reports.
        if (!text)
            return out;
        size_t start = 0;
        while (start < text->size()) {
            size_t end = text->find('\n', start);
            // A last line without a newline runs to the end of the text; start then becomes size +
            // 1 and the loop ends.
            if (end == std::string::npos)
                end = text->size();
            // Blank lines are skipped, as an empty string is not valid JSON: "a\n\nb" yields "a"
            // and "b".
            if (end > start)
                out.push_back(Engine::Json::parse(text->substr(start, end - start)));
            start = end + 1;
        }
        return out;
    }

    ZembrantTest::TempDir _folder;
    HttpsTestServer _server;
};

TEST_F(GrowthLogPlayTest, AMinuteInTheLobbyAndAStageSendsTwoPlaytimeRecordsAndTheStageEvents) {
    ReturningPlayer();
    Boot();
    // 30 s in the lobby, the stage started, 30 s in it, and back.
    Play(
        "wait 1800\n"
        "tap-object LobbyView/Pages/Stage/StartButton\n"
        "wait 1800\n"
        "tap-object InGameMainCanvas/Top/Menu\n"
        "wait 5\n"
        "tap-object PopupCanvas/InGameSetting/Parent/Panel/ExitButton\n"
        "wait-object LobbyView/Pages/Stage 600\n"
        "wait 10\n");
    EXPECT_EQ(Quarn::Stage::InGameManager::GameState(), Quarn::Stage::EGameState::Lobby);
    // Two arrivals alone could leave entries still waiting in the journal, so it must be empty too
    // before the records are counted.
    ASSERT_TRUE(StepUntilAnswered([&] {
        return _server.RequestCount() >= 2 &&
               Quarn::Analytics::GrowthLogManager::Instance()->Client().Journal()->Count() == 0;
    }));

    std::vector<Engine::Json> records = PlaytimeRecords();
    ASSERT_EQ(records.size(), 2u);
    // The value is a string and a running total, not the length of one interval: 1800 frames at 60
    // a second give 30, and the second 1800 bring it to 60.
    EXPECT_EQ(records[0].at("EventParams").at("totalPlayTime"), "30");
    EXPECT_EQ(records[1].at("EventParams").at("totalPlayTime"), "60");
    EXPECT_EQ(_server.Requests()[0].path, "/log/composite");

    std::vector<std::string> names;
    for (const auto& line : AttributionFile())
        names.push_back(line.at("name"));
    // An absent name gives names.size(), which is why the check below compares against the size
    // before positions are compared with each other.
    auto position = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    ASSERT_LT(position("TryStage"), static_cast<long>(names.size())) << "no TryStage event";
    EXPECT_EQ(std::count(names.begin(), names.end(), "Total PT"), 2)
        << "one on the stage's start, one on its release";
    // The search stops at the first match, so this compares TryStage with the earlier of the two
    // "Total PT" events.
    EXPECT_LT(position("TryStage"), position("Total PT"));
}

}  // namespace
