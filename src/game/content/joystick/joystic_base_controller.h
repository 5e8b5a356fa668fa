#pragma once

#include "engine/core/math.h"
#include "engine/render/textures/sprite.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class JoysticViewElement;

/// The aim angle that a stick asks for, in degrees: the turn from its direction to the way the object faces, clamped to
/// `clamp` (least, greatest) and mirrored with the object. Zero for a stick at rest.
float JoysticAimTarget(Vec2 direction, bool flipped, Vec2 clamp);

/// The part of an object that the joystick window steers. The window hands it its two sticks when it opens for the
/// object, and takes them back when it closes; in between the part reads them and moves its object.
class JoysticBaseController : public BaseObjectComponent {
public:
    /// Shown on the right stick for the alternative fire mode.
    SpritePtr AlternativeFireIcon;

    /// The window offers its list of animations for this object.
    virtual bool AnimationFireButtonAvailable() const = 0;
    /// The window shows the right stick's button that switches the fire mode.
    virtual bool AlternativeFireButtonAvailable() const = 0;
    /// Takes the two sticks. The window calls it when it opens for this object.
    virtual void Enable(JoysticViewElement& leftJoystick, JoysticViewElement& rightJoystick) = 0;
    /// Gives the sticks back and brings the object to rest.
    virtual void Disable() = 0;
    /// The alternative fire mode is chosen. A plain flag unless the object gives it a meaning.
    virtual bool AlternativeFireEnabled() const { return _alternativeFireEnabled; }
    virtual void SetAlternativeFireEnabled(bool value) { _alternativeFireEnabled = value; }

    /// The keyboard's steering where the game runs inside an authoring editor, which it never does here: always zero.
    static Vec2 HandleEditorInput() { return {}; }

private:
    bool _alternativeFireEnabled = false;
};

}  // namespace plonx
