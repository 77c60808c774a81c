/*
 * Turns the bytes of a table asset into text and then into JSON rows. FromAssetBytes tries
 * decryption and gzip, falls back to the raw bytes, and records which form it met; that form
 * travels with the text to Parse, where it picks the error to throw. Parse and RowArray work on a
 * whole document, while FastRowArray looks for the row array with simdjson and answers nullopt for
 * what it can't take. ToJson turns simdjson values into the document reader's type, so both routes
 * give equal values. The one state kept between calls is the parser in FastRowArray.
 */
#include "framework/data/TableText.h"

#include <simdjson.h>

#include <algorithm>

#include "engine/platform/Crypto.h"
#include "engine/platform/Gzip.h"
#include "framework/data/BytesController.h"
#include "framework/data/CellConverters.h"
#include "framework/data/TableRows.h"

namespace Vexil::Util::DataControl::TableText {
namespace {

// U+FFFD takes three bytes in UTF-8, so repaired text can outgrow its input: a lone 0xFF becomes
// three bytes.
constexpr char REPLACEMENT[] = "\xEF\xBF\xBD";

bool InRange(uint8_t byte, uint8_t low, uint8_t high) {
    return byte >= low && byte <= high;
}

// Length of the sequence a lead byte starts, with the range its first
// continuation byte must fall in; 0 for a byte that cannot start one.
size_t SequenceLength(uint8_t lead, uint8_t& low, uint8_t& high) {
    // The full continuation range holds unless a lead byte below narrows it.
    low = 0x80;
    high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (InRange(lead, 0xC2, 0xDF))
        return 2;
    if (InRange(lead, 0xE0, 0xEF)) {
        // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
        // would encode a surrogate.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
        return 3;
    }
    if (InRange(lead, 0xF0, 0xF4)) {
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
        return 4;
    }
    // Reached by stray continuation bytes, 0xC0, 0xC1 and everything from 0xF5 up.
    return 0;
}

}  // namespace

std::string DecodeUtf8(const uint8_t* data, size_t size) {
    // Tables are valid UTF-8 almost always; checking that is far cheaper than
    // rebuilding the text byte by byte.
    if (simdjson::validate_utf8(reinterpret_cast<const char*>(data), size))
        return std::string(reinterpret_cast<const char*>(data), size);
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
        // Counts the lead byte and the continuation bytes accepted so far. It starts at 1, so the
        // outer loop moves on even when the lead byte is invalid.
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
            // One mark stands for the whole accepted prefix. For E2 82 41 the prefix is E2 82, so
            // one mark is written, and 41 is read next as the letter A.
            text.append(REPLACEMENT);
        }
        i += valid;
    }
    return text;
}

std::string DecodeUtf8(const std::vector<uint8_t>& bytes) {
    return DecodeUtf8(bytes.data(), bytes.size());
}

AssetText FromAssetBytes(const std::vector<uint8_t>& bytes, std::string_view assetName) {
    std::vector<uint8_t> decrypted;
    try {
        decrypted = BytesController::Decrypt(bytes);
    } catch (const Engine::Crypto::CryptoError&) {
        // Decodes the original bytes, since there is no decrypted result to use.
        return {DecodeUtf8(bytes), AssetForm::Plain};
    }
    // A plain table that happens to be whole blocks can pass the padding
    // check; only a gzip stream is the encrypted form.
    if (!Engine::Gzip::HasGzipHeader(decrypted))
        return {DecodeUtf8(bytes), AssetForm::DecryptedWithoutGzip};
    // Past the gzip header check there is no return to plain text: a broken stream is reported
    // with the table's name in front of the gzip error's own words.
    try {
        return {DecodeUtf8(Engine::Gzip::Decompress(decrypted)), AssetForm::Encrypted};
    } catch (const Engine::Gzip::GzipError& e) {
        throw Engine::Gzip::GzipError("Table " + std::string(assetName) +
                                      " decrypts with this build's key but its gzip stream is "
                                      "broken: " +
                                      e.what());
    }
}

