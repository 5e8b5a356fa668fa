#pragma once

#include <memory>
#include <string>

#include "game/locations/data/scenario_data_library.h"

namespace plonx {

class ObjectDataContainer;

/// What every scenario level is made of.
namespace level_kit {

/// The catalogue's entry, or one that only names it when the catalogue lacks it, so that the level reports it.
std::shared_ptr<ObjectDataContainer> Entry(const std::string& id);

struct Sheet {
    std::string Id;
    std::string Name;
    /// The look of the level's background.
    std::string Scenery;
    std::string SceneName;
    Vec2 CameraStartPosition;
    float CameraStartZoom = 0;
    NodeTemplate::Builder Build;
};

std::shared_ptr<ScenarioLocationDataContainer> MakeLevel(const Sheet& sheet);

/// The kind's levels in playing order, each worth its prize when all are won.
std::shared_ptr<ScenarioDataLibrary> MakeLibrary(ScenarioType type, const std::vector<Sheet>& sheets);

}  // namespace level_kit

}  // namespace plonx
