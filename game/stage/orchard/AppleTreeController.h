#pragma once
// The player's orchard. When the stage starts it plants as many trees as
// the supply-depot upgrade gives, merged by the merge rule (MERGE_COUNT
// trees of a level make one of the next: the base-m digits of the count),
// and publishes their food per production cycle for the food loop. It shows
// each arriving amount and plays the trees' grow and the barn's store.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetHandle.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "game/stage/PlainFields.h"
#include "presentation/util/BehaviourBase.h"

namespace Engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace Engine

namespace Quarn::Stage {

class AppleTree;

class AppleTreeController : public Quarn::Util::BehaviourBase {
public:
    static inline const int ANIM_STORE = Engine::Animator::StringToHash("store");
    // The wait between two trees' grow effects, in game time.
    static constexpr float GROW_STEP = 0.05f;

    // The trees of one merge level: its ground patch and its places.
    struct TreePoint {
        int Count = 0;
        Engine::Ref<Engine::GameObject> _field;
        int _level = 0;
        int _order = 0;
        std::vector<Engine::Ref<Engine::Transform>> _transforms;

        static const PlainFields<TreePoint>& Fields();
        void ActivateField(bool isActive);
    };

    // The label over the barn that shows each amount of food that arrives.
    struct WorldUI {
        static inline const int ANIM_GROW = Engine::Animator::StringToHash("grow");
        Engine::Ref<Engine::GameObject> _amountParent;
        Engine::Ref<Engine::Image> _fillImg;
        Engine::Ref<Engine::Text> _amountTMP;
        Engine::Ref<Engine::Text> _totalGetAppleTMP;
        Engine::Ref<Engine::Animator> _animator;

        static const PlainFields<WorldUI>& Fields();
        void TotalAmount(const std::string& amount);
        void FillAmount(float amount);
    };

    static void RegisterFields(Engine::ComponentRegistration<AppleTreeController>& r);
    const char* TypeName() const override { return "AppleTreeController"; }
    ~AppleTreeController() override;

    // Plants the trees; a tree template or row that is missing fails it.
    Engine::Task<void> Init();
    // "+amount" over the barn; nothing for 0 or less.
    void GrowAmount(int amount);
    // Every tree grows its apple, in planting order, 0.05 s apart.
    void TreeGrowEffect();
    // Stops the grow effects and every apple on its way.
    void Release();

    const std::vector<Engine::Ref<AppleTree>>& AppleTrees() const { return _appleTrees; }
    // Trees per level in the order the levels were planted.
    const std::vector<std::pair<int, int>>& TreeLevels() const { return _treeLevels; }
    // Food per cycle of all trees together.
    int OrchardAmount() const;
    Engine::Text* BarnTotalAmountText() const { return _barnTotalAmountTMP.Get(); }
    const WorldUI& Label() const { return _worldUI; }
    const std::vector<TreePoint>& TreePoints() const { return _treeTransformsData; }

    void OnDestroy() override { Release(); }

    // The trees per level (level, count) for `count` trees merged by
    // `mergeCount`, highest level first: the base-m digits of the count.
    static std::vector<std::pair<int, int>> MergeLevels(int count, int mergeCount);

private:
    void BuildMaps();
    void ShowPatches(int count, int mergeCount);
    Engine::Task<void> PlantLevel(int level, int count);
    void Harvest();
    Engine::Task<void> GrowChain(Engine::CancellationToken token);
    TreePoint* PointOf(int level);

    WorldUI _worldUI;
    Engine::Ref<Engine::Transform> _boxTransform;
    std::vector<TreePoint> _treeTransformsData;
    Engine::Ref<Engine::Animator> _barnAnimator;
    Engine::Ref<Engine::ParticleSystem> _harvestVFX;
    Engine::Ref<Engine::Text> _barnTotalAmountTMP;
    std::vector<std::pair<int, std::string>> _addressableKeys;
    std::vector<std::pair<int, TreePoint*>> _treeTransformDict;
    std::vector<std::pair<int, int>> _treeLevels;
    std::vector<Engine::Ref<AppleTree>> _appleTrees;
    std::vector<Engine::AssetHandle> _treeHandles;
    std::unique_ptr<Engine::CancellationTokenSource> _ctsGrow;
};

}  // namespace Quarn::Stage

template <>
struct Engine::FieldCodec<Quarn::Stage::AppleTreeController::WorldUI>
    : Quarn::Stage::PlainObjectCodec<Quarn::Stage::AppleTreeController::WorldUI> {};
template <>
struct Engine::FieldCodec<std::vector<Quarn::Stage::AppleTreeController::TreePoint>>
    : Quarn::Stage::PlainObjectListCodec<Quarn::Stage::AppleTreeController::TreePoint> {};
