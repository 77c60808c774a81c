/*
 * Turns a plain number of trees into levels and keeps them merged, much like counting in base
 * _mergeCount with one digit per level. Init must come first: it reads the merge count, indexes
 * the tree points by level and builds the trees for the number given. After that TreeAddCount adds
 * one tree at a time and carries full levels upward. _treeLevels holds the counts and _treeDict
 * the objects on screen; a level without a free slot counts trees it does not show. Sprites load
 * asynchronously, so these steps suspend, and TreeAddCount holds _treeOpLock across them.
 */
#include "game/lobby/UpgradeViewTreeController.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/AppleTreeData.h"
#include "framework/localization/Translations.h"
#include "game/data/DataManager.h"
#include "game/data/SaveData_User.h"
#include "game/popups/MergeTreePopup.h"
#include "game/popups/PopupManager.h"
#include "presentation/assets/AddressableUtil.h"
#include "presentation/vfx/VFXManager.h"

namespace Quarn::Lobby::PlayableUpgradeNode {

using Vexil::Mendro::AppleTreeData;
using Vexil::Mendro::ConfigValues;
using Vexil::Mendro::EVFX;
namespace DataControl = Vexil::Util::DataControl;

ZEMBRANT_REGISTER_COMPONENT(AppleTreeImage, "AppleTreeImage", AppleTreeImage::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(UpgradeViewTreeController, "UpgradeViewTreeController",
                            UpgradeViewTreeController::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(MoveNodeViewBtn, "MoveNodeViewBtn", MoveNodeViewBtn::RegisterFields(r));

void AppleTreeImage::RegisterFields(Engine::ComponentRegistration<AppleTreeImage>& r) {
    r.Field("_rect", &AppleTreeImage::_rect);
    r.Field("_image", &AppleTreeImage::_image);
    r.Field("_animator", &AppleTreeImage::_animator);
}

void AppleTreeImage::Init(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Vector2 size) {
    if (Engine::Image* image = _image.Get())
        image->sprite = sprite;
    if (Engine::RectTransform* rect = _rect.Get()) {
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void AppleTreeImage::Release() {
    Engine::Destroy(GetGameObject());
}

void AppleTreeImage::CreateAnimation(int hash, bool value) {
    if (Engine::Animator* animator = _animator.Get())
        animator->SetBool(hash, value);
}

void TreePoint::DescribeFields(RecordFields<TreePoint>& f) {
    f.Field("_level", &TreePoint::_level)
        .Field("_treePoint", &TreePoint::_treePoint)
        .Field("_field", &TreePoint::_field);
}

void TreePoint::ActivateField(bool active) const {
    if (Engine::GameObject* field = _field.Get())
        field->SetActive(active);
}

bool TreePoint::IsFieldShown() const {
    Engine::GameObject* field = _field.Get();
    return field != nullptr && field->ActiveSelf();
}

Engine::RectTransform* TreePoint::GetTreePoint() {
    if (_treeCount >= static_cast<int>(_treePoint.size()))
        return nullptr;
    return _treePoint[static_cast<size_t>(_treeCount++)].Get();
}

void UpgradeViewTreeController::RegisterFields(
    Engine::ComponentRegistration<UpgradeViewTreeController>& r) {
    r.Field("_treePrefab", &UpgradeViewTreeController::_treePrefab);
    r.Field("_treePoints", &UpgradeViewTreeController::_treePoints);
    r.Field("_researchObject", &UpgradeViewTreeController::_researchObject);
}

namespace {

// Holds the orchard's lock until the step ends, however it ends.
struct LockHeld {
    Engine::AsyncSemaphore& semaphore;
    ~LockHeld() { semaphore.Release(); }
};

// 64 bits because callers test one power past the count: with base 2 and 2,000,000,000 trees they
// reach 2^31 = 2147483648, more than a 32-bit int holds.
int64_t Power(int64_t base, int exponent) {
    int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

}  // namespace

void UpgradeViewTreeController::ReadMergeCount() {
    _mergeCount = ConfigValues::GetIntValue(ConfigValues::KEY_MERGE_COUNT);
    // With a merge count of 1 each power is 1, and the loops that look for the highest level would
    // never end.
    if (_mergeCount < MIN_MERGE_COUNT) {
        Engine::Log::Warning("\"MERGE_COUNT\" is " + std::to_string(_mergeCount) +
                             "; the orchard merges every " + std::to_string(MIN_MERGE_COUNT) +
                             " trees");
        _mergeCount = MIN_MERGE_COUNT;
    }
}

Engine::Task<void> UpgradeViewTreeController::Init(int appleTreeCount) {
    Quarn::FX::VFXManager::Instance().InstantiateVFX(EVFX::CharacterUpgrade);
    _treePointDict.clear();
    _treeDict.clear();
    _treeLevels.Clear();
    ReadMergeCount();
    for (size_t i = 0; i < _treePoints.size(); ++i) {
        // emplace keeps the first entry, so of two points with the same level the later one is
        // logged and never found by Point.
        if (!_treePointDict.emplace(_treePoints[i].Level(), i).second) {
            Engine::Log::Error("UpgradeViewTreeController: two tree points of level " +
                               std::to_string(_treePoints[i].Level()));
        }
    }
    co_await LoadTreeView(appleTreeCount);
}

TreePoint* UpgradeViewTreeController::Point(int level) {
    auto it = _treePointDict.find(level);
    return it == _treePointDict.end() ? nullptr : &_treePoints[it->second];
}

Engine::Task<void> UpgradeViewTreeController::LoadTreeView(int count) {
    for (const TreePoint& point : _treePoints)
        point.ActivateField(false);
    if (count <= 0)
        co_return;
    if (TreePoint* ground = Point(0))
        ground->ActivateField(true);
    int top = 0;
    // Finds the highest level the count reaches and shows the ground of each level up to it, even
    // one left without trees. With a merge count of 3, 9 trees give top = 2: the fields of levels
    // 0, 1 and 2 are shown, with a single tree at level 2.
    while (Power(_mergeCount, top + 1) <= count) {
        ++top;
        if (TreePoint* ground = Point(top))
            ground->ActivateField(true);
    }
    DistributeAppleTreesByLevel(_mergeCount, count, top);
    // Copied because the loop suspends in AddTree, and no iterator into the map should live across
    // that.
    std::vector<std::pair<int, int>> levels(_treeLevels.begin(), _treeLevels.end());
    for (const auto& [level, trees] : levels) {
        for (int i = 0; i < trees; ++i)
            co_await AddTree(true, level);
    }
}

// Writes count in base mergeCount, highest level first. For 17 trees and a merge count of 3,
// topLevel is 2: one tree takes 9 and leaves 8, two of level 1 take 6 and leave 2, and two stay at
// level 0. Each level ends below mergeCount, so nothing is left to merge.
void UpgradeViewTreeController::DistributeAppleTreesByLevel(int mergeCount, int count,
                                                            int topLevel) {
    int64_t unit = Power(mergeCount, topLevel);
    _treeLevels.GetOrAdd(topLevel) += static_cast<int>(count / unit);
    int64_t rest = count % unit;
    while (rest > 0) {
        int k = 0;
        while (Power(mergeCount, k + 1) <= rest)
            ++k;
        int64_t size = Power(mergeCount, k);
        _treeLevels.GetOrAdd(k) += static_cast<int>(rest / size);
        rest %= size;
    }
}

Engine::Task<std::shared_ptr<Engine::Sprite>> UpgradeViewTreeController::TreeSprite(int level) {
    // Levels count from 0 but the lookup uses level + 1, so level 0 reads row 1.
    std::string key = DataControl::GetData<AppleTreeData>::Find(level + 1, true)->thumbnail_path;
    std::shared_ptr<Engine::Sprite> sprite;
    std::exception_ptr failure;
    try {
        auto loaded =
            co_await Quarn::Util::AddressableUtil<Engine::Sprite>::AsyncLoadAddressable(key);
        sprite = loaded.first;
    } catch (const Engine::OperationCanceled&) {
        // A cancelled load stops the caller as well; it does not count as a missing picture and is
        // not logged.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // A level without its picture grows all the same; it is said once.
    if (failure && _missingSprites.insert(key).second) {
        Engine::Log::Error("The apple tree picture of level " + std::to_string(level) + " (\"" +
                           key + "\") is missing: " + Engine::DescribeFailure(failure));
    }
    co_return sprite;
}

Engine::Task<void> UpgradeViewTreeController::AddTree(bool isInit, int level) {
    // The slot is taken only after the wait, so a load that is cancelled uses none up.
    std::shared_ptr<Engine::Sprite> sprite = co_await TreeSprite(level);
    TreePoint* point = Point(level);
    Engine::RectTransform* slot = point != nullptr ? point->GetTreePoint() : nullptr;
    AppleTreeImage* prefab = _treePrefab.Get();
    if (slot == nullptr || prefab == nullptr)
        co_return;
    point->ActivateField(true);
    AppleTreeImage* tree = Engine::Instantiate(prefab, slot, false);
    tree->Init(sprite, slot->SizeDelta());
    // Trees rebuilt by Init appear at once; only a bought one plays the animation and the effect.
    if (!isInit) {
        tree->CreateAnimation(ANIM_CREATE, true);
        Quarn::FX::VFXManager::Instance().ShowVFX(EVFX::CharacterUpgrade,
                                                  tree->GetTransform()->Position(), true);
    }
    _treeDict[level].emplace_back(tree);
}

Engine::Task<void> UpgradeViewTreeController::TreeAddCount(int level) {
    co_await _treeOpLock.WaitAsync();
    // Built only after the wait has returned, since its destructor gives back a lock that must
    // have been taken.
    LockHeld held{_treeOpLock};
    _treeLevels.GetOrAdd(level) += 1;
    int current = level;
    // The new tree is shown only at the level where the carrying stops. With a merge count of 3
    // and two trees each at levels 0 and 1, one more at level 0 empties both, and one tree appears
    // at level 2.
    while (true) {
        if (_treeLevels.GetOrAdd(current) < _mergeCount) {
            co_await AddTree(false, current);
            co_return;
        }
        co_await TreeMergeOnce(current);
        ++current;
    }
}

Engine::Task<void> UpgradeViewTreeController::TreeMerge(int level) {
    int current = level;
    while (_treeLevels.GetOrAdd(current) >= _mergeCount) {
        co_await TreeMergeOnce(current);
        ++current;
    }
}

Engine::Task<void> UpgradeViewTreeController::TreeMergeOnce(int level) {
    // The counts of both levels are settled before MergeEffect suspends. Coming from TreeAddCount,
    // the level holds exactly _mergeCount trees here, so its count drops to 0 as all its objects
    // are destroyed.
    _treeLevels.GetOrAdd(level) -= _mergeCount;
    for (const auto& tree : _treeDict[level]) {
        if (AppleTreeImage* shown = tree.Get())
            shown->Release();
    }
    _treeDict[level].clear();
    if (static_cast<size_t>(level) < _treePoints.size())
        _treePoints[static_cast<size_t>(level)].ClearPoint();
    _treeLevels.GetOrAdd(level + 1) += 1;
    co_await MergeEffect(level + 1);
}

// `level` is the one just reached: `merged` is the picture of the trees used up, one level below,
// and `grown` that of the result.
Engine::Task<void> UpgradeViewTreeController::MergeEffect(int level) {
    std::shared_ptr<Engine::Sprite> merged = co_await TreeSprite(level - 1);
    std::shared_ptr<Engine::Sprite> grown = co_await TreeSprite(level);
    auto row = DataControl::GetData<AppleTreeData>::Find(level + 1, true);
    auto* save = Quarn::Data::DataManager::Instance().GetData<Quarn::Data::SaveData_User>();
    if (save == nullptr)
        co_return;
    Quarn::Data::TutorialData& flags = save->TutorialData();
    // The save keeps a flag per level it knows; a level past them counts as
    // shown, so nothing is added to the file for it.
    if (level < 0 || static_cast<size_t>(level) >= flags.MergeEffects().size())
        co_return;
    // The popup opens while the flag is false, and the level is marked complete below even if no
    // popup could be fetched.
    if (!flags.IsFirstMergeEffect(level)) {
        using Quarn::Popup::EPopup;
        using Quarn::Popup::PopupManager;
        auto* popup = dynamic_cast<Quarn::Popup::MergeTreePopup*>(
            PopupManager::Instance().GetPopup(EPopup::TreeMergePopup));
        if (popup != nullptr) {
            popup->SetPopupView(grown, merged, Translations::Instance()->GetText(row->tree_name),
                                row->description);
            // Not awaited, so the orchard's lock is not held until the player closes the popup.
            PopupManager::Instance().ShowPopup(EPopup::TreeMergePopup);
            popup->SetAnimation(false);
        }
    }
    flags.CompleteMergeTutorial(level);
}

int UpgradeViewTreeController::TreeCount(int level) const {
    const int* count = _treeLevels.Find(level);
    return count != nullptr ? *count : 0;
}

// Can be lower than TreeCount: two trees at a level with one slot give 2 there but 1 here.
size_t UpgradeViewTreeController::ShownTrees(int level) const {
    auto it = _treeDict.find(level);
    if (it == _treeDict.end())
        return 0;
    return static_cast<size_t>(
        std::count_if(it->second.begin(), it->second.end(),
                      [](const auto& tree) { return tree.Get() != nullptr; }));
}

void MoveNodeViewBtn::RegisterFields(Engine::ComponentRegistration<MoveNodeViewBtn>& r) {
    r.Field("_rtf", &MoveNodeViewBtn::_rtf);
    r.Field("_button", &MoveNodeViewBtn::_button);
}

void MoveNodeViewBtn::Init(Engine::Vector2 position, float rotationDegrees,
                           std::function<void()> onClick) {
    if (Engine::RectTransform* rect = _rtf.Get()) {
        rect->SetAnchoredPosition(position);
        rect->SetLocalRotation(
            Engine::Quaternion::AngleAxis(rotationDegrees, Engine::Vector3::Forward()));
    }
    // An empty function is not added, since calling one throws.
    if (Engine::Button* button = _button.Get(); button != nullptr && onClick)
        button->onClick.AddListener(std::move(onClick));
}

}  // namespace Quarn::Lobby::PlayableUpgradeNode
