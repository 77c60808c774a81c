#pragma once
// A fresh headless engine over the game's own content, with the few helpers
// the unit tests share: frame rates, running a task to its end and counting
// log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/task/Task.h"
#include "support/EngineTest.h"

namespace UnitsTests {

class UnitsTest : public ZembrantTest::EngineTest {
protected:
    // Set in a fixture's constructor: the game's content is then read through
    // a catalogue of the test's own, without the removed keys and with what
    // EditCatalogue changes.
    bool ownCatalogue = false;
    std::vector<std::string> removedKeys;
    // Files written beside that catalogue: name, then text.
    std::vector<std::pair<std::string, std::string>> extraFiles;

    void Configure(Engine::RuntimeConfig& config) override {
        if (!ownCatalogue && removedKeys.empty())
            return;
        namespace fs = std::filesystem;
        _content = std::make_unique<ZembrantTest::TempDir>();
        for (const auto& entry : fs::directory_iterator(ZembrantTest::BinaryDir() / "content"))
            fs::create_directory_symlink(entry.path(), _content->Path() / entry.path().filename());
        auto text =
            Engine::Files::ReadText(ZembrantTest::SourceDir() / "content" / "catalogue.json");
        Engine::Json catalogue = Engine::Json::parse(*text);
        EditCatalogue(catalogue["assets"]);
        for (const auto& [file, text] : extraFiles)
            std::ofstream(_content->Path() / file) << text;
        std::ofstream(_content->Path() / "catalogue.json") << catalogue.dump();
        config.contentRoots = {_content->Path(), ZembrantTest::SourceDir() / "content"};
    }

    virtual void EditCatalogue(Engine::Json& assets) {
        Engine::Json kept = Engine::Json::array();
        for (auto& entry : assets) {
            std::string key = entry["key"];
            if (std::find(removedKeys.begin(), removedKeys.end(), key) == removedKeys.end())
                kept.push_back(entry);
        }
        assets = kept;
    }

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
    std::unique_ptr<ZembrantTest::TempDir> _content;
};

}  // namespace UnitsTests
