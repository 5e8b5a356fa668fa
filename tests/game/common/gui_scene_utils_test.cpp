/*
 * Checks on three screen sizes that the camera and canvas set up by GUISceneUtils cover the same
 * area, and that the camera draws the UI layer but not the default one.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "game/common/game_object_physics_layer.h"
#include "game/common/presentation/gui_scene_utils.h"

namespace plonx {
namespace {

// On the 960 by 720 screen the canvas keeps its height of 1080 units and must be 1440 wide to fill
// the camera.
TEST(GUISceneUtils, TheCanvasFillsItsCameraAndIs1080UnitsHighOnAnyScreen) {
    for (const Vec2Int screen : {Vec2Int(1920, 1080), Vec2Int(960, 720), Vec2Int(4096, 2160)}) {
        Runtime runtime;
        Screen::SetSize(screen.x, screen.y);
        // Camera and canvas start at different places, so their corners meet only if the canvas is
        // really moved to its camera.
        auto& camera = Scenes::Persistent().AddRoot("Camera", {5, 5}).AddComponent<Camera>();
        auto& canvas = Scenes::Persistent().AddRoot("Canvas", {7, 7}).AddComponent<Canvas>();
        GUISceneUtils::AdaptCamera(camera);
        GUISceneUtils::AdaptCanvas(canvas, camera);
        runtime.RunFrame();

        const UiRect& rect = UiRect::Of(canvas.GetNode());
        EXPECT_NEAR(rect.Height(), 1080, 0.01f);
        // One corner is compared with the screen and the opposite one with the camera's bounds,
        // which together fix both place and size.
        EXPECT_LT(Distance(rect.LocalToScreen(rect.LocalRect().Max), Vec2(screen)), 0.01f);
        EXPECT_LT(Distance(rect.WorldCorners().front(), camera.WorldBounds().Min), 0.01f);
        EXPECT_TRUE(camera.Sees(GameObjectPhysicsLayer::UI));
        EXPECT_FALSE(camera.Sees(GameObjectPhysicsLayer::Default));
        EXPECT_FALSE(camera.Background);
    }
}

}  // namespace
}  // namespace plonx
