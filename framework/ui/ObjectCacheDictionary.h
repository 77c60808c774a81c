#pragma once
// Free objects kept for reuse under a key, each key with its own stack.
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/ui/ObjectCache.h"

template <class TKey, class T>
class ObjectCacheDictionary {
public:
    void Add(const TKey& key, T* obj) {
        auto it = _index.find(key);
        if (it == _index.end()) {
            it = _index.emplace(key, cacheList.size()).first;
            cacheList.emplace_back(key, std::make_unique<ObjectCache<T>>());
        }
        cacheList[it->second].second->Add(obj);
    }
    T* Pop(const TKey& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : cacheList[it->second].second->Pop();
    }
    // Key by key in the order the keys first came.
    void ForEachValues(const std::function<void(T*)>& f) const {
        for (const auto& entry : cacheList)
            entry.second->ForEachValues(f);
    }
    void Clear() {
        cacheList.clear();
        _index.clear();
    }

    std::vector<std::pair<TKey, std::unique_ptr<ObjectCache<T>>>> cacheList;

private:
    std::unordered_map<TKey, size_t> _index;
};
