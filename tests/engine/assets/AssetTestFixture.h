#pragma once
// The engine with the asset tests' own content: tests/fixtures/assets/build
// stands for the build tree's content folder, .../source for the checked-in
// one, and .../resources for the built-in resources folder.
#include <filesystem>

#include "support/EngineTest.h"

namespace ZembrantTest {

inline std::filesystem::path AssetFixtures() {
    return FixturesDir() / "assets";
}

class AssetTest : public EngineTest {
protected:
    void Configure(Engine::RuntimeConfig& config) override {
        config.contentRoots = {AssetFixtures() / "build", AssetFixtures() / "source"};
        config.resourceRoots = {AssetFixtures() / "resources"};
    }
};

}  // namespace ZembrantTest
