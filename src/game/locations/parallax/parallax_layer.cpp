/*
 * Moves a whole layer by its node, and keeps its tiles in a queue. When the front tile fails its
 * bounds check, it is placed after the last one and becomes the back of the queue. An empty queue
 * means that the layer has not been initialized, and updates then do nothing.
 */
#include "game/locations/parallax/parallax_layer.h"

#include "game/locations/parallax/parallax_sprite_image.h"

namespace plonx {

void ParallaxLayer::Initialize(Vec2 bounds) {
    if (IsInitialized()) {
        return;
    }
    _bounds = bounds;
    _tiles.push_back(ParallaxImage);
    if (GenerateImages) {
        GenerateRow();
    }
}

void ParallaxLayer::GenerateRow() {
    constexpr int SparesForDrifting = 2;
    const float width = ParallaxImage->Width();
    const bool drifts = HorizontalMovement.MovementType == ParallaxMovementType::OverTime;
    // These come on top of the first tile. For bounds of 100, a tile of 40 and a speed of 0.5,
    // that is 3 copies, or 5 if the layer drifts.
    const int copies =
        CeilToInt(_bounds.x / width + std::abs(HorizontalMovement.SpeedMult)) + (drifts ? SparesForDrifting : 0);

    // Each copy is placed from the tile before it, so the first tile must be shifted before any
    // copies are made.
    ParallaxImage->UpdatePosition({width * static_cast<float>(copies) / 2 - ParallaxImage->GetNode().Position().x, 0});
    for (int i = 0; i < copies; ++i) {
        PlaceBehindLast(ParallaxImage->Duplicate());
    }
}

void ParallaxLayer::PlaceBehindLast(ParallaxSpriteImage& tile) {
    const float step = tile.Width() - (OverlayImages ? OverlapOffset : 0);
    // Every direction but the negative one puts the tile to the left of the last. A width of 20
    // with an overlap of 0.2 puts it 19.8 away.
    const float direction = HorizontalMovement.Direction == ParallaxMoveDirection::Negative ? -1 : 1;
    tile.MovePosition(_tiles.back()->GetNode().Position() - Vec2(direction * step, 0));
    _tiles.emplace_back(tile);
}

void ParallaxLayer::UpdateLayer(Vec2 targetMovementDelta, float deltaTime) {
    if (!IsInitialized()) {
        return;
    }
    const Vec2 delta{HorizontalMovement.GetMovementDelta(targetMovementDelta.x, deltaTime),
                     VerticalMovement.GetMovementDelta(targetMovementDelta.y, deltaTime)};
    // Moving the tiles one by one would round each differently, and open seams between them.
    GetNode().SetLocalPosition(GetNode().LocalPosition() + delta / Vec2(GetNode().Parent()->LossyScale()));

    if (ParallaxSpriteImage& front = *_tiles.front(); !front.CheckIsInLocalBounds(_bounds)) {
        // Appended before the front is removed, so the queue is never empty, even with a single
        // tile.
        PlaceBehindLast(front);
        _tiles.pop_front();
    }
}

}  // namespace plonx
