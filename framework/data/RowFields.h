#pragma once
// The once-per-class description of a row's fields: name, kind, member and,
// for array cells, the cell converter. It maps table rows (JSON objects) onto
// row objects and back, and tells tools which kind of value each field holds.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/platform/Json.h"
#include "framework/data/BaseDatatable.h"
#include "framework/data/CellConverters.h"
#include "framework/data/EnumNames.h"

namespace Vexil::Util::DataControl {

enum class CellKind {
    Int,
    Float,
    Bool,
    String,
    Enum,
    IntArray,
    FloatArray,
    DoubleArray,
    BoolArray,
    StringArray,
    EnumArray,
    FloatList,  // a plain JSON array of numbers, read without a converter
    // Plain JSON arrays too, as the text hook makes of numbered columns.
    IntList,
    BoolList,
    StringList,
};

const char* CellKindName(CellKind kind);

struct FieldDescription {
    std::string_view Name;
    CellKind Kind = CellKind::Int;
    std::string_view EnumType;                    // Enum and EnumArray only
    std::span<const std::string_view> EnumNames;  // Enum and EnumArray only
};

// Scalar cells as the table reader takes them: numbers for numbers (also as
// numeric text), member names or numbers for enumerations, and text, null or
// a number for strings. Anything else throws CellReadError.
namespace CellValue {
int32_t Int(const Engine::Json& cell);
float Float(const Engine::Json& cell);
bool Bool(const Engine::Json& cell);
std::string String(const Engine::Json& cell);
std::vector<float> FloatList(const Engine::Json& cell);
std::vector<int32_t> IntList(const Engine::Json& cell);
std::vector<bool> BoolList(const Engine::Json& cell);
std::vector<std::string> StringList(const Engine::Json& cell);
int32_t EnumNumber(const Engine::Json& cell, std::span<const std::string_view> names,
                   std::string_view typeName);
// A short text of the value for messages; never the whole of a nested value.
std::string Describe(const Engine::Json& cell);
}  // namespace CellValue

// The row class's asset name: its name without every "Datatable", then
// without every "Data".
std::string AssetNameOf(std::string_view className);

template <typename Row>
struct RowField {
    FieldDescription Description;
    std::function<void(Row&, const Engine::Json&)> Read;
    std::function<Engine::Json(const Row&)> Write;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// A scalar field, or a plain list.
template <typename Row, typename M>
RowField<Row> Cell(std::string_view name, M Row::*member) {
    RowField<Row> field;
    field.Description.Name = name;
    if constexpr (std::is_same_v<M, int32_t>) {
        field.Description.Kind = CellKind::Int;
        field.Read = [member](Row& row, const Engine::Json& c) { row.*member = CellValue::Int(c); };
    } else if constexpr (std::is_same_v<M, float>) {
        field.Description.Kind = CellKind::Float;
        field.Read = [member](Row& row, const Engine::Json& c) {
            row.*member = CellValue::Float(c);
        };
    } else if constexpr (std::is_same_v<M, bool>) {
        field.Description.Kind = CellKind::Bool;
        field.Read = [member](Row& row, const Engine::Json& c) {
            row.*member = CellValue::Bool(c);
        };
    } else if constexpr (std::is_same_v<M, std::string>) {
        field.Description.Kind = CellKind::String;
        field.Read = [member](Row& row, const Engine::Json& c) {
            row.*member = CellValue::String(c);
        };
    } else if constexpr (std::is_same_v<M, std::vector<float>>) {
        field.Description.Kind = CellKind::FloatList;
        field.Read = [member](Row& row, const Engine::Json& c) {
            row.*member = CellValue::FloatList(c);
        };
    } else if constexpr (std::is_same_v<M, std::vector<int32_t>>) {
        field.Description.Kind = CellKind::IntList;
        field.Read = [member](Row& row, const Engine::Json& c) {
            row.*member = CellValue::IntList(c);
        };
    } else if constexpr (std::is_same_v<M, std::vector<bool>>) {
        field.Description.Kind = CellKind::BoolList;
        field.Read = [member](Row& row, const Engine::Json& c) {
            row.*member = CellValue::BoolList(c);
        };
    } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
        field.Description.Kind = CellKind::StringList;
        field.Read = [member](Row& row, const Engine::Json& c) {
            row.*member = CellValue::StringList(c);
        };
    } else {
        static_assert(NamedEnum<M>, "a scalar cell is int32_t, float, bool, string or an enum");
        field.Description.Kind = CellKind::Enum;
        field.Description.EnumType = EnumTypeName<M>();
        field.Description.EnumNames = EnumNames<M>();
        field.Read = [member](Row& row, const Engine::Json& c) {
            row.*member =
                static_cast<M>(CellValue::EnumNumber(c, EnumNames<M>(), EnumTypeName<M>()));
        };
    }
    field.Write = [member](const Row& row) -> Engine::Json {
        if constexpr (NamedEnum<M>) {
            return EnumText(row.*member);
        } else {
            return row.*member;
        }
    };
    return field;
}

template <typename Converter>
constexpr CellKind ArrayKindOf() {
    using E = typename Converter::Element;
    if constexpr (std::is_same_v<Converter, StringToIntArrayConverter>) {
        return CellKind::IntArray;
    } else if constexpr (std::is_same_v<Converter, StringToFloatArrayConverter>) {
        return CellKind::FloatArray;
    } else if constexpr (std::is_same_v<Converter, StringToDoubleArrayConverter>) {
        return CellKind::DoubleArray;
    } else if constexpr (std::is_same_v<Converter, StringToBoolArrayConverter>) {
        return CellKind::BoolArray;
    } else if constexpr (std::is_same_v<Converter, StringToStringArrayConverter>) {
        return CellKind::StringArray;
    } else {
        static_assert(std::is_same_v<Converter, StringToEnumArrayConverter<E>>,
                      "an array cell has one of the cell converters");
        return CellKind::EnumArray;
    }
}

// An array field read through its cell converter. A null cell leaves the
// array empty.
template <typename Row, typename M, typename Converter>
RowField<Row> Cell(std::string_view name, M Row::*member, Converter) {
    static_assert(std::is_same_v<M, std::vector<typename Converter::Element>>,
                  "the field's type is a vector of the converter's element");
    RowField<Row> field;
    field.Description.Name = name;
    field.Description.Kind = ArrayKindOf<Converter>();
    if constexpr (NamedEnum<typename Converter::Element>) {
        using E = typename Converter::Element;
        field.Description.EnumType = EnumTypeName<E>();
        field.Description.EnumNames = EnumNames<E>();
    }
    field.Read = [member](Row& row, const Engine::Json& cell) {
        row.*member = Converter::Read(cell).value_or(M{});
    };
    field.Write = [member](const Row& row) { return Converter::Write(row.*member); };
    return field;
}

// What the row reader needs of one JSON value, for each JSON reader: the
// document type here, and the start-up reader's own (DataContainerLoad.h).
template <typename Value>
struct JsonSource;

template <>
struct JsonSource<Engine::Json> {
    static bool IsNull(const Engine::Json& value) { return value.is_null(); }
    static bool IsObject(const Engine::Json& value) { return value.is_object(); }
    static const Engine::Json& ToJson(const Engine::Json& value) { return value; }
    // f(std::string_view key, const Engine::Json& value), in the object's order.
    template <typename F>
    static void ForEachMember(const Engine::Json& object, F&& f) {
        for (const auto& [key, value] : object.items())
            f(std::string_view(key), value);
    }
};

template <typename Row>
struct RowReadResult {
    std::vector<std::shared_ptr<Row>> Rows;
    // The first row that cannot be stored (a string ID that is absent or
    // null, or a null row); the rows before it are stored.
    std::optional<size_t> FirstUnstorableRow;
    std::string UnstorableReason;
};

template <typename Row>
class RowFields {
public:
    static constexpr bool INT_ID = std::is_base_of_v<BaseDatatable, Row>;
    static constexpr bool STRING_ID = std::is_base_of_v<BaseDatatableStringID, Row>;

