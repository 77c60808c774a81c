/*
 * Changes the upgrade state in memory, writes it to JSON and rebuilds it from there. UpgradeNode,
 * LevelUp and UnlockNode fire _onSave after their last change, so a listener that saves at once
 * writes the finished state. Load and DefaultData replace the whole state without firing it, and
 * both call ResetPanels first so that each panel of the enum has an entry.
 */
#include "game/data/UpgradeData.h"

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/UnitUnlockData.h"
#include "game/data/SaveJson.h"

namespace Quarn::Data {
namespace {

using Vexil::Mendro::EUpgradePanel;
namespace DataControl = Vexil::Util::DataControl;

// A panel object whose name is none of the panels stands for the panel at its
// position in this order; there is no fourth.
constexpr std::array<EUpgradePanel, 3> FALLBACK_PANELS{
    EUpgradePanel::SupplyDepot, EUpgradePanel::ResearchSpeed, EUpgradePanel::HeroStat};

// The name decides when it parses; the position counts only when it does not. An unparsable name
// at position 1 gives ResearchSpeed; at position 3 it gives nullopt, and LoadPanels skips the
// element.
std::optional<EUpgradePanel> PanelOf(const std::string& name, size_t position) {
    if (auto panel = DataControl::ParseEnumName<EUpgradePanel>(name, false))
        return panel;
    if (position < FALLBACK_PANELS.size())
        return FALLBACK_PANELS[position];
    return std::nullopt;
}

}  // namespace

int* UpgradeData::FindPanel(EUpgradePanel node) {
    for (auto& panel : _upgradePanels) {
        if (panel.first == node)
            return &panel.second;
    }
    return nullptr;
}

UpgradeData::UpgradeNodeData* UpgradeData::FindNode(int id) {
    for (auto& node : _upgradeNodeDatas) {
        if (node.ID == id)
            return &node;
    }
    return nullptr;
}

int UpgradeData::GetNodeLevel(EUpgradePanel node) const {
    for (const auto& panel : _upgradePanels) {
        if (panel.first == node)
            return panel.second;
    }
    return 0;
}

void UpgradeData::UpgradeNode(EUpgradePanel node) {
    int* level = FindPanel(node);
    // Panels exist only after Load or DefaultData; before that the call changes nothing and fires
    // no save.
    if (!level)
        return;
    ++*level;
    // TierUp gains a level of its own but stays out of the total, which LevelUp sets back to zero.
    if (node != EUpgradePanel::TierUp)
        ++_totalNodeLevel;
    _onSave();
}

void UpgradeData::LevelUp() {
    ++_upgradeLevel;
    _totalNodeLevel = 0;
    _onSave();
}

void UpgradeData::UnlockNode(int id) {
    if (!FindNode(id))
        _upgradeNodeDatas.push_back({id, false});
    // The second search is needed because push_back may have moved the nodes; it finds one in
    // either case.
    FindNode(id)->IsUnlocked = true;
    _onSave();
}

bool UpgradeData::IsUnlockedNode(int id) {
    if (UpgradeNodeData* node = FindNode(id))
        return node->IsUnlocked;
    // A question about an unknown ID also records it as locked, so the next Save writes it. No
    // save event fires for that.
    _upgradeNodeDatas.push_back({id, false});
    return false;
}

void UpgradeData::Save(Engine::Json& object) {
    object[KEY_PANEL_UPGRADE_LEVEL] = _upgradeLevel;
    object[KEY_TOTAL_NODE_LEVEL] = _totalNodeLevel;
    Engine::Json panels = Engine::Json::array();
    for (const auto& [panel, level] : _upgradePanels) {
        panels.push_back(
            {{KEY_UPGRADE_NODE, DataControl::EnumText(panel)}, {KEY_NODE_LEVEL, level}});
    }
    object[KEY_UPGRADE_NODE] = std::move(panels);
    Engine::Json nodes = Engine::Json::array();
    for (const auto& node : _upgradeNodeDatas)
        nodes.push_back({{KEY_UPGRADE_ID, node.ID}, {KEY_UNLOCK, node.IsUnlocked}});
    object[KEY_NODE_DATA] = std::move(nodes);
}

// The index is cast to the enum, so the enum values must run from 0 without gaps for every panel
// to get its entry.
void UpgradeData::ResetPanels() {
    _upgradePanels.clear();
    for (size_t i = 0; i < DataControl::EnumNames<EUpgradePanel>().size(); ++i)
        _upgradePanels.emplace_back(static_cast<EUpgradePanel>(i), 0);
}

void UpgradeData::LoadPanels(const Engine::Json& panels) {
    size_t position = 0;
    for (const auto& element : panels) {
        if (!SaveJson::Has(element, KEY_UPGRADE_NODE))
            continue;
        std::string name = SaveJson::ReadText(element, KEY_UPGRADE_NODE, "");
        // The position advances for each element that has a panel key, so a panel whose name
        // parses still shifts the ones behind it.
        std::optional<EUpgradePanel> panel = PanelOf(name, position++);
        if (!panel) {
            Engine::Log::Warning("Save file: upgrade panel \"" + name +
                                 "\" is unknown and was skipped");
            continue;
        }
        *FindPanel(*panel) = SaveJson::ReadInt(element, KEY_NODE_LEVEL, 0);
    }
}

void UpgradeData::Load(const Engine::Json& object) {
    _upgradeLevel = SaveJson::ReadInt(object, KEY_PANEL_UPGRADE_LEVEL, 0);
    _totalNodeLevel = SaveJson::ReadInt(object, KEY_TOTAL_NODE_LEVEL, 0);
    ResetPanels();
    // ResetPanels must come first: LoadPanels writes through FindPanel and relies on the entries
    // being there. Panels absent from the save keep level 0.
    LoadPanels(SaveJson::ReadArray(object, KEY_UPGRADE_NODE));
    _upgradeNodeDatas.clear();
    for (const auto& element : SaveJson::ReadArray(object, KEY_NODE_DATA)) {
        _upgradeNodeDatas.push_back({SaveJson::ReadInt(element, KEY_UPGRADE_ID, 0),
                                     SaveJson::ReadBool(element, KEY_UNLOCK, false)});
    }
}

void UpgradeData::DefaultData() {
    ResetPanels();
    _upgradeNodeDatas.clear();
    for (const auto& row : DataControl::GetData<Vexil::Mendro::UnitUnlockData>::FindAll())
        _upgradeNodeDatas.push_back({row->ID, false});
    _totalNodeLevel = 0;
    _upgradeLevel = 0;
}

}  // namespace Quarn::Data
