#pragma once
// A claim on a loaded asset. Each load gives a new handle; the catalogue
// keeps an asset while any handle of it is unreleased. Copies of a handle
// are the same claim: releasing one releases them all.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/platform/Json.h"

namespace Engine {

class Asset;

class AssetHandle {
public:
    AssetHandle() = default;
    // False for a default handle and once released.
    bool IsValid() const;
    const std::string& Key() const { return _key; }
    uint64_t Id() const { return _id; }
    // The asset while the handle is valid; null afterwards.
    std::shared_ptr<Asset> Get() const;

    friend bool operator==(const AssetHandle& a, const AssetHandle& b) { return a._id == b._id; }

private:
    friend class AssetCatalogueState;
    AssetHandle(uint64_t id, std::string key) : _id(id), _key(std::move(key)) {}

    uint64_t _id = 0;
    std::string _key;
};

// What a load by key gives: the asset, typed as asked, and its handle.
template <class T>
struct AssetLoad {
    std::shared_ptr<T> asset;
    AssetHandle handle;
};

namespace detail {
// Settings assets map JSON onto a game class that the engine does not know,
// so the typed load hands the catalogue a maker for its class.
struct SettingsFactory {
    const std::type_info* type = nullptr;
    std::shared_ptr<Asset> (*make)(const Json& document) = nullptr;
};
}  // namespace detail

}  // namespace Engine