    explicit RowFields(std::vector<RowField<Row>> ownFields) {
        _fields.push_back(IdField());
        for (auto& field : ownFields)
            _fields.push_back(std::move(field));
        for (size_t i = 0; i < _fields.size(); ++i)
            _byName.emplace(_fields[i].Description.Name, i);
    }

    std::string_view ClassName() const { return Row::NAME; }
    std::string AssetName() const { return AssetNameOf(Row::NAME); }
    const std::vector<RowField<Row>>& All() const { return _fields; }

    const RowField<Row>* Find(std::string_view name) const {
        auto it = _byName.find(name);
        return it == _byName.end() ? nullptr : &_fields[it->second];
    }

    std::vector<FieldDescription> Describe() const {
        std::vector<FieldDescription> descriptions;
        for (const auto& field : _fields)
            descriptions.push_back(field.Description);
        return descriptions;
    }

    // Maps every row of a JSON array; throws CellReadError (with the row and
    // field in its message) for a value that a field cannot take.
    RowReadResult<Row> ReadRows(const Engine::Json& rows) const {
        if (!rows.is_array()) {
            throw CellReadError("Cannot read " + CellValue::Describe(rows) +
                                " as the array of rows of " + std::string(Row::NAME) + ".");
        }
        return ReadRowRange(rows, rows.size());
    }

