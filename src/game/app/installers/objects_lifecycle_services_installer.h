#pragma once

#include "game/common/prelude.h"

namespace plonx {

class ExplosionService;
class LocationOnSceneBuilderService;
class RewindService;

/// Binds what placed objects need to enter a scene, live in it and leave it. It needs only the catalogue: a scene of
/// objects that is no location leaves the three references null, and gets no presets, saves, rewind or explosions.
struct ObjectsLifecycleServicesInstaller {
    LocationOnSceneBuilderService* _locationBuilder = nullptr;
    plonx::ExplosionService* ExplosionService = nullptr;
    RewindService* rewindService = nullptr;

    void Install(Container& container) const;
};

}  // namespace plonx
