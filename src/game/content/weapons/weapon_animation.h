#pragma once

#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class ProjectileWeaponController;

/// Shows a firearm's fired picture for half the time between shots, after each shot.
class WeaponAnimation final : public BaseObjectComponent {
public:
    Ref<ProjectileWeaponController> _weaponController;
    Ref<SpriteRenderer> _view;
    SpritePtr _normalSprite;
    SpritePtr _shotedSprite;

private:
    void Start() override;
    Routine Flash();
};

}  // namespace plonx
