// Layout groups, content size fitters and scroll views, with positions
// worked out by hand in canvas units.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using namespace Engine;

class LayoutTest : public ZembrantTest::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        canvas = MakeCanvas("Canvas", 0, MakeCamera());
        // 300 x 400, centred: its local space runs from (-150, -200) to (150, 200).
        column = MakeRect(canvas->GetGameObject(), "Column", {0, 0}, {300, 400});
    }

    // Adds a group of the given kind to the column with 10 of padding at the sides, 20 above and
    // below, and 5 between children. Forced expansion is off, so that spare room is not shared out
    // unless a test asks for it.
    template <class G>
    G* Group() {
        auto* g = column->AddComponent<G>();
        g->padding = {10, 10, 20, 20};
        g->spacing = 5;
        g->childForceExpandWidth = false;
        g->childForceExpandHeight = false;
        return g;
    }

    // Every row starts at the same place, so any difference in position afterwards is the group's
    // work.
    RectTransform* Row(const char* name, Vector2 size = {100, 50}) {
        return MakeRect(column, name, {0, 0}, size)->GetRectTransform();
    }

    static Vector2 Centre(RectTransform* rt) { return rt->LocalPosition().XY(); }

    Canvas* canvas = nullptr;
    GameObject* column = nullptr;
};

TEST_F(LayoutTest, AVerticalGroupStacksRowsFromTheTopWithPaddingAndSpacing) {
    Group<VerticalLayoutGroup>();
    RectTransform* a = Row("a");
    RectTransform* b = Row("b");
    RectTransform* c = Row("c");
    Step();
    // The column's left edge is at -150: with 10 of padding and half a row of 50 the centre is at
    // -90. From the top, 200 - 20 - 25 = 155, and each further row is 50 + 5 = 55 lower.
    EXPECT_EQ(Centre(a), Vector2(-90, 155));
    EXPECT_EQ(Centre(b), Vector2(-90, 100));
    EXPECT_EQ(Centre(c), Vector2(-90, 45));
}

TEST_F(LayoutTest, AlignmentPlacesTheBlockInTheFreeSpace) {
    Group<VerticalLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = Row("a");
    Row("b");
    RectTransform* c = Row("c");
    Step();
    // 160 of rows in 360 of room: 100 above, 100 below.
    EXPECT_EQ(Centre(a), Vector2(0, 55));
    EXPECT_EQ(Centre(c), Vector2(0, -55));
}

TEST_F(LayoutTest, ControlledChildrenShareTheRowByFlexibility) {
    auto* g = Group<HorizontalLayoutGroup>();
    g->padding = {};
    g->spacing = 0;
    // With this on, the group sets the widths itself, and the 100 each row was made with no longer
    // counts.
    g->childControlWidth = true;
    RectTransform* a = Row("a");
    RectTransform* b = Row("b");
    RectTransform* fixed = Row("fixed");
    a->GetGameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    b->GetGameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    fixed->GetGameObject()->AddComponent<LayoutElement>()->preferredWidth = 60;
    Step();
    // 300 less the fixed 60 is shared by the two flexible children: 120 each.
    EXPECT_FLOAT_EQ(a->Size().x, 120.0f);
    EXPECT_FLOAT_EQ(b->Size().x, 120.0f);
    EXPECT_FLOAT_EQ(fixed->Size().x, 60.0f);
    // The fixed child comes last, so it ends at the column's right edge, 150, and its centre is
    // half its width to the left.
    EXPECT_FLOAT_EQ(Centre(fixed).x, 150.0f - 30.0f);
}

TEST_F(LayoutTest, ForceExpandMakesEveryControlledChildFlexible) {
    auto* g = Group<HorizontalLayoutGroup>();
    g->padding = {};
    g->spacing = 0;
    g->childControlWidth = true;
    g->childForceExpandWidth = true;
    RectTransform* a = Row("a");
    RectTransform* fixed = Row("fixed");
    fixed->GetGameObject()->AddComponent<LayoutElement>()->preferredWidth = 60;
    Step();
    // After the preferred 60 there are 240 left, shared equally between the two: 0 + 120 and 60 +
    // 120. A preferred width is a starting point here, not a limit.
    EXPECT_FLOAT_EQ(a->Size().x, 120.0f);
    EXPECT_FLOAT_EQ(fixed->Size().x, 180.0f);
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    Group<VerticalLayoutGroup>();
    Row("hidden")->GetGameObject()->SetActive(false);
    Row("free")->GetGameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    RectTransform* a = Row("a");
    Step();
    // Both children before it are passed over, spacing included, so this row stands where a first
    // row would.
    EXPECT_EQ(Centre(a), Vector2(-90, 155));
}

