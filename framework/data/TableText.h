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

// UTF-8 with every invalid sequence replaced by U+FFFD.
std::string DecodeUtf8(const uint8_t* data, size_t size);
std::string DecodeUtf8(const std::vector<uint8_t>& bytes);

// The table text of an asset. Bytes that do not decrypt, or that decrypt to
// something other than a gzip stream, are the plain form. Throws
// Engine::Gzip::GzipError for a decrypted gzip stream that is broken.
std::string FromAssetBytes(const std::vector<uint8_t>& bytes);

// Throws TableTextError naming the asset, the line and the column.
Engine::Json Parse(const std::string& text, std::string_view assetName);

// A top-level array, or the array under the property named like the asset.
// Throws CellReadError for any other shape.
const Engine::Json& RowArray(const Engine::Json& document, std::string_view assetName);

}  // namespace Vexil::Util::DataControl::TableText
