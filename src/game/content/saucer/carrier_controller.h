#pragma once

#include "engine/render/renderers/sprite_renderer.h"
#include "game/common/prelude.h"

namespace plonx {

class DamageZoneTrigger;

/// The glowing frame that can hang under the saucer. An animal that enters it stops walking.
class CarrierController final : public Component {
public:
    Ref<DamageZoneTrigger> _animationStopper;
    Ref<SpriteRenderer> _frame1;
    Ref<SpriteRenderer> _frame2;
    /// The cross-fade's angular frequency, radians a second.
    float _changeFireHeightPeriod = 2.5f;

    void StopAnimation(Collider& other);
    /// Keeps the renderer's colour.
    static void SetAlpha(float a, SpriteRenderer& renderer);

private:
    void Start() override;
    void Update() override;
};

}  // namespace plonx
