/*
 * Keeps, for an object type, a list of named entries, each with a copy and a read closure built
 * from a member pointer, so members of different types fit in one vector. Copying walks the list,
 * while reading goes from the JSON keys to the entries by name. The two codecs hold no state and
 * pass their calls to S::Fields(). Member values go through Engine::FieldCodec<V>, so a listed
 * member can be a plain object in turn.
 */
#pragma once
// Serialized fields of plain objects held inside a stage component (a hero's
// health bar, an orchard's tree points): each object type lists its fields
// once, and the template loader and the clone copy them through that list.
//   template <> struct Engine::FieldCodec<TreePoint> : PlainObjectCodec<TreePoint> {};
// where TreePoint::Fields() returns its PlainFields.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quarn::Stage {

template <class S>
class PlainFields {
public:
    explicit PlainFields(std::string what) : _what(std::move(what)) {}

    // Returns itself so that a list can be written as one chained expression. The closures capture
    // the member pointer, not an object, so one list serves every instance of S.
    template <class V>
    PlainFields& Field(std::string name, V S::*member) {
        _fields.push_back(
            {std::move(name),
             [member](const S& src, S& dst, const Engine::CloneContext& ctx) {
                 Engine::FieldCodec<V>::Copy(src.*member, dst.*member, ctx);
             },
             [member](S& dst, const Engine::Json& value, Engine::FieldReadContext& ctx) {
                 Engine::FieldCodec<V>::Read(dst.*member, value, ctx);
             }});
        return *this;
    }

    void Copy(const S& src, S& dst, const Engine::CloneContext& ctx) const {
        for (const Entry& field : _fields)
            field.copy(src, dst, ctx);
    }

    // An unknown field name is refused with the object's and the field's name.
    void Read(S& dst, const Engine::Json& value, Engine::FieldReadContext& ctx) const {
        if (!value.is_object())
            throw std::runtime_error(_what + " is an object of its fields, not " + value.dump());
        // Only keys present in the JSON are written; a field left out keeps the value dst already
        // had.
        for (const auto& [key, field] : value.items()) {
            const Entry* entry = Find(key);
            if (entry == nullptr)
                throw std::runtime_error(_what + " has no field \"" + key + "\"");
            entry->read(dst, field, ctx);
        }
    }

private:
    struct Entry {
        std::string name;
        std::function<void(const S&, S&, const Engine::CloneContext&)> copy;
        std::function<void(S&, const Engine::Json&, Engine::FieldReadContext&)> read;
    };

    const Entry* Find(const std::string& name) const {
        for (const Entry& entry : _fields) {
            if (entry.name == name)
                return &entry;
        }
        return nullptr;
    }

    std::string _what;
    std::vector<Entry> _fields;
};

template <class S>
struct PlainObjectCodec {
    static void Copy(const S& src, S& dst, const Engine::CloneContext& ctx) {
        S::Fields().Copy(src, dst, ctx);
    }
    static void Read(S& dst, const Engine::Json& value, Engine::FieldReadContext& ctx) {
        S::Fields().Read(dst, value, ctx);
    }
};

template <class S>
struct PlainObjectListCodec {
    static void Copy(const std::vector<S>& src, std::vector<S>& dst,
                     const Engine::CloneContext& ctx) {
        // dst is emptied before src is read, so the two must be different vectors.
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            S::Fields().Copy(src[i], dst[i], ctx);
    }
    static void Read(std::vector<S>& dst, const Engine::Json& value,
                     Engine::FieldReadContext& ctx) {
        if (!value.is_array())
            throw std::runtime_error("a list of objects is an array, not " + value.dump());
        // Clearing first makes resize build new elements: going from two to three, all three start
        // from S's defaults, and fields missing from the JSON keep those.
        dst.clear();
        dst.resize(value.size());
        for (size_t i = 0; i < value.size(); ++i)
            S::Fields().Read(dst[i], value[i], ctx);
    }
};

}  // namespace Quarn::Stage
