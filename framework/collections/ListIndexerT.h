#pragma once
// Key lookup by a key of any type over a list that the caller owns.
#include <vector>

#include "framework/collections/KeyHint.h"
#include "framework/collections/ListIndexerCore.h"

namespace VexilFramework::Util {

template <class TKey, KeyedBy<TKey> TValue>
class ListIndexerT : public Detail::ListIndexerCore<TKey, TValue> {
    using Core = Detail::ListIndexerCore<TKey, TValue>;

public:
    ListIndexerT() = default;

    ListIndexerT& Create(std::vector<TValue>* table) {
        Core::Attach(table);
        return *this;
    }
    ListIndexerT& Create(std::vector<TValue>& table) { return Create(&table); }

    template <class Action>
    void ForEach(Action&& action) {
        Core::Each(action);
    }

    // The key must not be indexed yet; a key that is raises an error and leaves the list as it
    // was, so every item in it stays findable.
    void Add(const TValue& value) {
        if (!Core::_indexer || !Core::_refTable)
            return;
        TKey key = Detail::KeyOf(value);
        Core::RequireNewKey(key);
        Core::AppendIndexed(key, value);
    }
};

}  // namespace VexilFramework::Util
