#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiImage;
}

namespace plonx {

class SandboxTutorialService;

/// The dot that stands at a list's edge for an attention dot scrolled out of sight.
class DotGroup final : public Component {
public:
    Ref<UiImage> secondDot;
    int _animationDelay = 2;

    void StartAnimation();
};

/// On a scrolled list: while the tour's prioritized dot with this id is beyond one of the list's ends, a dot stands at
/// that end instead. It goes, with its markers, once no tour is in progress.
class ScrollRedDotComponent final : public Component {
public:
    Ref<Node> _upperDotPosition;
    Ref<Node> _lowerDotPosition;
    /// Has a `DotGroup` on its root.
    TemplatePtr _dotPrefab;
    int id = -1;
    /// The list scrolls sideways.
    bool axisReverse = false;

    void Construct(Container& container) override;
    DotGroup* Group() const { return _dotObject.Get(); }

private:
    void Update() override;

    SandboxTutorialService* _tutorialService = nullptr;
    Ref<DotGroup> _dotObject;
};

}  // namespace plonx
