// The pointer goes to the top-most raycast target: canvases by sorting
// order, graphics within a canvas by drawing order, and everything that
// cannot take the pointer is passed through.
#include <functional>
#include <ostream>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using namespace Engine;
using ZembrantTest::UiScene;

// Pixels takes canvas units from the bottom-left of 1080 x 1920 and gives game-view pixels. This
// constant is set before any test runs, so Pixels must not depend on a scene being set up.
const Vector2 CENTRE = UiScene::Pixels({540, 960});

// Two buttons of the same size lie exactly over each other on two canvases, so one tap at the
// centre shows by its counter which of them won.
class CanvasSortingTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        camera = MakeCamera();
        lower = MakeCanvas("Lower", 0, camera);
        upper = MakeCanvas("Upper", 10, camera);
        lowerButton =
            MakeButton(lower->GetGameObject(), "LowerButton", {0, 0}, {400, 200}, lowerClicks);
        upperButton =
            MakeButton(upper->GetGameObject(), "UpperButton", {0, 0}, {400, 200}, upperClicks);
    }

    Camera* camera = nullptr;
    Canvas* lower = nullptr;
    Canvas* upper = nullptr;
    Button* lowerButton = nullptr;
    Button* upperButton = nullptr;
    // The counters add up over a whole test, so an unchanged value after a second tap means that
    // button was not clicked again.
    int lowerClicks = 0;
    int upperClicks = 0;
};

TEST_F(CanvasSortingTest, TheHigherOrderDrawsOnTopAndTakesThePointer) {
    Tap(CENTRE);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
    // The list runs from bottom to top: the last canvas is drawn last and is the first to be
    // offered the pointer.
    auto order = UiSystem::CanvasesInDrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], lower);
    EXPECT_EQ(order[1], upper);

    // -5 is below the other canvas's 0, so the two change places. The new order has to hold for
    // the very next tap, with no other call to announce it.
    upper->sortingOrder = -5;
    Tap(CENTRE);
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 1);
    order = UiSystem::CanvasesInDrawOrder();
    EXPECT_EQ(order[0], upper);
    EXPECT_EQ(order[1], lower);
}

TEST_F(CanvasSortingTest, TheSortingLayerOutranksTheOrder) {
    lower->sortingLayerName = "UI";
    upper->sortingLayerName = "Default";
    // Even 5000 in the Default layer loses to 0 in the UI layer, because the order only decides
    // between canvases of the same layer.
    upper->sortingOrder = 5000;
    Tap(CENTRE);
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 0);
}

// A name for the test report and one change that should make the upper button let the pointer
// through.
struct PassThroughCase {
    const char* name;
    std::function<void(Button&)> change;
};
void PrintTo(const PassThroughCase& c, std::ostream* os) {
    *os << c.name;
}

class PassThroughTest : public CanvasSortingTest,
                        public ::testing::WithParamInterface<PassThroughCase> {};

