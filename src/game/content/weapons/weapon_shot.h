#pragma once

#include "game/common/prelude.h"

namespace plonx {

enum class Team;

/// What fires a weapon's shots, whoever asks for them.
class IWeaponShot {
public:
    /// Raised for each barrel that fires.
    Event<> OnShot;

    virtual ~IWeaponShot() = default;

    /// True when the request was taken.
    virtual bool TryStartShot() = 0;
};

/// A weapon's part that follows the team of the ragdoll which holds it.
class ITeamWeapon {
public:
    virtual ~ITeamWeapon() = default;

    virtual void ChangeTeam(Team team) = 0;
};

}  // namespace plonx