TEST_F(LayoutTest, ADisabledGroupLeavesItsChildrenWhereTheyAre) {
    auto* g = Group<VerticalLayoutGroup>();
    RectTransform* a = Row("a");
    Step();
    g->SetEnabled(false);
    a->SetAnchoredPosition(a->AnchoredPosition() + Vector2(0, -300));
    Step();
    // 155 - 300 = -145: the moved row stays there over a whole frame while the group is off, and
    // goes back once it is on again.
    EXPECT_EQ(Centre(a), Vector2(-90, -145));
    g->SetEnabled(true);
    Step();
    EXPECT_EQ(Centre(a), Vector2(-90, 155));
}

TEST_F(LayoutTest, AForcedRebuildPlacesNewRowsWithinTheFrame) {
    Group<VerticalLayoutGroup>();
    Row("a");
    RectTransform* b = Row("b");
    // No frame has run since the row was made, so it is still where it was created. This shows
    // that the forced rebuild, and not an earlier layout, moves it.
    EXPECT_NE(Centre(b), Vector2(-90, 100));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*column->GetRectTransform());
    EXPECT_EQ(Centre(b), Vector2(-90, 100));
}

TEST_F(LayoutTest, AFitterGrowsContentWithItsRows) {
    Group<VerticalLayoutGroup>();
    column->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (const char* n : {"a", "b", "c", "d"})
        Row(n);
    Step();
    // Padding, four rows and three gaps make 40 + 200 + 15 = 255, which replaces the 400 the
    // column was made with.
    EXPECT_FLOAT_EQ(column->GetRectTransform()->Size().y, 40.0f + 4 * 50.0f + 3 * 5.0f);
}

class ScrollTest : public ZembrantTest::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        canvas = MakeCanvas("Canvas", 0, MakeCamera());
        GameObject* view = MakeRect(canvas->GetGameObject(), "Scroll", {0, 0}, {400, 400});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // Without inertia the content stays where a drag leaves it, so the positions can be
        // compared right after the release.
        scroll->inertia = false;
        GameObject* contentGo = MakeRect(view, "Content", {0, 0}, {0, 1000});
        content = contentGo->GetRectTransform();
        // Anchored along the view's top edge with its pivot at its own top, the content is as wide
        // as the view, and its anchored y is the distance scrolled. That runs from 0 to 1000 - 400
        // = 600.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        // Its centre 220 below the content's top: 20 below the view's centre.
        button = MakeButton(contentGo, "Row", {0, 280}, {400, 100}, clicks);
        Step();
    }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollTest, TheVerticalNormalisedPositionRunsFromTopOneToBottomZero) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The normalised position falls as y grows: 1 is y = 0, 0.5 is y = 300 and 0 is y = 600.
    EXPECT_NEAR(content->AnchoredPosition().y, 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(ScrollTest, DraggingMovesTheContentWithinItsBoundsAndClicksNothing) {
    Vector2 start = Pixels({540, 960 - 20});  // over the row
    Press(start);
    // The first 20 pixels only start the drag and do not move the content; the distance counts
    // from here.
    MoveTo(start + Vector2(0, 20));  // the drag begins here, past the threshold
    MoveTo(start + Vector2(0, 60));  // 40 pixels on: 80 canvas units
    Release(start + Vector2(0, 60));
    EXPECT_NEAR(content->AnchoredPosition().y, 80.0f, 1e-3f);
    EXPECT_EQ(clicks, 0) << "a drag is no click";
    Press(start);
    MoveTo(start + Vector2(0, -20));
    // 80 pixels past the start of the drag would be 160 units down from y = 80, to -80, so the
    // content has to stop at 0.
    MoveTo(start + Vector2(0, -100));  // down past the top: held at the edge
    Release(start + Vector2(0, -100));
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollTest, ATapOnARowStillClicksIt) {
    // The same point as in the drag test, but with no movement between press and release, so the
    // button gets its click.
    Tap(Pixels({540, 960 - 20}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, TheWheelScrollsBySensitivity) {
    scroll->scrollSensitivity = 50.0f;
    // Starts at the bottom, y = 600, to leave room: a positive wheel step moves towards the top,
    // and from there nothing could be seen. One step at a sensitivity of 50 gives 550.
    scroll->SetVerticalNormalizedPosition(0.0f);
    PlatformEvent wheel;
    wheel.type = PlatformEvent::Type::Wheel;
    wheel.wheel = 1.0f;
    // The pointer has to be over the view before the wheel turns. The wheel event is then only
    // queued, and the Step after it handles it.
    MoveTo(Pixels({540, 960}));
    Runtime::GetBackend().QueueEvent(wheel);
    Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 550.0f, 1e-3f);
}

}  // namespace
