/*
 * Records where the children rest once, in Awake, and starts every burst from those places, so
 * repeated bursts do not drift.
 */
#include "game/scenarios/ui/ui_sparkle.h"

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace plonx {

void UiSparkle::Awake() {
    for (Node* child : GetNode().Children()) {
        _places.push_back(child->LocalPosition());
    }
}

void UiSparkle::OnEnable() {
    std::size_t i = 0;
    for (Node* child : GetNode().Children()) {
        if (i >= _places.size()) {
            break;
        }
        // With the default Reach, a child resting at (10, 0) flies from (3, 0) to (16, 0).
        child->SetLocalPosition(_places[i] * 0.3f);
        TweenLocalPosition(*child, _places[i] * Reach, Seconds).SetEase(Ease::OutCubic);
        if (auto* graphic = child->GetComponent<Graphic>()) {
            graphic->Color.A = 1;
            TweenAlpha(*graphic, 0, Seconds).SetEase(Ease::InQuad);
        }
        ++i;
    }
}

}  // namespace plonx
