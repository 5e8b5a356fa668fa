#pragma once

#include <deque>

#include "game/common/prelude.h"
#include "game/locations/parallax/parallax_movement.h"

namespace plonx {

class ParallaxSpriteImage;

/// One depth of a background: a tile, or a row of them that is made once and then recycled.
class ParallaxLayer final : public Component {
public:
    /// A row lines up from the right against the horizontal direction.
    ParallaxMovement HorizontalMovement;
    ParallaxMovement VerticalMovement;
    /// Whether copies of the tile fill the layer's width.
    bool GenerateImages = false;
    /// Whether neighbours overlap, and by how much.
    bool OverlayImages = false;
    float OverlapOffset = 0.2f;
    Ref<ParallaxSpriteImage> ParallaxImage;

    /// Sets the tiles up to cover this extent. Only the first call counts.
    void Initialize(Vec2 bounds);
    bool IsInitialized() const { return !_tiles.empty(); }
    Vec2 Bounds() const { return _bounds; }
    /// Moves the tiles, and recycles at most one.
    void UpdateLayer(Vec2 targetMovementDelta, float deltaTime);

private:
    void GenerateRow();
    void PlaceBehindLast(ParallaxSpriteImage& tile);

    Vec2 _bounds;
    /// In the order of placing, so the front is the next to be recycled.
    std::deque<Ref<ParallaxSpriteImage>> _tiles;
};

}  // namespace plonx
