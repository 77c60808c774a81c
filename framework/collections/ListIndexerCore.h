#pragma once
// The part that ListIndexer and ListIndexerT share: a map from each item's key to its position in
// a list that the caller owns. The indexer neither copies nor owns the list; the caller keeps it
// alive while the indexer refers to it. Changes the owner makes to the list directly are not seen
// until Build runs again; until then a stale position is reported as an error, never read.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/collections/ArgumentErrors.h"
#include "framework/collections/KeyHint.h"
#include "framework/collections/KeyText.h"
#include "framework/collections/Positions.h"
#include "framework/collections/TypeName.h"

namespace VexilFramework::Util::Detail {

template <class TKey, class TValue>
class ListIndexerCore {
public:
    int32_t Count() const { return _refTable ? static_cast<int32_t>(_refTable->size()) : 0; }

    // A repeated key ends the build with an error: the positions before it stay mapped, the
    // rest do not, and the list is left as it is.
    void Build() {
        if (!_refTable)
            return;
        _tryInit();
        _indexer->clear();
        for (size_t i = 0; i < _refTable->size(); ++i) {
            TKey key = KeyOf((*_refTable)[i]);
            if (_indexer->contains(key)) {
                throw ArgumentException("key is already",
                                        "TyeName : " + ListTypeName() + ",Key:" + KeyText(key));
            }
            _indexer->emplace(key, static_cast<int32_t>(i));
        }
    }

    // Without a list this behaves as on an empty one: a negative position is still an error.
    TValue GetAt(int32_t index) const {
        if (index < 0)
            CheckPosition(index, static_cast<size_t>(Count()));
        if (index < Count())
            return At(*_refTable, index);
        return TValue{};
    }

    bool Delete(TKey key) {
        if (!_indexer || !_refTable)
            return false;
        auto found = _indexer->find(key);
        if (found == _indexer->end())
            return false;
        std::vector<TValue>& list = *_refTable;
        int32_t position = found->second;
        int32_t last = Count() - 1;
        TValue moved = At(list, last);
        At(list, last) = At(list, position);
        At(list, position) = moved;
        (*_indexer)[KeyOf(moved)] = position;
        _indexer->erase(key);
        list.pop_back();
        return true;
    }

    TValue GetValue(const TKey& key) const {
        if (!_indexer || !_refTable)
            return TValue{};
        auto found = _indexer->find(key);
        if (found == _indexer->end())
            return TValue{};
        return At(*_refTable, found->second);
    }

    bool HasValue(const TKey& key) const { return _indexer && _indexer->contains(key); }

protected:
    void _tryInit() {
        if (!_indexer)
            _indexer.emplace();
    }

    void Attach(std::vector<TValue>* table) {
        _tryInit();
        _indexer->clear();
        _refTable = table;
        Build();
    }

    // The count is read again before every call; each item is handed over as a copy, so an
    // action that changes the list cannot pull the item away under it.
    template <class Action>
    void Each(Action&& action) {
        if (!_refTable)
            return;
        for (size_t i = 0; i < _refTable->size(); ++i) {
            TValue item = (*_refTable)[i];
            action(item);
        }
    }

    // Adding a key that is already indexed would leave an item in the list that no key finds,
    // so it is refused before anything changes.
    void RequireNewKey(const TKey& key) const {
        if (_indexer && _indexer->contains(key)) {
            throw ArgumentException("An item with the same key has already been added. Key: " +
                                    KeyText(key));
        }
    }

    void AppendIndexed(const TKey& key, const TValue& value) {
        _refTable->push_back(value);
        _indexer->emplace(key, Count() - 1);
    }

    static std::string ListTypeName() { return "std::vector<" + TypeName<TValue>() + ">"; }

    std::optional<std::unordered_map<TKey, int32_t>> _indexer;
    std::vector<TValue>* _refTable = nullptr;
};

}  // namespace VexilFramework::Util::Detail
