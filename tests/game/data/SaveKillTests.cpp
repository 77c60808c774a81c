// A real process is killed at random moments while it saves, hundreds of
// times; every next load must succeed and hold a state that was saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <thread>

#include "game/data/DateTimeManager.h"
#include "tests/game/data/SaveTestSupport.h"

namespace SaveTests {
namespace {

using Vexil::Mendro::ECurrency;

struct Saved {
    int coin = 0;
    int diamond = 0;
    int watched = 0;
    int slots = 0;
    // Every save of the child adds one to exactly one of the four.
    int64_t Saves() const { return int64_t{coin} + diamond + watched + slots; }
};

class KilledWhileSaving : public SaveTest {
public:
    static Saved Current() {
        auto& save = Save();
        return {save.CurrencyData().Coin(), save.CurrencyData().Diamond(),
                save.UserData().TotalRewardWatchCount(),
                static_cast<int>(save.UnitData().UnitSlots().size())};
    }

    static constexpr int BASE_SLOTS = 1;  // the default unit of a new save

    // The next change after a saved state: coin, then diamond, then the watch
    // count; a unit slot after every sixteenth watch. So every saved state
    // says where in the sequence it stands, whichever process wrote it.
    static void NextChange(Quarn::Data::SaveData_User& save) {
        Saved s = Current();
        if (s.slots < BASE_SLOTS + s.watched / 16) {
            save.UnitData().UnitUnlock(5000 + s.slots);
        } else if (s.coin == s.diamond && s.diamond == s.watched) {
            save.CurrencyData().ChangeCurrency(ECurrency::Coin, 1);
        } else if (s.coin > s.diamond) {
            save.CurrencyData().ChangeCurrency(ECurrency::Diamond, 1);
        } else {
            save.UserData().UserRewardWatch();
        }
    }

    // Changes records one save at a time and tells the parent after each.
    [[noreturn]] static void ChangeForever(int acks) {
        for (int i = 0; i < 10000000; ++i) {
            NextChange(Save());
            char done = 1;
            if (write(acks, &done, 1) != 1)
                _exit(2);
        }
        _exit(0);
    }

