#pragma once
// The definition of DataContainer::LoadData. Only the files that instantiate
// it include this (it brings in the JSON reader); readers include
// DataContainer.h or GetData.h.
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/data/DataContainer.h"
#include "framework/data/RowFields.h"
#include "framework/data/TableRows.h"
#include "framework/data/TableText.h"

namespace Vexil::Util::DataControl {

template <typename TKey, typename TData>
requires(std::is_same_v<TKey, int32_t>&& IntIdRow<TData>) ||
    (std::is_same_v<TKey, std::string> &&
     StringIdRow<TData>)void DataContainer<TKey, TData>::LoadData(const std::vector<uint8_t>&
                                                                      bytesData) {
    Clear();
    const RowFields<TData>& fields = TData::Fields();
    const std::string assetName = fields.AssetName();
    TableText::AssetText asset = TableText::FromAssetBytes(bytesData, assetName);
    std::string text = TData().ModifyJson(asset.Text);
    // The usual table reads in place; any other text is read whole, so its
    // failure is worded and logged as always.
    std::optional<simdjson::dom::array> fast = TableText::FastRowArray(text, assetName);
    Engine::Json document;
    if (!fast)
        document = TableText::Parse(text, assetName, asset.Form);
    try {
        RowReadResult<TData> read = fast
                                        ? fields.ReadRowRange(*fast, fast->size())
                                        : fields.ReadRows(TableText::RowArray(document, assetName));
        size_t storable = read.FirstUnstorableRow.value_or(read.Rows.size());
        for (size_t i = 0; i < storable; ++i)
            Add(std::move(read.Rows[i]));
        if (read.FirstUnstorableRow)
            throw CellReadError(read.UnstorableReason);
    } catch (const std::exception& e) {
        Engine::Log::Error("Failed to parse data from json. Data : " + assetName +
                           " Message: " + e.what());
    }
}

}  // namespace Vexil::Util::DataControl
