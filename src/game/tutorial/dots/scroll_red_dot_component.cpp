#include "game/tutorial/dots/scroll_red_dot_component.h"

#include "engine/injection/container.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/tutorial/dots/red_dot_component.h"
#include "game/tutorial/dots/red_dot_placement.h"
#include "game/tutorial/sandbox_tutorial_service.h"

namespace plonx {

void DotGroup::StartAnimation() {
    const auto delay = static_cast<float>(_animationDelay);
    RippleScale(secondDot, delay);
    RippleFade(secondDot, delay);
}

void ScrollRedDotComponent::Construct(Container& container) {
    _tutorialService = container.TryResolve<SandboxTutorialService>();
}

void ScrollRedDotComponent::Update() {
    if (!_tutorialService || !_tutorialService->TutorialInProgress()) {
        if (_upperDotPosition) {
            _upperDotPosition->Destroy();
        }
        if (_lowerDotPosition) {
            _lowerDotPosition->Destroy();
        }
        Destroy();
        return;
    }
    RedDotPlacement* dot = _tutorialService->PrioritizedDot();
    if (!dot || dot->id != id) {
        if (_dotObject) {
            _dotObject->GetNode().Destroy();
            _dotObject = nullptr;
        }
        return;
    }
    if (!_dotObject) {
        _dotObject = &Instantiate(_dotPrefab, *_upperDotPosition).RequireComponent<DotGroup>();
        _dotObject->GetNode().SetActive(false);
    }
    const Vec2 at = dot->GetNode().Position();
    const Vec2 upper = _upperDotPosition->Position();
    const Vec2 lower = _lowerDotPosition->Position();
    // With axisReverse the upper marker is the end with the smaller x: for markers at x 100 and
    // 500, a dot at x 80 is beyond the upper one and a dot at x 300 beyond neither.
    const bool beyondUpper = axisReverse ? at.x < upper.x : at.y > upper.y;
    const bool beyondLower = axisReverse ? at.x > lower.x : at.y < lower.y;
    const bool shown = beyondUpper || beyondLower;
    const bool wasShown = _dotObject->GetNode().IsActiveSelf();
    _dotObject->GetNode().SetActive(shown);
    dot->SetGraphicsVisible(!shown);
    if (shown && !wasShown) {
        Node& edge = beyondUpper ? *_upperDotPosition : *_lowerDotPosition;
        _dotObject->GetNode().SetParent(&edge);
        _dotObject->StartAnimation();
        _dotObject->GetNode().SetLocalScale(Vec3(1));
        _dotObject->GetNode().SetLocalPosition({0, 0});
    }
}

}  // namespace plonx
