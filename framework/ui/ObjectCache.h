#pragma once
// A stack of free objects kept for reuse; the cache does not own them.
#include <functional>
#include <vector>

template <class T>
class ObjectCache {
public:
    ObjectCache() { freeObjects.reserve(16); }

    int Count() const { return static_cast<int>(freeObjects.size()); }
    void Add(T* obj) { freeObjects.push_back(obj); }
    // The most recently added object; null when empty.
    T* Pop() {
        if (freeObjects.empty())
            return nullptr;
        T* top = freeObjects.back();
        freeObjects.pop_back();
        return top;
    }
    // Oldest first, over a copy, so f may add to or pop from the cache.
    void ForEachValues(const std::function<void(T*)>& f) const {
        std::vector<T*> snapshot = freeObjects;
        for (T* obj : snapshot)
            f(obj);
    }

    std::vector<T*> freeObjects;
};
