#pragma once
// Plain records inside components whose fields templates set (a tab's era
// labels, a card's colour set, a tree point with its slots). A record names
// its fields once:
//     static void DescribeFields(Quarn::Lobby::RecordFields<Self>& f) {
//         f.Field("_level", &Self::_level).Field("_field", &Self::_field);
//     }
// and a component then registers a field of that record, or of a list of
// them, like any other. In data a record is an object of its fields; a field
// it does not name is an error, a field left out keeps its default. Cloning
// copies every field, references into the cloned hierarchy remapped.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/platform/Json.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quarn::Lobby {

template <class T>
class RecordFields {
public:
    template <class V, class Owner>
    RecordFields& Field(std::string name, V Owner::*member) {
        _entries.push_back(
            {std::move(name),
             [member](const T& src, T& dst, const Engine::CloneContext& ctx) {
                 Engine::FieldCodec<V>::Copy(src.*member, dst.*member, ctx);
             },
             [member](T& dst, const Engine::Json& value, Engine::FieldReadContext& ctx) {
                 Engine::FieldCodec<V>::Read(dst.*member, value, ctx);
             }});
        return *this;
    }

    void Copy(const T& src, T& dst, const Engine::CloneContext& ctx) const {
        for (const Entry& entry : _entries)
            entry.copy(src, dst, ctx);
    }

    void Read(T& dst, const Engine::Json& value, Engine::FieldReadContext& ctx) const {
        if (!value.is_object())
            throw std::runtime_error("a record is an object of its fields, not " + value.dump());
        for (const auto& [key, field] : value.items()) {
            const Entry* entry = Find(key);
            if (entry == nullptr)
                throw std::runtime_error("the record has no field \"" + key + "\"");
            entry->read(dst, field, ctx);
        }
    }

    static const RecordFields& Of() {
        static const RecordFields fields = [] {
            RecordFields described;
            T::DescribeFields(described);
            return described;
        }();
        return fields;
    }

private:
    struct Entry {
        std::string name;
        std::function<void(const T&, T&, const Engine::CloneContext&)> copy;
        std::function<void(T&, const Engine::Json&, Engine::FieldReadContext&)> read;
    };

    const Entry* Find(const std::string& name) const {
        for (const Entry& entry : _entries) {
            if (entry.name == name)
                return &entry;
        }
        return nullptr;
    }

    std::vector<Entry> _entries;
};

template <class T>
concept Record = requires(RecordFields<T>& fields) {
    T::DescribeFields(fields);
};

}  // namespace Quarn::Lobby

namespace Engine {

template <Quarn::Lobby::Record T>
struct FieldCodec<T, void> {
    static void Copy(const T& src, T& dst, const CloneContext& ctx) {
        Quarn::Lobby::RecordFields<T>::Of().Copy(src, dst, ctx);
    }
    static void Read(T& dst, const Json& value, FieldReadContext& ctx) {
        Quarn::Lobby::RecordFields<T>::Of().Read(dst, value, ctx);
    }
};

template <Quarn::Lobby::Record T>
struct FieldCodec<std::vector<T>, void> {
    static void Copy(const std::vector<T>& src, std::vector<T>& dst, const CloneContext& ctx) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            FieldCodec<T>::Copy(src[i], dst[i], ctx);
    }
    static void Read(std::vector<T>& dst, const Json& value, FieldReadContext& ctx) {
        if (!value.is_array())
            throw std::runtime_error("a list of records was expected, not " + value.dump());
        dst.assign(value.size(), T());
        for (size_t i = 0; i < value.size(); ++i)
            FieldCodec<T>::Read(dst[i], value[i], ctx);
    }
};

}  // namespace Engine
