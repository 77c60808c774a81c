/*
 * Checks AES-128 in ECB mode with PKCS#7 padding, SHA-256 and Base64, against published vectors,
 * by round trips and with malformed input. Test data is written as hex and turned into bytes by
 * FromHex, and Slice cuts out the blocks to compare. Rejected input has to raise CryptoError
 * rather than return partial data.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Crypto;

// Reads two digits per byte, so "0a1" gives the single byte 0x0a and the odd last digit is
// dropped. Writing the bound as i + 1 < size keeps empty input from wrapping the unsigned size.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

// There is no bounds check: from + count must not exceed data.size().
Bytes Slice(const Bytes& data, size_t from, size_t count) {
    return Bytes(data.begin() + static_cast<long>(from),
                 data.begin() + static_cast<long>(from + count));
}

const Bytes FIPS_KEY = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes SP800_KEY = FromHex("2b7e151628aed2a6abf7158809cf4f3c");

TEST(Aes128Ecb, MatchesTheFips197Block) {
    Bytes cipher = Aes128EcbEncrypt(FromHex("00112233445566778899aabbccddeeff"), FIPS_KEY);
    ASSERT_EQ(cipher.size(), 32u);  // whole block in, so PKCS#7 adds a full block of padding
    EXPECT_EQ(ToHex(Slice(cipher, 0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
}

// NIST SP 800-38A F.1.1 (ECB-AES128.Encrypt): ECB encrypts blocks
// independently, so the padded output starts with the published blocks.
TEST(Aes128Ecb, MatchesTheSp80038aEcbVectorBlockByBlock) {
    // Four blocks of 16 bytes, 64 in all. Padding adds a fifth block, hence the 80 bytes expected
    // below, and only the first 64 are compared with the vector.
    Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    Bytes cipher = Aes128EcbEncrypt(plain, SP800_KEY);
    ASSERT_EQ(cipher.size(), 80u);
    EXPECT_EQ(ToHex(Slice(cipher, 0, 64)),
              "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
              "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
    EXPECT_EQ(Aes128EcbDecrypt(cipher, SP800_KEY), plain);
}

TEST(Aes128Ecb, RoundTripsEveryLengthAroundABlock) {
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        Bytes plain(length);
        for (size_t i = 0; i < length; ++i)
            plain[i] = static_cast<uint8_t>(i * 7 + 3);
        Bytes cipher = Aes128EcbEncrypt(plain, FIPS_KEY);
        // Padding is always added: 15 bytes become 16, while 16 become 32 and 0 become 16.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes128EcbDecrypt(cipher, FIPS_KEY), plain) << length;
    }
}

// A lone ciphertext block of chosen plaintext decrypts to that plaintext as
// the final block, so its last bytes are the padding the decryptor checks.
Bytes LoneBlock(std::string_view plainHex) {
    // The 16 plaintext bytes encrypt to two blocks. Keeping only the first drops the real padding
    // block, which leaves the chosen bytes at the end.
    return Slice(Aes128EcbEncrypt(FromHex(plainHex), FIPS_KEY), 0, 16);
}

TEST(Aes128Ecb, RejectsInvalidPadding) {
    for (const char* hex : {
             "00112233445566778899aabbccddee00",  // pad length 0
             "00112233445566778899aabbccddee11",  // pad length 17
             "00112233445566778899aabbccdd0103",  // says 3, the bytes before differ
             "000102030405060708090a0b0c0d0e10",  // says 16, the bytes before differ
             "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f10",  // says 16, one byte short of sixteen 0x10
         }) {
        // Checking the last byte alone would let the 03 and 10 cases through; every byte that the
        // pad length covers has to match it.
        EXPECT_THROW(Aes128EcbDecrypt(LoneBlock(hex), FIPS_KEY), CryptoError) << hex;
    }
}

TEST(Aes128Ecb, AcceptsValidPaddingOfAnyLength) {
    EXPECT_EQ(ToHex(Aes128EcbDecrypt(LoneBlock("00112233445566778899aabbccddee01"), FIPS_KEY)),
              "00112233445566778899aabbccddee");
    EXPECT_EQ(ToHex(Aes128EcbDecrypt(LoneBlock("00112233445566778899aabbcc030303"), FIPS_KEY)),
              "00112233445566778899aabbcc");
    // Sixteen bytes of 0x10 are a full block of padding, so the result is empty and not an error.
    EXPECT_TRUE(Aes128EcbDecrypt(LoneBlock("10101010101010101010101010101010"), FIPS_KEY).empty());
}

TEST(Aes128Ecb, RejectsInputThatIsNotWholeBlocks) {
    // The text has 15 characters, so the ciphertext is one 16-byte block. Lengths 0, 1 and 15 are
    // cut from it, while 17 and 31 keep the 0x42 filler.
    Bytes cipher = Aes128EcbEncrypt(ToBytes("some table text"), FIPS_KEY);
    // Zero is a multiple of 16 but is refused too, since even empty plaintext encrypts to one
    // block.
    for (size_t length : {0u, 1u, 15u, 17u, 31u}) {
        Bytes input(length, 0x42);
        if (length <= cipher.size())
            input = Slice(cipher, 0, length);
        EXPECT_THROW(Aes128EcbDecrypt(input, FIPS_KEY), CryptoError) << length;
    }
}

TEST(Aes128Ecb, RejectsKeysThatAreNot16Bytes) {
    // 24 and 32 bytes are valid AES key sizes in general, but these functions take 128-bit keys
    // only.
    for (size_t length : {0u, 15u, 17u, 24u, 32u}) {
        Bytes key(length, 0x01);
        EXPECT_THROW(Aes128EcbEncrypt(ToBytes("x"), key), CryptoError) << length;
        EXPECT_THROW(Aes128EcbDecrypt(Bytes(16, 0), key), CryptoError) << length;
    }
}

TEST(Sha256, MatchesPublishedDigests) {
    EXPECT_EQ(ToHex(Sha256(std::string_view(""))),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ToHex(Sha256(std::string_view("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The byte and text overloads must agree on the same content.
    EXPECT_EQ(Sha256(ToBytes("abc")), Sha256(std::string_view("abc")));
}

TEST(Base64, EncodesTheRfc4648Vectors) {
    // Lengths 0 to 6 pass twice through each remainder modulo 3, which decides whether two, one or
    // no '=' signs end the text.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(ToString(Base64Decode(encoded)), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    // Lengths 1 and 256 leave one byte over, 2 leaves two, and 3 and 255 divide evenly by 3.
    for (size_t length : {1u, 2u, 3u, 255u, 256u}) {
        Bytes data = Slice(all, 0, length);
        EXPECT_EQ(Base64Decode(Base64Encode(data)), data) << length;
    }
}

TEST(Base64, RejectsMalformedText) {
    // Covers lengths that are not a multiple of 4, padding in the wrong place or amount,
    // whitespace at either end, and characters outside the standard alphabet, among them '-' and
    // '_' from the URL-safe variant.
    for (const char* text : {"Z", "Zg=", "Zm9", "Zg==Zg==", "Z===", "====", "Zm9v\n", " Zm9v",
                             "Zm-v", "Zm_v", "Zm9v!A==", "Z=g=", "=Zg="}) {
        EXPECT_THROW(Base64Decode(text), CryptoError) << text;
    }
}

}  // namespace
