#pragma once
// A fresh headless engine over the game's own content, with the few helpers
// the unit tests share: frame rates, running a task to its end and counting
// log lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/task/Task.h"
#include "support/EngineTest.h"

namespace UnitsTests {

class UnitsTest : public ZembrantTest::EngineTest {
protected:
    // The frame length becomes 1 / fps from the next frame on.
    void UseFrameRate(int fps) {
        Engine::Application::SetTargetFrameRate(fps);
        Step();
    }

    // Steps frames until the task has finished; fails the test if it does
    // not within maxFrames.
    template <class T>
    void Finish(const Engine::Task<T>& task, int maxFrames = 600) {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, maxFrames));
    }

    // A copy of a template written in the test (the catalogue's assets may be
    // named by key); the template lives as long as the test.
    Engine::GameObject* FromJson(const std::string& json) {
        Engine::AssetLoadContext context(nullptr, {});
        auto made = Engine::BuildTemplate(Engine::Json::parse(json), "test template", context);
        _templates.push_back(made);
        return made->Instantiate();
    }

    size_t LinesWith(const std::string& part) {
        size_t n = 0;
        for (const std::string& line : Log().Texts())
            n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    std::vector<std::shared_ptr<Engine::TemplateAsset>> _templates;
};

}  // namespace UnitsTests
