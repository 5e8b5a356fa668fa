/*
 * Checks that the tutorial's highlight frame lies where its target is on the screen, and that the
 * description text comes and goes. The frame is measured in screen pixels through the panel's
 * mask, for objects in the world and for elements of the interface, which reach the screen by
 * different paths. The description is asked for by a signal and hidden by a touch.
 */
#include "engine/render/screen.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "game/common/the.h"
#include "game/hud/game_gui.h"
#include "game/hud/library/library_panel.h"
#include "game/objects/geometry/spawnable_object_bounds.h"
#include "game/tutorial/panel/tutorial_description_changer.h"
#include "game/tutorial/panel/tutorial_panel.h"
#include "harness/hud_test.h"

namespace plonx {
namespace {

class TutorialPanelTest : public HudTest {
protected:
    static TutorialPanel& Panel() { return Find<TutorialPanel>(); }
    static UiRect& Mask() { return *Ref<UiRect>(Panel()._mask); }
};

TEST_F(TutorialPanelTest, TheFrameFitsAnObjectAndAnElementAtEveryScaleOfTheCanvas) {
    // Two sizes of the same 16:9 shape differ only in scale, and the third is 4:3, so a frame that
    // is right for one shape alone would be caught.
    for (const auto [width, height] : {std::pair(1920, 1080), std::pair(1280, 720), std::pair(1440, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        if (Game.Options().Width != width || Game.Options().Height != height) {
            Game.Options().Width = width;
            Game.Options().Height = height;
            Game.Restart();
            // The test framework calls SetUp only once per test, so it is repeated by hand after
            // the restart.
            SetUp();
        }
        ObjectController& crate = Place("crate", 0);
        Panel().Higlite(crate.GetNode(), false);
        Game.Wait(1);
        auto& bounds = *Ref(crate.GetNode().GetComponentInChildren<SpawnableObjectBounds>(Inactive::Include));
        const ObjectBounds measured = bounds.GetObjectBoundsBySpriteRenderers(&crate.GetNode());
        // Turning both corners into pixels and subtracting them cancels the origin and leaves the
        // size. The sign depends on the direction of the screen's axes, hence the abs below.
        const Vec2 extent = Game.ToScreen(measured.Local.Max) - Game.ToScreen(measured.Local.Min);
        const Rect frame = Mask().ScreenBounds();
        EXPECT_NEAR(frame.Size().x, std::abs(extent.x), 2);
        EXPECT_NEAR(frame.Size().y, std::abs(extent.y), 2);
        EXPECT_NEAR(Distance(frame.Center(), Game.ToScreen(measured.WorldCenter)), 0, 2);

        // A cell of the library sits in a panel of its own scale.
        Hud.OpenGroup(ObjectGroup::Living);
        UiRect& cell = UiRect::Of(Ref(Gui().LibraryPanel->GetItemView("human_ragdoll"))->GetNode());
        Panel().Higlite(cell, false);
        Game.Wait(1);
        const Rect shown = cell.ScreenBounds();
        const Rect framed = Mask().ScreenBounds();
        EXPECT_NEAR(Distance(framed.Center(), shown.Center()), 0, 1);
        // An element gets a frame enlarged by the panel's own factor, unlike an object, which is
        // framed at its exact size. With a factor of 1.1, a cell 200 pixels wide would need a
        // frame of 220, give or take one.
        EXPECT_NEAR(framed.Size().x, Panel()._additionalTargetScale * shown.Size().x, 1);
        EXPECT_NEAR(framed.Size().y, Panel()._additionalTargetScale * shown.Size().y, 1);
        Panel().HideHiglite();
        EXPECT_FALSE(Panel().IsShown());
    }
}

TEST_F(TutorialPanelTest, AnObjectGetsOneBoundsPartAndATurnedObjectATurnedFrame) {
    ObjectController& crate = Place("crate", 0);
    crate.GetNode().SetRotation(-30);
    Panel().Higlite(crate.GetNode(), true);
    const auto count = [&] {
        return crate.GetNode().GetComponentsInChildren<SpawnableObjectBounds>(Inactive::Include).size();
    };
    // Counted after the first highlight, which may add the part. The second highlight has to find
    // that part and reuse it, so the number stays the same.
    const std::size_t parts = count();
    EXPECT_GE(parts, 1u);
    // The rotation is read back in the range from 0 to 360, so -30 degrees appears as 330.
    EXPECT_NEAR(Mask().GetNode().Rotation(), 330, 0.5f);
    Panel().Higlite(crate.GetNode(), true);
    EXPECT_EQ(count(), parts);
}

TEST_F(TutorialPanelTest, TheDescriptionShowsWhenAskedAndHidesAtTheNextTouch) {
    auto& description = Find<TutorialDescriptionChanger>();
    EXPECT_FALSE(description.GetNode().IsActiveSelf());
    The::SignalBus().Fire(UiSignals::ShowTutorialRequestSignal{"A meadow with a windmill."});
    Game.RunFrames(1);
    EXPECT_TRUE(description.GetNode().IsActiveSelf());
    EXPECT_EQ(Ref(description._tutorialText)->Text(), "A meadow with a windmill.");
    Game.Tap(EmptySky);
    EXPECT_FALSE(description.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace plonx
