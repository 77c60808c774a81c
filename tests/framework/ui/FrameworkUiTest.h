#pragma once
// Engine fixture over the framework UI tests' own catalogue and resources.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Runtime.h"
#include "support/EngineTest.h"

namespace FrameworkUiTest {

class FrameworkUiFixture : public ZembrantTest::EngineTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        std::filesystem::path root = ZembrantTest::FixturesDir() / "framework_ui";
        config.contentRoots = {root};
        config.resourceRoots = {DataDir() / "resources", root / "resources"};
    }

    // A resource of this test alone, found before the checked-in ones.
    void WriteResource(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(DataDir() / "resources");
        std::ofstream(DataDir() / "resources" / (name + ".json"), std::ios::binary) << text;
    }
};

}  // namespace FrameworkUiTest
