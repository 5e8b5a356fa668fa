/*
 * Gives the container a finished, shared rotation manager; Install is const, so the installer's
 * own list of packs stays as it was.
 */
#include "game/app/installers/content_rotation_installer.h"

#include "engine/injection/container.h"

namespace plonx {

void ContentRotationInstaller::Install(Container& container) const {
    container.BindShared(std::make_shared<ScenarioRotationManager>(_scenarioPackHolders));
}

}  // namespace plonx
