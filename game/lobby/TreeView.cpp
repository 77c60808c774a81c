/*
 * Fills the apple box's count from the SupplyDepot row and puts shown apples away again. Init
 * prepares the canvas and the glow material and ends in Refresh, which asks SupplyResult for the
 * number, while Hide works on the list of spawned apples. The row comes through the
 * OnGetUpgradeNodeData delegate, so that has to be set before Init if the first count is to be the
 * real one.
 */
#include "game/lobby/TreeView.h"

#include "engine/assets/AssetFields.h"
#include "engine/assets/JsonValues.h"

namespace Quarn::Lobby {

ZEMBRANT_REGISTER_COMPONENT(UpgradeTree, "UpgradeTree", UpgradeTree::RegisterFields(r));
ZEMBRANT_REGISTER_COMPONENT(TreeView, "TreeView", TreeView::RegisterFields(r));

void UpgradeTree::RegisterFields(Engine::ComponentRegistration<UpgradeTree>& r) {
    r.Field("_vfxSize", &UpgradeTree::_vfxSize);
    r.Field("_appleSpawnPoints", &UpgradeTree::_appleSpawnPoints);
}

// Being a static member, it may take pointers to the record's private fields.
void TreeView::AppleBoxUI::DescribeFields(RecordFields<AppleBoxUI>& f) {
    f.Field("TF_AppleBox", &AppleBoxUI::TF_AppleBox)
        .Field("TF_ApplePoint", &AppleBoxUI::TF_ApplePoint)
        .Field("TMP_AppleCount", &AppleBoxUI::TMP_AppleCount)
        .Field("Animator", &AppleBoxUI::Animator);
}

void TreeView::AppleBoxUI::SetSiblingIndex(int index) const {
    if (Engine::Transform* box = TF_AppleBox.Get())
        box->SetSiblingIndex(index);
}

void TreeView::RegisterFields(Engine::ComponentRegistration<TreeView>& r) {
    r.Field("GLOW_INTENSITY_MIN", &TreeView::GLOW_INTENSITY_MIN);
    r.Field("_appleBoxUI", &TreeView::_appleBoxUI);
    r.Field("_appleOriginImage", &TreeView::_appleOriginImage);
    r.Field("_poolTF", &TreeView::_poolTF);
    r.Field("_canvas", &TreeView::_canvas);
    r.Field("_glowMaterial", &TreeView::_glowMaterial);
    r.Field("_duration", &TreeView::_duration);
    r.Field("_dimdImage", &TreeView::_dimdImage);
    r.Field("_evolutionVFX", &TreeView::_evolutionVFX);
}

float TreeView::SupplyResult() const {
    if (OnGetUpgradeNodeData.Empty())
        return 0.0f;
    auto row = OnGetUpgradeNodeData.Invoke(Vexil::Mendro::EUpgradePanel::SupplyDepot);
    // An empty row counts as 0, just as a missing delegate does, so the box then reads "0".
    return row ? row->upgrade_result : 0.0f;
}

void TreeView::Init() {
    // Forgets the apples without hiding them; call Hide first if some are still shown, as it can't
    // reach them afterwards.
    _spawnedApples.clear();
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = SORTING_ORDER;
    }
    if (_glowMaterial)
        _glowMaterial->SetFloat(GLOW_INTENSITY, GLOW_INTENSITY_MIN);
    Refresh();
}

void TreeView::Refresh() {
    // The cast drops the fraction: a result of 12.9 is shown as 12.
    if (Engine::Text* count = _appleBoxUI.AppleCount())
        count->SetText(std::to_string(static_cast<int>(SupplyResult())));
}

void TreeView::Hide() {
    for (const auto& apple : _spawnedApples) {
        if (Engine::Transform* shown = apple.Get())
            shown->GetGameObject()->SetActive(false);
    }
    // The apples are switched off, not destroyed, and with the list empty a second Hide does
    // nothing.
    _spawnedApples.clear();
}

}  // namespace Quarn::Lobby
