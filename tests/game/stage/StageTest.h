#pragma once
// A stage's pieces over the game's own tables and content, as start-up
// leaves them before a stage is loaded: the tables and their caches, the
// save file, the unit profiles and the unit pool, and the upgrade results.
// Helpers make a component from a catalogue template or from JSON written
// in the test, and count the log lines that say something.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Application.h"
#include "engine/platform/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/data/StaticDataManager.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/units/PoolManager.h"
#include "game/units/UnitInfoHelper.h"
#include "support/EngineTest.h"

namespace StageTests {

class StageTest : public ZembrantTest::EngineTest {
protected:
    void SetUp() override {
        ZembrantTest::EngineTest::SetUp();
        UseFrameRate(FRAMES_PER_SECOND);
        auto tables = Quarn::Statics::StaticDataManager::LoadAllData();
        Finish(tables);
        Quarn::Data::DataManager::Instance().Initialize();
        auto profiles = Quarn::Units::UnitInfoHelper::Initialize();
        Finish(profiles);
        Quarn::Units::PoolManager::Instance().Initialize();
        ASSERT_TRUE(
            StepUntil([] { return Quarn::Units::PoolManager::Instance().FillsDone(); }, 60));
        Quarn::Lobby::PlayableUpgradeHelper::Initialize();
        Log().Clear();
    }

    static constexpr int FRAMES_PER_SECOND = 20;

    void UseFrameRate(int fps) {
        Engine::Application::SetTargetFrameRate(fps);
        Step();
    }
    // Frames of `seconds` of game time at the test's frame rate.
    static int Frames(float seconds) {
        return static_cast<int>(seconds * static_cast<float>(FRAMES_PER_SECOND) + 0.5f);
    }

    template <class T>
    void Finish(const Engine::Task<T>& task, int maxFrames = 600) {
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, maxFrames));
        if constexpr (std::is_void_v<T>)
            task.GetResult();
    }

    static Quarn::Data::SaveData_User& Save() {
        return *Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    }

    // A copy of a catalogue template, and its component T.
    template <class T>
    T* Make(const std::string& key) {
        auto loaded = Engine::Assets::Load<Engine::TemplateAsset>(key);
        _assets.push_back(loaded.asset);
        Engine::GameObject* made = loaded.asset->Instantiate();
        return made->GetComponent<T>();
    }

    // A copy of a template written in the test.
    Engine::GameObject* FromJson(const std::string& json) {
        Engine::AssetLoadContext context(nullptr, {});
        auto made = Engine::BuildTemplate(Engine::Json::parse(json), "test template", context);
        _assets.push_back(made);
        return made->Instantiate();
    }

    size_t LinesWith(const std::string& part) {
        size_t n = 0;
        for (const std::string& line : Log().Texts())
            n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    // Error lines, for tests that say a run wrote none.
    std::vector<std::string> Errors() { return Log().Texts(Engine::LogLevel::Error); }

private:
    std::vector<std::shared_ptr<Engine::TemplateAsset>> _assets;
};

}  // namespace StageTests