    // The child kills itself as its nth write reaches the stage. (The hook is
    // copied for every call, so the count lives outside it.)
    static void DieAt(const char* stage, int nth) {
        auto seen = std::make_shared<int>(0);
        Engine::Files::SetFailureHookForTests(
            [stage, nth, seen](std::string_view at, const fs::path& target) {
                if (target.filename() == "userData.json" && at == stage && ++*seen == nth)
                    ::kill(::getpid(), SIGKILL);
                return false;
            });
    }
};

// A state that some save of the sequence wrote: the last one acknowledged, or
// the one after it when the kill came between a save and its acknowledgement.
void ExpectASavedState(const Saved& now, const Saved& before, int64_t acknowledged, bool midWrite) {
    EXPECT_GE(now.coin, now.diamond);
    EXPECT_GE(now.diamond, now.watched);
    EXPECT_LE(now.coin - now.watched, 1);
    int missingSlots = KilledWhileSaving::BASE_SLOTS + now.watched / 16 - now.slots;
    EXPECT_TRUE(missingSlots == 0 || (missingSlots == 1 && now.coin == now.watched))
        << missingSlots;
    int64_t saves = now.Saves() - before.Saves();
    EXPECT_GE(saves, acknowledged);
    EXPECT_LE(saves, midWrite ? acknowledged : acknowledged + 1);
}

// The child's end; one that outlives its kill is a fault, not a hang.
bool Died(pid_t child) {
    int status = 0;
    for (int waited = 0; waited < 5000; ++waited) {
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

int64_t Drain(int fd) {
    int64_t count = 0;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        count += n;
    return count;
}

TEST_F(KilledWhileSaving, EveryLoadAfterAKillHoldsAStateThatWasSaved) {
    static const char* STAGES[] = {"write", "sync", "rename"};
    StartGame();
    Saved before = Current();
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> saves(1, 4);
    std::uniform_int_distribution<int> pause(0, 400);
    const int kills = 200;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Every other kill falls at a chosen stage of a write, the rest at
        // random moments.
        const char* stage = kill % 2 ? STAGES[kill / 2 % 3] : nullptr;
        int nth = saves(random);
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0) << std::strerror(errno);
        if (child == 0) {
            close(acks[0]);
            if (stage)
                DieAt(stage, nth);
            ChangeForever(acks[1]);
        }
        close(acks[1]);
        if (!stage) {
            for (int i = 0; i < nth - 1; ++i) {
                char done = 0;
                ASSERT_EQ(read(acks[0], &done, 1), 1);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
            ::kill(child, SIGKILL);
        }
        ASSERT_TRUE(Died(child)) << (stage ? stage : "random moment");
        int64_t acknowledged = (stage ? 0 : nth - 1) + Drain(acks[0]);
        close(acks[0]);
        if (stage) {
            EXPECT_EQ(acknowledged, nth - 1);
            // The interrupted write left its temporary file, not a broken save.
            EXPECT_FALSE(FilesStartingWith("userData.json.tmp.").empty());
        }

        Log().Clear();
        StartGame();
        ASSERT_EQ(Log().Count(Engine::LogLevel::Warning), 0u) << Log().Texts().front();
        Saved now = Current();
        ExpectASavedState(now, before, acknowledged, stage != nullptr);
        before = now;
    }
    EXPECT_GT(before.Saves(), kills);
    EXPECT_TRUE(FilesStartingWith("userData.damaged").empty());
    EXPECT_TRUE(FilesStartingWith("userData.json.tmp.").empty());
    EXPECT_FALSE(Save().LoadText(ReadSaveText(PreviousFile())).has_value());
}

// A game killed without any chance to save on its way out shows, at its next
// start, the same currencies, stamina and progress it showed before.
TEST_F(KilledWhileSaving, AKilledAndRestartedGameShowsWhatItShowed) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StartGame();
        auto& clock = Quarn::Data::DateTimeManager::Instance();
        clock.Initialize();
        Save().CurrencyData().ChangeCurrency(ECurrency::Stamina, -5);
        clock.StartStaminaRecovery();
        RunFor(650.5);  // a stamina point comes back on the way
        Save().CurrencyData().ChangeCurrency(ECurrency::Coin, 123);
        Save().UserData().NextStageOpen(2);
        Save().StageRewardData().ClearStage(2);
        Save().TutorialData().SetTutorial(Quarn::Data::ETutorial::FirstPlay, true);
        RunFor(100.5);  // the countdown moves on in memory only
        int64_t shown[5] = {Save().CurrencyData().Stamina(), Save().CurrencyData().Coin(),
                            Save().TimeData().StaminaRecoveryTime(),
                            std::chrono::duration_cast<std::chrono::milliseconds>(
                                Engine::Clock::Now().time_since_epoch())
                                .count(),
                            Save().UserData().StageLevel()};
        if (write(report[1], shown, sizeof shown) != static_cast<ssize_t>(sizeof shown))
            _exit(1);
        pause();
        _exit(0);
    }
    close(report[1]);
    int64_t shown[5] = {};
    ASSERT_EQ(read(report[0], shown, sizeof shown), static_cast<ssize_t>(sizeof shown));
    close(report[0]);
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_EQ(shown[0], STAMINA_MAX - 4);

    Engine::Clock::SetFake(
        std::chrono::system_clock::time_point(std::chrono::milliseconds(shown[3])));
    StartGame();
    Quarn::Data::DateTimeManager::Instance().Initialize();
    EXPECT_EQ(Save().CurrencyData().Stamina(), shown[0]);
    EXPECT_EQ(Save().CurrencyData().Coin(), shown[1]);
    EXPECT_EQ(Save().UserData().StageLevel(), shown[4]);
    EXPECT_TRUE(Save().StageRewardData().IsStageRewarded(1));
    EXPECT_TRUE(Save().TutorialData().IsSuccessTutorial(Quarn::Data::ETutorial::FirstPlay));
    // Within the second the loop takes off at every start.
    EXPECT_NEAR(Save().TimeData().StaminaRecoveryTime(), shown[2], 3);
}

}  // namespace
}  // namespace SaveTests
