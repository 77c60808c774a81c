#pragma once
// A map that iterates in the order its keys were first added: table lookups
// hand rows out in file order, and grouped tables keep their groups in the
// order the IDs first appeared.
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vexil::Util::DataControl {

template <typename K, typename V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    bool Contains(const K& key) const { return _index.find(key) != _index.end(); }

    // Adds the entry unless the key is present; returns whether it was added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key))
            return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
        return true;
    }

    // The value under the key, created empty at the end when absent.
    V& GetOrAdd(const K& key) {
        auto it = _index.find(key);
        if (it != _index.end())
            return _entries[it->second].second;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }
    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<K, size_t> _index;
};

}  // namespace Vexil::Util::DataControl
