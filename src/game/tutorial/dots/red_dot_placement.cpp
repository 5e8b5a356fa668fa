/*
 * Manages the attention dot of one HUD element. `SetDotStatus` creates or destroys the dot's
 * instance, and the other calls pass through to it, doing nothing or falling back while there is
 * none.
 */
#include "game/tutorial/dots/red_dot_placement.h"

#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace plonx {

void RedDotPlacement::SetDotStatus(bool isActive) {
    if (isActive && !_dotComponent) {
        auto& dot = Instantiate(_dotComponentPrefab, GetNode()).RequireComponent<RedDotComponent>();
        // The ring and the edge belong to the element, so each new dot receives them here.
        dot.SetCircle(_circle.Get());
        dot.SetPositionToHide(_positionToHide);
        _dotComponent = &dot;
    } else if (!isActive && _dotComponent) {
        _dotComponent->GetNode().Destroy();
        // Cleared at once, so `HasDot` turns false and a later request makes a fresh dot.
        _dotComponent = nullptr;
    }
}

bool RedDotPlacement::IsVisibleDot() const {
    return _dotComponent && _dotComponent->IsVisibleDot();
}

UiRect& RedDotPlacement::PositionForHand() const {
    return _dotComponent ? _dotComponent->PositionForHand() : UiRect::Of(GetNode());
}

void RedDotPlacement::SetGraphicsVisible(bool isVisible) const {
    if (_dotComponent) {
        _dotComponent->SetGraphicsVisible(isVisible);
    }
}

void RedDotPlacement::SetVisibleState(bool isVisible) const {
    if (_dotComponent) {
        _dotComponent->SetVisibleState(isVisible);
    }
}

// Gives the placement's own rectangle even when a dot exists, unlike `PositionForHand`.
UiRect& RedDotPlacement::GetTransformDot() const {
    return UiRect::Of(GetNode());
}

void RedDotPlacement::FromReddot(UiImage* circle, int dotId, std::string targetName, RedDotLevel level,
                                 float positionToHide) {
    _circle = circle;
    id = dotId;
    TargetName = std::move(targetName);
    redDotLevel = level;
    _positionToHide = positionToHide;
}

void RedDotPlacement::Awake() {
    // The ring stays hidden until a dot's `SetGraphicsVisible` turns it on.
    if (_circle) {
        _circle->GetNode().SetActive(false);
    }
}

}  // namespace plonx