    // The same over any range of JSON values that JsonSource knows, so a
    // faster reader of the table text shares every rule and message.
    template <typename Range>
    RowReadResult<Row> ReadRowRange(const Range& rows, size_t count) const {
        RowReadResult<Row> result;
        result.Rows.reserve(count);
        size_t index = 0;
        for (const auto& element : rows) {
            using Source = JsonSource<std::decay_t<decltype(element)>>;
            if (Source::IsNull(element)) {
                NoteUnstorable(result, index,
                               "Object reference not set to an instance of an object.");
                result.Rows.push_back(nullptr);
            } else {
                bool idMissing = true;
                result.Rows.push_back(ReadRow<Source>(element, index, idMissing));
                if (STRING_ID && idMissing)
                    NoteUnstorable(result, index, "Value cannot be null. (Parameter 'key')");
            }
            ++index;
        }
        return result;
    }

    Engine::Json WriteRow(const Row& row) const {
        Engine::Json object = Engine::Json::object();
        for (const auto& field : _fields)
            object[std::string(field.Description.Name)] = field.Write(row);
        return object;
    }

private:
    static RowField<Row> IdField() {
        static_assert(INT_ID != STRING_ID,
                      "a row derives from BaseDatatable or BaseDatatableStringID");
        RowField<Row> field;
        field.Description.Name = "ID";
        field.Description.Kind = INT_ID ? CellKind::Int : CellKind::String;
        field.Read = [](Row& row, const Engine::Json& cell) {
            if constexpr (INT_ID) {
                row.ID = CellValue::Int(cell);
            } else {
                row.ID = CellValue::String(cell);
            }
        };
        field.Write = [](const Row& row) -> Engine::Json { return row.ID; };
        return field;
    }

    static void NoteUnstorable(RowReadResult<Row>& result, size_t index, const char* reason) {
        if (result.FirstUnstorableRow)
            return;
        result.FirstUnstorableRow = index;
        result.UnstorableReason = reason;
    }

    // idMissing: whether the row lacks an ID, or its last ID is null.
    template <typename Source, typename Element>
    std::shared_ptr<Row> ReadRow(const Element& element, size_t index, bool& idMissing) const {
        if (!Source::IsObject(element)) {
            throw CellReadError("Cannot read " + CellValue::Describe(Source::ToJson(element)) +
                                " as a row of " + std::string(Row::NAME) + ". Path '[" +
                                std::to_string(index) + "]'.");
        }
        auto row = std::make_shared<Row>();
        Source::ForEachMember(element, [&](std::string_view key, const auto& cell) {
            if (key == "ID")
                idMissing = Source::IsNull(cell);
            const RowField<Row>* field = Find(key);
            if (field == nullptr)
                return;
            try {
                field->Read(*row, Source::ToJson(cell));
            } catch (const std::exception& e) {
                throw CellReadError(std::string(e.what()) + " Path '[" + std::to_string(index) +
                                    "]." + std::string(key) + "'.");
            }
        });
        return row;
    }

    std::vector<RowField<Row>> _fields;
    std::unordered_map<std::string_view, size_t> _byName;
};

}  // namespace Vexil::Util::DataControl