TEST_P(PassThroughTest, ThePointerReachesTheTargetBelow) {
    GetParam().change(*upperButton);
    Tap(CENTRE);
    EXPECT_EQ(upperClicks, 0);
    EXPECT_EQ(lowerClicks, 1);
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassThroughTest,
    ::testing::Values(
        PassThroughCase{"InactiveObject", [](Button& b) { b.GetGameObject()->SetActive(false); }},
        PassThroughCase{"DisabledGraphic",
                        [](Button& b) { b.GetComponent<Image>()->SetEnabled(false); }},
        PassThroughCase{"NoRaycastTarget",
                        [](Button& b) { b.GetComponent<Image>()->raycastTarget = false; }},
        PassThroughCase{"DisabledCanvas",
                        [](Button& b) { b.GetComponentInParent<Canvas>()->SetEnabled(false); }},
        PassThroughCase{"GroupBlocksNoRaycasts",
                        [](Button& b) {
                            b.GetGameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasSortingTest, AnInvisibleOrUnusableTargetStillBlocks) {
    // Faded out or switched off, a button on top still stands in the way, as
    // on the engine the game was made with: only raycast settings let through.
    upperButton->GetGameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    // Both counters must stay at 0: the upper button takes the tap without a click, and the tap
    // does not fall through to the lower one.
    upperButton->interactable = false;
    Tap(CENTRE);
    EXPECT_EQ(upperClicks, 0);
    EXPECT_EQ(lowerClicks, 0);
}

TEST_F(CanvasSortingTest, WithinACanvasTheLaterSiblingIsOnTop) {
    int coverClicks = 0;
    MakeButton(lower->GetGameObject(), "Cover", {0, 0}, {400, 200}, coverClicks);
    // Without this the upper canvas would take the tap, and the order of siblings below it would
    // not be tested.
    upper->SetEnabled(false);
    Tap(CENTRE);
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(lowerClicks, 0);

    // The cover was created later and so lay on top; moving the first button to the end of the
    // siblings reverses that.
    lowerButton->GetTransform()->SetAsLastSibling();
    Tap(CENTRE);
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(coverClicks, 1);
}

TEST_F(CanvasSortingTest, ANestedCanvasSortsOnItsOwnOnlyWhenItOverridesSorting) {
    int nestedClicks = 0;
    GameObject* holder = MakeRect(lower->GetGameObject(), "Popup", {0, 0}, {1080, 1920});
    auto* nested = holder->AddComponent<Canvas>();
    // Layer and order are set from the start but must have no effect until overrideSorting is on.
    // Until then the popup counts with its parent at order 0, below the upper canvas at 10.
    nested->sortingLayerName = "UI";
    nested->sortingOrder = 99;
    MakeButton(holder, "PopupButton", {0, 0}, {400, 200}, nestedClicks);
    Tap(CENTRE);
    EXPECT_EQ(upperClicks, 1) << "without overrideSorting the popup sorts with its parent";
    nested->overrideSorting = true;
    Tap(CENTRE);
    EXPECT_EQ(nestedClicks, 1);
    EXPECT_EQ(upperClicks, 1);
}

TEST_F(CanvasSortingTest, AMaskHidesWhatIsOutsideItFromThePointer) {
    upper->SetEnabled(false);
    GameObject* viewport = MakeRect(lower->GetGameObject(), "Viewport", {0, 500}, {400, 200});
    viewport->AddComponent<RectMask2D>();
    int maskedClicks = 0;
    // The row sits 500 below the viewport's centre, which is 500 above the canvas centre, so it
    // lies exactly over the lower button. As part of a later sibling it would win the tap if the
    // mask did not cut it off: the viewport covers only 400 to 600 above the centre.
    Button* inside = MakeButton(viewport, "Row", {0, -500}, {400, 200}, maskedClicks);
    (void)inside;
    Tap(CENTRE);  // over the row, but outside the viewport
    EXPECT_EQ(maskedClicks, 0);
    EXPECT_EQ(lowerClicks, 1);
}

TEST_F(CanvasSortingTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    upper->SetEnabled(false);
    int otherClicks = 0;
    MakeButton(lower->GetGameObject(), "Other", {0, 600}, {400, 200}, otherClicks);
    Press(CENTRE);
    EXPECT_TRUE(lowerButton->IsPressed());
    // The lower button reaches 100 units from the centre and the other begins at 500, so the
    // release is clearly on another target. The pressed state must end there too, though neither
    // button counts a click.
    Release(Pixels({540, 960 + 600}));
    EXPECT_FALSE(lowerButton->IsPressed());
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_EQ(otherClicks, 0);
}

// Counts presses and releases without a graphic of its own, so events can reach it only from a
// child that was hit.
class HoldHandler : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    int downs = 0;
    int ups = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
};

TEST_F(CanvasSortingTest, PressEventsBubbleToTheNearestHandlerAbove) {
    auto* hold = upper->GetGameObject()->AddComponent<HoldHandler>();
    // The image is 600 below the centre, clear of the upper button, and handles no events itself.
    // The press therefore climbs to the canvas object that holds the handler.
    Image* plain = MakeImage(upper->GetGameObject(), "Plain", {0, -600}, {400, 200});
    Press(Pixels({540, 960 - 600}));
    EXPECT_EQ(hold->downs, 1);
    EXPECT_EQ(hold->ups, 0);
    Release(Pixels({540, 960 - 600}));
    EXPECT_EQ(hold->ups, 1);
    // The raycast still reports the graphic that was hit; only the search for a handler goes on to
    // its parents.
    EXPECT_EQ(EventSystem::RaycastTop(Pixels({540, 960 - 600})), plain->GetGameObject());
}

TEST_F(CanvasSortingTest, AFailingListenerIsLoggedAndTheFrameGoesOn) {
    // The exception must not leave Tap. Its text is expected in the log after the name of the
    // event, and the button's own count must still go up.
    upperButton->onClick.AddListener([] { throw std::runtime_error("boom"); });
    Tap(CENTRE);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_TRUE(Log().ContainsSubstring("OnPointerClick failed: boom"));
}

}  // namespace
