#pragma once
// AES-128 ECB with PKCS#7, SHA-256 and Base64, over OpenSSL.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

using Bytes = std::vector<uint8_t>;

// Raised for a wrong key length, input that is not whole blocks, or bad padding.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Bytes Aes128EcbEncrypt(const Bytes& plain, const Bytes& key);  // key: 16 bytes
Bytes Aes128EcbDecrypt(const Bytes& cipher, const Bytes& key);

Bytes Sha256(std::string_view data);
Bytes Sha256(const Bytes& data);
std::string ToHex(const Bytes& data);  // lower case

std::string Base64Encode(const Bytes& data);
std::string Base64Encode(std::string_view data);
Bytes Base64Decode(std::string_view text);  // throws CryptoError on malformed text

Bytes ToBytes(std::string_view text);
std::string ToString(const Bytes& data);

}  // namespace Engine::Crypto
