#pragma once
// Component types register their name and serialized fields once. Cloning an
// object copies exactly those fields (references into the cloned hierarchy
// are remapped to the clone), and templates read them from data.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/scene/CloneContext.h"
#include "engine/scene/Component.h"

namespace Engine {

// Given by the template loader: resolves object references by relative path
// and asset references by key. A failure throws with the field's name.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    virtual Object* ResolveObject(const Json& reference, const std::type_info& wanted) = 0;
    virtual std::shared_ptr<void> ResolveAsset(const Json& reference,
                                               const std::type_info& wanted) = 0;
    virtual const std::string& FieldPath() const = 0;
};

// How a field's value is copied on clone and read from data. Engine and game
// headers specialise it for their own value types.
template <class V, class Enable = void>
struct FieldCodec {
    static void Copy(const V& src, V& dst, const CloneContext&) { dst = src; }
    static void Read(V& dst, const Json& value, FieldReadContext&) { dst = value.get<V>(); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Copy(const Ref<T>& src, Ref<T>& dst, const CloneContext& ctx) {
        dst = Ref<T>(ctx.RemapAs<T>(src.Get()));
    }
    static void Read(Ref<T>& dst, const Json& value, FieldReadContext& ctx) {
        if (value.is_null()) {
            dst = nullptr;
            return;
        }
        dst = Ref<T>(dynamic_cast<T*>(ctx.ResolveObject(value, typeid(T))));
    }
};

template <class T>
struct FieldCodec<std::vector<Ref<T>>> {
    static void Copy(const std::vector<Ref<T>>& src, std::vector<Ref<T>>& dst,
                     const CloneContext& ctx) {
        dst.clear();
        for (const auto& r : src)
            dst.emplace_back(ctx.RemapAs<T>(r.Get()));
    }
    static void Read(std::vector<Ref<T>>& dst, const Json& value, FieldReadContext& ctx) {
        dst.clear();
        for (const auto& item : value) {
            Ref<T> r;
            FieldCodec<Ref<T>>::Read(r, item, ctx);
            dst.push_back(r);
        }
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Copy(const E& src, E& dst, const CloneContext&) { dst = src; }
    static void Read(E& dst, const Json& value, FieldReadContext&);
};

// Enumerations that data names by text provide `bool TryParseEnumName(std::string_view, E&)`
// found by argument-dependent lookup; otherwise only numbers are accepted.
template <class E>
void FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>>::Read(E& dst, const Json& value,
                                                              FieldReadContext& ctx) {
    if (value.is_number_integer()) {
        dst = static_cast<E>(value.get<int>());
        return;
    }
    if constexpr (requires(std::string_view s, E & e) { TryParseEnumName(s, e); }) {
        if (value.is_string() && TryParseEnumName(value.get<std::string>(), dst))
            return;
    }
    throw std::runtime_error("'" + value.dump() + "' is not a value of this enumeration");
}

struct FieldInfo {
    std::string name;
    std::function<void(const Component& src, Component& dst, const CloneContext&)> copy;
    std::function<void(Component& dst, const Json& value, FieldReadContext&)> read;
};

struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    // Copies state that is not a plain field (engine components use it).
    std::function<void(const Component& src, Component& dst, const CloneContext&)> copyExtra;
};

class ComponentRegistry {
public:
    static ComponentTypeInfo& Add(ComponentTypeInfo info);
    static const ComponentTypeInfo* Find(std::string_view name);
    static const ComponentTypeInfo* Find(const std::type_info& type);
    static std::vector<std::string> Names();
};

template <class T>
class ComponentRegistration {
public:
    explicit ComponentRegistration(std::string name) {
        ComponentTypeInfo info;
        info.name = std::move(name);
        info.type = typeid(T);
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = [] {
                auto made = std::make_unique<T>();
                made->template BuiltAs<T>();
                return std::unique_ptr<Component>(std::move(made));
            };
        }
        _info = &ComponentRegistry::Add(std::move(info));
    }

    template <class V, class Owner>
    ComponentRegistration& Field(std::string name, V Owner::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.copy = [member](const Component& src, Component& dst, const CloneContext& ctx) {
            FieldCodec<V>::Copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member,
                                ctx);
        };
        f.read = [member](Component& dst, const Json& value, FieldReadContext& ctx) {
            FieldCodec<V>::Read(static_cast<T&>(dst).*member, value, ctx);
        };
        _info->fields.push_back(std::move(f));
        return *this;
    }

    // Inherits the fields a base class registered (register the base first).
    template <class Base>
    ComponentRegistration& Inherit() {
        const ComponentTypeInfo* base = ComponentRegistry::Find(typeid(Base));
        if (base != nullptr) {
            auto fields = base->fields;
            _info->fields.insert(_info->fields.begin(), fields.begin(), fields.end());
            if (base->copyExtra && !_info->copyExtra)
                _info->copyExtra = base->copyExtra;
        }
        return *this;
    }

    ComponentRegistration& CopyExtra(
        std::function<void(const Component&, Component&, const CloneContext&)> copy) {
        _info->copyExtra = std::move(copy);
        return *this;
    }

private:
    ComponentTypeInfo* _info;
};

}  // namespace Engine

// Registers a component type once, at start-up. The libraries are linked
// whole, so these registrations always run.
#define ZEMBRANT_CONCAT_INNER(a, b) a##b
#define ZEMBRANT_CONCAT(a, b) ZEMBRANT_CONCAT_INNER(a, b)
#define ZEMBRANT_REGISTER_COMPONENT(Type, Name, ...)                           \
    static const bool ZEMBRANT_CONCAT(zembrantRegistered_, __COUNTER__) = [] { \
        ::Engine::ComponentRegistration<Type> registration(Name);              \
        [[maybe_unused]] auto& r = registration;                               \
        __VA_ARGS__;                                                           \
        return true;                                                           \
    }()
