#pragma once
// Plays a script a frame at a time, as `zembrant --script` does: the test
// fails when a line fails or when the script outlives its frame budget.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/ScriptRunner.h"

namespace ZembrantTest {

inline void PlayScript(const std::string& script, const std::string& fileName, int maxFrames,
                       const std::function<void()>& step) {
    auto parsed = Zembrant::ParseScript(script, fileName, false);
    ASSERT_EQ(parsed.error, "");
    Zembrant::ScriptRunner runner(std::move(parsed.commands), fileName);
    for (int frame = 0; frame < maxFrames; ++frame) {
        auto state = runner.BeforeFrame();
        ASSERT_NE(state, Zembrant::ScriptRunner::State::Failed) << runner.Error();
        if (state != Zembrant::ScriptRunner::State::Running)
            return;
        step();
    }
    FAIL() << "the script did not end";
}

// A press on the object at the path, then the frames to wait.
inline std::string TapScript(const std::string& path, int wait) {
    return "tap-object " + path + "\nwait " + std::to_string(wait) + "\n";
}

}  // namespace ZembrantTest
