#pragma once
// The orchard on the upgrade tab: one apple tree per SupplyDepot level
// bought, every "MERGE_COUNT" trees of a level merging into one of the next,
// with a popup the first time a merge reaches a level. It also carries the
// research object the tab shows once research is open. Tree additions and
// merges load sprites, so a one-slot lock keeps two purchases from
// interleaving.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/AsyncSemaphore.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/data/InsertionOrderedMap.h"
#include "game/lobby/RecordFields.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby::PlayableUpgradeNode {

class AppleTreeImage : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "AppleTreeImage"; }

    void Init(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Vector2 size);
    void Release();
    void CreateAnimation(int hash, bool value);
    Engine::Image* Image() const { return _image.Get(); }

    static void RegisterFields(Engine::ComponentRegistration<AppleTreeImage>& r);

private:
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Animator> _animator;
};

class TreePoint {
public:
    int Level() const { return _level; }
    void ActivateField(bool active) const;
    void ClearPoint() { _treeCount = 0; }
    // The next free slot, counted as used; null once all are used.
    Engine::RectTransform* GetTreePoint();
    bool IsFieldShown() const;
    int UsedSlots() const { return _treeCount; }

    static void DescribeFields(RecordFields<TreePoint>& f);

private:
    int _level = 0;
    std::vector<Engine::Ref<Engine::RectTransform>> _treePoint;
    Engine::Ref<Engine::GameObject> _field;
    int _treeCount = 0;
};

class UpgradeViewTreeController : public Quarn::Util::BehaviourBase {
public:
    static inline const int ANIM_CREATE = Engine::Animator::StringToHash("create");
    // Fewer would never merge, or merge for ever.
    static constexpr int MIN_MERGE_COUNT = 2;

    const char* TypeName() const override { return "UpgradeViewTreeController"; }

    Engine::GameObject* ResearchObject() const { return _researchObject.Get(); }

    Engine::Task<void> Init(int appleTreeCount);
    // One SupplyDepot purchase: a tree of `level`, merged as far as it goes.
    Engine::Task<void> TreeAddCount(int level);
    // Merges level after level while a level holds enough trees.
    Engine::Task<void> TreeMerge(int level);

    int MergeCount() const { return _mergeCount; }
    // Trees counted at a level, and trees shown there.
    int TreeCount(int level) const;
    size_t ShownTrees(int level) const;
    const std::vector<TreePoint>& TreePoints() const { return _treePoints; }
    bool IsBusy() const { return _treeOpLock.CurrentCount() == 0; }

    static void RegisterFields(Engine::ComponentRegistration<UpgradeViewTreeController>& r);

private:
    Engine::Task<void> LoadTreeView(int count);
    void DistributeAppleTreesByLevel(int mergeCount, int count, int topLevel);
    Engine::Task<void> AddTree(bool isInit, int level);
    Engine::Task<void> TreeMergeOnce(int level);
    Engine::Task<void> MergeEffect(int level);
    Engine::Task<std::shared_ptr<Engine::Sprite>> TreeSprite(int level);
    TreePoint* Point(int level);
    void ReadMergeCount();

    Engine::Ref<AppleTreeImage> _treePrefab;
    std::vector<TreePoint> _treePoints;
    Engine::Ref<Engine::GameObject> _researchObject;
    std::map<int, size_t> _treePointDict;
    std::map<int, std::vector<Engine::Ref<AppleTreeImage>>> _treeDict;
    Vexil::Util::DataControl::InsertionOrderedMap<int, int> _treeLevels;
    int _mergeCount = MIN_MERGE_COUNT;
    Engine::AsyncSemaphore _treeOpLock{1};
    std::set<std::string> _missingSprites;
};

// A button placed by code; nothing uses it.
class MoveNodeViewBtn : public Quarn::Util::BehaviourBase {
public:
    const char* TypeName() const override { return "MoveNodeViewBtn"; }
    void Init(Engine::Vector2 position, float rotationDegrees, std::function<void()> onClick);
    static void RegisterFields(Engine::ComponentRegistration<MoveNodeViewBtn>& r);

private:
    Engine::Ref<Engine::RectTransform> _rtf;
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Quarn::Lobby::PlayableUpgradeNode
