/*
 * Checks the packing of table text, which is gzip inside AES-128 in ECB mode, and the reading of
 * the key it needs. The key is loaded from a JSON setting under the resource roots on first use
 * and then kept, so tests that supply their own setting switch the roots, reset the key and put
 * the roots back at the end. Failures are told apart by type: CryptoError for the key or the
 * blocks, GzipError for what lies inside.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "framework/data/BytesController.h"
#include "tests/framework/data/TableTestSupport.h"

namespace {

using namespace TableTests;
using Vexil::Util::DataControl::BytesController;

class BytesControllerTest : public TablesTest {};

TEST_F(BytesControllerTest, CompressFileThenDecompressFileGivesTheText) {
    ScratchDir dir;
    auto path = dir.Path() / "Unit.bytes";
    // Names outside ASCII take several bytes per character, so a mix-up of characters and bytes
    // would show here.
    std::string text = "{\"Unit\": [{\"ID\": 1, \"Name\": \"유닛_방랑자\"}]}";
    BytesController::CompressFile(path, text);
    auto bytes = Engine::Files::ReadBytes(path);
    ASSERT_TRUE(bytes.has_value());
    // AES works on blocks of 16 bytes, and padding fills the last one.
    EXPECT_EQ(bytes->size() % 16, 0u);
    EXPECT_EQ(BytesController::DecompressFile(*bytes), text);
}

TEST_F(BytesControllerTest, CompressFileReplacesAnExistingFileWhole) {
    ScratchDir dir;
    auto path = dir.Path() / "Config.bytes";
    // Longer content first: blocks left over from it would spoil the second read.
    BytesController::CompressFile(path, std::string(5000, 'x'));
    BytesController::CompressFile(path, "[]");
    EXPECT_EQ(BytesController::DecompressFile(*Engine::Files::ReadBytes(path)), "[]");
}

TEST_F(BytesControllerTest, DecryptionFailuresAreCryptographicAndBrokenStreamsAreGzipFailures) {
    EXPECT_THROW(BytesController::Decrypt(PlainAsset("not whole blocks")),
                 Engine::Crypto::CryptoError);
    EXPECT_THROW(BytesController::DecompressFile(PlainAsset("17 bytes of text!")),
                 Engine::Crypto::CryptoError);
    // Encrypted under the key the fixture uses, so decryption succeeds and the error can come from
    // the gzip step alone.
    Bytes notGzip = Engine::Crypto::Aes128EcbEncrypt(PlainAsset("[1, 2, 3]"), TEST_KEY);
    EXPECT_THROW(BytesController::DecompressFile(notGzip), Engine::Gzip::GzipError);
}

TEST_F(BytesControllerTest, KeySettingIsThirtyTwoHexDigitsUnderKey) {
    auto key = BytesController::ParseKeySetting(R"({"Key": "3c910e5ad72248b67f13a06ce9548d01"})");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(*key, TEST_KEY);
    EXPECT_EQ(BytesController::ParseKeySetting(R"({"Key": "3C910E5AD72248B67F13A06CE9548D01"})"),
              TEST_KEY);
    // In order: no text, no object, the wrong case in the member name, 31 digits, a letter beyond
    // f, and a number instead of text.
    for (const char* bad : {"", "[]", R"({"key": "3c910e5ad72248b67f13a06ce9548d01"})",
                            R"({"Key": "3c910e5ad72248b67f13a06ce9548d0"})",
                            R"({"Key": "3c910e5ad72248b67f13a06ce9548d0g"})", R"({"Key": 12})"}) {
        EXPECT_EQ(BytesController::ParseKeySetting(bad), std::nullopt) << bad;
    }
}

TEST_F(BytesControllerTest, KeyIsReadFromTheBuildSettingOnFirstUse) {
    ScratchDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // key is read.
    std::ofstream(dir.Path() / "BytesControllerSetting.json")
        << R"({"Key": "000102030405060708090a0b0c0d0e0f"})";
    // The roots are shared by the whole process; later tests would search the scratch directory if
    // they were not put back.
    auto previousRoots = Engine::Resources::Roots();
    Engine::Resources::SetRoots({dir.Path()});
    // Drops the key already held; without this KEYS() would not look at the new roots.
    BytesController::ResetKey();

    Bytes expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(BytesController::KEYS(), expected);
    EXPECT_EQ(BytesController::DecompressFile(EncryptedAsset("[]", expected)), "[]");
    Engine::Resources::SetRoots(previousRoots);
}

TEST_F(BytesControllerTest, MissingSettingIsReportedAndEveryDecryptionFails) {
    ScratchDir dir;
    auto previousRoots = Engine::Resources::Roots();
    Engine::Resources::SetRoots({dir.Path()});
    BytesController::ResetKey();

    EXPECT_TRUE(BytesController::KEYS().empty());
    EXPECT_TRUE(Log().ContainsSubstring("BytesControllerSetting is missing"));
    // An empty key makes decryption throw instead of returning garbage.
    EXPECT_THROW(BytesController::DecompressFile(EncryptedAsset("[]")),
                 Engine::Crypto::CryptoError);
    Engine::Resources::SetRoots(previousRoots);
}

TEST_F(BytesControllerTest, AMalformedSettingIsReportedWithoutItsContent) {
    ScratchDir dir;
    std::ofstream(dir.Path() / "BytesControllerSetting.json") << R"({"Key": "secretsecret"})";
    auto previousRoots = Engine::Resources::Roots();
    Engine::Resources::SetRoots({dir.Path()});
    BytesController::ResetKey();

    EXPECT_TRUE(BytesController::KEYS().empty());
    EXPECT_TRUE(Log().ContainsSubstring("BytesControllerSetting does not hold a key"));
    // Looks for part of the value, so that even a shortened quotation of the setting in the log
    // would be caught.
    EXPECT_FALSE(Log().ContainsSubstring("secret"));
    Engine::Resources::SetRoots(previousRoots);
}

}  // namespace
