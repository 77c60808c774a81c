/*
 * Declares the tree view with two helpers: a component that holds an effect size and apple spawn
 * points, and a plain record of the apple box's parts. The view gets its number through a delegate
 * supplied from outside. The static RegisterFields and DescribeFields functions name the private
 * fields that are open to the engine's field system.
 */
#pragma once
// A single-tree view of the SupplyDepot node with an apple box, kept from an
// earlier upgrade tab: nothing creates or calls it (the tab shows the orchard
// instead). It holds its fields, its count and its apples' pool.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lobby/RecordFields.h"
#include "game/lobby/UpgradePanel.h"
#include "presentation/util/BehaviourBase.h"

namespace Quarn::Lobby {

class UpgradeTree : public Quarn::Util::BehaviourBase {
public:
    // The same string stands in the component's ZEMBRANT_REGISTER_COMPONENT line, so change the
    // two together.
    const char* TypeName() const override { return "UpgradeTree"; }
    float VFXSize() const { return _vfxSize; }
    // Returns the list itself and not a copy, so the reference is good only while this component
    // lives.
    const std::vector<Engine::Ref<Engine::Transform>>& AppleSpawnPoints() const {
        return _appleSpawnPoints;
    }
    static void RegisterFields(Engine::ComponentRegistration<UpgradeTree>& r);

private:
    float _vfxSize = 1.0f;
    std::vector<Engine::Ref<Engine::Transform>> _appleSpawnPoints;
};

class TreeView : public Quarn::Util::BehaviourBase {
public:
    static constexpr int APPLE_SPAWN_COUNT = 3;
    static constexpr const char* APPLE = "apple";
    static constexpr int SORTING_ORDER = 300;
    // The property name Init passes to the glow material's SetFloat, not a value as
    // GLOW_INTENSITY_MIN and GLOW_INTENSITY_MAX are.
    static constexpr const char* GLOW_INTENSITY = "_HitEffectBlend";

    class AppleBoxUI {
    public:
        // Hashed once when statics are initialised instead of on each use.
        static inline const int ANIM_SCALE = Engine::Animator::StringToHash("show");
        void SetSiblingIndex(int index) const;
        Engine::Text* AppleCount() const { return TMP_AppleCount.Get(); }
        static void DescribeFields(RecordFields<AppleBoxUI>& f);

    private:
        Engine::Ref<Engine::Transform> TF_AppleBox;
        Engine::Ref<Engine::Transform> TF_ApplePoint;
        Engine::Ref<Engine::Text> TMP_AppleCount;
        Engine::Ref<Engine::Animator> Animator;
    };

    const char* TypeName() const override { return "TreeView"; }

    // Asked anew on each Refresh, so a changed result shows only after another Refresh.
    PlayableUpgradeNode::GetUpgradeNodeData OnGetUpgradeNodeData;

    // The box's count from the SupplyDepot result; nothing without the delegate.
    void Init();
    void Refresh();
    void Hide();

    static void RegisterFields(Engine::ComponentRegistration<TreeView>& r);

private:
    float SupplyResult() const;

    Engine::Vector3 APPLE_SCALE{0.3f, 0.3f, 0.3f};
    // Not const despite its name: RegisterFields exposes it, so the default 0 can be replaced by
    // the component's data.
    float GLOW_INTENSITY_MIN = 0.0f;
    float GLOW_INTENSITY_MAX = 1.0f;
    AppleBoxUI _appleBoxUI;
    Engine::Ref<Engine::GameObject> _appleOriginImage;
    Engine::Ref<Engine::Transform> _poolTF;
    Engine::Ref<Engine::Canvas> _canvas;
    std::shared_ptr<Engine::Material> _glowMaterial;
    float _duration = 0.5f;
    Engine::Ref<Engine::Image> _dimdImage;
    Engine::Ref<Engine::ParticleSystem> _evolutionVFX;
    Engine::Ref<UpgradeTree> _upgradeTree;
    // Hide walks this list, skips entries whose object is gone, and empties it.
    std::vector<Engine::Ref<Engine::Transform>> _spawnedApples;
};

}  // namespace Quarn::Lobby
