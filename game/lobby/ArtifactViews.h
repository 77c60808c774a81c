/*
 * Declares the lobby components that draw artifacts. They get their records through calls such as
 * Init, Show and Refresh, and pass requests back to their owner through callbacks and events.
 * ArtifactInfoView keeps the record on show in _selectedArtifact and asks its owner, through
 * std::function members, to upgrade it or to supply another. ArtifactResultGachaView takes a list
 * of drawn records and holds a reel pool, the reels on show and one ResultParticle entry for each
 * configured celebration. A reel's Show receives its drawn record, the full artifact list and an
 * effect object.
 */
#pragma once
// The artifact tab's views: a card in the tab's grid, the detail view with
// its upgrade button, and the pull result with one spinning reel per drawn
// artifact. They show the shared records and change nothing in them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lobby/PlayableArtifactHelper.h"
#include "game/lobby/RecordFields.h"
#include "presentation/pool/PoolBase.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class ParticleSystem;
}

namespace Quarn::Lobby {

using ArtifactInfoAction = std::function<void(const ArtifactRecord&)>;

// The class holds no card or lock sprite of its own: the caller chooses them and passes them with
// each Init, Refresh, lock or unlock call. A change of sprite therefore has to be made where the
// caller picks it.
class ArtifactItem : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "ArtifactItem"; }
    static void RegisterFields(Engine::ComponentRegistration<ArtifactItem>& r);

    // The callback comes by value, so the caller's own function object need not outlive the call,
    // though anything it captures by reference must last as long as the card can use it. Refresh
    // takes the same sprites but no callback, so a redraw cannot supply a new one.
    void Init(const ArtifactRecord& record, ArtifactInfoAction onInfo,
              const std::shared_ptr<Engine::Sprite>& cardSprite,
              const std::shared_ptr<Engine::Sprite>& lockSprite);
    void Refresh(const ArtifactRecord& record, const std::shared_ptr<Engine::Sprite>& cardSprite,
                 const std::shared_ptr<Engine::Sprite>& lockSprite);
    void UnlockArtifactView(const std::shared_ptr<Engine::Sprite>& sprite);
    void LockArtifactView(const std::shared_ptr<Engine::Sprite>& sprite);
    bool CheckRedDot() const;
    // Gives a raw, non-owning pointer, null if the reference is not set, so callers need to check
    // it before use.
    Engine::GameObject* UpgradeRedDot() const { return _upgradeRedDot.Get(); }
    Engine::Button* InfoButton() const { return _infoButton.Get(); }

private:
    Engine::Ref<Engine::Image> _backgorundPanel;
    Engine::Ref<Engine::Image> _thumbnail;
    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Engine::Text> _nameTMP;
    Engine::Ref<Engine::Text> _countTMP;
    Engine::Ref<Engine::Text> _levelTMP;
    Engine::Ref<Engine::Text> _lockTMP;
    Engine::Ref<Engine::Image> _slicedFilled;
    Engine::Ref<Engine::GameObject> _infoParent;
    Engine::Ref<Engine::GameObject> _upgradeRedDot;
    std::shared_ptr<Engine::Material> _templateMaterial;
    Engine::EventToken _infoToken;
};

// The copies bar's fill: 0 while nothing is needed, so a need of 0 never
// divides.
float ArtifactFill(const ArtifactData& record);
// "10", "2.5": a value in its shortest decimal text.
std::string ArtifactValueText(float value);

// The view does not change the artifact data itself. An upgrade goes out through
// OnArtifactUpgrade, which returns a record, while OnGetArtifactData takes an int and returns
// nothing, so its handler has to deliver a record by a separate call on the view.
class ArtifactInfoView : public Quarn::Util::BehaviourBase {
public:
    using ArtifactUpgradeEventHandler = std::function<ArtifactRecord()>;
    using GetArtifactDataEventHandler = std::function<void(int)>;

    static inline const Engine::Color ENABLED_UPGRADE_COLOR_TEXT{1.0f, 1.0f, 1.0f, 1.0f};
    // Engine::Color takes channels as fractions, hence the division: 159 / 255 is about 0.62 on
    // red, green and blue, a grey at full opacity.
    static inline const Engine::Color DISABLED_UPGRADE_COLOR_TEXT{159.0f / 255.0f, 159.0f / 255.0f,
                                                                  159.0f / 255.0f, 1.0f};
    static constexpr const char* KEY_UPGRADED_TOAST = "카테고리_업그레이드";
    static constexpr const char* KEY_MAX_LEVEL = "아티팩트_최대레벨";
    static constexpr const char* KEY_UPGRADE = "아티팩트_업그레이드";

    const char* TypeName() const override { return "ArtifactInfoView"; }
    static void RegisterFields(Engine::ComponentRegistration<ArtifactInfoView>& r);

