#pragma once
// A fresh engine whose built-in resources folder is a scratch folder the test
// fills, so each test decides which settings assets exist.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "support/EngineTest.h"

namespace RuntimeTests {

class RuntimeTest : public ZembrantTest::EngineTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        _resources = std::make_unique<ZembrantTest::TempDir>();
        config.resourceRoots = {_resources->Path()};
    }

    void WriteResource(const std::string& name, const std::string& text) {
        std::ofstream(_resources->Path() / (name + ".json"), std::ios::binary) << text;
    }
    void RemoveResource(const std::string& name) {
        std::filesystem::remove(_resources->Path() / (name + ".json"));
    }

private:
    std::unique_ptr<ZembrantTest::TempDir> _resources;
};

}  // namespace RuntimeTests
