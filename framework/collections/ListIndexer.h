#pragma once
// Key lookup by integer key over a list that the caller owns.
#include <cstdint>
#include <vector>

#include "framework/collections/KeyHint.h"
#include "framework/collections/ListIndexerCore.h"

namespace VexilFramework::Util {

template <IntKeyed TValue>
class ListIndexer : public Detail::ListIndexerCore<int32_t, TValue> {
    using Core = Detail::ListIndexerCore<int32_t, TValue>;

public:
    ListIndexer() = default;

    using Core::Delete;

    // The caller's own list, not a copy; null before Create.
    const std::vector<TValue>* RefTable() const { return Core::_refTable; }

    // A later Create with another list lets go of the first one without changing it. A null
    // list leaves the indexer empty.
    ListIndexer& Create(std::vector<TValue>* table) {
        Core::Attach(table);
        return *this;
    }
    ListIndexer& Create(std::vector<TValue>& table) { return Create(&table); }

    template <class Action>
    void Foreach(Action&& action) {
        Core::Each(action);
    }

    // A key that is already indexed is refused with the default value.
    TValue Add(const TValue& value) {
        int32_t key = Detail::KeyOf(value);
        if (Core::HasValue(key) || !Core::_refTable || !Core::_indexer)
            return TValue{};
        Core::AppendIndexed(key, value);
        return value;
    }

    // Moves the item's entry to another key and leaves the list as it is. The item must still
    // give its old key when called and give newkey afterwards. A newkey that another item holds
    // is refused with an error before anything changes.
    TValue Swap(const TValue& value, int32_t newkey) {
        if (!Core::_indexer)
            return TValue{};
        int32_t oldKey = Detail::KeyOf(value);
        auto found = Core::_indexer->find(oldKey);
        if (found == Core::_indexer->end())
            return TValue{};
        if (newkey != oldKey)
            Core::RequireNewKey(newkey);
        int32_t position = found->second;
        Core::_indexer->erase(found);
        Core::_indexer->emplace(newkey, position);
        return value;
    }

    bool Delete(const TValue& value) { return Core::Delete(Detail::KeyOf(value)); }
};

}  // namespace VexilFramework::Util
