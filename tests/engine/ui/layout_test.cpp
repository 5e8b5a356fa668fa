/*
 * Checks rects, layouts, size fitters and tweens by building small trees under the fixture's Root
 * and reading back sizes and world corners. The expected numbers rest on a canvas of 1920 by 1080
 * centred on (960, 540), with y growing upwards. Layouts size and move their children only in
 * UpdateLayout or a run frame, so the layout tests change the tree first and then do one of these;
 * anchors need neither. A rect added without further settings lies centred on its parent.
 */
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/stack_layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "harness/ui_test.h"

namespace engine {
namespace {

using UiLayout = UiTest;

// The rect belongs to the new child node, so the reference holds only as long as that node lives.
UiRect& AddRect(Node& parent, Vec2 size) {
    UiRect& rect = UiRect::Of(parent.AddChild("Rect"));
    rect.SetSize(size);
    return rect;
}

/// The top left corner, measured rightwards and downwards from the parent's.
Vec2 CornerIn(const UiRect& parent, const UiRect& child) {
    // Corner 1 is the top left one. World y grows upwards, so the factor of -1 makes a distance
    // downwards positive. World units equal layout units only at a canvas scale of 1, which holds
    // in each test that calls this.
    return (child.WorldCorners()[1] - parent.WorldCorners()[1]) * Vec2{1, -1};
}

TEST_F(UiLayout, AnchorsFollowTheCanvasScaleAtOnce) {
    UiRect& bar = AddRect(Root, {});
    bar.SetAnchors({1, 0}, {1, 1});
    bar.SetPivot({1, 0.5f});
    bar.SetSizeDelta({165, 0});
    UiRect& inner = AddRect(bar.GetNode(), {});
    inner.SetAnchors({0, 0}, {1, 1});
    inner.SetInsets({.Left = 10, .Top = 30});

    Root.RequireComponent<Canvas>().SetScaleFactor(2);

    // At a scale of 2 the canvas measures 960 by 540 units. The bar spans its full height with a
    // delta of 0, and its width is the delta of 165 alone because both anchors have x = 1.
    EXPECT_EQ(bar.Size(), Vec2(165, 540));
    // The bar covers 330 pixels, so its left edge is at 1590, and the inset of 10 units adds 20.
    // The top inset of 30 units takes 60 from 1080.
    EXPECT_TRUE(IsNear(inner.WorldCorners()[0], {1920 - 310, 0}));
    EXPECT_TRUE(IsNear(inner.WorldCorners()[2], {1920, 1020}));
}

TEST_F(UiLayout, MovingTheNodeMovesTheAnchoredPosition) {
    UiRect& parent = AddRect(Root, {400, 400});
    UiRect& child = AddRect(parent.GetNode(), {50, 50});
    child.SetAnchors({1, 1}, {1, 1});

    // The child hangs on the parent's top right corner at (960 + 200, 540 + 200), so this places
    // it 10 to the left and 20 below.
    child.GetNode().SetPosition({960 + 190, 540 + 180});
    EXPECT_TRUE(IsNear(child.AnchoredPosition(), {-10, -20}));
    // Growing by 200 about the centre moves the right edge by 100, and the child follows with its
    // offset kept.
    parent.SetSize({600, 400});
    EXPECT_TRUE(IsNear(child.GetNode().Position(), {960 + 290, 540 + 180}));

    // What stays with LocalPose is the anchored offset, now measured from the canvas corner (1920,
    // 1080).
    child.GetNode().SetParent(&Root, Keep::LocalPose);
    EXPECT_TRUE(IsNear(child.GetNode().Position(), {1910, 1060}));
    parent.SetAnchoredPosition({50, 0});
    // The parent's corner is at (1310, 740) by now, so keeping the world pose rewrites the offset
    // to 1910 - 1310 and 1060 - 740.
    child.GetNode().SetParent(&parent.GetNode(), Keep::WorldPose);
    EXPECT_TRUE(IsNear(child.GetNode().Position(), {1910, 1060}));
    EXPECT_TRUE(IsNear(child.AnchoredPosition(), {600, 320}));
}

TEST_F(UiLayout, RowSharesSpareRoomAndSkipsChildrenThatAreOut) {
    UiRect& row = AddRect(Root, {500, 100});
    auto& stack = row.GetNode().AddComponent<StackLayout>();
    stack.Direction = Axis::Horizontal;
    stack.Alignment = Align::Left;
    stack.Spacing = 10;
    stack.Padding = Padding::All(20);
    // These three must take neither room nor a gap. No frame runs after Destroy, so the layout
    // meets a node that is only marked as going.
    AddRect(row.GetNode(), {999, 40}).GetNode().SetActive(false);
    AddRect(row.GetNode(), {999, 40}).GetNode().AddComponent<LayoutHint>().Ignored = true;
    AddRect(row.GetNode(), {999, 40}).GetNode().Destroy();
    UiRect& flexible = AddRect(row.GetNode(), {1, 40});
    flexible.GetNode().AddComponent<LayoutHint>().Flex = 1;
    UiRect& rigid = AddRect(row.GetNode(), {100, 40});
    rigid.SetPivot({1, 0});

    UpdateLayout(Root);

    // Of 500, the padding takes 40, one gap 10 and the rigid child 100, which leaves 350. The
    // rigid child then starts at 20 + 350 + 10, whatever its pivot.
    EXPECT_EQ(flexible.Width(), 350);
    EXPECT_TRUE(IsNear(CornerIn(row, rigid), {380, 30}));
}

TEST_F(UiLayout, LayoutsAndHintsAddedOrFreedAfterTheFirstFramesCountAtOnce) {
    UiRect& row = AddRect(Root, {500, 100});
    UiRect& first = AddRect(row.GetNode(), {100, 40});
    UiRect& second = AddRect(row.GetNode(), {100, 40});
    Run.RunFrame();
    EXPECT_TRUE(IsNear(CornerIn(row, second), CornerIn(row, first)));

    auto& stack = row.GetNode().AddComponent<StackLayout>();
    stack.Direction = Axis::Horizontal;
    row.GetNode().AddComponent<SizeFitter>().FitsWidth = true;
    Run.RunFrame();
    EXPECT_EQ(row.Width(), 200);
    EXPECT_TRUE(IsNear(CornerIn(row, second), {100, 0}));

    auto& hint = first.GetNode().AddComponent<LayoutHint>();
    hint.Ignored = true;
    Run.RunFrame();
    EXPECT_EQ(row.Width(), 100);
    EXPECT_TRUE(IsNear(CornerIn(row, second), {0, 0}));

    hint.Destroy();
    stack.Destroy();
    Run.RunFrame();
    // With the stack gone nothing may write this position any more, which the next frame proves.
    second.SetAnchoredPosition({300, -50});
    Run.RunFrame();
    EXPECT_EQ(second.AnchoredPosition(), Vec2(300, -50));
}

// Each frame lays out the nodes that it found in the canvas before, until a tree changes.
TEST_F(UiLayout, NodesSwitchedOnOrMovedIntoTheCanvasAreLaidOutInTheNextFrame) {
    // Starts 10 wide around a child of 70, so the width tells whether a layout has reached it.
    const auto addFitted = [](Node& parent) -> UiRect& {
        UiRect& fitted = AddRect(parent, {10, 10});
        fitted.GetNode().AddComponent<StackLayout>();
        fitted.GetNode().AddComponent<SizeFitter>().FitsWidth = true;
        AddRect(fitted.GetNode(), {70, 10});
        return fitted;
    };
    Node& off = AddRect(Root, {10, 10}).GetNode();
    UiRect& switchedOn = addFitted(off);
    off.SetActive(false);
    Node& outside = Scenes::Persistent().AddRoot("Outside");
    UiRect& movedIn = addFitted(outside);
    Run.RunFrame();
    Run.RunFrame();
    EXPECT_EQ(switchedOn.Width(), 10);
    EXPECT_EQ(movedIn.Width(), 10);

    off.SetActive(true);
    Run.RunFrame();
    EXPECT_EQ(switchedOn.Width(), 70);
    movedIn.GetNode().SetParent(&Root);
    Run.RunFrame();
    EXPECT_EQ(movedIn.Width(), 70);
    outside.Destroy();
}

TEST_F(UiLayout, ColumnFitsWrappedTextAndAGridInOneFrame) {
    UiRect& column = AddRect(Root, {320, 1});
    column.GetNode().AddComponent<StackLayout>().StretchesAcross = true;
    Node& paragraph = AddRect(column.GetNode(), {2000, 1}).GetNode();
    paragraph.AddComponent<UiText>().SetText("Wordy wordy wordy wordy");
    UiRect& cells = AddRect(column.GetNode(), {2000, 1});
    cells.GetNode().AddComponent<GridLayout>().Spacing = {10, 10};
    UiRect* lastCell = nullptr;
    for (int count = 0; count < 5; ++count) {
        lastCell = &AddRect(cells.GetNode(), {});
    }
    for (Node* node : {&column.GetNode(), &paragraph, &cells.GetNode()}) {
        node->AddComponent<SizeFitter>().FitsHeight = true;
    }

    Run.RunFrame();

    // Stretching cuts the paragraph from 2000 to 320, where its text takes two lines. The same
    // width holds three cells of 100 with gaps of 10, so five cells make two rows, 210 high.
    // Widths must therefore be settled before heights.
    const float twoLines = 2 * 32 * (FontLibrary::Ascent + FontLibrary::Descent);
    EXPECT_NEAR(column.Height(), twoLines + 210, 0.01);
    // The fifth cell is the second one of the second row.
    EXPECT_TRUE(IsNear(CornerIn(column, *lastCell), {110, twoLines + 110}));

    cells.GetNode().RequireComponent<GridLayout>().Rows = 1;
    Run.RunFrame();
    EXPECT_TRUE(IsNear(CornerIn(cells, *lastCell), {440, 0}));
}

TEST_F(UiLayout, NewestPositionTweenWinsAndTypingKeepsTheWholeText) {
    UiRect& rect = AddRect(Root, {100, 100});
    auto& label = rect.GetNode().AddComponent<UiText>();
    TweenAnchoredPosition(rect, {500, 500}, 1);
    TweenAnchoredX(rect, -150, 0.25f);
    TweenTyping(label, "żółw", 1);

    Run.RunFor(0.6f);
    // Four characters in one second make 2.4 after 0.6 s, rounded down. Counting the seven UTF-8
    // bytes would give more.
    EXPECT_EQ(label.VisibleCharacters, 2);
    Run.RunFor(0.6f);
    EXPECT_EQ(label.VisibleCharacters, -1);
    // The older tween runs on for longer than the newer one, yet must not pull x towards 500.
    EXPECT_EQ(rect.AnchoredPosition().x, -150);
}

}  // namespace
}  // namespace engine
