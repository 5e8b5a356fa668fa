#pragma once

#include <string>

#include "game/tutorial/dots/red_dot_component.h"

namespace plonx {

/// Where an element of the HUD carries its attention dot, and what the hand aims at.
class RedDotPlacement final : public Component {
public:
    /// Makes a `RedDotComponent`.
    TemplatePtr _dotComponentPrefab;
    /// The element's ring, handed to the dot. It is hidden as the placement wakes.
    Ref<UiImage> _circle;
    int id = -1;
    float _positionToHide = 0;
    /// The name by which a step finds it.
    std::string TargetName;
    RedDotLevel redDotLevel = RedDotLevel::FirstLvl;

    /// Makes the dot, or destroys it. Asking for what is already so changes nothing.
    void SetDotStatus(bool isActive);
    bool HasDot() const { return static_cast<bool>(_dotComponent); }
    /// A dot exists and has shown itself.
    bool IsVisibleDot() const;
    /// The dot's anchor for the hand, or the placement's own rectangle without a dot.
    UiRect& PositionForHand() const;
    void SetGraphicsVisible(bool isVisible) const;
    void SetVisibleState(bool isVisible) const;
    UiRect& GetTransformDot() const;
    bool LevelHigher(RedDotLevel level) const { return redDotLevel >= level; }
    void FromReddot(UiImage* circle, int dotId, std::string targetName, RedDotLevel level, float positionToHide);

private:
    void Awake() override;

    Ref<RedDotComponent> _dotComponent;
};

}  // namespace plonx
