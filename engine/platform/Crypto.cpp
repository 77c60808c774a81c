/*
 * Wraps OpenSSL for AES-128 in ECB mode, SHA-256 and Base64, and adds a hex encoder and
 * byte-string conversions. Both AES directions check their input and then share RunCipher.
 * Failures leave through Fail, which empties OpenSSL's error queue and throws CryptoError, so
 * callers have no status codes to check.
 */
#include "engine/platform/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace Engine::Crypto {
namespace {

constexpr size_t AES_BLOCK = 16;
constexpr size_t AES_128_KEY = 16;

// Lets unique_ptr free the context on every path, including when Fail throws.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// OpenSSL queues an error per failed call; leaving them there would make a
// later, unrelated failure report a stale reason.
[[noreturn]] void Fail(const std::string& message) {
    ERR_clear_error();
    throw CryptoError(message);
}

void CheckKey(const Bytes& key) {
    // OpenSSL takes the key as a bare pointer and reads 16 bytes from it, so a shorter key would
    // be read past its end.
    if (key.size() != AES_128_KEY) {
        Fail("AES-128 needs a 16-byte key, got " + std::to_string(key.size()) + " bytes");
    }
}

Bytes RunCipher(const Bytes& input, const Bytes& key, bool encrypt) {
    // OpenSSL counts in int. Keeping one block spare means the output, padding included, still
    // fits.
    if (input.size() > static_cast<size_t>(INT_MAX) - AES_BLOCK) {
        Fail("AES input is too large");
    }
    CipherContext ctx(EVP_CIPHER_CTX_new());
    // ECB uses no initialization vector, hence the second nullptr.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                                  encrypt ? 1 : 0) != 1) {
        Fail("AES cipher could not be set up");
    }
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 16 bytes also become 32.
    Bytes out(input.size() + AES_BLOCK);
    int written = 0;
    // Empty input skips the update, but the final call still emits one full block of padding, so
    // encrypting nothing yields 16 bytes.
    if (!input.empty() && EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(),
                                           static_cast<int>(input.size())) != 1) {
        Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
    }
    int tail = 0;
    // When decrypting, this step checks and strips the padding, so damaged data or a wrong key
    // usually shows up here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        Fail(encrypt ? "AES encryption failed" : "AES decryption failed: invalid padding");
    }
    // Decrypting 32 bytes that hold 20 gives 16 from the update and 4 from the final call.
    out.resize(static_cast<size_t>(written) + static_cast<size_t>(tail));
    return out;
}

// Maps a character to its 6-bit value, so 'A' is 0, 'a' is 26 and '0' is 52. Anything else, '='
// included, gives -1.
constexpr int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// OpenSSL's block decoder skips white space and does not report how much of
// the last group was padding, so the text is checked here first.
size_t CheckBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        Fail("Base64 text length is not a multiple of 4");
    }
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // Reading the second-last character is in bounds, because a non-empty text that passed the
        // length check has at least four.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    // Only the counted padding is skipped, so a '=' anywhere earlier is rejected.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (Base64Value(text[i]) < 0) {
            Fail("Base64 text has an invalid character at position " + std::to_string(i));
        }
    }
    return padding;
}

}  // namespace

Bytes Aes128EcbEncrypt(const Bytes& plain, const Bytes& key) {
    CheckKey(key);
    return RunCipher(plain, key, true);
}

Bytes Aes128EcbDecrypt(const Bytes& cipher, const Bytes& key) {
    CheckKey(key);
    // Encryption pads every input, so valid ciphertext is never empty.
    if (cipher.empty() || cipher.size() % AES_BLOCK != 0) {
        Fail("AES decryption failed: the input is not a whole number of 16-byte blocks");
    }
    return RunCipher(cipher, key, false);
}

Bytes Sha256(std::string_view data) {
    // Sized for the largest digest OpenSSL supports, then cut to the 32 bytes SHA-256 writes.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        Fail("SHA-256 failed");
    }
    digest.resize(size);
    return digest;
}

Bytes Sha256(const Bytes& data) {
    return Sha256(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

std::string ToHex(const Bytes& data) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t byte : data) {
        // High half first: 0xAF becomes "af".
        out.push_back(DIGITS[byte >> 4]);
        out.push_back(DIGITS[byte & 0x0f]);
    }
    return out;
}

std::string Base64Encode(std::string_view data) {
    // Base64 grows data by a third, so this bound keeps the encoded length within int.
    if (data.size() > static_cast<size_t>(INT_MAX) / 4 * 3) {
        Fail("Base64 input is too large");
    }
    // The extra byte takes the terminating zero that EVP_EncodeBlock writes but does not count.
    // Five bytes need 2 * 4 + 1 = 9, and the resize leaves 8.
    std::string out((data.size() + 2) / 3 * 4 + 1, '\0');
    int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                               reinterpret_cast<const unsigned char*>(data.data()),
                               static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(size));
    return out;
}

std::string Base64Encode(const Bytes& data) {
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

Bytes Base64Decode(std::string_view text) {
    size_t padding = CheckBase64(text);
    if (text.size() > static_cast<size_t>(INT_MAX)) {
        Fail("Base64 text is too large");
    }
    Bytes out(text.size() / 4 * 3);
    if (text.empty())
        return out;
    int size = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                               static_cast<int>(text.size()));
    if (size < 0) {
        Fail("Base64 text is malformed");
    }
    // EVP_DecodeBlock counts padding as decoded zero bytes. "TQ==" comes back as 3 bytes, and
    // taking off 2 leaves the single real one.
    out.resize(static_cast<size_t>(size) - padding);
    return out;
}

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ToString(const Bytes& data) {
    return std::string(data.begin(), data.end());
}

}  // namespace Engine::Crypto
