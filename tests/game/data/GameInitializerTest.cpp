// The whole start-up, headless, from the boot scene's template: the tables,
// the language, the save file and the stamina clock, the initialisers under
// the loading dots, and the error cover with its retry when a step fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/LocalAdsService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/attribution/LocalAttributionService.h"
#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Translations.h"
#include "game/data/CurrencyManager.h"
#include "game/data/DataManager.h"
#include "game/data/DateTimeManager.h"
#include "game/data/GameInitializer.h"
#include "game/data/SaveData_User.h"
#include "game/data/TimeData.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyView.h"
#include "game/lobby/UpgradeNodePanel.h"
#include "game/stage/skill/SkillSelectionManager.h"
#include "game/units/PoolManager.h"
#include "game/units/UnitInfoHelper.h"
#include "presentation/util/DateTimeUtil.h"
#include "services/ads/AdsManager.h"
#include "services/attribution/AirBridgeManager.h"
#include "services/growthlog/GrowthLogManager.h"
#include "support/EngineTest.h"

namespace {

using Quarn::Data::GameInitializer;
namespace fs = std::filesystem;

// Frames of start-up that cover the slowest initialiser of the default
// content (the ads stand-in's half second) many times over.
constexpr int START_FRAMES = 60 * 12;

// Boots the real start-up scene for each test. Derived fixtures fill the fields below in their own
// Configure and then call this class's version, which reads them; values set after that call have
// no effect on the run.
class StartupTest : public ZembrantTest::EngineTest {
protected:
    // Changes to the game's catalogue for one test: entries by key.
    std::vector<std::string> removedKeys;
    // Each entry replaces the catalogue's whole entry for that key, so it has to repeat every
    // property the asset still needs.
    std::vector<std::pair<std::string, Engine::Json>> replacedEntries;
    std::optional<Engine::SystemLanguage> language;

    void Configure(Engine::RuntimeConfig& config) override {
        // The language is applied before the early return, so a test that changes nothing else
        // still gets it and runs on the ordinary content.
        if (language)
            config.language = *language;
        if (removedKeys.empty() && replacedEntries.empty())
            return;
        // A content folder that is the build's own but for its catalogue.
        _content = std::make_unique<ZembrantTest::TempDir>();
        // The build's entries are linked and not copied, so the temporary folder stays cheap to
        // make and the test's own files can be added beside them.
        for (const auto& entry : fs::directory_iterator(ZembrantTest::BinaryDir() / "content"))
            fs::create_directory_symlink(entry.path(), ContentDir() / entry.path().filename());
        WriteCatalogue();
        // The source tree stays in the list as the second root, behind the temporary folder.
        config.contentRoots = {ContentDir(), ZembrantTest::SourceDir() / "content"};
    }

    // Filters the source catalogue into a new array, keeping the order of the entries. A key that
    // matches nothing changes nothing and raises no error, so a misspelt key would leave the test
    // running on normal content.
    void WriteCatalogue() {
        auto text =
            Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "catalogue.json");
        // ASSERT_TRUE needs a function that returns void, and a failure leaves just this function,
        // not its caller.
        ASSERT_TRUE(text);
        Engine::Json catalogue = Engine::Json::parse(*text);
        Engine::Json kept = Engine::Json::array();
        for (auto& entry : catalogue["assets"]) {
            // The key is a copy, so it keeps its value when the entry it came from is overwritten
            // below.
            std::string key = entry["key"];
            if (std::find(removedKeys.begin(), removedKeys.end(), key) != removedKeys.end())
                continue;
            for (auto& [replacedKey, replacement] : replacedEntries)
                if (replacedKey == key)
                    entry = replacement;
            kept.push_back(entry);
        }
        // The array is put back after the loop, since replacing it earlier would pull it away from
        // under the iteration.
        catalogue["assets"] = kept;
        std::ofstream(ContentDir() / "catalogue.json") << catalogue.dump();
    }

    // Usable once Configure has made the temporary folder, which happens just in tests that remove
    // or replace catalogue entries.
    fs::path ContentDir() const { return _content->Path(); }

