/*
 * Drives the sound manager over a fresh save and a small table of effects, and judges it by which
 * players sound, which clip they hold and what reached the log. Most tests begin with Start, which
 * loads the save and the rows and steps the engine until start-up is over. Plays with no Step
 * between them fall in one frame and so compete for the same players. The music switch lives in
 * the save, so tests flip it there and then call the manager.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/SFXData.h"
#include "game/audio/SoundManager.h"
#include "presentation/assets/AddressableUtil.h"
#include "tests/game/GameViewTest.h"

namespace GameViewTests {
namespace {

using Quarn::SFX::EBGM;
using Quarn::SFX::SoundManager;
using Vexil::Mendro::ESFX;

// TierUp has no row here; the tests of a silent switch and of a missing effect rely on that.
constexpr const char* TWO_EFFECTS = R"([
    {"ID": 1, "ESFX": "ButtonClick", "addressable_path": "SFX_ButtonClick"},
    {"ID": 2, "ESFX": "HeroDeath", "addressable_path": "SFX_HeroDeath"}])";

class SoundManagerTest : public GameViewTest {
protected:
    // The log is cleared before the rows are loaded, so a warning that start-up raises about the
    // rows is still there for the test to read.
    SoundManager& Start(const char* rows = TWO_EFFECTS) {
        _save = &StartSave();
        Log().Clear();  // the new save file's notice
        PresentationTests::LoadRows<Vexil::Mendro::SFXData>(rows);
        auto task = SoundManager::Instance()->Initialize();
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 100));
        // A failed start-up throws here and ends the test.
        task.GetResult();
        return *SoundManager::Instance();
    }

    static int PlayingEffects() {
        int playing = 0;
        for (const auto& player : SoundManager::Instance()->GetSFXController()->Players())
            playing += player->IsPlaying() ? 1 : 0;
        return playing;
    }

    static Engine::AudioSource& Music() {
        return *SoundManager::Instance()->GetBGMController()->Source();
    }

    // Null until Start has run; a test that calls StartSave itself leaves it so.
    Quarn::Data::SaveData_User* _save = nullptr;
};

TEST_F(SoundManagerTest, StartUpBuildsBothControllersUnderTheSoundObject) {
    Start();
    Engine::GameObject* parent = Engine::World::Find("SFX");
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(parent->KeptAcrossScenes());
    EXPECT_EQ(SoundManager::Instance()->GetBGMController()->GetTransform()->Parent(),
              parent->GetTransform());
    EXPECT_EQ(SoundManager::Instance()->GetSFXController()->Players().size(), 10u);
    EXPECT_EQ(PlayingEffects(), 0);
}

// Ten plays take the ten players. The eleventh finds none free and is dropped without a log line.
TEST_F(SoundManagerTest, ElevenEffectsInOneFrameGiveTenAndDropTheEleventh) {
    SoundManager& sound = Start();
    for (int i = 0; i < 11; ++i)
        sound.PlaySFX(ESFX::HeroDeath);
    EXPECT_EQ(PlayingEffects(), 10);
    EXPECT_TRUE(Log().Lines().empty());
}

// The click takes the first player and nine deaths take the rest. One step outlasts the click but
// not the deaths, so the next play must land on the first player and replace its clip.
TEST_F(SoundManagerTest, AnEffectTakesTheFirstPlayerThatHasFinished) {
    SoundManager& sound = Start();
    sound.PlaySFX(ESFX::ButtonClick);
    for (int i = 0; i < 9; ++i)
        sound.PlaySFX(ESFX::HeroDeath);
    Step();  // the click is over, the others still sound
    EXPECT_EQ(PlayingEffects(), 9);
    sound.PlaySFX(ESFX::HeroDeath);
    const auto& first = *sound.GetSFXController()->Players().front();
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_EQ(first.Clip()->Name(), "SFX_HeroDeath");
}

TEST_F(SoundManagerTest, TheMusicSwitchSilencesMusicAndEffectsAndSetsTheVolume) {
    SoundManager& sound = Start();
    // The call only flips the switch, so this means off because a new save starts with it on.
    _save->SettingData().ChangeBGMSetting();  // off
    sound.PlayBGM(EBGM::InGame);
    sound.PlaySFX(ESFX::HeroDeath);
    sound.PlaySFX(ESFX::TierUp);  // no row: still not even an error line
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_TRUE(Log().Lines().empty());
    sound.BGMVolume();
    EXPECT_EQ(Music().Volume(), 0.0f);

    _save->SettingData().ChangeBGMSetting();  // on
    sound.BGMVolume();
    EXPECT_EQ(Music().Volume(), 1.0f);
    EXPECT_FALSE(Music().IsPlaying());  // a track that never started stays off
    sound.PlayBGM(EBGM::OutGame);
    EXPECT_TRUE(Music().IsPlaying());
    sound.StopBGM();
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundManagerTest, PlayingTheSameTrackAgainStartsItFromTheBeginning) {
    SoundManager& sound = Start();
    // A step is 0.25 s, so the second start comes at 10 s. At 15 s the first run would have been
    // over since 12.8 s, and only a restart still sounds. At 24 s the restarted track, due to end
    // at 22.8 s, has stopped too.
    sound.GetBGMController()->PlayBGM(EBGM::InGame, 1, false);  // 12.8 s, not looping
    Step(40);
    sound.PlayBGM(EBGM::InGame);
    Step(20);  // 15 s after the first start
    EXPECT_TRUE(Music().IsPlaying());
    Step(36);
    EXPECT_FALSE(Music().IsPlaying());
}

// The first row of a type wins: the second row's path is not used, and the warning names the type.
TEST_F(SoundManagerTest, ARepeatedEffectRowLoadsOneClipAndWarnsOnce) {
    SoundManager& sound = Start(R"([
        {"ID": 1, "ESFX": "ButtonClick", "addressable_path": "SFX_ButtonClick"},
        {"ID": 2, "ESFX": "ButtonClick", "addressable_path": "SFX_HeroDeath"}])");
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Warning),
              (std::vector<std::string>{"중복된 sfx 타입이 존재합니다: ButtonClick"}));
    sound.PlaySFX(ESFX::ButtonClick);
    EXPECT_EQ(sound.GetSFXController()->Players().front()->Clip()->Name(), "SFX_ButtonClick");
}

TEST_F(SoundManagerTest, AnEffectWithoutARowIsAnErrorLine) {
    SoundManager& sound = Start();
    sound.PlaySFX(ESFX::TierUp);
    EXPECT_EQ(Log().Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"SFXController: TierUp is not exist"}));
    EXPECT_EQ(PlayingEffects(), 0);
}

TEST_F(SoundManagerTest, AClipThatCannotLoadEndsStartUpWithThatFailure) {
    StartSave();
    PresentationTests::LoadRows<Vexil::Mendro::SFXData>(R"([
        {"ID": 1, "ESFX": "ButtonClick", "addressable_path": "Nope"},
        {"ID": 2, "ESFX": "HeroDeath", "addressable_path": "SFX_HeroDeath"}])");
    auto task = SoundManager::Instance()->Initialize();
    // A failed task counts as completed too, so the wait ends and the failure comes out of
    // GetResult.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 100));
    try {
        task.GetResult();
        ADD_FAILURE() << "start-up did not fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "'Nope' 어드레서블 로드를 실패하였습니다");
    }
}

// Needs a manager that no earlier test has left started.
TEST_F(SoundManagerTest, PlayingBeforeStartUpIsAClearError) {
    EXPECT_THROW(SoundManager::Instance()->PlaySFX(ESFX::ButtonClick), std::logic_error);
    EXPECT_THROW(SoundManager::Instance()->PlayBGM(EBGM::InGame), std::logic_error);
}

// The default content: a clip for every row of the game's sound table and a
// track for every EBGM.
TEST_F(SoundManagerTest, TheGameContentHasEveryEffectAndTrack) {
    auto text = Engine::Files::ReadText(ZembrantTest::SourceDir() / "content/tables/SFX.json");
    ASSERT_TRUE(text.has_value());
    std::string rows = Engine::Json::parse(*text).at("SFX").dump();
    SoundManager& sound = Start(rows.c_str());
    for (const auto& row : Vexil::Util::DataControl::GetData<Vexil::Mendro::SFXData>::FindAll()) {
        sound.PlaySFX(row->ESFX);
        // One second lets players finish between rows, since a play beyond ten at once would be
        // dropped unnoticed.
        Step(4);
    }
    sound.PlayBGM(EBGM::InGame);
    EXPECT_GT(Music().Clip()->length, 5.0f);
    sound.PlayBGM(EBGM::OutGame);
    EXPECT_GT(Music().Clip()->length, 5.0f);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(Log().Lines().empty()) << Log().Lines().front().text;
}

}  // namespace
}  // namespace GameViewTests
