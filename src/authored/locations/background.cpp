#include "authored/locations/background.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "game/locations/parallax/parallax_controller.h"
#include "game/locations/parallax/parallax_layer.h"
#include "game/locations/parallax/parallax_sprite_image.h"

namespace plonx {

namespace {

// A background is laid out in a view that is 50 high, whatever the zoom.
constexpr float PixelsPerUnit = 24;
constexpr float ViewEdge = 26;
constexpr Vec2 SkySize{200, 2 * ViewEdge};
/// Tiles are recycled by their place in the world, so this covers a location and the widest view at either end of it.
constexpr Vec2 CoveredExtent{300, 2 * ViewEdge};

constexpr Vec2 OnBottom{0.5f, 0};
constexpr Vec2 OnTop{0.5f, 1};
constexpr Vec2 OnMiddle{0.5f, 0.5f};

/// A row must line up in the positive direction to cover the view, so falling behind the camera takes a negative speed.
ParallaxMovement FallBehind(float speed) {
    return {ParallaxMovementType::FollowTarget, ParallaxMoveDirection::Positive, -speed};
}

ParallaxMovement Bob(float swing, float radiansPerSecond) {
    return {ParallaxMovementType::Sine, ParallaxMoveDirection::Positive, radiansPerSecond, swing};
}

/// Stacks the layers of one background, furthest first.
class BackgroundBuilder {
public:
    BackgroundBuilder(Node& root, const Scenery& scenery)
        : _controller(root.AddComponent<ParallaxController>()), _scenery(scenery) {
        _controller.ParentToCameraRootObject = root.AddChild("Layers");
        _controller.Bounds = CoveredExtent;
    }

    ParallaxLayer& Picture(const std::string& art, Vec2 position, Vec2 pivot, TextureWrap wrap = TextureWrap::Clamp) {
        auto& layer = _controller.ParentToCameraRootObject->AddChild(art).AddComponent<ParallaxLayer>();
        Node& tile = layer.GetNode().AddChild("Tile", position);
        auto& renderer = tile.AddComponent<SpriteRenderer>();
        renderer.SetSprite(_scenery.Art(art, {.Pivot = pivot, .PixelsPerUnit = PixelsPerUnit, .Wrap = wrap}));
        renderer.SortingLayer = SortingLayer::Background;
        renderer.SortingOrder = scenery_order::Sky + static_cast<int>(_controller.ParallaxLayers.size());
        layer.ParallaxImage = tile.AddComponent<ParallaxSpriteImage>();
        _controller.ParallaxLayers.emplace_back(layer);
        return layer;
    }

    ParallaxLayer& Row(const std::string& art, float y, Vec2 pivot) {
        ParallaxLayer& layer = Picture(art, {0, y}, pivot, TextureWrap::RepeatX);
        layer.GenerateImages = true;
        return layer;
    }

    /// It sinks as the camera climbs, but less than it slides, so that some land stays in view from on high.
    void Land(const std::string& art, float speed) {
        constexpr float SinkingShare = 0.4f;
        ParallaxLayer& layer = Row(art, -ViewEdge, OnBottom);
        layer.HorizontalMovement = FallBehind(speed);
        layer.VerticalMovement = FallBehind(speed * SinkingShare);
    }

private:
    ParallaxController& _controller;
    const Scenery& _scenery;
};

void BuildBackground(Node& root, const Scenery& scenery) {
    BackgroundBuilder background(root, scenery);
    background.Picture("sky", {}, OnMiddle)
        .ParallaxImage->GetNode()
        .RequireComponent<SpriteRenderer>()
        .SetSize(SkySize);
    background.Picture("sun", scenery.SunPosition, OnMiddle);

    ParallaxLayer& clouds = background.Row("clouds", ViewEdge, OnTop);
    clouds.HorizontalMovement = FallBehind(0.1f);
    clouds.ParallaxImage->_offcetSpeed = {0.003f, 0};

    background.Land("far", 0.25f);
    if (scenery.HasFlyers) {
        ParallaxLayer& flyers = background.Row("flyers", 13, OnMiddle);
        flyers.HorizontalMovement = {ParallaxMovementType::OverTime, ParallaxMoveDirection::Positive, 0.05f};
        flyers.VerticalMovement = Bob(0.06f, 0.7f);
    }
    background.Land("middle", 0.65f);
    background.Land("near", 1.3f);
}

}  // namespace

TemplatePtr BackgroundTemplate(const Scenery& scenery) {
    return MakeTemplate(scenery.Name + "Background", [scenery](Node& root) { BuildBackground(root, scenery); });
}

}  // namespace plonx