    // Puts the boot scene into the world and remembers its initialiser, which StartsUp reads, so
    // this has to come first. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    GameInitializer* Boot() {
        auto loaded = Engine::Assets::Load<Engine::TemplateAsset>("BootScene");
        Engine::GameObject* scene = loaded.asset->Instantiate();
        auto* initializer = scene->GetComponent<GameInitializer>();
        EXPECT_NE(initializer, nullptr);
        _boot = Engine::Ref<GameInitializer>(initializer);
        return initializer;
    }

    // Stops as soon as start-up has finished or failed, so a failing case does not use up all its
    // frames. The second test of IsFinished turns the error cover into false. Running out of
    // frames also gives false, and IsShowingError tells the two apart.
    bool StartsUp(int frames = START_FRAMES) {
        return StepUntil([&] { return _boot->IsFinished() || _boot->IsShowingError(); }, frames) &&
               _boot->IsFinished();
    }

    // Paths are relative to the boot scene's root, as in "FakeLoading/Error/Retry".
    Engine::GameObject* Find(const std::string& path) {
        return Engine::World::Find("BootScene/" + path);
    }
    Engine::GameObject* Cover() { return Find("FakeLoading"); }
    std::string LoadingText() {
        return Find("FakeLoading/LoadingText")->GetComponent<Engine::Text>()->text;
    }
    std::string ErrorText() {
        return Find("FakeLoading/Error/Message")->GetComponent<Engine::Text>()->text;
    }
    bool Logged(const std::string& part) { return Log().ContainsSubstring(part); }

    Engine::Ref<GameInitializer> _boot;
    // Empty unless the catalogue is changed. The fixture owns the folder for the whole test, so a
    // file can still be added to it after a failed start, as the retry test does.
    std::unique_ptr<ZembrantTest::TempDir> _content;
};

// Walks through the results of the start-up steps in one run, because each boot is costly: the
// cover, the frame settings, the translations, the save file and the managers. The absence of "not
// in the game yet" in the log is checked as well.
TEST_F(StartupTest, BootsFromTheTablesAndSaveToTheLobbysDoor) {
    Boot();
    ASSERT_TRUE(StartsUp());

    EXPECT_FALSE(Cover()->ActiveSelf()) << "the loading cover is hidden at the end";
    EXPECT_EQ(Engine::Application::VSyncCount(), 0);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Engine::Haptics::IsInitialized());
    EXPECT_EQ(Translations::Instance()->GetText("토스트_다이아몬드_부족"), "Not enough diamonds.");
    EXPECT_TRUE(fs::exists(DataDir() / "SaveData" / "userData.json"));
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(VexilFramework::Ads::AdsManager::Instance()->IsInitialized());
    EXPECT_NE(Quarn::Data::CurrencyManager::Instance().View(), nullptr);
    EXPECT_TRUE(Quarn::Units::UnitInfoHelper::IsInitialized());
    EXPECT_FALSE(Quarn::Units::UnitInfoHelper::GetPlayableUnitProfiles().empty());
    EXPECT_TRUE(Quarn::Units::PoolManager::Instance().IsInitialized());
    EXPECT_NE(Engine::World::Find("UnitPool"), nullptr);
    EXPECT_NE(Engine::World::Find("UnitPoolCanvas"), nullptr);
    EXPECT_TRUE(Log().Contains("GameInitializer: start-up finished"));
    EXPECT_FALSE(Log().Contains("not in the game yet"));
    EXPECT_TRUE(Quarn::Stage::SkillSelectionManager::Instance().IsInitialized());
    EXPECT_TRUE(Quarn::Attribution::AirBridgeManager::Instance()->IsInitialized());
    EXPECT_TRUE(Quarn::Analytics::GrowthLogManager::Instance()->IsInitialized());
    EXPECT_TRUE(Quarn::Analytics::GrowthLogManager::Instance()->IsRetentionStarted());

    // The stamina clock runs: a point spent comes back when the countdown
    // ends (a new player's first stage has already started it). Long frames
    // from here on keep the wait short.
    Engine::Application::SetTargetFrameRate(2);
    // One frame passes after the change of rate before anything is measured.
    Step();
    int stamina = save->CurrencyData().Stamina();
    save->CurrencyData().ChangeCurrency(Vexil::Mendro::ECurrency::Stamina, -1);
    // Restarting takes a second off at once, so the countdown is read after this call and not
    // before it.
    Quarn::Data::DateTimeManager::Instance().StartStaminaRecovery();
    int left = save->TimeData().StaminaRecoveryTime();
    ASSERT_GT(left, 2);
    // At two frames a second this runs left - 2 seconds. With 300 s left it is 596 frames, or 298
    // s, and the point must not be back yet. The next wait allows 8 frames, or 4 s, for the last
    // two seconds. The check on `left` above keeps the frame count positive.
    Step(2 * (left - 2));
    EXPECT_EQ(save->CurrencyData().Stamina(), stamina - 1);
    ASSERT_TRUE(StepUntil([&] { return save->CurrencyData().Stamina() == stamina; }, 2 * 4));
}

