#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/locations/data/scene_view_data.h"

namespace plonx {

/// A kind of thing that stands about on the ground, out of the player's reach.
struct Ornament {
    std::string Picture;
    /// The mean distance from one to the next, in world units.
    float Spacing = 1;
};

/// One look of the world. Its art is the folder `assets/art/scenery/<Id>`.
struct Scenery {
    /// Also the id of its scene view, which is written into saves.
    std::string Id;
    std::string Name;
    std::string Ambience;
    Color GridColor;
    /// Where the sun or moon hangs, in a view that is 50 high.
    Vec2 SunPosition;
    /// Whether something flies across the sky.
    bool HasFlyers = false;
    /// Furthest first.
    std::vector<Ornament> Ornaments;

    SpritePtr Art(const std::string& name, const SpriteSettings& settings = {}) const;
};

/// The orders within the background's sorting layer, furthest first.
namespace scenery_order {

inline constexpr int Sky = 0;
inline constexpr int Ornaments = 100;
inline constexpr int Weather = 200;
inline constexpr int Basin = 300;
inline constexpr int Ground = 400;
inline constexpr int Grid = 500;

}  // namespace scenery_order

/// Every look, in the order of the picker.
const std::vector<Scenery>& Sceneries();

/// The scene views of all looks, made once in each run.
std::shared_ptr<SceneViewDataLibrary> SceneViewLibrary();
/// Throws for an unknown id.
const SceneViewData& SceneView(const std::string& id);

}  // namespace plonx
