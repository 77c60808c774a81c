// The process killed (SIGKILL) at seeded moments of a stage and of the
// lobby, many times over. The killed game wrote down what its records held
// just before; the file on disk must say the same (a change kept only in
// memory is lost to a crash), and the restarted game must load it as a
// sound save, play on and credit nothing twice.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/data/ConfigValues.h"
#include "game/data/TutorialData.h"
#include "game/data/UpgradeData.h"
#include "tests/play/PlayFixture.h"

namespace {

using namespace ZembrantPlay;

// Kept in memory between saves on purpose: play time is saved on pause,
// quit and loss of focus; the stamina countdown and the login time beside it
// move every second and are saved together with the next change, so a
// restart counts the time away from the moment they were saved.
const char* const TIMED_KEYS[] = {"daily_play_time", "total_play_time", "last_login_date",
                                  "StaminaTime"};

// Entries of artifacts and unit slots are made the first time the lobby
// asks for them, with nothing owned or unlocked: a missing entry and an
// empty one mean the same.
Engine::Json OnlyHeld(const Engine::Json& entries, bool (*held)(const Engine::Json&)) {
    Engine::Json kept = Engine::Json::array();
    for (const Engine::Json& entry : entries) {
        if (held(entry))
            kept.push_back(entry);
    }
    return kept;
}

Engine::Json Comparable(Engine::Json document) {
    for (const char* key : TIMED_KEYS)
        document.erase(key);
    document["artifacts"] =
        OnlyHeld(document.value("artifacts", Engine::Json::array()), [](const Engine::Json& a) {
            return a.value("artifact_counts", 0) != 0 || a.value("artifact_consumed_count", 0) != 0;
        });
    document["unitSlot"] =
        OnlyHeld(document.value("unitSlot", Engine::Json::array()),
                 [](const Engine::Json& slot) { return slot.value("unlocked", false); });
    return document;
}

struct KillPoint {
    bool newPlayer = false;  // a first start, else a player back for stage 2
    bool inStage = true;     // in the session's first stage, else its lobby
    int offset = 0;          // frames into it
};

class CrashTest : public PlayTest {
protected:
    // In the forked child: plays the session to the kill point, writes what
    // the records hold and dies. Never returns.
    [[noreturn]] void PlayAndDie(const std::filesystem::path& dir, const KillPoint& kill) {
        Restart([&](Engine::RuntimeConfig& config) { config.dataDir = dir; });
        if (!kill.newPlayer)
            PrepareReturningPlayer(2, 1000);
        Boot();
        if (HasFatalFailure())
            _exit(3);
        Session session;
        for (int steps = 0; steps < 60 * 120; ++steps) {
            SessionStep(session);
            bool here = kill.inStage ? session.inStage : session.inLobby;
            int frames = kill.inStage ? session.stageFrames : session.lobbyFrames;
            // Past the place (the lobby visit ended early): the kill comes now.
            bool past = kill.inStage ? session.stagesEntered > 1 : session.stagesEntered > 0;
            if ((here && frames >= kill.offset) || past)
                break;
        }
        Engine::Json expected = Engine::Json::object();
        expected["save"] = Engine::Json::parse(Save().SaveText());
        expected["try1"] = Engine::PlayerPrefs::GetInt("1", 0);
        expected["try2"] = Engine::PlayerPrefs::GetInt("2", 0);
        expected["inStage"] = InStage();
        // The note goes straight to its file, outside the game's own writing.
        std::string text = expected.dump();
        FILE* note = std::fopen((dir / "expected.json").c_str(), "w");
        if (note == nullptr)
            _exit(4);
        std::fwrite(text.data(), 1, text.size(), note);
        std::fflush(note);
        fsync(fileno(note));
        std::raise(SIGKILL);
        _exit(5);
    }
};

TEST_F(CrashTest, AKilledGameRestartsFromASoundSaveWithNothingLostOrCreditedTwice) {
    std::mt19937 random(2026);
    std::vector<KillPoint> points;
    for (int i = 0; i < 8; ++i) {
        KillPoint point;
        point.newPlayer = i < 2;
        point.inStage = point.newPlayer || i % 2 == 0;
        point.offset = static_cast<int>(random() % (point.inStage ? 900 : 100));
        points.push_back(point);
    }
    // Each child starts from this process as the test set it up, before
    // anything here has run (no thread is running yet to be lost in a fork).
    std::vector<std::unique_ptr<ZembrantTest::TempDir>> dirs;
    for (const KillPoint& point : points) {
        dirs.push_back(std::make_unique<ZembrantTest::TempDir>(ZembrantTest::MemoryTempBase()));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            PlayAndDie(dirs.back()->Path(), point);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended with status " << status;
    }

    int perPlay =
        Vexil::Mendro::ConfigValues::GetIntValue(Vexil::Mendro::ConfigValues::KEY_STAMINA_PER_PLAY);
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE("kill " + std::to_string(i) + (points[i].newPlayer ? " of a new player" : "") +
                     (points[i].inStage ? " in a stage" : " in the lobby") + " at frame " +
                     std::to_string(points[i].offset));
        const std::filesystem::path& dir = dirs[i]->Path();
        auto note = Engine::Files::ReadText(dir / "expected.json");
        ASSERT_TRUE(note) << "the child wrote its note";
        Engine::Json expected = Engine::Json::parse(*note);
        auto file = Engine::Files::ReadText(dir / "SaveData" / "userData.json");
        ASSERT_TRUE(file);
        Engine::Json onDisk = Engine::Json::parse(*file, nullptr, false);
        ASSERT_FALSE(onDisk.is_discarded()) << "the newest save parses";
        Engine::Json lost = Engine::Json::diff(Comparable(onDisk), Comparable(expected["save"]));
        EXPECT_TRUE(lost.empty()) << "changes not on disk when the game was killed: "
                                  << lost.dump();

        // The restart loads that file: no damage, nothing lost, nothing
        // credited on the way in.
        Log().Clear();
        Restart([&](Engine::RuntimeConfig& config) { config.dataDir = dir; });
        ASSERT_NO_FATAL_FAILURE(Boot());
        for (const std::string& line : Log().Texts(Engine::LogLevel::Warning))
            EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
        EXPECT_TRUE(Errors().empty()) << Errors().front();
        const Engine::Json& killed = expected["save"];
        EXPECT_EQ(Save().CurrencyData().Coin(), killed["coin"]);
        EXPECT_EQ(Save().CurrencyData().Diamond(), killed["diamond"]);
        EXPECT_EQ(Save().UserData().StageLevel(), killed["stage_level"]);
        bool firstPlayDone =
            Save().TutorialData().IsSuccessTutorial(Quarn::Data::ETutorial::FirstPlay);
        // A new player is sent into the first stage again, and pays for it.
        int stamina = killed["stamina"].get<int>() - (firstPlayDone ? 0 : perPlay);
        EXPECT_EQ(Save().CurrencyData().Stamina(), stamina);

        // The restarted game runs on with the same records.
        Step(120);
        EXPECT_EQ(Save().CurrencyData().Coin(), killed["coin"]);
        EXPECT_EQ(Save().UpgradeData().GetNodeLevel(Vexil::Mendro::EUpgradePanel::SupplyDepot),
                  killed["upgradeNode"][0]["nodeLevel"]);
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
}

}  // namespace