    // These four are plain std::function members, not events: assigning one replaces the handler
    // it held, and calling an empty one throws std::bad_function_call. Their owner has to set them
    // before any action that calls them.
    ArtifactUpgradeEventHandler OnArtifactUpgrade;
    GetArtifactDataEventHandler OnGetArtifactData;
    std::function<void()> OnRefresh;
    // Whether the record's next level has a value row; set by the panel.
    std::function<bool(const ArtifactData&)> HasNextLevel;

    const ArtifactRecord& SelectedArtifact() const { return _selectedArtifact; }
    void Init();
    void Show(const ArtifactRecord& record);
    void Hide();
    bool IsShown() const;
    // Stores the record and nothing else. Texts, images and the upgrade button keep what they
    // showed until a refresh draws the new record.
    void SelectArtifact(const ArtifactRecord& record) { _selectedArtifact = record; }
    void Refresh(const ArtifactRecord& record);
    void RefreshTMP(const ArtifactRecord& record);
    void RefreshUpgradeButton(const ArtifactRecord& record);
    void UpgradeEffect(float intensity, float startTime, float endTime);
    void UpgradePress();
    Engine::Button* UpgradeButton() const { return _upgradeButton.Get(); }
    Engine::Text* LevelText() const { return _levelTMP.Get(); }
    Engine::Text* UpgradeText() const { return _upgradeTMP.Get(); }
    // Answers from the stored flag, which starts as false, and does not look at the selected
    // record. AtMaxLevel is the one that takes a record to judge.
    bool IsAtMaxLevel() const { return _isMaxLevel; }

private:
    bool AtMaxLevel(const ArtifactData& record) const;

    Engine::Ref<Engine::RectTransform> _toastRTF;
    std::vector<Engine::Ref<Engine::GameObject>> _parentObjects;
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::Image> _artifactThumbnail;
    std::vector<std::shared_ptr<Engine::Sprite>> _upgradeButtonSprites;
    Engine::Ref<Engine::Text> _nameTMP;
    Engine::Ref<Engine::Text> _levelTMP;
    Engine::Ref<Engine::Text> _countTMP;
    Engine::Ref<Engine::Text> _labelNameTMP;
    Engine::Ref<Engine::Text> _upgradeTMP;
    Engine::Ref<Engine::Text> _descriptionTMP;
    Engine::Ref<Engine::Text> _abilityTMP;
    Engine::Ref<Engine::Image> _filledImage;
    // A list despite the singular name, so more than one button can be set as a close button.
    std::vector<Engine::Ref<Engine::Button>> _closeButton;
    Engine::Ref<Engine::Button> _upgradeButton;
    Engine::Ref<Engine::Button> _nextArtifactInfo;
    Engine::Ref<Engine::Button> _previousArtifactInfo;
    ArtifactRecord _selectedArtifact;
    std::shared_ptr<Engine::Material> _glowMaterial;
    std::shared_ptr<Engine::CancellationTokenSource> _glow;
    bool _isMaxLevel = false;
};

// One reel of the pull result. It keeps the drawn record and the random filler panels apart, so
// the result can be read through Result() whether or not the reel is still spinning.
class ArtifactGachaResultItem : public Quarn::Util::BehaviourBase {
public:
    // The parts of one cell on the reel. The same type serves the random cells and the result
    // cell, so a part added here has to be set up for both.
    class ItemInfoPanel {
    public:
        Engine::Ref<Engine::RectTransform> Rect;
        Engine::Ref<Engine::Image> Panel;
        Engine::Ref<Engine::Image> Thumbnail;
        // Ties each name to its member for RecordFields. A new member is not described until it is
        // added here, and the name given must match the one used in the stored data.
        static void DescribeFields(RecordFields<ItemInfoPanel>& f) {
            f.Field("Rect", &ItemInfoPanel::Rect)
                .Field("Panel", &ItemInfoPanel::Panel)
                .Field("Thumbnail", &ItemInfoPanel::Thumbnail);
        }
    };

    const char* TypeName() const override { return "ArtifactGachaResultItem"; }
    static void RegisterFields(Engine::ComponentRegistration<ArtifactGachaResultItem>& r);

    Vexil::Mendro::ERarity Rarity() const { return _rarity; }
    bool IsSpinning() const { return _isSpinning; }
    Engine::GameObject* ResultParticle() const { return _resultParticle.Get(); }
    const ArtifactRecord& Result() const { return _resultArtifactData; }
    // Returns the reel's own vector by reference, without a copy, so it must not be used after the
    // reel is destroyed.
    const std::vector<ItemInfoPanel>& RandomItemPanels() const { return _randomItemPanels; }
    const ItemInfoPanel& ResultItemPanel() const { return _resultItemPanel; }
    Engine::RectTransform* Content() const { return _content.Get(); }
    Engine::RectTransform* TargetSlot() const { return _targetSlot.Get(); }
    Engine::Text* NameText() const { return _nameTMP.Get(); }

