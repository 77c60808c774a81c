/*
 * Holds the upgrade state behind the IData and IUpgradeable interfaces. Callers get the vectors as
 * const references, so they change them only through the methods here. Those references see later
 * changes, but a reference to a single element may dangle once a node is added or the state is
 * loaded again.
 */
#pragma once
// Upgrade-panel levels, the upgrade level and the unlock flags of the
// unit-unlock nodes.
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/IData.h"
#include "game/data/IUpgradeable.h"

namespace Quarn::Data {

class UpgradeData : public IData, public IUpgradeable {
public:
    // Save writes these texts and Load looks them up, so changing one, its spelling included,
    // makes saves already written fall back to the default for that value.
    static constexpr std::string_view KEY_PANEL_UPGRADE_LEVEL = "upgradeLevel";
    static constexpr std::string_view KEY_TOTAL_NODE_LEVEL = "totalNodeLevel";
    static constexpr std::string_view KEY_UPGRADE_NODE = "upgradeNode";
    static constexpr std::string_view KEY_NODE_LEVEL = "nodeLevel";
    static constexpr std::string_view KEY_NODE_DATA = "nodaData";
    static constexpr std::string_view KEY_UPGRADE_ID = "upgradeId";
    static constexpr std::string_view KEY_UNLOCK = "unlock";

    struct UpgradeNodeData {
        int ID = 0;
        bool IsUnlocked = false;
    };
    using Panel = std::pair<Vexil::Mendro::EUpgradePanel, int>;

    int GetUpgradeLevel() const override { return _upgradeLevel; }
    int TotalNodeLevel() const override { return _totalNodeLevel; }
    // Every panel with its level, in the order the panels were first added.
    const std::vector<Panel>& UpgradePanels() const { return _upgradePanels; }
    const std::vector<UpgradeNodeData>& UpgradeNodeDatas() const { return _upgradeNodeDatas; }

    int GetNodeLevel(Vexil::Mendro::EUpgradePanel node) const override;
    void UpgradeNode(Vexil::Mendro::EUpgradePanel node) override;
    void LevelUp() override;
    void UnlockNode(int id) override;
    bool IsUnlockedNode(int id) override;

    void Save(Engine::Json& object) override;
    void Load(const Engine::Json& object) override;
    void DefaultData() override;
    SaveEvent& OnSave() override { return _onSave; }

private:
    int* FindPanel(Vexil::Mendro::EUpgradePanel node);
    UpgradeNodeData* FindNode(int id);
    void ResetPanels();
    void LoadPanels(const Engine::Json& panels);

    int _upgradeLevel = 0;
    // Counts the levels gained since the last LevelUp, TierUp left out. It is stored because the
    // panel levels, which LevelUp keeps, cannot give it back.
    int _totalNodeLevel = 0;
    std::vector<Panel> _upgradePanels;
    std::vector<UpgradeNodeData> _upgradeNodeDatas;
    SaveEvent _onSave;
};

}  // namespace Quarn::Data
