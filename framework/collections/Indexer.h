/*
 * Files items in a hash map under the key each one reports. A duplicate is logged and answered
 * with false, so adding a sequence carries on past it.
 */
#pragma once
// A plain map from an item's integer key to the item, without positions.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/collections/KeyHint.h"
#include "framework/collections/TypeName.h"
#include "framework/core/Debug.h"

namespace VexilFramework::Util {

template <class TValue>
requires NullableItem<TValue> && IntKeyed<TValue>
class Indexer {
public:
    std::unordered_map<int32_t, TValue> Index;

    Indexer() = default;

    void Clear() { Index.clear(); }

    // A repeated key keeps the item already stored under it.
    bool AddValue(const TValue& value) {
        // Reading the key first means a null item throws ArgumentNullException before the map is
        // touched.
        int32_t key = Detail::KeyOf(value);
        if (Index.contains(key)) {
            Core::Debug::LogErrorFormat("error Indexer AddValue!!!{0}={1}", IndexTypeName(), key);
            return false;
        }
        Index.emplace(key, value);
        return true;
    }

    template <class Sequence>
    void AddValues(const Sequence& values) {
        for (const TValue& value : values)
            AddValue(value);
    }

    bool HasKey(int32_t Key) const { return Index.contains(Key); }

    TValue GetValue(int32_t key) const {
        auto found = Index.find(key);
        // The item type can be null, so a missing key gives a null value; unlike operator[], the
        // lookup inserts nothing.
        return found == Index.end() ? TValue{} : found->second;
    }

private:
    static std::string IndexTypeName() {
        return "std::unordered_map<int, " + TypeName<TValue>() + ">";
    }
};

}  // namespace VexilFramework::Util
