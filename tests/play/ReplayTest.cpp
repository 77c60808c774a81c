// A stage replays exactly from its seed and the player's input: the first
// start played once by a steady player, with every press recorded, then
// again on a fresh data folder with the same seed and the same presses at
// the same frames. Every frame must show the same units, currencies and HUD
// texts; the first one that does not is named.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "tests/play/PlayFixture.h"

namespace {

using namespace ZembrantPlay;

constexpr int FRAMES = 60 * 60;

class ReplayTest : public PlayTest {
protected:
    // From a fresh data folder: boot, then FRAMES frames with each one's
    // checksum kept. The first run's steady player decides the presses and
    // they are recorded; the second plays the recorded ones back.
    std::vector<uint64_t> Run(bool record) {
        folders.push_back(std::make_unique<ZembrantTest::TempDir>(ZembrantTest::MemoryTempBase()));
        Restart([&](Engine::RuntimeConfig& config) { config.dataDir = folders.back()->Path(); });
        std::vector<uint64_t> sums;
        Boot();
        if (HasFatalFailure())
            return sums;
        frameCount = 0;
        afterFrame = [&] { sums.push_back(FrameChecksum()); };
        if (record) {
            recordInput = &input;
            Session session;
            while (frameCount < FRAMES)
                SessionStep(session);
            recordInput = nullptr;
        } else {
            while (frameCount < FRAMES) {
                auto due = input.find(frameCount);
                if (due != input.end()) {
                    for (const Engine::PlatformEvent& event : due->second)
                        Engine::Runtime::GetBackend().QueueEvent(event);
                }
                Step();
            }
        }
        afterFrame = nullptr;
        sums.resize(FRAMES);
        return sums;
    }

    std::vector<std::unique_ptr<ZembrantTest::TempDir>> folders;
    std::map<int, std::vector<Engine::PlatformEvent>> input;
};

TEST_F(ReplayTest, TheFirstStagePlayedTwiceIsTheSameAtEveryFrame) {
    std::vector<uint64_t> first = Run(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(input.empty()) << "the first run pressed something";
    std::vector<uint64_t> second = Run(false);
    ASSERT_FALSE(HasFatalFailure());
    for (int frame = 0; frame < FRAMES; ++frame) {
        ASSERT_EQ(first[frame], second[frame])
            << "frame " << frame << " after start-up differs between the two runs";
    }
}

}  // namespace
