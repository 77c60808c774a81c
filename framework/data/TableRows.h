#pragma once
// The start-up reader of table texts: simdjson reads a well-formed table of
// the usual shape in place, and the row reader takes its values one cell at a
// time, so no document of the whole table is built. Anything else goes to the
// document reader (TableText::Parse), which words every failure.
#include <simdjson.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"
#include "framework/data/RowFields.h"

namespace Vexil::Util::DataControl {

template <>
struct JsonSource<simdjson::dom::element> {
    static bool IsNull(const simdjson::dom::element& value) { return value.is_null(); }
    static bool IsObject(const simdjson::dom::element& value) { return value.is_object(); }
    // The value as the document reader would have read it.
    static Engine::Json ToJson(const simdjson::dom::element& value);
    template <typename F>
    static void ForEachMember(const simdjson::dom::element& object, F&& f) {
        simdjson::dom::object members = object.get_object().value_unsafe();
        for (simdjson::dom::key_value_pair member : members)
            f(member.key, member.value);
    }
};

namespace TableText {

// The row array of a well-formed table text: the bare array, or the array
// under the last property named like the asset. nullopt for any other text.
// The array lives until the next call.
std::optional<simdjson::dom::array> FastRowArray(const std::string& text,
                                                 std::string_view assetName);

}  // namespace TableText
}  // namespace Vexil::Util::DataControl
