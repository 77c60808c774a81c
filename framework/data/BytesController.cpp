/*
 * Turns table text into encrypted asset bytes and back. Reading decrypts, gunzips and decodes the
 * text; writing compresses first and encrypts last, so the two paths mirror each other. Both take
 * the key from one shared slot, which is filled on first use and emptied by a reset.
 */
#include "framework/data/BytesController.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Gzip.h"
#include "engine/platform/Json.h"
#include "framework/data/TableText.h"

namespace Vexil::Util::DataControl {
namespace {

constexpr size_t KEY_LENGTH = 16;

// An empty optional means the key was not loaded yet; an optional that holds empty bytes means
// loading was tried and failed.
std::optional<BytesController::Bytes>& KeySlot() {
    static std::optional<BytesController::Bytes> key;
    return key;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

BytesController::Bytes LoadKeyFromSetting() {
    auto text = Engine::Resources::LoadText(BytesController::SETTING_NAME);
    if (!text) {
        Engine::Log::Error(
            "BytesControllerSetting is missing from the built-in resources; "
            "encrypted tables cannot be read.");
        return {};
    }
    auto key = BytesController::ParseKeySetting(*text);
    if (!key) {
        Engine::Log::Error(
            "BytesControllerSetting does not hold a key of 32 hex digits under "
            "\"Key\"; encrypted tables cannot be read.");
        return {};
    }
    return *key;
}

// The reset hook is registered only when the slot goes from empty to filled, so replacing a held
// key does not register it again.
void StoreKey(BytesController::Bytes key) {
    if (!KeySlot()) {
        Engine::StaticReset::Register("Vexil::Util::DataControl::BytesController",
                                      [] { KeySlot().reset(); });
    }
    KeySlot() = std::move(key);
}

}  // namespace

const BytesController::Bytes& BytesController::KEYS() {
    // A failed load is stored too, as an empty key, so its error is logged once and not for every
    // table.
    if (!KeySlot())
        StoreKey(LoadKeyFromSetting());
    return *KeySlot();
}

std::optional<BytesController::Bytes> BytesController::ParseKeySetting(
    std::string_view settingText) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends at the next check.
    Engine::Json setting = Engine::Json::parse(settingText, nullptr, false);
    if (!setting.is_object())
        return std::nullopt;
    auto it = setting.find("Key");
    if (it == setting.end() || !it->is_string())
        return std::nullopt;
    const auto& hex = it->get_ref<const std::string&>();
    if (hex.size() != KEY_LENGTH * 2)
        return std::nullopt;
    Bytes key(KEY_LENGTH);
    for (size_t i = 0; i < KEY_LENGTH; ++i) {
        int high = HexValue(hex[2 * i]);
        int low = HexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Two hex digits make one byte, high digit first: "3f" gives 3 * 16 + 15 = 63.
        key[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return key;
}

void BytesController::SetKeyForTests(Bytes key) {
    StoreKey(std::move(key));
}

void BytesController::ResetKey() {
    KeySlot().reset();
}

BytesController::Bytes BytesController::Decrypt(const Bytes& data) {
    return Engine::Crypto::Aes128EcbDecrypt(data, KEYS());
}

BytesController::Bytes BytesController::Encrypt(const Bytes& data) {
    return Engine::Crypto::Aes128EcbEncrypt(data, KEYS());
}

std::string BytesController::DecompressFile(const Bytes& data) {
    return TableText::DecodeUtf8(Engine::Gzip::Decompress(Decrypt(data)));
}

void BytesController::CompressFile(const std::filesystem::path& filePath,
                                   const std::string& jsonData) {
    Bytes encrypted = Encrypt(Engine::Gzip::Compress(Engine::Crypto::ToBytes(jsonData)));
    if (!Engine::Files::WriteAtomic(filePath, encrypted, false)) {
        throw std::runtime_error("Cannot write table asset " + filePath.string());
    }
}

}  // namespace Vexil::Util::DataControl
