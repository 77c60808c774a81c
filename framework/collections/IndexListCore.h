#pragma once
// The part that IndexList and IndexListT share: items in a positional list with a map from each
// item's key to its position beside it. Deleting moves the last item into the freed position, so
// every operation but a growing Add takes constant time, at the cost of the order.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/collections/KeyHint.h"
#include "framework/collections/Positions.h"

namespace VexilFramework::Util::Detail {

template <class TKey, class TValue>
class IndexListCore {
public:
    // Both are made on first use, so a list that is declared and never used costs next to nothing.
    std::optional<std::unordered_map<TKey, int32_t>> Index;
    std::optional<std::vector<TValue>> Items;

    void _TryInit() {
        if (!Items)
            Items.emplace();
        if (!Index)
            Index.emplace();
    }

    int32_t Count() {
        _TryInit();
        return static_cast<int32_t>(Items->size());
    }

    bool IsEmpty() { return Count() <= 0; }

    // The count is read again before every call: items the action appends are visited too. Each
    // item is handed over as a copy, so an action that changes the list cannot pull it away.
    template <class Action>
    void ForEach(Action&& action) {
        if (!Items)
            return;
        for (size_t i = 0; i < Items->size(); ++i) {
            TValue item = (*Items)[i];
            action(item);
        }
    }

    TValue GetAt(int32_t index) {
        if (index < Count())
            return At(*Items, index);
        return TValue{};
    }

    TValue GetValue(const TKey& key) {
        _TryInit();
        auto found = Index->find(key);
        if (found == Index->end())
            return TValue{};
        return At(*Items, found->second);
    }

    bool Add(const TValue& value) {
        _TryInit();
        TKey key = KeyOf(value);
        if (Index->contains(key))
            return false;
        Index->emplace(key, Count());
        Items->push_back(value);
        return true;
    }

    bool Delete(TKey key) {
        _TryInit();
        auto found = Index->find(key);
        if (found == Index->end())
            return false;
        int32_t position = found->second;
        int32_t last = Count() - 1;
        TValue moved = At(*Items, last);
        At(*Items, last) = At(*Items, position);
        At(*Items, position) = moved;
        (*Index)[KeyOf(moved)] = position;
        Index->erase(key);
        Items->pop_back();
        return true;
    }

    bool HasValue(const TKey& key) {
        _TryInit();
        return Index->contains(key);
    }

    // Adds a missing item and never replaces a stored one; an item that cannot be null always
    // counts as stored.
    void Update(const TValue& value) {
        _TryInit();
        if (!IsNull(GetValue(KeyOf(value))))
            return;
        Add(value);
    }

    void Clear() {
        _TryInit();
        Index->clear();
        Items->clear();
    }
};

}  // namespace VexilFramework::Util::Detail
