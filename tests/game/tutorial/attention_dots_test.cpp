/*
 * Covers the red attention dots at two points: how a dot's authored values reach the placement
 * component on its node, and what remains of the library panel's edge indicators when no tour is
 * running.
 */
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/tutorial/dots/red_dot_component.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/dots/scroll_red_dot_component.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class AttentionDotsTest : public HudTest {};

TEST_F(AttentionDotsTest, ADotHandsItsAuthoredValuesToOnePlacementOnItsNode) {
    Node& node = Scenes::Active().AddRoot("Authored");
    auto& circle = node.AddChild("Circle").AddComponent<UiImage>();
    auto& dot = node.AddComponent<RedDotComponent>();
    dot._elipse = &circle;
    dot.id = 7;
    dot.TargetName = "Library";
    dot.redDotLevel = RedDotLevel::ThirdLvl;
    dot._positionForHide = 420;
    dot.CreatePlacement();
    dot.id = 8;
    // A second call reuses the placement already on the node and writes the values again, so there
    // is still one component, now with id 8 in place of 7.
    dot.CreatePlacement();
    ASSERT_EQ(node.GetComponents<RedDotPlacement>().size(), 1u);
    const RedDotPlacement& placement = *node.GetComponent<RedDotPlacement>();
    EXPECT_EQ(placement._circle.Get(), &circle);
    EXPECT_EQ(placement.id, 8);
    EXPECT_EQ(placement.TargetName, "Library");
    EXPECT_EQ(placement.redDotLevel, RedDotLevel::ThirdLvl);
    EXPECT_EQ(placement._positionToHide, 420);
}

TEST_F(AttentionDotsTest, OutsideATourTheEdgeIndicatorsOfAShownListGoWithTheirMarkers) {
    // The location opened with the tour skipped.
    Hud.OpenGroup(ObjectGroup::Living);
    // The panel needs frames to show its list and drop the markers before it is searched.
    Game.RunFrames(2);
    const Node& library = Gui().LibraryPanel->GetNode();
    EXPECT_TRUE(library.GetComponentsInChildren<ScrollRedDotComponent>(Inactive::Include).empty());
    // Inactive nodes are included, so indicators that were merely hidden would fail the test: they
    // have to be gone from the tree.
    for (const UiRect* rect : library.GetComponentsInChildren<UiRect>(Inactive::Include)) {
        EXPECT_NE(rect->GetNode().Name(), "UpperDotPosition");
        EXPECT_NE(rect->GetNode().Name(), "LowerDotPosition");
    }
}

}  // namespace
}  // namespace plonx
