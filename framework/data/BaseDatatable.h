#pragma once
// The row bases of every static table. A row class derives from BaseDatatable
// (int ID) or BaseDatatableStringID (string ID); which one decides the ID type
// of its container.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace Vexil::Util::DataControl {

// Marks a row class for the loader.
class IDatatable {
public:
    virtual ~IDatatable() = default;
};

class CoreDatatable : public IDatatable {
public:
    // The table text to parse; rows that gather numbered columns rewrite it.
    virtual std::string ModifyJson(const std::string& json) const { return json; }

protected:
    // Gathers the columns name0, name1, ... (or name1, name2, ... when the
    // sheet numbers from 1) of the first `length` rows of jArray into one
    // array property `name`; a missing or empty column gives T's default. The
    // numbered columns stay. Defined for int32_t, float, double, bool and
    // std::string.
    template <typename T>
    static void JsonModify(const std::string& jsonString, const std::string& name, int length,
                           nlohmann::ordered_json& jArray);
};

class BaseDatatable : public CoreDatatable {
public:
    int32_t ID = 0;
};

class BaseDatatableStringID : public CoreDatatable {
public:
    std::string ID;
};

// Each row class describes its fields once, for reading and writing rows.
template <typename Row>
class RowFields;

}  // namespace Vexil::Util::DataControl
