/*
 * Runs the popup managers over small recording popups to fix how a popup is made, sorted, closed,
 * reused and destroyed. Show first looks for a popup it already holds; otherwise the path and load
 * type in the class's attribute tell it which store to copy a template from. Closing hides a popup
 * and keeps it listed for reuse, unless its class asks to be destroyed. The framework's manager
 * and the global one keep separate lists, yet a popup may be destroyed through either. Hook order,
 * sorting orders and error texts are compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VexilBuildSetting.h"
#include "framework/ui/GlobalPopupManager.h"
#include "framework/ui/PopupManager.h"
#include "tests/framework/ui/FrameworkUiTest.h"

namespace FrameworkUiTest {

using VexilFramework::UI::AssetBundle;
using VexilFramework::UI::EPopupLoadType;
using VexilFramework::UI::VexilPopupManager;
using VexilFramework::Util::VexilPopup;
using FrameworkManager = VexilFramework::UI::PopupManager;
using GlobalManager = ::PopupManager;

// Records its hooks, so the order of opening and closing can be read back.
class RecordingPopup : public VexilPopup {
public:
    // Recorded without the active state, unlike the other three hooks, so no test here fixes
    // whether a popup is already visible at this point.
    void PrevOpen() override { hooks.push_back("PrevOpen"); }
    void PostOpen() override { hooks.push_back(ActiveText("PostOpen")); }
    void PrevClose() override { hooks.push_back(ActiveText("PrevClose")); }
    void PostClose() override { hooks.push_back(ActiveText("PostClose")); }

    // Needs a Canvas on the popup's own object, which is where the manager's sorting order ends
    // up.
    int SortingOrder() const { return GetComponent<Engine::Canvas>()->sortingOrder; }

    std::vector<std::string> hooks;

private:
    // Adds the active state at the moment of the call. PostOpen(shown) and PostClose(hidden)
    // thereby tell on which side of a hook the object was switched on or off.
    std::string ActiveText(const char* hook) const {
        return std::string(hook) + (GetGameObject()->ActiveSelf() ? "(shown)" : "(hidden)");
    }
};

// Declares an empty popup class and registers it: AlphaPopup becomes "FrameworkUiTest.AlphaPopup",
// the name that also appears in the error texts. Each popup needs a C++ type of its own because
// attributes and GetPopup go by the exact type.
#define FRAMEWORK_UI_TEST_POPUP(Name, Base) \
    class Name : public Base {};            \
    ZEMBRANT_REGISTER_COMPONENT(Name, "FrameworkUiTest." #Name)

FRAMEWORK_UI_TEST_POPUP(AlphaPopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(DerivedAlphaPopup, AlphaPopup);
FRAMEWORK_UI_TEST_POPUP(FirstPopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(SecondPopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(ThirdPopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(FourthPopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(FifthPopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(BundledPopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(PackedPopup, RecordingPopup);
// Has no attribute line below, so Show must refuse it with the NO_ATTRIBUTE text.
FRAMEWORK_UI_TEST_POPUP(NoAttributePopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(AddressablePopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(MismatchPopup, RecordingPopup);
FRAMEWORK_UI_TEST_POPUP(UnlabelledPopup, RecordingPopup);

class SelfClosingPopup : public RecordingPopup {
public:
    // With true, Close takes the popup off its manager's list and destroys the object instead of
    // keeping it hidden for reuse.
    bool IsDestroyImmediatelyWhenClose() override { return true; }
};
ZEMBRANT_REGISTER_COMPONENT(SelfClosingPopup, "FrameworkUiTest.SelfClosingPopup");

// An attribute ties a class to a path and a load type. Left out, the type is RESOURCES, so
// FourthPopup merely spells out the default.
VEXIL_POPUP_ATTRIBUTE(AlphaPopup, "FrameworkUiPopups/AlphaPopup");
VEXIL_POPUP_ATTRIBUTE(DerivedAlphaPopup, "FrameworkUiPopups/DerivedAlphaPopup");
VEXIL_POPUP_ATTRIBUTE(FirstPopup, "FrameworkUiPopups/FirstPopup");
VEXIL_POPUP_ATTRIBUTE(SecondPopup, "FrameworkUiPopups/SecondPopup");
VEXIL_POPUP_ATTRIBUTE(ThirdPopup, "FrameworkUiPopups/ThirdPopup");
VEXIL_POPUP_ATTRIBUTE(FourthPopup, "FrameworkUiPopups/FourthPopup", EPopupLoadType::RESOURCES);
VEXIL_POPUP_ATTRIBUTE(FifthPopup, "FrameworkUiPopups/FifthPopup");
VEXIL_POPUP_ATTRIBUTE(SelfClosingPopup, "FrameworkUiPopups/SelfClosingPopup");
VEXIL_POPUP_ATTRIBUTE(BundledPopup, "Popup.Bundled", EPopupLoadType::ASSET_BUNDLE);
VEXIL_POPUP_ATTRIBUTE(PackedPopup, "Popup.Packed", EPopupLoadType::ASSET_PACK);
// Uses the same path that loads for AlphaPopup, so the refusal can only come from the ADDRESSABLES
// type.
VEXIL_POPUP_ATTRIBUTE(AddressablePopup, "FrameworkUiPopups/AlphaPopup",
                      EPopupLoadType::ADDRESSABLES);
VEXIL_POPUP_ATTRIBUTE(MismatchPopup, "FrameworkUiPopups/WrongComponent");
VEXIL_POPUP_ATTRIBUTE(UnlabelledPopup, "Popup.Unlabelled", EPopupLoadType::ASSET_BUNDLE);

const std::string NO_ATTRIBUTE =
    "[ VexilPopupManager ] 팝업 로드 실패. "
    "FrameworkUiTest.NoAttributePopup에 Popup 어트리뷰트를 "
    "추가해주세요.";

// The message for a class that has an attribute but got no usable template from it. className goes
// in without the FrameworkUiTest prefix.
std::string PathError(const std::string& className) {
    return "[ VexilPopupManager ] 팝업 로드 실패. FrameworkUiTest." + className +
           "의 Popup 어트리뷰트 path를 확인해주세요.";
}

class PopupManagers : public FrameworkUiFixture {
protected:
    FrameworkManager& Manager() { return *FrameworkManager::Instance(); }
};

TEST_F(PopupManagers, ShowCreatesFromTheTemplateRunsTheHooksAndSortsAboveOpenPopups) {
    std::vector<std::string> seen;
    AlphaPopup* alpha = Manager().Show<AlphaPopup>(
        [&](AlphaPopup* p) {
            seen.push_back(p->GetGameObject()->ActiveSelf() ? "shown" : "hidden");
        },
        [&] { seen.push_back("closed"); });
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->GetTransform()->Parent(), Manager().GetTransform());
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden"})) << "created hidden, then handed over";
    EXPECT_EQ(alpha->hooks, (std::vector<std::string>{"PrevOpen", "PostOpen(shown)"}));
    // A shown popup gets the base of 100 plus the number of active popups. alpha opens with none
    // active and gets 100, first gets 101 with one active. Showing alpha again counts alpha
    // itself, so 100 + 2 gives 102, which puts it above first without renumbering anything.
    EXPECT_EQ(alpha->SortingOrder(), 100);

    FirstPopup* first = Manager().Show<FirstPopup>();
    EXPECT_EQ(first->SortingOrder(), 101);
    EXPECT_EQ(Manager().GetLastSortingOrder(), 102);

    // Shown again while open: the same popup, counted among the active ones.
    EXPECT_EQ(Manager().Show<AlphaPopup>(), alpha);
    EXPECT_EQ(alpha->SortingOrder(), 102);
    EXPECT_EQ(Manager().GetPopupListCount(), 2);

    // Drops the hooks of both openings, so the closing order stands alone below.
    alpha->hooks.clear();
    alpha->Close();
    EXPECT_EQ(alpha->hooks, (std::vector<std::string>{"PrevClose(shown)", "PostClose(hidden)"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden"})) << "the second Show replaced onClosed";
    EXPECT_EQ(Manager().GetActivatedPopupCount(), 1);
}

TEST_F(PopupManagers, OnClosedRunsBeforeThePopupIsHidden) {
    bool shownWhenClosed = false;
    // Declared ahead of the Show call because the closing callback captures it by reference; it
    // has its value by the time Close runs the callback.
    AlphaPopup* alpha = nullptr;
    alpha = Manager().Show<AlphaPopup>(
        nullptr, [&] { shownWhenClosed = alpha->GetGameObject()->ActiveSelf(); });
    alpha->Close();
    EXPECT_TRUE(shownWhenClosed);
}

TEST_F(PopupManagers, ClassesThatCannotBeMadeGiveNullAndAddNothing) {
    EXPECT_EQ(Manager().Show<NoAttributePopup>(), nullptr);
    EXPECT_TRUE(Log().Contains(NO_ATTRIBUTE));

    EXPECT_EQ(Manager().Show<AddressablePopup>(), nullptr);
    EXPECT_TRUE(Log().Contains(PathError("AddressablePopup")));

    // A template whose root lacks the class's component is refused too.
    EXPECT_EQ(Manager().Show<MismatchPopup>(), nullptr);
    EXPECT_TRUE(Log().Contains(PathError("MismatchPopup")));

    // A refused class must leave no entry behind, since the active count feeds the sorting order
    // of the next popup.
    EXPECT_EQ(Manager().GetPopupListCount(), 0);
    EXPECT_EQ(Manager().GetActivatedPopupCount(), 0);
}

TEST_F(PopupManagers, AttributesAreNotInherited) {
    EXPECT_NE(VexilPopupManager::GetPopupAttribute(typeid(AlphaPopup)), nullptr);
    EXPECT_EQ(VexilPopupManager::GetPopupAttribute(typeid(RecordingPopup)), nullptr);
    EXPECT_EQ(VexilPopupManager::GetPopupAttribute(typeid(AlphaPopup))->type,
              EPopupLoadType::RESOURCES);
}

TEST_F(PopupManagers, GetPopupWantsTheExactClassWhileShowTakesADerivedOne) {
    DerivedAlphaPopup* derived = Manager().Show<DerivedAlphaPopup>();
    ASSERT_NE(derived, nullptr);
    // The open popup is an AlphaPopup only by inheritance, so the exact lookup misses it. Show
    // accepts it and makes no second one, which means that Show<AlphaPopup> can return an object
    // of a derived class.
    EXPECT_EQ(Manager().GetPopup<AlphaPopup>(), nullptr);
    EXPECT_EQ(Manager().GetPopup<DerivedAlphaPopup>(), derived);
    EXPECT_EQ(Manager().Show<AlphaPopup>(), derived);
    EXPECT_EQ(Manager().GetPopupListCount(), 1);
}

TEST_F(PopupManagers, ShowingANewClassThinsHiddenPopupsToTheTwoNewest) {
    // All four are open at the same time, so there is no hidden popup to thin while they are being
    // made.
    std::vector<RecordingPopup*> made = {
        Manager().Show<FirstPopup>(), Manager().Show<SecondPopup>(), Manager().Show<ThirdPopup>(),
        Manager().Show<FourthPopup>()};
    for (RecordingPopup* p : made)
        p->Close();
    // These two are about to be destroyed, and a Ref can still be asked about that afterwards
    // where a raw pointer could not.
    Engine::Ref<RecordingPopup> first(made[0]);
    Engine::Ref<RecordingPopup> second(made[1]);

    Manager().Show<FifthPopup>();
    // Of the four hidden popups the two newest, Third and Fourth, stay and Fifth joins them: 4 - 2
    // + 1 = 3.
    EXPECT_EQ(Manager().GetPopupListCount(), 3);
    EXPECT_EQ(Manager().GetPopup<FirstPopup>(), nullptr);
    EXPECT_EQ(Manager().GetPopup<SecondPopup>(), nullptr);
    EXPECT_EQ(Manager().GetPopup<ThirdPopup>(), made[2]);
    EXPECT_EQ(Manager().GetPopup<FourthPopup>(), made[3]);
    // The dropped popups have left the list already; their objects are expected to be gone after a
    // step.
    Step();
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_TRUE(second.IsDestroyed());

    // Reusing a hidden popup thins nothing.
    Manager().Show<ThirdPopup>();
    EXPECT_EQ(Manager().GetPopupListCount(), 3);
}

TEST_F(PopupManagers, TemplatesComeFromTheStoreTheirLoadTypeNames) {
    // Without a bundle two messages appear: one names the missing store, the other is the general
    // one about the path.
    EXPECT_EQ(Manager().Show<BundledPopup>(), nullptr);
    EXPECT_TRUE(Log().Contains("[ VexilPopupManager ] 에셋번들이 null 입니다."));
    EXPECT_TRUE(Log().Contains(PathError("BundledPopup")));

    // An earlier failure is not remembered, so the same class loads as soon as its store is set.
    Manager().SetPopupAssetBundle(std::make_shared<AssetBundle>("PopupBundle"));
    EXPECT_NE(Manager().Show<BundledPopup>(), nullptr);
    // Only templates the store carries are in it.
    EXPECT_EQ(Manager().Show<UnlabelledPopup>(), nullptr);
    // A pack popup comes from the bundle outside the service deployment.
    EXPECT_EQ(Manager().Show<PackedPopup>(), nullptr);
    EXPECT_TRUE(Log().Contains(PathError("PackedPopup")));
}

TEST_F(PopupManagers, InTheServiceDeploymentPackPopupsComeFromThePack) {
    // Has to be in place before the first Show of a pack popup, because the deployment decides
    // which store serves ASSET_PACK classes.
    WriteResource("VexilBuildSetting", R"({"_deploy": "SERVICE"})");
    // With the bundle set as well, the null pack message below proves that the bundle does not
    // step in for a missing pack.
    Manager().SetPopupAssetBundle(std::make_shared<AssetBundle>("PopupBundle"));
    EXPECT_EQ(Manager().Show<PackedPopup>(), nullptr);
    EXPECT_TRUE(Log().Contains("[ VexilPopupManager ] 에셋팩이 null 입니다."));

    Manager().SetPopupAssetPack(std::make_shared<AssetBundle>("PopupPack"));
    EXPECT_NE(Manager().Show<PackedPopup>(), nullptr);
}

TEST_F(PopupManagers, InstanceTakesAManagerFromTheSceneAndKeepsIt) {
    // Placed before the first call to Instance, so that there is a manager in the scene to take
    // over.
    auto* placed = Engine::GameObject::Create("Placed")->AddComponent<GlobalManager>();
    EXPECT_EQ(GlobalManager::Instance(), placed);
    EXPECT_TRUE(placed->GetGameObject()->KeptAcrossScenes());

    // The global manager in the scene does not count for the framework's class, so a separate one
    // is made here.
    FrameworkManager* made = FrameworkManager::Instance();
    EXPECT_EQ(made->GetGameObject()->Name(), "PopupManager");
    // The two manager classes are compared through their common base, which gives both pointers
    // the same type.
    EXPECT_NE(static_cast<VexilPopupManager*>(made), static_cast<VexilPopupManager*>(placed));
    EXPECT_EQ(made->SORT_ORDER(), 100);
    Engine::World::LoadScene("Next");
    EXPECT_EQ(FrameworkManager::Instance(), made);
}

// A popup that destroys itself on close goes through the global manager even
// when the framework's manager made it; its maker must not keep a dead entry.
TEST_F(PopupManagers, DestroyThroughTheWrongManagerLeavesNoDeadEntry) {
    SelfClosingPopup* popup = Manager().Show<SelfClosingPopup>();
    ASSERT_NE(popup, nullptr);
    Engine::Ref<SelfClosingPopup> ref(popup);
    popup->Close();
    EXPECT_EQ(Manager().GetPopupListCount(), 0);
    EXPECT_EQ(GlobalManager::Instance()->GetPopupListCount(), 0);
    Step();
    EXPECT_TRUE(ref.IsDestroyed());

    // Asking another manager directly does the same.
    AlphaPopup* alpha = Manager().Show<AlphaPopup>();
    GlobalManager::Instance()->DestroyPopup(alpha);
    EXPECT_EQ(Manager().GetPopup<AlphaPopup>(), nullptr);
    // alpha was still open when the other manager destroyed it, so the active count has to fall
    // along with the list.
    EXPECT_EQ(Manager().GetActivatedPopupCount(), 0);

    // A popup destroyed behind the manager's back is dropped from its list.
    FirstPopup* first = Manager().Show<FirstPopup>();
    Engine::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(Manager().GetPopupListCount(), 0);
    // Show has to make a new popup here and must not hand out the destroyed one.
    EXPECT_NE(Manager().Show<FirstPopup>(), nullptr);
}

}  // namespace FrameworkUiTest
