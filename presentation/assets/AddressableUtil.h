#pragma once
// The one way game code takes content out of the asset catalogue: a template
// by key (for the caller to instantiate), one asset by key, every asset of a
// label, and the release of a handle the caller kept. Nothing is cached here;
// whoever holds a handle owns what it loaded.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "framework/core/SingletonTypeNames.h"

namespace Quarn::Util {

namespace AddressableDetail {

// "'key' 어드레서블 로드를 실패하였습니다": what every failed load by key throws.
std::runtime_error LoadFailed(const std::string& key);
// "<full type name> is null": a template without the component asked for.
std::runtime_error ComponentMissing(const std::type_info& type);
void LogLabelEmpty(const std::string& label);

}  // namespace AddressableDetail

template <class T>
class AddressableUtil {
public:
    // The component T of the catalogue's own copy of the template, and the
    // template's handle. Throws the load failure, or "<T> is null".
    static Engine::Task<std::pair<T*, Engine::AssetHandle>> AsyncLoadAddressableWithGameObject(
        std::string addressableKey);
    // The same within the current frame.
    static std::pair<T*, Engine::AssetHandle> SyncLoadAddressableWithGameObject(
        const std::string& addressableKey);
    static Engine::Task<std::pair<std::shared_ptr<T>, Engine::AssetHandle>> AsyncLoadAddressable(
        std::string addressableKey);
    // Every asset of the label that is a T, in catalogue order; none (and one
    // error line) when there is none or the load fails. What a label loads
    // stays loaded.
    static Engine::Task<std::optional<std::vector<std::shared_ptr<T>>>> AsyncLoadAddressableLabel(
        std::string label);
    // A default or already released handle is ignored.
    static void ReleaseAddressable(const Engine::AssetHandle& handle) {
        if (handle.IsValid())
            Engine::Assets::Release(handle);
    }

private:
    static std::pair<T*, Engine::AssetHandle> ComponentOf(
        const Engine::AssetLoad<Engine::TemplateAsset>& loaded, const std::string& key);
};

template <class T>
std::pair<T*, Engine::AssetHandle> AddressableUtil<T>::ComponentOf(
    const Engine::AssetLoad<Engine::TemplateAsset>& loaded, const std::string& key) {
    if (!loaded.asset || loaded.asset->Root() == nullptr)
        throw AddressableDetail::LoadFailed(key);
    T* component = loaded.asset->template GetComponent<T>();
    if (component == nullptr)
        throw AddressableDetail::ComponentMissing(typeid(T));
    return {component, loaded.handle};
}

template <class T>
Engine::Task<std::pair<T*, Engine::AssetHandle>>
AddressableUtil<T>::AsyncLoadAddressableWithGameObject(std::string addressableKey) {
    Engine::AssetLoad<Engine::TemplateAsset> loaded;
    try {
        loaded = co_await Engine::Assets::LoadAsync<Engine::TemplateAsset>(addressableKey);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (const std::exception&) {
        throw AddressableDetail::LoadFailed(addressableKey);
    }
    co_return ComponentOf(loaded, addressableKey);
}

template <class T>
std::pair<T*, Engine::AssetHandle> AddressableUtil<T>::SyncLoadAddressableWithGameObject(
    const std::string& addressableKey) {
    Engine::AssetLoad<Engine::TemplateAsset> loaded;
    try {
        loaded = Engine::Assets::Load<Engine::TemplateAsset>(addressableKey);
    } catch (const std::exception&) {
        throw AddressableDetail::LoadFailed(addressableKey);
    }
    return ComponentOf(loaded, addressableKey);
}

template <class T>
Engine::Task<std::pair<std::shared_ptr<T>, Engine::AssetHandle>>
AddressableUtil<T>::AsyncLoadAddressable(std::string addressableKey) {
    Engine::AssetLoad<T> loaded;
    try {
        loaded = co_await Engine::Assets::LoadAsync<T>(addressableKey);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (const std::exception&) {
        throw AddressableDetail::LoadFailed(addressableKey);
    }
    if (!loaded.asset)
        throw AddressableDetail::LoadFailed(addressableKey);
    co_return std::make_pair(std::move(loaded.asset), loaded.handle);
}

template <class T>
Engine::Task<std::optional<std::vector<std::shared_ptr<T>>>>
AddressableUtil<T>::AsyncLoadAddressableLabel(std::string label) {
    std::vector<std::shared_ptr<T>> list;
    bool failed = false;
    try {
        list = co_await Engine::Assets::LoadByLabelAsync<T>(label);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Warning(e.what());
        failed = true;
    }
    if (failed || list.empty()) {
        AddressableDetail::LogLabelEmpty(label);
        co_return std::nullopt;
    }
    co_return list;
}

}  // namespace Quarn::Util
