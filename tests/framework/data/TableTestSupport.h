/*
 * Turns table text into asset bytes and loads it into the process-wide table containers under a
 * gtest fixture. The encrypting helper and the fixture share one key, so bytes encrypted with the
 * default argument match the key the fixture installs. Setup resets the tables, then sets the key,
 * then starts the log capture; teardown ends the capture before it resets.
 */
#pragma once
// Every data test starts from empty tables, unbuilt caches and a known table
// key, and captures the log lines it causes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Gzip.h"
#include "framework/data/BytesController.h"
#include "framework/data/DataContainer.h"
#include "framework/data/TableReset.h"

namespace TableTests {

using Bytes = std::vector<uint8_t>;

inline const Bytes TEST_KEY = {0x3c, 0x91, 0x0e, 0x5a, 0xd7, 0x22, 0x48, 0xb6,
                               0x7f, 0x13, 0xa0, 0x6c, 0xe9, 0x54, 0x8d, 0x01};

inline Bytes PlainAsset(std::string_view text) {
    return Engine::Crypto::ToBytes(text);
}

// The encrypted form, as the packer writes it.
inline Bytes EncryptedAsset(std::string_view text, const Bytes& key = TEST_KEY) {
    // Compression has to come first, because encrypted bytes hardly compress; a reader undoes the
    // steps in reverse, decrypting and then unzipping.
    return Engine::Crypto::Aes128EcbEncrypt(Engine::Gzip::Compress(PlainAsset(text)), key);
}

// A fresh folder, removed with everything in it.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrant-tables-XXXXXX");
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer with a
        // terminating zero. The path stays empty if it fails.
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) != nullptr)
            _path = buffer.data();
    }
    ~ScratchDir() {
        // The error_code overload reports a failed removal without throwing a filesystem error out
        // of the destructor.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _console = Engine::Log::ConsoleEnabled();
        Engine::Log::SetConsoleEnabled(false);
        Vexil::Util::DataControl::ResetAllTables();
        Vexil::Util::DataControl::BytesController::SetKeyForTests(TEST_KEY);
        // Capturing starts last, so lines logged by the reset above do not show up in a test's
        // expectations.
        _log = std::make_unique<Engine::LogCapture>();
    }

    void TearDown() override {
        _log.reset();
        Vexil::Util::DataControl::ResetAllTables();
        Engine::StaticReset::ResetAll();
        Engine::Log::SetConsoleEnabled(_console);
    }

    Engine::LogCapture& Log() { return *_log; }
    std::vector<std::string> Errors() const { return _log->Texts(Engine::LogLevel::Error); }

    // The key type follows from the row type: int32_t for rows that satisfy IntIdRow, std::string
    // for the others.
    template <typename TData>
    static void LoadPlain(std::string_view text) {
        using Key =
            std::conditional_t<Vexil::Util::DataControl::IntIdRow<TData>, int32_t, std::string>;
        Vexil::Util::DataControl::DataContainer<Key, TData>::LoadData(PlainAsset(text));
    }

private:
    std::unique_ptr<Engine::LogCapture> _log;
    bool _console = true;
};

}  // namespace TableTests
