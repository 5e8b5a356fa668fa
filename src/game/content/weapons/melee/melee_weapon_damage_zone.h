#pragma once

#include "engine/scene/component.h"
#include "game/common/prelude.h"

namespace plonx {

/// A circular sector of a blade in the picture plane: its apex is the node's position, its axis the node's up
/// direction. A contact point inside it counts as a hit of the blade's cutting part.
class MeleeWeaponDamageZone final : public Component {
public:
    /// The full opening of the sector, in degrees.
    float angle = 90;
    /// The radius before scaling.
    float size = 1;

    /// `size` times the length of the x and y of the node's world scale, so a node of scale 1 reaches √2 × `size`.
    float ScaledSize() const;
    /// The boundary counts as inside.
    bool IsPointInZone(Vec3 point) const;
};

}  // namespace plonx
