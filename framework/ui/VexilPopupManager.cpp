/*
 * Turns a popup class into a live popup and keeps track of the result. Create finds the class's
 * attribute, LoadTemplate fetches the template from the store it names, and Register hides the
 * copy, sets its owner and lists it. Show in the header reuses a listed popup where it can, and
 * calls DestroyInactivePopup before it creates one. The list holds references that can go null, so
 * the counting methods prune it first.
 */
#include "framework/ui/VexilPopupManager.h"

#include <algorithm>
#include <exception>

#include "engine/assets/Assets.h"
#include "engine/assets/TypeCast.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/core/Debug.h"
#include "framework/core/VexilBuildSetting.h"

namespace VexilFramework::UI {

namespace {

constexpr const char* PREFIX = "[ VexilPopupManager ] ";

}  // namespace

// Returns null after logging when any step fails. The typed Create<T> casts the result straight to
// T, so an override must return a popup of the requested class or null.
VexilPopup* VexilPopupManager::Create(const PopupClass& popupClass) {
    const PopupAttribute* attribute = GetPopupAttribute(*popupClass.type);
    if (attribute == nullptr) {
        Core::Debug::LogError(std::string(PREFIX) + "팝업 로드 실패. " + popupClass.name +
                              "에 Popup 어트리뷰트를 추가해주세요.");
        return nullptr;
    }
    std::shared_ptr<Engine::TemplateAsset> source = LoadTemplate(*attribute);
    if (source == nullptr || source->Root() == nullptr) {
        Engine::Log::Error(std::string(PREFIX) + "팝업 로드 실패. " + popupClass.name +
                           "의 Popup 어트리뷰트 path를 확인해주세요.");
        return nullptr;
    }
    // The copy is made under the manager's own transform.
    return Register(source->Instantiate(GetTransform()), popupClass);
}

std::shared_ptr<Engine::TemplateAsset> VexilPopupManager::LoadTemplate(
    const PopupAttribute& attribute) {
    // An absent store gets its own log line here, and Create then logs its general path error as
    // well.
    auto fromStore = [&](const std::shared_ptr<AssetBundle>& store,
                         const char* missing) -> std::shared_ptr<Engine::TemplateAsset> {
        if (store == nullptr) {
            Engine::Log::Error(std::string(PREFIX) + missing);
            return nullptr;
        }
        return store->LoadAsset(attribute.path);
    };
    switch (attribute.type) {
        case EPopupLoadType::RESOURCES:
            try {
                return Engine::Assets::LoadResourceTemplate(attribute.path);
            } catch (const std::exception&) {
                // Turns a failed load into the same null result as the other sources, so Create
                // handles both alike.
                return nullptr;  // reported below as a path to check
            }
        case EPopupLoadType::ASSET_BUNDLE:
            return fromStore(_popupAssetBundle, "에셋번들이 null 입니다.");
        case EPopupLoadType::ASSET_PACK:
            // Only the SERVICE deployment reads from the asset pack. Every other one takes the
            // same path from the asset bundle.
            if (Core::VexilBuildSetting::Deploy() == Core::VexilBuildSetting::EDeploy::SERVICE)
                return fromStore(_popupAssetPack, "에셋팩이 null 입니다.");
            return fromStore(_popupAssetBundle, "에셋번들이 null 입니다.");
        case EPopupLoadType::NONE:
        // These types have no loader here, so Create reports them as a failed load.
        case EPopupLoadType::ADDRESSABLES:
            break;
    }
    return nullptr;
}

VexilPopup* VexilPopupManager::Register(Engine::GameObject* copy, const PopupClass& popupClass) {
    // Hidden until Show, so GetActivatedPopupCount leaves the new popup out when its sorting order
    // is worked out. With a base of 100 and two popups active, the new one gets 102.
    copy->SetActive(false);
    VexilPopup* popup = popupClass.take(copy);
    if (popup == nullptr) {
        // A template without the class's component cannot serve as its popup.
        Engine::Log::Error(std::string(PREFIX) + "팝업 로드 실패. " + popupClass.name +
                           "의 Popup 어트리뷰트 path를 확인해주세요.");
        // The rejected copy is already in the scene and not in the list, so nothing else here
        // would remove it.
        Engine::Destroy(copy);
        return nullptr;
    }
    popup->SetOwner(this);
    _hasList = true;
    _popupList.emplace_back(popup);
    return popup;
}

void VexilPopupManager::DestroyPopup(VexilPopup* popup) {
    if (popup == nullptr)
        return;
    VexilPopupManager* owner = popup->Owner();
    // The owner finds itself as owner in the second call, so the hand-over happens once. A popup
    // without an owner is destroyed here even though it is not listed.
    if (owner != nullptr && owner != this) {
        owner->DestroyPopup(popup);
        return;
    }
    Remove(popup);
    Engine::Destroy(popup->GetGameObject());
}

// Removes hidden popups from the oldest entry on until at most two are left. With A hidden, B
// active, and C and D hidden, the count is three: A goes, two remain and the loop stops.
void VexilPopupManager::DestroyInactivePopup() {
    Prune();
    size_t at = 0;
    while (at < _popupList.size()) {
        if (InactiveCount() < 3)
            break;
        if (IsInactive(_popupList[at])) {
            // Fetched before the erase, which drops the reference. The next entry then moves into
            // this index, so the loop goes on without advancing.
            VexilPopup* popup = _popupList[at].Get();
            _popupList.erase(_popupList.begin() + static_cast<std::ptrdiff_t>(at));
            Engine::Destroy(popup->GetGameObject());
            continue;
        }
        ++at;
    }
}

const PopupAttribute* VexilPopupManager::GetPopupAttribute(const std::type_info& type) {
    return PopupAttribute::Find(type);
}

// Counts hidden popups too, so it can be higher than the order Show gives out. With a base of 100,
// three listed and one active, this returns 103.
int VexilPopupManager::GetLastSortingOrder() {
    return SORT_ORDER() + GetPopupListCount();
}

int VexilPopupManager::GetPopupListCount() {
    Prune();
    return static_cast<int>(_popupList.size());
}

int VexilPopupManager::GetActivatedPopupCount() {
    // Set by the first Register and never cleared; before that there is nothing to count.
    if (!_hasList)
        return 0;
    Prune();
    return static_cast<int>(std::count_if(_popupList.begin(), _popupList.end(), [](const auto& p) {
        return p.Get() != nullptr && p->GetGameObject()->ActiveSelf();
    }));
}

std::string VexilPopupManager::ClassName(const std::type_info& type) {
    if (const Engine::ComponentTypeInfo* info = Engine::ComponentRegistry::Find(type))
        return info->name;
    return Engine::ReadableTypeName(type);
}

void VexilPopupManager::Prune() {
    std::erase_if(_popupList, [](const Engine::Ref<VexilPopup>& p) {
        // An object marked for destruction may still be reachable, so it is dropped as well and
        // cannot be reused by Show.
        return p.Get() == nullptr || p->GetGameObject()->IsPendingDestroy();
    });
}

bool VexilPopupManager::IsInactive(const Engine::Ref<VexilPopup>& popup) {
    return popup.Get() != nullptr && !popup->GetGameObject()->ActiveSelf();
}

int VexilPopupManager::InactiveCount() const {
    return static_cast<int>(std::count_if(_popupList.begin(), _popupList.end(), IsInactive));
}

bool VexilPopupManager::Remove(VexilPopup* popup) {
    auto it = std::find_if(_popupList.begin(), _popupList.end(),
                           [popup](const auto& p) { return p.Get() == popup; });
    if (it == _popupList.end())
        return false;
    _popupList.erase(it);
    return true;
}

}  // namespace VexilFramework::UI
