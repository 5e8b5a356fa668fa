#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace engine {
class Body;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace plonx {

/// Draws the blood, or the juice, that runs along a blade. The blade points along its collider's y axis.
class PierceDecals final : public Component {
public:
    Color _qqRagDollDecalColor;
    /// A child of the blade that is copied for each colour. It need not be shown itself.
    Ref<SpriteRenderer> BloodDecal;
    /// A streak's local y and its height, from the shallowest stab (x) to the deepest (y).
    Vec2 PositionMinMax;
    Vec2 HeightMinMax;

    /// The blade has stuck in the body, or left it.
    void ChageCollisionState(Body& stabbedRigidbody, bool state);
    /// The colour in which the node stains a blade, if it does.
    std::optional<Color> CheckAwailableForDecals(const Node& node) const;
    /// The streak of that colour, made first if there is none.
    SpriteRenderer& CheckDecalInstance(Color color) { return *StreakOf(color).Decal; }
    /// Once in each frame.
    void UpdateDecals(const Collider& bladeCollider);

private:
    /// The streak of one colour.
    struct DecalData {
        engine::Color Color;
        Ref<SpriteRenderer> Decal;
        /// The deepest stab, from 0 to 1.
        float MaxSize = 0;
        double LastInteractTime = 0;
    };

    DecalData& StreakOf(Color color);
    SpriteRenderer& CopyBloodDecal() const;
    void Feed(DecalData& streak, float depth) const;
    void FadeAllButTwo();

    std::vector<DecalData> _decalsInstances;
    std::vector<Ref<Body>> _piercedRigidbodies;
};

}  // namespace plonx