// A new player is sent into the first stage as soon as the lobby is built,
// within the lobby's own show: the forwarder has to be listening by then.
TEST_F(StartupTest, ANewPlayersFirstStageAndTheLobbysEventsReachTheForwarder) {
    Boot();
    ASSERT_TRUE(StartsUp());
    // Reads the service's list anew at each call, so a later call also shows the events sent in
    // between.
    auto names = [] {
        std::vector<std::string> out;
        for (const auto& event :
             Engine::Attribution::LocalAttributionService::Instance()->Tracked())
            out.push_back(event.Name());
        return out;
    };
    // The daily event carries the current day in its name, so the expected name is built with the
    // same helper and not written out.
    const std::string daily = Quarn::Util::DateTimeUtil::NowTime_String_Daily() + "Daily PT";
    // The whole list is compared, so the order counts and an extra or doubled event fails the
    // test.
    ASSERT_EQ(names(), (std::vector<std::string>{"TryStage", "Total PT", daily}));
    EXPECT_EQ(
        Engine::Attribution::LocalAttributionService::Instance()->Tracked()[0].CustomAttributes(),
        Engine::Json({{"TryStage", "TryStageLevel : 1, \n TryCount 1"}}));

    // The upgrade tab's unlock, tier-up and play-time triggers go through
    // the lobby's events.
    auto* upgrade = dynamic_cast<Quarn::Lobby::UpgradeNodePanel*>(
        Quarn::Lobby::LobbyManager::View()->GetCategory(
            Quarn::Lobby::ELobbyCategory::PlayableUpgrade));
    ASSERT_NE(upgrade, nullptr);
    upgrade->UnlockUnitIDSendEvent.Invoke(1002);
    upgrade->UnlockTierSendEvent.Invoke(2);
    upgrade->OnUserPlayTimeSendEvent.Invoke();
    auto all = names();
    // Three events from start-up and four from here: the unlock and the tier give one each, the
    // play time gives two. This has to be an ASSERT, because stepping three past the beginning of
    // a shorter list would be undefined.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(all.begin() + 3, all.end()),
              (std::vector<std::string>{"LastUnlockUnit", "UnlockTier", "Total PT", daily}));
}

TEST_F(StartupTest, TheLoadingTitleCyclesItsDotsOncePerSecondUntilTheLastInitialiserEnds) {
    // Set before Boot, so the initialisers step lasts long enough to watch. Over 3.6 s the title
    // changes at about 1, 2 and 3 s, which gives four texts; a fifth would need a fourth second.
    Engine::Ads::LocalAdsService::Instance()->Settings().initializationSeconds = 3.6;
    Boot();
    // Skips the earlier steps, so the first recorded text belongs to the initialisers.
    ASSERT_TRUE(StepUntil(
        [&] { return _boot->CurrentStep() == GameInitializer::Step::Initializers; }, START_FRAMES));
    std::vector<std::string> shown;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The text is sampled each frame and recorded when it differs from the last one,
            // before the cover is tested. The final frame is therefore included.
            std::string text = LoadingText();
            if (shown.empty() || shown.back() != text)
                shown.push_back(text);
            return !Cover()->ActiveSelf();
        },
        START_FRAMES));
    std::vector<std::string> expected = {"Zembrant..", "Zembrant...", "Zembrant", "Zembrant."};
    EXPECT_EQ(shown, expected);
}

