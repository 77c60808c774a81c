/*
 * Plants the player's orchard and plays its effects. Init turns a tree count into merged levels,
 * loads and places the trees level by level, then publishes the food they yield. TreeGrowEffect
 * later makes the planted trees grow apples one after another, and each apple that lands comes
 * back through Harvest. Loading is asynchronous, so the controller can be destroyed between steps,
 * and the coroutines check for that or work on copies.
 */
#include "game/stage/orchard/AppleTreeController.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CompositeFormat.h"
#include "framework/data/ConfigValues.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/AppleTreeData.h"
#include "game/lobby/PlayableUpgradeHelper.h"
#include "game/stage/orchard/AppleTree.h"
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::Stage {

using Quarn::Lobby::PlayableUpgradeHelper;
using Vexil::Mendro::AppleTreeData;
using Vexil::Mendro::ConfigValues;
using Vexil::Util::DataControl::GetData;

ZEMBRANT_REGISTER_COMPONENT(AppleTreeController, "AppleTreeController",
                            AppleTreeController::RegisterFields(r));

void AppleTreeController::RegisterFields(Engine::ComponentRegistration<AppleTreeController>& r) {
    r.Field("_worldUI", &AppleTreeController::_worldUI);
    r.Field("_boxTransform", &AppleTreeController::_boxTransform);
    r.Field("_treeTransformsData", &AppleTreeController::_treeTransformsData);
    r.Field("_barnAnimator", &AppleTreeController::_barnAnimator);
    r.Field("_harvestVFX", &AppleTreeController::_harvestVFX);
    r.Field("_barnTotalAmountTMP", &AppleTreeController::_barnTotalAmountTMP);
}

const PlainFields<AppleTreeController::TreePoint>& AppleTreeController::TreePoint::Fields() {
    static const PlainFields<TreePoint> fields = PlainFields<TreePoint>("a tree point")
                                                     .Field("Count", &TreePoint::Count)
                                                     .Field("_field", &TreePoint::_field)
                                                     .Field("_level", &TreePoint::_level)
                                                     .Field("_order", &TreePoint::_order)
                                                     .Field("_transforms", &TreePoint::_transforms);
    return fields;
}

void AppleTreeController::TreePoint::ActivateField(bool isActive) {
    if (Engine::GameObject* field = _field.Get())
        field->SetActive(isActive);
}

const PlainFields<AppleTreeController::WorldUI>& AppleTreeController::WorldUI::Fields() {
    static const PlainFields<WorldUI> fields =
        PlainFields<WorldUI>("an orchard label")
            .Field("_amountParent", &WorldUI::_amountParent)
            .Field("_fillImg", &WorldUI::_fillImg)
            .Field("_amountTMP", &WorldUI::_amountTMP)
            .Field("_totalGetAppleTMP", &WorldUI::_totalGetAppleTMP)
            .Field("_animator", &WorldUI::_animator);
    return fields;
}

void AppleTreeController::WorldUI::TotalAmount(const std::string& amount) {
    if (Engine::Text* text = _amountTMP.Get())
        text->SetText(amount);
}

void AppleTreeController::WorldUI::FillAmount(float amount) {
    if (Engine::Image* fill = _fillImg.Get())
        fill->fillAmount = amount;
}

// Each load leaves one handle, and all are held until here because the trees were instantiated
// from the loaded assets.
AppleTreeController::~AppleTreeController() {
    for (const Engine::AssetHandle& handle : _treeHandles)
        Quarn::Util::AddressableUtil<AppleTree>::ReleaseAddressable(handle);
}

// A merge count below 2 cannot merge: every tree stays a sapling.
std::vector<std::pair<int, int>> AppleTreeController::MergeLevels(int count, int mergeCount) {
    std::vector<std::pair<int, int>> levels;
    if (count <= 0)
        return levels;
    if (mergeCount < 2) {
        levels.emplace_back(0, count);
        return levels;
    }
    // 64 bits, because power * m can exceed the range of int when the count is large.
    int64_t n = count;
    int64_t m = mergeCount;
    int top = 0;
    int64_t power = 1;  // m^top
    while (n >= power * m) {
        power *= m;
        ++top;
    }
    // Writes the count in base m, highest level first. With 14 trees and a merge count of 3, power
    // starts at 9: one tree of level 2 leaves 5, one of level 1 leaves 2, and two stay at level 0.
    // A level with no trees gets no entry.
    for (int level = top; level >= 0 && n > 0; --level) {
        if (n >= power)
            levels.emplace_back(level, static_cast<int>(n / power));
        n %= power;
        power /= m;
    }
    return levels;
}

void AppleTreeController::BuildMaps() {
    _treeTransformDict.clear();
    // The map points into _treeTransformsData, so that vector must not grow or shrink afterwards.
    // When two points share a level, the first one wins.
    for (TreePoint& point : _treeTransformsData) {
        if (PointOf(point._level) == nullptr)
            _treeTransformDict.emplace_back(point._level, &point);
    }
    _addressableKeys.clear();
    for (const auto& row : GetData<AppleTreeData>::FindAll()) {
        bool known = false;
        // As with the points, the first row of an ID is kept and later ones are ignored.
        for (const auto& [id, key] : _addressableKeys)
            known = known || id == row->ID;
        if (!known)
            _addressableKeys.emplace_back(row->ID, row->addressableKey);
    }
}

AppleTreeController::TreePoint* AppleTreeController::PointOf(int level) {
    for (const auto& [key, point] : _treeTransformDict) {
        if (key == level)
            return point;
    }
    return nullptr;
}

// Level 0 always shows; each level the count reaches shows its patch too.
void AppleTreeController::ShowPatches(int count, int mergeCount) {
    if (TreePoint* zero = PointOf(0))
        zero->ActivateField(true);
    if (mergeCount < 2)
        return;
    int64_t power = mergeCount;
    // Shows every level up to the highest reached, even those left without trees. With 9 trees and
    // a merge count of 3 there is only one tree, of level 2, yet levels 0, 1 and 2 all show.
    for (int level = 0; count >= power; ++level) {
        if (TreePoint* next = PointOf(level + 1))
            next->ActivateField(true);
        power *= mergeCount;
    }
}

Engine::Task<void> AppleTreeController::Init() {
    _appleTrees.clear();
    _treeLevels.clear();
    if (Engine::GameObject* amount = _worldUI._amountParent.Get())
        amount->SetActive(false);
    BuildMaps();
    for (TreePoint& point : _treeTransformsData) {
        // Count is the index of the next free place, so it must return to zero before planting.
        point.Count = 0;
        point.ActivateField(false);
    }
    int n = static_cast<int>(PlayableUpgradeHelper::PlayableSupplyDepot());
    int m = ConfigValues::GetIntValue(ConfigValues::KEY_MERGE_COUNT);
    if (n > 0) {
        if (m < 2)
            Engine::Log::Error("AppleTreeController: MERGE_COUNT " + std::to_string(m) +
                               " cannot merge trees; the orchard plants " + std::to_string(n) +
                               " saplings");
        ShowPatches(n, m);
        _treeLevels = MergeLevels(n, m);
        for (const auto& [level, trees] : _treeLevels) {
            if (TreePoint* point = PointOf(level))
                point->ActivateField(true);
        }
        // The controller may be destroyed while a level loads. The Ref reveals that after each
        // wait, and the local copy of the levels keeps the loop off the member.
        Engine::Ref<AppleTreeController> self(this);
        std::vector<std::pair<int, int>> levels = _treeLevels;
        for (const auto& [level, trees] : levels) {
            // Levels are planted one at a time, so _appleTrees runs from the highest level down,
            // and apples later grow in that order.
            co_await PlantLevel(level, trees);
            if (self.Get() == nullptr)
                co_return;
        }
    }
    // Summed after planting, so trees that found no place do not count. The stage receives this
    // sum alone, while the barn label adds the default amount on top.
    int amount = OrchardAmount();
    PlayableUpgradeHelper::SetStageResourceAmount(amount);
    if (Engine::Text* barn = _barnTotalAmountTMP.Get())
        barn->SetText(VexilFramework::Util::Format(
            "{0}", amount + ConfigValues::GetIntValue(ConfigValues::KEY_DEFAULT_APPLE_AMOUNT)));
}

// Trees that have no place of their level are said and left out; they add
// no food.
Engine::Task<void> AppleTreeController::PlantLevel(int level, int count) {
    std::string key;
    // Levels count from 0 and row IDs from 1, so a sapling of level 0 uses row 1. IDs in the list
    // are unique, so at most one key matches.
    for (const auto& [id, rowKey] : _addressableKeys)
        key = id == level + 1 ? rowKey : key;
    if (key.empty())
        throw std::runtime_error("AppleTreeController: no tree row for level " +
                                 std::to_string(level));
    auto row = GetData<AppleTreeData>::Find(level + 1);
    Engine::Ref<AppleTreeController> self(this);
    auto loaded =
        co_await Quarn::Util::AddressableUtil<AppleTree>::AsyncLoadAddressableWithGameObject(key);
    // The destructor has already run and cannot release this handle, so it is released here, and
    // no member may be touched.
    if (self.Get() == nullptr) {
        Quarn::Util::AddressableUtil<AppleTree>::ReleaseAddressable(loaded.second);
        co_return;
    }
    // Stored before the checks below, so the destructor releases the asset even when nothing is
    // planted.
    _treeHandles.push_back(loaded.second);
    TreePoint* point = PointOf(level);
    if (point == nullptr) {
        Engine::Log::Error("AppleTreeController: no tree point for level " + std::to_string(level) +
                           "; its " + std::to_string(count) + " trees are not planted");
        co_return;
    }
    for (int i = 0; i < count; ++i) {
        // Planting stops at the first missing place. With 3 filled places and 5 trees, three are
        // planted and the message reports 2 left out.
        if (static_cast<size_t>(point->Count) >= point->_transforms.size() ||
            point->_transforms[static_cast<size_t>(point->Count)].Get() == nullptr) {
            Engine::Log::Error("AppleTreeController: level " + std::to_string(level) + " has " +
                               std::to_string(point->_transforms.size()) + " places; " +
                               std::to_string(count - i) + " trees are not planted");
            co_return;
        }
        Engine::Transform* place = point->_transforms[static_cast<size_t>(point->Count++)].Get();
        AppleTree* tree = Engine::Instantiate(loaded.first, GetTransform());
        _appleTrees.emplace_back(tree);
        tree->OnGrowComplete.Add(this, &AppleTreeController::Harvest);
        // The tree takes its level as a 1-based number, and the box is where its apples fly.
        tree->Init(level + 1, row->amount, place, _boxTransform.Get());
    }
}

int AppleTreeController::OrchardAmount() const {
    int amount = 0;
    for (const auto& tree : _appleTrees) {
        if (AppleTree* planted = tree.Get())
            amount += planted->FoodAmount();
    }
    return amount;
}

// Runs once for each apple that lands, as every planted tree's OnGrowComplete leads here.
void AppleTreeController::Harvest() {
    if (Engine::ParticleSystem* vfx = _harvestVFX.Get())
        vfx->Play();
    if (Engine::Animator* barn = _barnAnimator.Get())
        barn->SetTrigger(ANIM_STORE);
}

// Zero and negative amounts leave the label as it is. An amount of 5 shows as "+5", and the label
// stays active until Init hides it.
void AppleTreeController::GrowAmount(int amount) {
    if (amount <= 0)
        return;
    if (Engine::GameObject* parent = _worldUI._amountParent.Get())
        parent->SetActive(true);
    _worldUI.TotalAmount(VexilFramework::Util::Format("+{0}", amount));
    if (Engine::Animator* animator = _worldUI._animator.Get())
        animator->SetTrigger(WorldUI::ANIM_GROW);
}

void AppleTreeController::TreeGrowEffect() {
    // A new effect replaces a running one, so two chains do not grow the same trees side by side.
    std::unique_ptr<Engine::CancellationTokenSource> running = std::move(_ctsGrow);
    if (running)
        running->Cancel();
    _ctsGrow = std::make_unique<Engine::CancellationTokenSource>();
    GrowChain(_ctsGrow->Token()).Forget();
}

Engine::Task<void> AppleTreeController::GrowChain(Engine::CancellationToken token) {
    // A copy, because the list may be cleared or the controller destroyed during a wait. Each tree
    // is checked again before use.
    std::vector<Engine::Ref<AppleTree>> trees = _appleTrees;
    for (size_t i = 0; i < trees.size(); ++i) {
        // The first tree grows at once; each later one waits GROW_STEP more in scaled time.
        if (i > 0) {
            auto wait = Engine::Delay(GROW_STEP, Engine::DelayType::Scaled, token);
            co_await wait;
        }
        if (AppleTree* tree = trees[i].Get())
            tree->Grow();
    }
}

// Cancels the chain before stopping the trees, so that it does not start new apples behind the
// loop. The trees stay planted and in the list.
void AppleTreeController::Release() {
    std::unique_ptr<Engine::CancellationTokenSource> running = std::move(_ctsGrow);
    if (running)
        running->Cancel();
    for (const auto& tree : _appleTrees) {
        if (AppleTree* planted = tree.Get())
            planted->StopGrow();
    }
}

}  // namespace Quarn::Stage