    void Init();
    void Show(const ArtifactRecord& result, const std::vector<ArtifactRecord>& all,
              Engine::GameObject* effect);
    void StartScroll();
    void Skip();
    void Hide();
    void ResultItem();
    static float EaseOutCubic(float t);

private:
    Engine::Routine Spin();
    Engine::Routine Snap();
    void Recycle();
    void Finish();

    ItemInfoPanel _resultItemPanel;
    std::vector<ItemInfoPanel> _randomItemPanels;
    Engine::Ref<Engine::Text> _nameTMP;
    Engine::Ref<Engine::GameObject> _glowObject;
    Engine::Ref<Engine::RectTransform> _content;
    std::vector<Engine::Ref<Engine::RectTransform>> slotList;
    float _minstopAfter = 0.05f;
    float _maxstopAfter = 0.2f;
    float _cellHeight = 170.0f;
    // Speed and slowdown have to be tuned together. At a constant slowdown, 4000 / 2000 gives 2
    // seconds from full speed to rest over 4000 * 2 / 2 = 4000 units, which is about 23.5 cells of
    // 170. Doubling the speed alone would double the time and make the distance four times as
    // long.
    float _initialSpeed = 4000.0f;
    float _deceleration = 2000.0f;

    Vexil::Mendro::ERarity _rarity = Vexil::Mendro::ERarity::Common;
    bool _isSpinning = false;
    Engine::Ref<Engine::GameObject> _resultParticle;
    ArtifactRecord _resultArtifactData;
    Engine::Ref<Engine::RectTransform> _targetSlot;
    Engine::RoutineHandle _coShow;
};

// Shows a whole pull at once, with one reel for each result. The pool is owned here, while
// _showingItems holds plain pointers that own nothing.
class ArtifactResultGachaView : public Quarn::Util::BehaviourBase {
public:
    static constexpr const char* GACHA_ITEM_PREFAB = "ArtifactGachaResultItem";
    static constexpr int POOL_COUNT = 10;
    static constexpr int PARTICLE_COUNT = 5;
    static constexpr int REELS_PER_ROW = 5;
    // Distance between neighbouring reels, across and between rows. With 5 to a row, the 10 pooled
    // reels fill two rows; counted from 0, reel 7 falls in row 7 / 5 = 1 and column 7 % 5 = 2, so
    // it lies 2 * 200 = 400 units across and one 300 unit row away from reel 0.
    static inline const Engine::Vector2 REEL_PITCH{200.0f, 300.0f};

    // The celebration of one rarity, with idle copies kept under a home.
    class ResultParticle {
    public:
        Vexil::Mendro::ERarity _rarity = Vexil::Mendro::ERarity::Rare;
        Engine::Ref<Engine::GameObject> _particle;
        Engine::Ref<Engine::Transform> _parent;
        std::vector<Engine::Ref<Engine::GameObject>> _particles;

        // Only the rarity and the template are described as stored fields. _parent and _particles
        // are left out because they are filled while the game runs, so adding them here would mix
        // running state with set-up data.
        static void DescribeFields(RecordFields<ResultParticle>& f) {
            f.Field("_rarity", &ResultParticle::_rarity)
                .Field("_particle", &ResultParticle::_particle);
        }
        Vexil::Mendro::ERarity Rarity() const { return _rarity; }
        void Generate(int count, Engine::Transform* parent);
        Engine::GameObject* Spawn(Engine::Transform* parent);
        void Despawn(Engine::GameObject* particle);
        size_t IdleCount() const { return _particles.size(); }
    };

    const char* TypeName() const override { return "ArtifactResultGachaView"; }
    static void RegisterFields(Engine::ComponentRegistration<ArtifactResultGachaView>& r);

    // An event, unlike the function members of ArtifactInfoView, so several listeners can wait for
    // the same hide.
    Engine::Event<void()> OnHide;

    void Init();
    void Show(const std::vector<ArtifactRecord>& results, const std::vector<ArtifactRecord>& all);
    void Hide();
    bool IsShown() const;
    // This is the live list, not a copy: a caller that loops over it must not call anything that
    // changes it on the way.
    const std::vector<ArtifactGachaResultItem*>& ShowingItems() const { return _showingItems; }
    ResultParticle* ParticleOf(Vexil::Mendro::ERarity rarity);
    Engine::Button* CloseButton() const { return _closeButton.Get(); }

private:
    std::vector<ResultParticle> _resultParticles;
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<ArtifactGachaResultItem> _resultItemOriginalPrefab;
    Engine::Ref<Engine::Transform> _groupParent;
    Engine::Ref<Engine::Button> _closeButton;
    std::vector<ArtifactGachaResultItem*> _showingItems;
    // The leading :: is needed. Inside Quarn::Lobby a plain Util would find Quarn::Util first, and
    // PoolBase lives in the global Util namespace. The pointer is null until a pool is assigned.
    std::unique_ptr<::Util::Pool::PoolBase<ArtifactGachaResultItem>> _itemPool;
    bool _initialised = false;
};

}  // namespace Quarn::Lobby
