// Play time: counted in unscaled frame time from Initialize on, saved into
// the user record on pause, focus loss and quit, rounded half to even.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/data/IUserData.h"
#include "game/data/PlayTimeUpdater.h"
#include "support/EngineTest.h"

namespace {

using Quarn::Util::PlayTimeUpdater;

// What the updater hands the user record, call by call.
class RecordingUser : public Quarn::Data::IUserData {
public:
    int StageLevel() const override { return 1; }
    // The total the updater starts from: with 100 stored, 4 s of play are saved as 104.
    int TotalPlayTime() const override { return storedTotal; }
    void SavePlayTime(int totalPlayTime) override { totals.push_back(totalPlayTime); }
    void SaveDailyPlayTime(int dailyPlayTime) override { dailies.push_back(dailyPlayTime); }
    void UpdateLastLoginDate(const std::string& lastLoginDate) override {
        logins.push_back(lastLoginDate);
    }
    int HeroID() const override { return 0; }
    int TotalRewardWatchCount() const override { return 0; }
    int DailyPlayTime() const override { return 0; }
    void NextStageOpen(int) override {}
    int StageTry(int) override { return 0; }
    void UserRewardWatch() override {}

    int storedTotal = 100;
    std::vector<int> totals;
    std::vector<int> dailies;
    std::vector<std::string> logins;
};

// Gives each test an updater of its own, a recording user and a counter of notifications. The
// updater is not initialised yet, so a test can also look at the time before that.
class PlayTimeTest : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        ZembrantTest::EngineTest::SetUp();
        // Half-second frames: counted times are exact sums.
        Engine::Application::SetTargetFrameRate(2);
        // A frame at the new rate passes before the updater exists, so no frame of another length
        // can be counted.
        Step();
        updater = Engine::GameObject::Create("PlayTimeUpdater")->AddComponent<PlayTimeUpdater>();
        updater->OnUserPlayTimeUpdated().Add([this] { ++notified; });
    }

    // Initialized, with `seconds` of play counted.
    void Play(float seconds) {
        updater->Initialize(&user);
        // Two frames make a second, so 10.5 s are 21 frames. The cast cuts off fractions, so
        // lengths should be multiples of half a second.
        Step(static_cast<int>(seconds * 2.0f));
    }

    RecordingUser user;  // outlives the engine's quit at tear-down
    PlayTimeUpdater* updater = nullptr;
    int notified = 0;
};

struct RoundingCase {
    float played;
    int total;
    int daily;
};

class PlayTimeRounding : public PlayTimeTest, public ::testing::WithParamInterface<RoundingCase> {};

// The total and the stretch are rounded separately: 10.5 s give 110.5, saved as 110, and a stretch
// of 10. With 11.5 s they are 112 and 12. The updater itself keeps the unrounded total, so
// rounding errors do not add up over several saves.
TEST_P(PlayTimeRounding, APauseSavesTheRunningTotalAndTheStretchHalfToEven) {
    Play(GetParam().played);
    EXPECT_FLOAT_EQ(updater->SessionPlayTime(), GetParam().played);
    Engine::Runtime::DeliverPause(true);
    EXPECT_EQ(user.totals, std::vector<int>{GetParam().total});
    EXPECT_EQ(user.dailies, std::vector<int>{GetParam().daily});
    ASSERT_EQ(user.logins.size(), 1u);
    // The login is the current time, so its length is compared and not its value.
    EXPECT_EQ(user.logins[0].size(), std::string("yyyy-MM-dd HH:mm:ss").size());
    EXPECT_FLOAT_EQ(updater->SessionPlayTime(), 0.0f);
    EXPECT_FLOAT_EQ(updater->TotalPlayTime(), 100.0f + GetParam().played);
    EXPECT_EQ(notified, 1);
}

INSTANTIATE_TEST_SUITE_P(Stretches, PlayTimeRounding,
                         ::testing::Values(RoundingCase{10.5f, 110, 10},
                                           RoundingCase{11.5f, 112, 12},
                                           RoundingCase{3.0f, 103, 3}));

// The first save clears the stretch, so the second adds 0 to the day and repeats the total of 104.
// Listeners are still told both times.
TEST_F(PlayTimeTest, FocusLossThenPauseSavesTwiceTheSecondWithNothingNew) {
    Play(4.0f);
    Engine::Runtime::DeliverFocus(false);
    Engine::Runtime::DeliverPause(true);
    EXPECT_EQ(user.totals, (std::vector<int>{104, 104}));
    EXPECT_EQ(user.dailies, (std::vector<int>{4, 0}));
    EXPECT_EQ(notified, 2);
}

TEST_F(PlayTimeTest, TheFirstFrameAfterAResumeIsNotCounted) {
    Play(1.0f);
    Engine::Runtime::DeliverPause(true);
    Engine::Runtime::DeliverPause(false);
    // This half second is dropped, and the two frames after it make the full second.
    Step();
    EXPECT_FLOAT_EQ(updater->SessionPlayTime(), 0.0f) << "spans the time away";
    Step(2);
    EXPECT_FLOAT_EQ(updater->SessionPlayTime(), 1.0f);
}

// A time scale of zero stops scaled time, so a count based on that would stay at zero.
TEST_F(PlayTimeTest, CountsWhileTheGameIsPausedByTimeScale) {
    Engine::Time::SetTimeScale(0.0f);
    Play(2.0f);
    EXPECT_FLOAT_EQ(updater->SessionPlayTime(), 2.0f);
}

TEST_F(PlayTimeTest, FocusRegainedCountsAgainAndQuitSaves) {
    Play(1.0f);
    Engine::Runtime::DeliverFocus(false);
    Engine::Runtime::DeliverFocus(true);
    // Regained focus skips no frame, unlike a resume: all four count, making 2 s and a total of
    // 103. With one dropped, 102.5 would be saved as 102.
    Step(4);
    Engine::Runtime::DeliverQuit();
    EXPECT_EQ(user.totals, (std::vector<int>{101, 103}));
    EXPECT_EQ(user.dailies, (std::vector<int>{1, 2}));
}

// Until Initialize hands over a user there is no record to save to, so frames, pause and focus
// loss must all pass without a count, a save or a notification.
TEST_F(PlayTimeTest, NothingIsCountedOrSavedBeforeInitialize) {
    Step(10);
    Engine::Runtime::DeliverPause(true);
    Engine::Runtime::DeliverFocus(false);
    EXPECT_FLOAT_EQ(updater->SessionPlayTime(), 0.0f);
    EXPECT_TRUE(user.totals.empty());
    EXPECT_EQ(notified, 0);
}

}  // namespace
