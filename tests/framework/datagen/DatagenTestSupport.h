/*
 * Gives generator tests a temporary output folder, a generator with default settings, and readers
 * for fixture sheets and golden copies. A test generates into the folder, finds the result through
 * Output under GeneratedScripts, and compares it with ExpectGolden. Teardown drops the log capture
 * and the folder before it resets shared state, and restores the console setting last.
 */
#pragma once
// Every generator test works in a fresh folder, with the log captured and
// the shared settings and generator forgotten afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "framework/datagen/CodeGenerator.h"
#include "support/EngineTest.h"

namespace DatagenTests {

namespace fs = std::filesystem;

inline fs::path Fixtures() {
    return ZembrantTest::FixturesDir() / "datagen";
}

// A missing file yields a marker with its path instead of an exception, so a comparison fails with
// a readable text. Two missing files at different paths still compare unequal.
inline std::string ReadFile(const fs::path& path) {
    auto text = Engine::Files::ReadText(path);
    return text ? *text : std::string("<missing " + path.string() + ">");
}

inline Vexil::Util::DataControl::Sheet FixtureSheet(const std::string& name) {
    return Vexil::Util::DataControl::CodeGenerator::SheetFromJson(
        Engine::Json::parse(ReadFile(Fixtures() / "sheets" / (name + ".json"))));
}

class DatagenTest : public ::testing::Test {
protected:
    void SetUp() override {
        _console = Engine::Log::ConsoleEnabled();
        Engine::Log::SetConsoleEnabled(false);
        _folder = std::make_unique<ZembrantTest::TempDir>();
        _log = std::make_unique<Engine::LogCapture>();
    }

    void TearDown() override {
        _log.reset();
        _folder.reset();
        Engine::StaticReset::ResetAll();
        Engine::Log::SetConsoleEnabled(_console);
    }

    std::string Folder() const { return _folder->Path().string(); }
    fs::path Output(const std::string& file) const {
        return _folder->Path() / "GeneratedScripts" / file;
    }
    // Looks for the folder, not for files in it, so it is false once any generation has succeeded
    // in the same test, WriteEnumFile included.
    bool NothingWritten() const { return !fs::exists(_folder->Path() / "GeneratedScripts"); }
    Engine::LogCapture& Log() { return *_log; }

    // A generator whose settings are the defaults.
    Vexil::Util::DataControl::CodeGenerator& Generator() {
        // Created on first use and kept for the rest of the test. gtest makes a new fixture object
        // per test, so no generator state carries over.
        if (!_generator) {
            _generator = std::make_unique<Vexil::Util::DataControl::CodeGenerator>(
                std::make_shared<Vexil::Util::DataControl::VexilGoogleSheetImportConfig>());
        }
        return *_generator;
    }

    // The sheet name only picks the fixture to read; the output file name comes from the
    // generator's settings.
    void WriteEnumFile(const std::string& sheetName = "_Enum") {
        Generator().GenerateEnumScript(FixtureSheet(sheetName), Folder(), "Vexil.Mendro");
    }

private:
    std::unique_ptr<ZembrantTest::TempDir> _folder;
    std::unique_ptr<Engine::LogCapture> _log;
    std::unique_ptr<Vexil::Util::DataControl::CodeGenerator> _generator;
    bool _console = true;
};

// Compares a generated file with its golden copy. With
// ZEMBRANT_UPDATE_GOLDEN=1 in the environment the golden copy is rewritten
// instead, for a deliberate change of the generated form.
inline void ExpectGolden(const fs::path& generated, const std::string& goldenName) {
    fs::path golden = Fixtures() / "golden" / goldenName;
    std::string text = ReadFile(generated);
    const char* update = std::getenv("ZEMBRANT_UPDATE_GOLDEN");
    // Only the exact value 1 switches to rewriting. Such a run compares nothing, so it has to be
    // repeated without the variable to test the output.
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(Engine::Files::WriteAtomic(golden, text, false));
        return;
    }
    EXPECT_EQ(text, ReadFile(golden)) << "generated " << generated << " differs from " << golden;
}

}  // namespace DatagenTests
