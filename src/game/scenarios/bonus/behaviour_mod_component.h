#pragma once

#include "engine/render/textures/sprite.h"
#include "game/common/prelude.h"
#include "game/functions_tools/functions/interactable_object.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

/// The base of what a scenario spawn point gives the object it spawns. It lives on the spawn point, not on the object,
/// and acts through the object's interactable part.
class BehaviourModComponent : public Component {
public:
    Ref<plonx::InteractableObject> InteractableObject;

    virtual void Initialize(plonx::InteractableObject& interactableObject) { InteractableObject = interactableObject; }
};

/// A goal's picture and text.
class BaseModStoreGui final : public Component {
public:
    Ref<UiImage> _goalImage;
    Ref<UiText> _textGoal;

    void SetCurrentParam(SpritePtr goalImage, std::string_view textGoal);
};

}  // namespace plonx
