// The artifact tab's card sections: once the cards are built, every rarity
// of the artifact table has its section, holding its own cards, inside the
// scroll content, and the scroll brings each one into the viewport.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/data/EnumNames.h"
#include "framework/data/GetData.h"
#include "framework/data/rows/ArtifactData.h"
#include "game/lobby/ArtifactPanel.h"
#include "tests/game/lobby/LobbyTest.h"

namespace LobbyTests {
namespace {

using Quarn::Lobby::ArtifactPanel;
using Quarn::Lobby::ELobbyCategory;
using Vexil::Mendro::ERarity;

// A rectangle in canvas space, from a rect transform's world corners.
struct Box {
    float left, bottom, right, top;
};

Box BoxOf(const Engine::RectTransform& rt) {
    Engine::Vector3 corners[4];
    rt.GetWorldCorners(corners);
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

// Inside, with a little room for rounding.
bool Holds(const Box& outer, const Box& inner) {
    constexpr float SLACK = 0.01f;
    return inner.left >= outer.left - SLACK && inner.right <= outer.right + SLACK &&
           inner.bottom >= outer.bottom - SLACK && inner.top <= outer.top + SLACK;
}

std::string Describe(const Box& b) {
    return "[" + std::to_string(b.left) + ", " + std::to_string(b.bottom) + " .. " +
           std::to_string(b.right) + ", " + std::to_string(b.top) + "]";
}

class ArtifactPanelTest : public LobbyGameTest {
protected:
    void SetUp() override {
        LobbyGameTest::SetUp();
        PrepareSave([](Quarn::Data::SaveData_User& save) { save.UserData().NextStageOpen(3); });
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(StepUntil([&] { return Panel()->IsCardBuildDone(); }, 200));
        OpenTab(ELobbyCategory::Artifact);
        Step();
    }
    ArtifactPanel* Panel() {
        return dynamic_cast<ArtifactPanel*>(View()->GetCategory(ELobbyCategory::Artifact));
    }
    Engine::ScrollRect* Scroll() {
        return Find("Pages/Artifact/Scroll")->GetComponent<Engine::ScrollRect>();
    }
};

TEST_F(ArtifactPanelTest, EveryRaritysSectionAndItsCardsLieInTheContentAndScrollIntoView) {
    std::map<ERarity, int> expected;
    for (const auto& row :
         Vexil::Util::DataControl::GetData<Vexil::Mendro::ArtifactData>::FindAll())
        ++expected[row->ERarity];
    ASSERT_GT(expected.size(), 1u) << "the content has artifacts of several rarities";

    Engine::ScrollRect* scroll = Scroll();
    Engine::RectTransform* content = scroll->content.Get();
    ASSERT_NE(content, nullptr);
    const Box view = BoxOf(*scroll->GetGameObject()->GetRectTransform());

    for (const auto& [rarity, count] : expected) {
        const std::string name(Vexil::Util::DataControl::EnumName(rarity));
        const ArtifactPanel::ArtifactLabel* label = Panel()->Label(rarity);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->IsActive()) << name << " section shown";
        ASSERT_NE(label->Parent(), nullptr) << name;
        int cards = 0;
        for (Engine::Transform* child : label->Parent()->Children()) {
            if (child->GetGameObject()->ActiveSelf())
                ++cards;
        }
        EXPECT_EQ(cards, count) << name << " cards";

        auto* section = dynamic_cast<Engine::RectTransform*>(label->Parent()->Parent());
        ASSERT_NE(section, nullptr) << name;
        Step();
        const Box contentBox = BoxOf(*content);
        EXPECT_TRUE(Holds(contentBox, BoxOf(*section)))
            << name << " section " << Describe(BoxOf(*section)) << " outside the content "
            << Describe(contentBox);
        // Below a section's last card there is less than a row's height, but
        // for the spare row: the tab grows the last section shown while the
        // icons are still loading, which is the first one (Common).
        float lowest = BoxOf(*section).top;
        for (Engine::Transform* child : label->Parent()->Children()) {
            auto* card = dynamic_cast<Engine::RectTransform*>(child);
            if (card != nullptr && card->GetGameObject()->ActiveSelf())
                lowest = std::min(lowest, BoxOf(*card).bottom);
        }
        const float rowHeight =
            ArtifactPanel::UPWARD_HEIGHT * (contentBox.top - contentBox.bottom) / content->Size().y;
        if (rarity != expected.begin()->first) {
            EXPECT_LT(lowest - BoxOf(*section).bottom, rowHeight)
                << name << " section ends in an empty row";
        }
        for (Engine::Transform* child : label->Parent()->Children()) {
            auto* card = dynamic_cast<Engine::RectTransform*>(child);
            if (card == nullptr || !card->GetGameObject()->ActiveSelf())
                continue;
            EXPECT_TRUE(Holds(BoxOf(*section), BoxOf(*card)))
                << name << " card " << Describe(BoxOf(*card)) << " outside its section "
                << Describe(BoxOf(*section));

            // Scroll this card to the viewport's middle, as far as the
            // scroll's own range allows.
            const Box now = BoxOf(*content);
            const Box box = BoxOf(*card);
            const float hidden = (now.top - now.bottom) - (view.top - view.bottom);
            const float centre = (box.bottom + box.top) * 0.5f - now.bottom;
            const float wanted = (centre - (view.top - view.bottom) * 0.5f) / hidden;
            scroll->StopMovement();
            scroll->SetVerticalNormalizedPosition(std::clamp(wanted, 0.0f, 1.0f));
            Step();
            EXPECT_TRUE(Holds(view, BoxOf(*card))) << name << " card " << Describe(BoxOf(*card))
                                                   << " cannot be scrolled into " << Describe(view);
        }
    }
}

}  // namespace
}  // namespace LobbyTests
