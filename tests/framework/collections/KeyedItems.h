#pragma once
// Small keyed items for the keyed-container tests.
#include <cstdint>
#include <string>

#include "framework/collections/KeyHint.h"

namespace CollectionsTest {

struct Item : VexilFramework::Util::IKeyHint {
    Item(int32_t k, std::string n = {}) : key(k), name(std::move(n)) {}
    int32_t key;
    std::string name;
    int32_t _key() const override { return key; }
};

// An item held by value: it can never be null.
struct ValueItem : VexilFramework::Util::IKeyHint {
    ValueItem() = default;
    ValueItem(int32_t k, int32_t p) : key(k), payload(p) {}
    int32_t key = 0;
    int32_t payload = 0;
    int32_t _key() const override { return key; }
};

struct NamedItem : VexilFramework::Util::IKeyHintT<std::string> {
    explicit NamedItem(std::string k) : key(std::move(k)) {}
    std::string key;
    std::string _key() const override { return key; }
};

}  // namespace CollectionsTest
