#pragma once
// The artifact tab: one card per artifact under a section per rarity, the
// pull buttons with their result view, and the detail view with the
// level-up. It registers the lobby's artifact records as it builds the
// cards, one icon load after another, and is locked until the furthest
// stage reaches "ARTIFACT_UNLOCK_LEVEL".
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "framework/data/DataContainer.h"
#include "framework/data/TableEnums.h"
#include "framework/data/rows/ArtifactData.h"
#include "framework/data/rows/ArtifactValueData.h"
#include "game/data/GachaItemList.h"
#include "game/lobby/ArtifactGachaView.h"
#include "game/lobby/ArtifactViews.h"
#include "game/lobby/LobbyCategoryPanel.h"
#include "game/lobby/RecordFields.h"

namespace Quarn::Lobby {

class ArtifactPanel : public LobbyCategoryPanel {
public:
    static constexpr float UPWARD_HEIGHT = 500.0f;
    static constexpr int HORITONTAL_COUNT = 3;
    // Distance between the centres of two cards side by side.
    static constexpr float CARD_PITCH = 330.0f;
    static constexpr int DEFAULT_LEVEL = 1;
    static constexpr int DEFAULT_COUNT = 0;
    static constexpr const char* KEY_LOCKED_TOAST = "토스트_아티펙트_언락";
    static constexpr const char* KEY_PLACEHOLDER_ICON = "ArtifactIcon_Missing";

    // One rarity's section of cards.
    class ArtifactLabel {
    public:
        Engine::Ref<Engine::RectTransform> _rtf;
        Engine::Ref<Engine::RectTransform> _parent;
        Vexil::Mendro::ERarity _rarity = Vexil::Mendro::ERarity::Common;
        std::shared_ptr<Engine::Sprite> _cardSprite;
        std::shared_ptr<Engine::Sprite> _labelSprite;
        std::shared_ptr<Engine::Sprite> _panelSprite;
        int _count = 0;

        static void DescribeFields(RecordFields<ArtifactLabel>& f);
        Vexil::Mendro::ERarity Rarity() const { return _rarity; }
        Engine::RectTransform* Parent() const { return _parent.Get(); }
        const std::shared_ptr<Engine::Sprite>& CardSprite() const { return _cardSprite; }
        const std::shared_ptr<Engine::Sprite>& LabelSprite() const { return _labelSprite; }
        const std::shared_ptr<Engine::Sprite>& PanelSprite() const { return _panelSprite; }
        int Count() const { return _count; }
        bool IsActive() const;
        void ActiveLabel(bool active);
        void AddCount() { ++_count; }
        void UpScaleRayOutGroup();
        float Height() const;
    };

    const char* TypeName() const override { return "ArtifactPanel"; }
    static void RegisterFields(Engine::ComponentRegistration<ArtifactPanel>& r);

    ArtifactRecord GachaItemResult();
    void ChangeArtifactView(int delta);
    ArtifactRecord SelectArtifact();
    static std::vector<Vexil::Mendro::ArtifactValueData> GetArtifactValueData(int id);
    void CheckRedDot();
    void RefreshView();
    // The info view's upgrade: the level-up rule over the value rows.
    ArtifactRecord ArtifactLevelUp();
    // Whether the record has a row for its next level.
    static bool HasNextLevel(const Quarn::Lobby::ArtifactData& record);

    bool IsCardBuildDone() const { return _cardBuildDone; }
    const std::vector<ArtifactRecord>& ArtifactDataList() const { return _artifactDataList; }
    ArtifactItem* GetItem(int id) const;
    ArtifactGachaView* GachaView() const { return _gachaView.Get(); }
    ArtifactInfoView* InfoView() const { return _artifactInfoView.Get(); }
    const ArtifactLabel* Label(Vexil::Mendro::ERarity rarity) const;

protected:
    Engine::Task<void> OnInit() override;
    void OnRelease() override {}
    void OnShow() override;
    void OnHide() override;
    void OnRefresh() override;

private:
    Engine::Task<void> BuildCards();
    ArtifactLabel* FindLabel(Vexil::Mendro::ERarity rarity);
    void CheckUnlockCategory();

    std::vector<ArtifactLabel> _artifactLabels;
    Engine::Ref<ArtifactItem> _originArtifactItem;
    std::shared_ptr<Engine::Sprite> _lockSprite;
    Engine::Ref<ArtifactGachaView> _gachaView;
    Engine::Ref<ArtifactInfoView> _artifactInfoView;
    std::unique_ptr<Quarn::GachaItem::GachaItemList> _artifactItemList;
    // Position in _artifactLabels of each rarity's section, first one kept.
    std::vector<std::pair<Vexil::Mendro::ERarity, size_t>> _rarityLabels;
    std::map<int, Engine::Ref<ArtifactItem>> _artifactItems;
    std::vector<ArtifactRecord> _artifactDataList;
    bool _cardBuildDone = false;
};

}  // namespace Quarn::Lobby