namespace {

// "syntax error while parsing value - invalid literal at line 1, column 3":
// the parser's own words and the place, without the text it last read.
std::string ParseFailureInWords(const std::string& text, const Engine::Json::parse_error& e) {
    std::string message = e.what();
    std::string words = "it is not well-formed JSON";
    size_t start = message.find("syntax error");
    if (start != std::string::npos) {
        // Cuts the parser's message before the part that quotes the table text; without that part,
        // everything from "syntax error" on is kept.
        size_t end = message.find("; last read", start);
        words = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    // The parser counts bytes from 1, with 0 for no position. The result is a zero-based offset,
    // held within the text so that the iterators and the search below stay in range.
    size_t offset = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
    size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
    size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    size_t column = lineStart == std::string::npos || offset == 0 ? offset + 1 : offset - lineStart;
    return words + " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Never returns, which lets the handlers in Parse end without a value. The reason is left out for
// DecryptedWithoutGzip, whose message already covers both failed readings.
[[noreturn]] void ThrowUnreadable(std::string_view assetName, AssetForm form,
                                  const std::string& reason) {
    std::string table = "Table " + std::string(assetName);
    switch (form) {
        case AssetForm::DecryptedWithoutGzip:
            throw Engine::Gzip::GzipError(table +
                                          " decrypts with this build's key but holds no gzip "
                                          "stream, and it is not plain JSON either");
        case AssetForm::Encrypted:
            throw TableTextError(table +
                                 " decrypts and unzips, but its text is not JSON: " + reason);
        case AssetForm::Plain:
            break;
    }
    throw TableTextError(table +
                         " is neither an encrypted table of this build's key nor plain "
                         "JSON: " +
                         reason);
}

}  // namespace

// The parse_error handler must stand before the one for its base class exception, or the line and
// column would be lost.
Engine::Json Parse(const std::string& text, std::string_view assetName, AssetForm form) {
    try {
        return Engine::Json::parse(text);
    } catch (const Engine::Json::parse_error& e) {
        ThrowUnreadable(assetName, form, ParseFailureInWords(text, e));
    } catch (const Engine::Json::exception&) {
        ThrowUnreadable(assetName, form, "it is not well-formed JSON");
    }
}

// The result refers into the document, so the document must outlive it; passing a temporary would
// leave the reference dangling.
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

namespace Vexil::Util::DataControl {

// Recurses through arrays and objects. The unchecked value_unsafe calls are valid only because
// each case has already matched the element's type.
Engine::Json JsonSource<simdjson::dom::element>::ToJson(const simdjson::dom::element& value) {
    using simdjson::dom::element_type;
    switch (value.type()) {
        case element_type::ARRAY: {
            Engine::Json array = Engine::Json::array();
            simdjson::dom::array items = value.get_array().value_unsafe();
            for (simdjson::dom::element item : items)
                array.push_back(ToJson(item));
            return array;
        }
        case element_type::OBJECT: {
            // A repeated key keeps its first place and its last value, as
            // the document reader keeps it.
            Engine::Json object = Engine::Json::object();
            simdjson::dom::object members = value.get_object().value_unsafe();
            for (simdjson::dom::key_value_pair member : members)
                object[std::string(member.key)] = ToJson(member.value);
            return object;
        }
        case element_type::INT64: {
            int64_t number = value.get_int64().value_unsafe();
            // simdjson reports small non-negative integers as signed, while the document reader
            // stores them as unsigned. So 5 becomes an unsigned 5 and -5 stays signed.
            if (number >= 0)
                return static_cast<uint64_t>(number);
            return number;
        }
        case element_type::UINT64:
            return value.get_uint64().value_unsafe();
        case element_type::DOUBLE:
            return value.get_double().value_unsafe();
        case element_type::STRING:
            return std::string(value.get_string().value_unsafe());
        case element_type::BOOL:
            return value.get_bool().value_unsafe();
        case element_type::NULL_VALUE:
            break;
    }
    // JSON null ends here, and nullptr builds a null value.
    return nullptr;
}

std::optional<simdjson::dom::array> TableText::FastRowArray(const std::string& text,
                                                            std::string_view assetName) {
    // One parser for every table: its buffers grow to the largest and are
    // reused for the rest.
    static simdjson::dom::parser parser;
    simdjson::dom::element document;
    // The parsed document lives in the shared parser, so this call invalidates an array returned
    // earlier.
    if (parser.parse(text).get(document) != simdjson::SUCCESS)
        return std::nullopt;
    simdjson::dom::element rows = document;
    if (document.is_object()) {
        bool found = false;
        simdjson::dom::object members = document.get_object().value_unsafe();
        // Walks all members without stopping at a match, because a repeated key must yield its
        // last value, as in the document reader. simdjson's own lookup by key would give the
        // first.
        for (simdjson::dom::key_value_pair member : members) {
            if (member.key == assetName) {
                rows = member.value;
                found = true;
            }
        }
        if (!found)
            return std::nullopt;
    }
    simdjson::dom::array array;
    // Refuses a scalar document, and also a property of the right name that holds no array.
    if (rows.get_array().get(array) != simdjson::SUCCESS)
        return std::nullopt;
    return array;
}

}  // namespace Vexil::Util::DataControl
