#pragma once
// A positional list of items that carry a key of any type, found by key in constant time.
#include "framework/collections/IndexListCore.h"
#include "framework/collections/KeyHint.h"

namespace VexilFramework::Util {

template <class TKey, KeyedBy<TKey> TValue>
class IndexListT : public Detail::IndexListCore<TKey, TValue> {
public:
    IndexListT() = default;
};

}  // namespace VexilFramework::Util