TEST_F(StartupTest, StartUpGoesOnWithoutAdsWhenTheAdsServiceNeverAnswers) {
    Engine::Ads::LocalAdsService::Instance()->Settings().initializationCompletes = false;
    Boot();
    // The 1200 frames are 20 s at 60 frames a second, more than the default 12 s, to leave room
    // for however long start-up waits for an answer.
    ASSERT_TRUE(StartsUp(60 * 20));
    EXPECT_FALSE(Cover()->ActiveSelf());
}

struct LanguageCase {
    Engine::SystemLanguage language;
    const char* diamondShortage;
};

class StartupLanguageTest : public StartupTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        // Has to be set before the base version runs, which copies it into the configuration.
        language = GetParam().language;
        StartupTest::Configure(config);
    }
};

// All three Chinese settings give the same traditional text. A Korean device gets English,
// although the lookup key itself is Korean.
TEST_P(StartupLanguageTest, ChineseDevicesReadTraditionalChineseAndTheRestEnglish) {
    Boot();
    ASSERT_TRUE(StartsUp());
    EXPECT_EQ(Translations::Instance()->GetText("토스트_다이아몬드_부족"),
              GetParam().diamondShortage);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, StartupLanguageTest,
    ::testing::Values(LanguageCase{Engine::SystemLanguage::ChineseSimplified, "鑽石不足。"},
                      LanguageCase{Engine::SystemLanguage::ChineseTraditional, "鑽石不足。"},
                      LanguageCase{Engine::SystemLanguage::Chinese, "鑽石不足。"},
                      LanguageCase{Engine::SystemLanguage::Korean, "Not enough diamonds."},
                      LanguageCase{Engine::SystemLanguage::English, "Not enough diamonds."}));

TEST_F(StartupTest, ADamagedSaveIsSetAsideAndStartUpReachesTheEnd) {
    fs::create_directories(DataDir() / "SaveData");
    // The text breaks off inside an array, so it cannot be parsed. It has to be on disk before
    // Boot, since start-up reads it.
    std::ofstream(DataDir() / "SaveData" / "userData.json") << "{\"userData\": [1, 2";
    Boot();
    ASSERT_TRUE(StartsUp());
    bool setAside = false;
    // Any file name that contains "damaged" will do, so the test does not depend on the exact name
    // given to the file set aside.
    for (const auto& entry : fs::directory_iterator(DataDir() / "SaveData"))
        setAside |= entry.path().filename().string().find("damaged") != std::string::npos;
    EXPECT_TRUE(setAside);
}

class StartupWithoutTemplateTest : public StartupTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        // Compared exactly with the catalogue's keys, so the spelling has to match the one used
        // there.
        removedKeys = {"CurerncyView"};
        StartupTest::Configure(config);
    }
};

// The player sees the missing key on the cover, while the log also names the step and the call
// that failed. The finished line must be absent, as a start that failed may not hand over to the
// lobby.
TEST_F(StartupWithoutTemplateTest, AMissingTemplateKeepsTheCoverWithTheReasonAndStopsTheHandOver) {
    Boot();
    ASSERT_FALSE(StartsUp());
    EXPECT_TRUE(_boot->IsShowingError());
    EXPECT_TRUE(Cover()->ActiveSelf());
    EXPECT_NE(ErrorText().find("The game could not start."), std::string::npos) << ErrorText();
    EXPECT_NE(ErrorText().find("CurerncyView"), std::string::npos) << ErrorText();
    EXPECT_TRUE(Logged("start-up failed at the initialisers step: CurrencyManager.Initialize"));
    EXPECT_FALSE(Logged("start-up finished"));
}

// Every unit model copies the hit material: start-up cannot go on without it.
class StartupWithoutHitMaterialTest : public StartupTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        removedKeys = {"Mat_Hit"};
        StartupTest::Configure(config);
    }
};

TEST_F(StartupWithoutHitMaterialTest, TheUnitProfilesStopStartUpOnTheErrorCover) {
    Boot();
    ASSERT_FALSE(StartsUp());
    EXPECT_TRUE(_boot->IsShowingError());
    EXPECT_NE(ErrorText().find("Mat_Hit"), std::string::npos) << ErrorText();
    // The failure is reported under the unit profiles' own initialiser, although what is missing
    // is a material.
    EXPECT_TRUE(Logged("start-up failed at the initialisers step: UnitInfoHelper.Initialize"));
}

