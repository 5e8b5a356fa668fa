#pragma once

#include "engine/audio/audio_source.h"
#include "game/content/weapons/projectile_weapon_controller.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

/// Plays a firearm's sound from its start at each shot.
class WeaponSound final : public BaseObjectComponent {
public:
    Ref<ProjectileWeaponController> _weaponController;
    Ref<AudioSource> _shootSource;

private:
    void Start() override {
        _weaponController->OnShot.Subscribe(this, [this] { _shootSource->Play(); });
    }
};

}  // namespace plonx
