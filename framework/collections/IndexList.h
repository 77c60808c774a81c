#pragma once
// A positional list of items that carry an integer key, found by key in constant time.
#include <cstdint>
#include <vector>

#include "framework/collections/IndexListCore.h"
#include "framework/collections/KeyHint.h"

namespace VexilFramework::Util {

template <IntKeyed TValue>
class IndexList : public Detail::IndexListCore<int32_t, TValue> {
    using Core = Detail::IndexListCore<int32_t, TValue>;

public:
    IndexList() = default;

    using Core::Delete;
    using Core::HasValue;

    // Items already held stay; values whose keys are held are skipped.
    IndexList& Create(const std::vector<TValue>& values) {
        for (const TValue& value : values)
            Core::Add(value);
        return *this;
    }

    bool Delete(const TValue& value) {
        Core::_TryInit();
        return Core::Delete(Detail::KeyOf(value));
    }

    bool HasValue(const TValue& value) {
        Core::_TryInit();
        return Core::HasValue(Detail::KeyOf(value));
    }
};

}  // namespace VexilFramework::Util