class StartupRetryTest : public StartupTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        // The view's file is not there at first: it arrives before the retry.
        replacedEntries = {{"CurerncyView", Engine::Json{{"key", "CurerncyView"},
                                                         {"kind", "template"},
                                                         {"path", "late/CurerncyView.json"},
                                                         {"generated", true}}}};
        StartupTest::Configure(config);
    }
};

// The first start fails on the view's missing file. The test then supplies the file, presses Retry
// and expects the same initialiser object to finish.
TEST_F(StartupRetryTest, RetryGoesOnFromTheFailedStepAndRunsOnlyTheFailedInitialiser) {
    Boot();
    ASSERT_FALSE(StartsUp());
    // Taken before the retry, so the pointer comparison afterwards can show that the same save
    // record is still in use.
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    ASSERT_NE(save, nullptr);

    // copy_file does not create folders, so this comes first. Both steps have to be done before
    // the button is pressed, as the retry looks for the file again.
    fs::create_directories(ContentDir() / "late");
    fs::copy_file(
        ZembrantTest::SourceDir() / "content" / "templates" / "overlays" / "CurerncyView.json",
        ContentDir() / "late" / "CurerncyView.json");
    Find("FakeLoading/Error/Retry")->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(_boot->IsShowingError());
    ASSERT_TRUE(StartsUp());
    EXPECT_EQ(Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>(), save)
        << "the save file is not loaded again";
    EXPECT_NE(Quarn::Data::CurrencyManager::Instance().View(), nullptr);
    EXPECT_FALSE(Cover()->ActiveSelf());
}

// A table the catalogue lacks is logged by the loader and read as empty, so
// start-up goes on; one whose bytes are not a table stops it at the static
// data with the table named on the cover.
struct TableCase {
    // Becomes part of the test's name, so it holds letters and digits alone.
    const char* name;
    // Used three ways: as the catalogue key, as the file name of the broken table and in the
    // message expected on the cover.
    const char* key;
    bool broken;  // else missing
};

class StartupTableTest : public StartupTest, public ::testing::WithParamInterface<TableCase> {
protected:
    // The order has two halves. The fields are filled before the base version, which turns them
    // into a catalogue, and the broken file is written after it, because the base version makes
    // the folder. With the key Unit, the file is late/Unit.bytes.
    void Configure(Engine::RuntimeConfig& config) override {
        const TableCase& c = GetParam();
        if (c.broken) {
            replacedEntries = {
                {c.key, Engine::Json{{"key", c.key},
                                     {"kind", "text"},
                                     {"path", std::string("late/") + c.key + ".bytes"},
                                     {"generated", true},
                                     {"labels", {"StaticData"}}}}};
        } else {
            removedKeys = {c.key};
        }
        StartupTest::Configure(config);
        if (c.broken) {
            fs::create_directories(ContentDir() / "late");
            std::ofstream(ContentDir() / "late" / (std::string(c.key) + ".bytes"))
                << "not a table at all";
        }
    }
};

TEST_P(StartupTableTest, AMissingTableIsLoggedAndABrokenOneStopsOnTheErrorCover) {
    Boot();
    bool finished = StartsUp();
    if (GetParam().broken) {
        EXPECT_FALSE(finished);
        EXPECT_TRUE(_boot->IsShowingError());
        EXPECT_TRUE(Cover()->ActiveSelf());
        // Start-up has to stay at the step that failed, and the cover has to name the table, as in
        // "Table Unit".
        EXPECT_EQ(_boot->CurrentStep(), GameInitializer::Step::StaticData);
        EXPECT_NE(ErrorText().find(std::string("Table ") + GetParam().key), std::string::npos)
            << ErrorText();
    } else {
        EXPECT_TRUE(finished);
        EXPECT_FALSE(Cover()->ActiveSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, StartupTableTest,
                         ::testing::Values(TableCase{"MissingStage", "Stage", false},
                                           TableCase{"MissingConfig", "Config", false},
                                           TableCase{"MissingTranslations", "Translations", false},
                                           TableCase{"BrokenUnit", "Unit", true},
                                           TableCase{"BrokenHero", "Hero", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
