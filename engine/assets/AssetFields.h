#pragma once
// Serialized fields that hold assets: in template data an asset is named by
// its catalogue key (null for none). Cloning shares the asset, which is
// immutable once loaded. Include this header wherever a component registers
// a field of type std::shared_ptr<SomeAsset>.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TypeCast.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

// Offered by readers that take assets from the catalogue (the template
// loader): the asset is loaded as a dependency of what is being read.
class AssetFieldContext {
public:
    virtual ~AssetFieldContext() = default;
    virtual std::shared_ptr<Asset> LoadDependency(const std::string& key,
                                                  const detail::SettingsFactory& settings) = 0;
};

namespace detail {

template <class T>
std::shared_ptr<T> ReadAssetField(const Json& value, FieldReadContext& ctx) {
    if (value.is_null())
        return nullptr;
    if (!value.is_string())
        throw std::runtime_error("an asset is named by its catalogue key, not by " + value.dump());
    std::shared_ptr<Asset> asset;
    if (auto* assets = dynamic_cast<AssetFieldContext*>(&ctx)) {
        asset = assets->LoadDependency(value.get<std::string>(), SettingsFactoryFor<T>());
    } else {
        auto raw = ctx.ResolveAsset(value, typeid(T));
        return std::static_pointer_cast<T>(raw);
    }
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) {
        throw std::runtime_error("the asset '" + value.get<std::string>() + "' is not a " +
                                 ReadableTypeName(typeid(T)));
    }
    return typed;
}

}  // namespace detail

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Copy(const std::shared_ptr<T>& src, std::shared_ptr<T>& dst, const CloneContext&) {
        dst = src;
    }
    static void Read(std::shared_ptr<T>& dst, const Json& value, FieldReadContext& ctx) {
        dst = detail::ReadAssetField<T>(value, ctx);
    }
};

template <class T>
struct FieldCodec<std::vector<std::shared_ptr<T>>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Copy(const std::vector<std::shared_ptr<T>>& src,
                     std::vector<std::shared_ptr<T>>& dst, const CloneContext&) {
        dst = src;
    }
    static void Read(std::vector<std::shared_ptr<T>>& dst, const Json& value,
                     FieldReadContext& ctx) {
        if (!value.is_array())
            throw std::runtime_error("a list of asset keys was expected, not " + value.dump());
        dst.clear();
        for (const auto& item : value)
            dst.push_back(detail::ReadAssetField<T>(item, ctx));
    }
};

}  // namespace Engine
