#pragma once

#include <string>

#include "game/locations/presets/location_preset.h"

namespace plonx {

/// Arranges the objects that a location starts with.
class PresetBuilder {
public:
    /// Adds the preset to the root of an environment.
    explicit PresetBuilder(Node& root);

    /// Returns the placeholder of the catalogue object with this id.
    Node& Place(const std::string& id, Vec2 position, float scale = 1);
    /// Joins the middles of two objects with the binding tool of that name. Throws for an unknown one.
    void Join(const std::string& tool, Node& first, Node& second);
    void PassThroughEachOther(Node& first, Node& second);

private:
    LocationPreset& _preset;
};

}  // namespace plonx
