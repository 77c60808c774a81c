/*
 * Gathers numbered sheet columns into one JSON array per row. The column range is found once by
 * searching the table text, then applied to the parsed rows, so every gathered array has the same
 * length even where a row lacks some of the columns.
 */
#include "engine/platform/Json.h"
#include "framework/data/BaseDatatable.h"
#include "framework/data/RowFields.h"

namespace Vexil::Util::DataControl {
namespace {

// Missing, null and empty-text cells are handled here, so the CellValue readers only get cells
// with content.
template <typename T>
T ColumnValue(const Engine::Json& row, const std::string& column) {
    auto it = row.find(column);
    if (it == row.end() || it->is_null())
        return T{};
    if (it->is_string() && it->get_ref<const std::string&>().empty())
        return T{};
    if constexpr (std::is_same_v<T, int32_t>) {
        return CellValue::Int(*it);
    } else if constexpr (std::is_same_v<T, float>) {
        return CellValue::Float(*it);
    } else if constexpr (std::is_same_v<T, double>) {
        return static_cast<double>(CellValue::Float(*it));
    } else if constexpr (std::is_same_v<T, bool>) {
        return CellValue::Bool(*it);
    } else {
        return CellValue::String(*it);
    }
}

}  // namespace

template <typename T>
void CoreDatatable::JsonModify(const std::string& jsonString, const std::string& name, int length,
                               nlohmann::ordered_json& jArray) {
    // Sheets number their columns from 0 or from 1 (reward1, reward2, ...);
    // counting only from 0 would gather nothing from the latter.
    const int first = jsonString.find(name + "0") != std::string::npos ? 0 : 1;
    // Counting stops at the first number that the text lacks, and count ends one past the last
    // column. With reward1, reward2 and reward4, first is 1 and count is 3, so reward4 is not
    // gathered.
    int count = first;
    while (jsonString.find(name + std::to_string(count)) != std::string::npos)
        ++count;
    if (!jArray.is_array())
        return;
    // A negative length counts as 0, and one beyond the table is cut to its row count.
    size_t rows = std::min(static_cast<size_t>(std::max(length, 0)), jArray.size());
    for (size_t i = 0; i < rows; ++i) {
        Engine::Json& row = jArray[i];
        if (!row.is_object())
            continue;
        Engine::Json gathered = Engine::Json::array();
        // For columns 1 and 2, a row holding only reward1 = 5 gives [5, 0] for int32_t.
        for (int k = first; k < count; ++k)
            gathered.push_back(ColumnValue<T>(row, name + std::to_string(k)));
        row[name] = std::move(gathered);
    }
}

// The template body is visible only in this source file, so each element type that other files use
// needs an explicit instantiation here; a new type without one fails to link.
template void CoreDatatable::JsonModify<int32_t>(const std::string&, const std::string&, int,
                                                 nlohmann::ordered_json&);
template void CoreDatatable::JsonModify<float>(const std::string&, const std::string&, int,
                                               nlohmann::ordered_json&);
template void CoreDatatable::JsonModify<double>(const std::string&, const std::string&, int,
                                                nlohmann::ordered_json&);
template void CoreDatatable::JsonModify<bool>(const std::string&, const std::string&, int,
                                              nlohmann::ordered_json&);
template void CoreDatatable::JsonModify<std::string>(const std::string&, const std::string&, int,
                                                     nlohmann::ordered_json&);

}  // namespace Vexil::Util::DataControl
