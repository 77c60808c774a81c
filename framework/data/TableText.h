#pragma once
// From a table asset's bytes to its row array: the encrypted or plain form,
// the UTF-8 text, the JSON document and the array that holds the rows.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"

namespace Vexil::Util::DataControl::TableText {

// A table text that is not well-formed JSON. The loader does not catch it:
// it ends the loading of the remaining tables.
class TableTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How an asset's bytes became its text; it decides the words of a failure.
enum class AssetForm {
    Encrypted,  // decrypted with this build's key and unzipped
    Plain,      // not decryptable, so read as plain text
    // Decrypts with this build's key but holds no gzip stream: a plain table
    // whose bytes pass the padding check by chance, or nothing readable.
    DecryptedWithoutGzip,
};

struct AssetText {
    std::string Text;
    AssetForm Form = AssetForm::Plain;
};

// UTF-8 with every invalid sequence replaced by U+FFFD.
std::string DecodeUtf8(const uint8_t* data, size_t size);
std::string DecodeUtf8(const std::vector<uint8_t>& bytes);

// The table text of an asset and the form it was read in. Bytes that do not
// decrypt, or that decrypt to something other than a gzip stream, are read
// as plain text. Throws Engine::Gzip::GzipError naming the asset for a
// decrypted gzip stream that is broken.
AssetText FromAssetBytes(const std::vector<uint8_t>& bytes, std::string_view assetName);

// Throws, naming the asset and saying why in words (never the text itself):
// Engine::Gzip::GzipError when the bytes decrypted but held no gzip stream,
// TableTextError otherwise, with the line and the column.
Engine::Json Parse(const std::string& text, std::string_view assetName,
                   AssetForm form = AssetForm::Plain);

// A top-level array, or the array under the property named like the asset.
// Throws CellReadError for any other shape.
const Engine::Json& RowArray(const Engine::Json& document, std::string_view assetName);

}  // namespace Vexil::Util::DataControl::TableText
