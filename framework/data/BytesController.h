#pragma once
// The encryption and compression of table assets: AES-128 ECB with PKCS#7
// over a gzip stream of the UTF-8 table text. The key comes from the build
// setting "BytesControllerSetting" in the built-in resources (32 hex digits
// under "Key"), read the first time a table is decrypted or written.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vexil::Util::DataControl {

class BytesController {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr std::string_view SETTING_NAME = "BytesControllerSetting";

    // Decrypts, gunzips and decodes UTF-8. Throws Engine::Crypto::CryptoError
    // when decryption fails and Engine::Gzip::GzipError for a broken stream.
    static std::string DecompressFile(const Bytes& data);
    static Bytes Decrypt(const Bytes& data);
    // Writes the encrypted form of jsonData as the whole file; throws
    // std::runtime_error when the file cannot be written.
    static void CompressFile(const std::filesystem::path& filePath, const std::string& jsonData);

    // The 16-byte table key; empty when the setting is missing or malformed
    // (every decryption then fails and is reported as such).
    static const Bytes& KEYS();

    // {"Key": "<32 hex digits>"} -> the key; nullopt for anything else.
    static std::optional<Bytes> ParseKeySetting(std::string_view settingText);

    static void SetKeyForTests(Bytes key);
    // Forgets the key; the next use reads the setting again.
    static void ResetKey();

private:
    static Bytes Encrypt(const Bytes& data);
};

}  // namespace Vexil::Util::DataControl
