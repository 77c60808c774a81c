#pragma once
// One lobby tab: its button, its page, an icon that rises while the tab is
// selected, a lock cover and a red dot. The kinds of tab fill in what their
// page does; the lobby view selects and deselects them.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/lobby/ELobbyCategory.h"
#include "game/lobby/LobbyEvents.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Data {
class SaveData_User;
class IUserData;
class IStageRewardData;
class IUserCurrency;
class IUserUnit;
class IUpgradeable;
class ITutorialData;
class IArtifactData;
class ITimeData;
}  // namespace Quarn::Data

namespace Quarn::Lobby {

class LobbyCategoryPanel : public Quarn::Util::BehaviourBase {
public:
    static inline const Engine::Vector3 SELECT_SCALE{1.0f, 1.0f, 1.0f};
    static inline const Engine::Vector3 UNSELECT_SCALE{0.9f, 1.0f, 1.0f};
    static inline const Engine::Vector3 UNSELECT_THUMBNAIL_SCALE{1.0f, 0.9f, 0.9f};
    static inline const Engine::Vector2 UPWARD_OFFSET{0.0f, 56.0f};
    static constexpr float ICON_OFFSET_TIME = 0.125f;

    SelectCategoryPanelEventHandler OnSelectCategoryPanel;

    // The save records, set by Init.
    Quarn::Data::IUserData* UserData() const { return _userData; }
    Quarn::Data::IStageRewardData* StageRewardData() const { return _stageRewardData; }
    Quarn::Data::IUserCurrency* CurrencyData() const { return _currencyData; }
    Quarn::Data::IUserUnit* UnitData() const { return _unitData; }
    Quarn::Data::IUpgradeable* UpgradeData() const { return _upgradeData; }
    Quarn::Data::ITutorialData* TutorialData() const { return _tutorialData; }
    Quarn::Data::IArtifactData* ArtifactData() const { return _artifactData; }
    Quarn::Data::ITimeData* TimeData() const { return _timeData; }

    ELobbyCategory Category() const { return category; }
    bool IsShowingRedDot() const { return _isShowingRedDot; }
    Engine::GameObject* MainPanel() const { return _mainPanel.Get(); }
    Engine::GameObject* ThumbnailIcon() const { return thumbnailIcon.Get(); }
    Engine::Button* LockBtn() const { return _lockBTN.Get(); }
    Engine::Button* CategoryButton() const { return _btn_Category.Get(); }
    Engine::GameObject* RedDot() const { return _redDot.Get(); }
    Engine::GameObject* NameText() const { return _nameText.Get(); }
    // Whether the tab button has been bound (after the kind's OnInit).
    bool IsButtonBound() const { return _buttonBound; }

    // The records, the page canvas, the kind's own set-up, then the tab button.
    Engine::Task<void> Init(Quarn::Data::SaveData_User& data);
    void Release() { OnRelease(); }
    void Refresh() { OnRefresh(); }
    void OpenCategory();
    void SelectCategoryPanel(const std::shared_ptr<Engine::Sprite>& sprite);
    void UnSelectCategoryPanel(LobbyCategoryPanel* previousPanel,
                               const std::shared_ptr<Engine::Sprite>& sprite);
    // Remembers whether the dot is wanted; shows it at once only on a tab
    // whose page is hidden. Turning it off also hides it at once there.
    void RedDotOnOff(bool isActive);
    void LockButtonAddListener(std::function<void()> callback);
    void AddListenerCategoryButton();

    // Loads the template of `path`, places a copy as the first child of the
    // page and returns it; a failed load reaches the caller.
    template <class T>
    Engine::Task<T*> LoadStageThumbnail(std::string path);

    template <class T>
    static void AddBaseFields(Engine::ComponentRegistration<T>& r) {
        r.Field("category", &LobbyCategoryPanel::category);
        r.Field("_canvas", &LobbyCategoryPanel::_canvas);
        r.Field("_rtf", &LobbyCategoryPanel::_rtf);
        r.Field("_btn_Category", &LobbyCategoryPanel::_btn_Category);
        r.Field("_mainPanel", &LobbyCategoryPanel::_mainPanel);
        r.Field("thumbnailIcon", &LobbyCategoryPanel::thumbnailIcon);
        r.Field("_lockBTN", &LobbyCategoryPanel::_lockBTN);
        r.Field("_redDot", &LobbyCategoryPanel::_redDot);
        r.Field("_nameText", &LobbyCategoryPanel::_nameText);
    }

protected:
    virtual Engine::Task<void> OnInit() = 0;
    virtual void OnRelease() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnRefresh() = 0;

    bool IsPageShown() const;
    // The tab's lock cover up and its icon away.
    void ShowLocked();
    void MoveIcon(Engine::Vector2 from, Engine::Vector2 to);

    ELobbyCategory category = ELobbyCategory::Unlock;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Ref<Engine::Button> _btn_Category;
    Engine::Ref<Engine::GameObject> _mainPanel;
    Engine::Ref<Engine::GameObject> thumbnailIcon;
    Engine::Ref<Engine::Button> _lockBTN;
    Engine::Ref<Engine::GameObject> _redDot;
    Engine::Ref<Engine::GameObject> _nameText;

private:
    Quarn::Data::IUserData* _userData = nullptr;
    Quarn::Data::IStageRewardData* _stageRewardData = nullptr;
    Quarn::Data::IUserCurrency* _currencyData = nullptr;
    Quarn::Data::IUserUnit* _unitData = nullptr;
    Quarn::Data::IUpgradeable* _upgradeData = nullptr;
    Quarn::Data::ITutorialData* _tutorialData = nullptr;
    Quarn::Data::IArtifactData* _artifactData = nullptr;
    Quarn::Data::ITimeData* _timeData = nullptr;
    Engine::Ref<Engine::RectTransform> _iconThumbnail;
    bool _isShowingRedDot = false;
    bool _buttonBound = false;
};

template <class T>
Engine::Task<T*> LobbyCategoryPanel::LoadStageThumbnail(std::string path) {
    auto loaded =
        co_await Quarn::Util::AddressableUtil<T>::AsyncLoadAddressableWithGameObject(path);
    Engine::GameObject* page = _mainPanel.Get();
    Engine::Transform* parent = page != nullptr ? page->GetTransform() : GetTransform();
    T* copy = Engine::Instantiate(loaded.first, parent, false);
    copy->GetTransform()->SetAsFirstSibling();
    copy->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    co_return copy;
}

}  // namespace Quarn::Lobby
