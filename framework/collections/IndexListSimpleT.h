#pragma once
// Items stored under keys that the caller gives, listed in the order they were added. Deleting
// keeps that order and therefore takes time linear in the count; lookups take constant time.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/collections/KeyHint.h"
#include "framework/collections/Positions.h"

namespace VexilFramework::Util {

template <class TKey, NullableItem TValue>
class IndexListSimpleT {
public:
    std::optional<std::unordered_map<TKey, TValue>> Index;
    std::optional<std::vector<TValue>> Items;

    IndexListSimpleT() = default;

    // The capacity counts only when the list is made; later calls leave the list as it is.
    void _TryInit(int32_t capacity) {
        if (!Items) {
            if (capacity < 0) {
                throw std::out_of_range("capacity " + std::to_string(capacity) + " is negative");
            }
            Items.emplace();
            Items->reserve(static_cast<size_t>(capacity));
        }
        if (!Index)
            Index.emplace();
    }

    int32_t Count() {
        _TryInit(0);
        return static_cast<int32_t>(Items->size());
    }

    bool IsEmpty() { return Count() <= 0; }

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
            return Detail::At(*Items, index);
        return TValue{};
    }

    TValue GetValue(const TKey& key) {
        _TryInit(0);
        auto found = Index->find(key);
        return found == Index->end() ? TValue{} : found->second;
    }

    bool Add(const TKey& key, const TValue& value) {
        _TryInit(0);
        if (Index->contains(key))
            return false;
        Index->emplace(key, value);
        Items->push_back(value);
        return true;
    }

    // Removes the first list entry equal to the stored item, which is not necessarily the one
    // added under this key when one item is stored under several keys.
    bool Delete(const TKey& key) {
        _TryInit(0);
        auto found = Index->find(key);
        if (found == Index->end())
            return false;
        TValue item = found->second;
        Index->erase(found);
        auto entry = std::find(Items->begin(), Items->end(), item);
        if (entry != Items->end())
            Items->erase(entry);
        return true;
    }

    bool HasValue(const TKey& key) {
        _TryInit(0);
        return Index->contains(key);
    }

    void Clear() {
        _TryInit(0);
        Index->clear();
        Items->clear();
    }
};

}  // namespace VexilFramework::Util
