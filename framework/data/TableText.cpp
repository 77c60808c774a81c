#include "framework/data/TableText.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/Gzip.h"
#include "framework/data/BytesController.h"
#include "framework/data/CellConverters.h"

namespace Vexil::Util::DataControl::TableText {
namespace {

constexpr char REPLACEMENT[] = "\xEF\xBF\xBD";

bool InRange(uint8_t byte, uint8_t low, uint8_t high) {
    return byte >= low && byte <= high;
}

// Length of the sequence a lead byte starts, with the range its first
// continuation byte must fall in; 0 for a byte that cannot start one.
size_t SequenceLength(uint8_t lead, uint8_t& low, uint8_t& high) {
    low = 0x80;
    high = 0xBF;
    if (InRange(lead, 0xC2, 0xDF))
        return 2;
    if (InRange(lead, 0xE0, 0xEF)) {
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
        return 3;
    }
    if (InRange(lead, 0xF0, 0xF4)) {
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
        return 4;
    }
    return 0;
}

}  // namespace

std::string DecodeUtf8(const uint8_t* data, size_t size) {
    std::string text;
    text.reserve(size);
    size_t i = 0;
    while (i < size) {
        uint8_t lead = data[i];
        if (lead < 0x80) {
            text.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        uint8_t low, high;
        size_t length = SequenceLength(lead, low, high);
        size_t valid = 1;
        while (length > 0 && valid < length && i + valid < size) {
            uint8_t next = data[i + valid];
            bool ok = valid == 1 ? InRange(next, low, high) : InRange(next, 0x80, 0xBF);
            if (!ok)
                break;
            ++valid;
        }
        if (length > 0 && valid == length) {
            text.append(reinterpret_cast<const char*>(data + i), length);
        } else {
            text.append(REPLACEMENT);
        }
        i += valid;
    }
    return text;
}

std::string DecodeUtf8(const std::vector<uint8_t>& bytes) {
    return DecodeUtf8(bytes.data(), bytes.size());
}

std::string FromAssetBytes(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> decrypted;
    try {
        decrypted = BytesController::Decrypt(bytes);
    } catch (const Engine::Crypto::CryptoError&) {
        return DecodeUtf8(bytes);
    }
    // A plain table that happens to be whole blocks can pass the padding
    // check; only a gzip stream is the encrypted form.
    if (!Engine::Gzip::HasGzipHeader(decrypted))
        return DecodeUtf8(bytes);
    return DecodeUtf8(Engine::Gzip::Decompress(decrypted));
}

Engine::Json Parse(const std::string& text, std::string_view assetName) {
    try {
        return Engine::Json::parse(text);
    } catch (const Engine::Json::exception& e) {
        throw TableTextError("Table " + std::string(assetName) +
                             " is not well-formed JSON: " + e.what());
    }
}

const Engine::Json& RowArray(const Engine::Json& document, std::string_view assetName) {
    if (document.is_array())
        return document;
    if (document.is_object()) {
        auto it = document.find(std::string(assetName));
        if (it != document.end())
            return *it;
        throw CellReadError("Cannot read the JSON object as the rows of " + std::string(assetName) +
                            ": it has no property \"" + std::string(assetName) +
                            "\" and the rows must be a JSON array.");
    }
    throw CellReadError("Cannot read a JSON " + std::string(document.type_name()) +
                        " as the rows of " + std::string(assetName) +
                        ": the rows must be a JSON array.");
}

}  // namespace Vexil::Util::DataControl::TableText
