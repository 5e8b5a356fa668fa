/*
 * Checks that rows of backdrop tiles move, scale and repeat so that they keep covering the view.
 * The Parallax fixture builds one small layer by hand and reads its tile positions, the movement
 * formulas are tested without a scene, and the last test takes the camera through the authored
 * sceneries. Layers react when frames run, so a change of camera or zoom needs at least one frame
 * before anything is read.
 */
#include <gtest/gtest.h>

#include "authored/locations/scenery.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/parallax/parallax_controller.h"
#include "game/locations/parallax/parallax_layer.h"
#include "game/locations/parallax/parallax_sprite_image.h"
#include "harness/location_test.h"

namespace plonx {
namespace {

using enum ParallaxMovementType;
constexpr auto Positive = ParallaxMoveDirection::Positive;

/// One row of tiles that are 30 wide, in bounds of 100, before a camera at the origin.
class Parallax : public testing::Test {
protected:
    void Build(ParallaxMovement movement, Vec2 scrolling = {}) {
        Scenes::Create("Backdrop", [&](Scene& scene) {
            camera = scene.AddRoot("Camera").AddComponent<Camera>();
            camera->OrthographicSize = 25;
            scene.Services().BindInstance(*camera);

            auto& background = scene.AddRoot("Background").AddComponent<ParallaxController>();
            background.Bounds = {100, 50};
            background.ParentToCameraRootObject = background.GetNode().AddChild("Layers");
            layer = background.ParentToCameraRootObject->AddChild("Layer").AddComponent<ParallaxLayer>();
            layer->GenerateImages = true;
            layer->HorizontalMovement = movement;
            background.ParallaxLayers = {layer};

            Node& tile = layer->GetNode().AddChild("Tile");
            picture = tile.AddComponent<SpriteRenderer>();
            picture->SetSprite(Sprite::White());
            picture->SetSize(Vec2(30));
            layer->ParallaxImage = tile.AddComponent<ParallaxSpriteImage>();
            layer->ParallaxImage->_offcetSpeed = scrolling;
        });
        Game.RunFrames(1);
    }

    std::vector<float> TilePlaces() const {
        std::vector<float> places;
        for (const Node* tile : layer->GetNode().Children()) {
            places.push_back(tile->Position().x);
        }
        // Sorting frees the tests from the order of the children, so index 2 of five is the middle
        // tile.
        std::ranges::sort(places);
        return places;
    }

    // Declared before the references below, so it is destroyed after them.
    Player Game{{.Start = [] {}}};
    Ref<Camera> camera;
    Ref<ParallaxLayer> layer;
    Ref<SpriteRenderer> picture;
};

TEST_F(Parallax, ALayerFallsBehindTheCameraAndScalesWithTheZoom) {
    Build({FollowTarget, Positive, -0.5f});
    EXPECT_EQ(TilePlaces(), (std::vector<float>{-60, -30, 0, 30, 60}));

    camera->GetNode().SetPosition({4, 0});
    Game.RunFrames(1);
    // The layer falls behind by half of the camera's way: 4 - 0.5 * 4 = 2.
    EXPECT_EQ(TilePlaces()[2], 2);

    // Half the size of 25 halves the row, so tiles stand 15 apart instead of 30. The lag of 0.5 *
    // 8 = 4 is halved to 2 as well, which puts the middle tile at 8 - 2 = 6.
    camera->OrthographicSize = 12.5f;
    camera->GetNode().SetPosition({8, 0});
    Game.RunFrames(1);
    EXPECT_EQ(TilePlaces(), (std::vector<float>{-24, -9, 6, 21, 36}));
}

TEST_F(Parallax, ADriftingRowRecyclesItsTilesWithoutGaps) {
    Build({OverTime, Positive, 0.5f});
    EXPECT_EQ(TilePlaces().size(), 7);
    // In 2 seconds the row drifts some 400 units, nearly twice its length of 7 * 30 = 210, so
    // tiles have to be moved round to the other end. The limit of 80 equals half the bounds, 50,
    // plus one tile.
    layer->HorizontalMovement.SpeedMult = 200;
    Game.Wait(2);

    const std::vector<float> places = TilePlaces();
    ASSERT_EQ(places.size(), 7);
    EXPECT_LE(places.back(), 80);
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_NEAR(places[i] - places[i - 1], 30, 0.01f);
    }
}

TEST_F(Parallax, AScrollingPictureRestsAfterEachRepeat) {
    Build({}, {2, 0});
    layer->ParallaxImage->_moveOverTime = true;
    // At 2 per second a repeat takes 0.5 seconds, and the picture then rests for as long. After
    // 0.9 seconds it is still at 1; at 1.25 it has moved for another 0.25 seconds, to 1.5.
    layer->ParallaxImage->_time = 0.5f;
    Game.Wait(0.9f);
    EXPECT_NEAR(picture->Material.TextureOffset.x, 1, 0.03f);
    Game.Wait(0.35f);
    EXPECT_NEAR(picture->Material.TextureOffset.x, 1.5f, 0.06f);
}

TEST(ParallaxMovement, ASineSwingsByItsAmplitudeAndNothingMovesWithoutADirection) {
    ParallaxMovement sine{Sine, Positive, Pi / 2, 4};
    float offset = 0;
    for (const float expected : {0, -2, 0, 2, 0}) {
        // The method returns steps, so they are summed. At a speed of Pi / 2 a swing takes 4
        // seconds, and the 4 is its full width, from -2 to 2. The 9 units of target movement must
        // not count.
        offset += sine.GetMovementDelta(9, 1);
        EXPECT_NEAR(offset, expected, 1e-4f);
    }
    EXPECT_EQ((ParallaxMovement{OverTime, ParallaxMoveDirection::None, 3}.GetMovementDelta(1, 1)), 0);
    EXPECT_EQ((ParallaxMovement{FollowTarget, ParallaxMoveDirection::Negative, 0.5f}.GetMovementDelta(6, 1)), -3);
}

using Backgrounds = LocationTest;

TEST_F(Backgrounds, EveryViewSpansTheScreenFromEndToEndOfALocation) {
    const auto look = [&](float x, float zoom) {
        Service<CameraZoom>().ChangeCameraZoom(zoom);
        Service<CameraMovement>().Secure2DMovePosition({x, 5});
        Game.RunFrames(3);
    };
    for (const Scenery& scenery : Sceneries()) {
        for (const float end : {-100.0f, 100.0f}) {
            look(end, 1);
            Service<LocationOnSceneBuilderService>().SetSceneView(scenery.Id);
            // The view is set at one end at zoom 1, then seen at zoom 15, from the far end, and
            // close up again, so the rows have to follow changes made after they were built.
            for (const auto [x, zoom] : {std::pair(end, 1.0f), {end, 15.0f}, {-end, 15.0f}, {-end, 1.0f}}) {
                look(x, zoom);
                const Rect view = Service<Camera>().WorldBounds();
                for (const auto& layer : Find<ParallaxController>().ParallaxLayers) {
                    Rect covered = layer->ParallaxImage->GetNode().RequireComponent<SpriteRenderer>().Bounds();
                    for (const auto* tile : layer->GetNode().GetComponentsInChildren<SpriteRenderer>()) {
                        covered.Encapsulate(tile->Bounds());
                    }
                    EXPECT_TRUE(!layer->GenerateImages || (covered.Min.x < view.Min.x && covered.Max.x > view.Max.x))
                        << scenery.Id << ' ' << layer->GetNode().Name() << " at " << x << ", zoom " << zoom;
                }
            }
        }
    }
}

}  // namespace
}  // namespace plonx
