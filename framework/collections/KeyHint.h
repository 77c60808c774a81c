#pragma once
// Items that name their own key. The keyed containers read the key whenever they need it and
// keep it only as a map key, so an item's key must not change while a container indexes it.
//
// A container's item type is either the item itself (a value) or something that refers to it
// (a raw or shared pointer). Only the latter can be null; its default value is the null pointer.
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "framework/collections/ArgumentErrors.h"

namespace VexilFramework::Util {

class IKeyHint {
public:
    virtual ~IKeyHint() = default;
    virtual int32_t _key() const = 0;
};

template <class T>
class IKeyHintT {
public:
    virtual ~IKeyHintT() = default;
    virtual T _key() const = 0;
};

namespace Detail {

// Item types that refer to their item and can therefore be null.
template <class V>
concept Nullable = requires(const V& v) {
    { v == nullptr } -> std::convertible_to<bool>;
    *v;
};

template <class V>
struct ItemOf {
    using Type = V;
};
template <Nullable V>
struct ItemOf<V> {
    using Type = std::remove_cvref_t<decltype(*std::declval<const V&>())>;
};

template <class V>
using ItemType = typename ItemOf<V>::Type;

template <class V>
bool IsNull(const V& value) {
    if constexpr (Nullable<V>) {
        return value == nullptr;
    } else {
        return false;
    }
}

// Reading a key needs an item: a null one is refused with an error instead of being read.
template <class V>
auto KeyOf(const V& value) {
    if constexpr (Nullable<V>) {
        if (value == nullptr)
            throw ArgumentNullException("value");
        return (*value)._key();
    } else {
        return value._key();
    }
}

}  // namespace Detail

template <class V>
concept IntKeyed = std::derived_from<Detail::ItemType<V>, IKeyHint>;

template <class V, class TKey>
concept KeyedBy = std::derived_from<Detail::ItemType<V>, IKeyHintT<TKey>>;

template <class V>
concept NullableItem = Detail::Nullable<V>;

}  // namespace VexilFramework::Util
