/*
 * Shapes the ground of the locations from lists of points that run from left to right, and adds
 * what stands or flows on it. A stretch is written by hand or made by Slope or a Basin, and Join
 * strings the stretches into one relief for BuildTerrain. Water, lava, snow or the wrecker then go
 * onto the same root.
 */
#include "authored/locations/environments.h"

#include "authored/locations/pool.h"
#include "authored/locations/preset_builder.h"
#include "authored/locations/terrain.h"
#include "game/functions_tools/gadgets/gyroscope.h"
#include "game/locations/weather/environment_conditions_builder.h"

namespace plonx {

namespace {

using Relief = std::vector<Vec2>;

// Copies the stretches one after another, without sorting them or adding points, so they must be
// given from left to right. Where one ends at the height at which the next begins, the line
// between them is level.
Relief Join(std::initializer_list<Relief> stretches) {
    Relief relief;
    for (const Relief& stretch : stretches) {
        relief.insert(relief.end(), stretch.begin(), stretch.end());
    }
    return relief;
}

/// A slope that is level at both ends.
Relief Slope(Vec2 from, Vec2 to) {
    constexpr int Pieces = 16;
    Relief slope{from};
    for (int i = 1; i < Pieces; ++i) {
        const float along = static_cast<float>(i) / Pieces;
        // Height eases while x moves evenly: from {-24, 0} to {-20, 1.2}, piece 4 is at x -23 and
        // height 0.1875, where a straight line would be at 0.3.
        slope.emplace_back(Lerp(from.x, to.x, along), glm::mix(from.y, to.y, glm::smoothstep(0.0f, 1.0f, along)));
    }
    slope.push_back(to);
    return slope;
}

void StackCrates(PresetBuilder& preset, float x, int count) {
    constexpr float Side = 0.38f;
    for (int i = 0; i < count; ++i) {
        // Crate centres are at 0.19, 0.57, 0.95 and so on, which puts the underside of the lowest
        // at height 0.
        preset.Place("crate", {x, Side * (static_cast<float>(i) + 0.5f)});
    }
}

/// A weight, drawn back on a rope that hangs from a frame, and two towers in its way.
void AddWrecker(Node& root) {
    PresetBuilder preset(root);
    Node& leftFoot = preset.Place("concrete_block", {-2.5f, 0.275f}, 0.55f);
    Node& rightFoot = preset.Place("concrete_block", {2.5f, 0.275f}, 0.55f);
    Node& hub = preset.Place("gyroscope", {0, 2.4f});
    hub.AddComponent<Gyroscope>().DefaultInitializationModel()->multiplier = 12;
    Node& weight = preset.Place("weight", {-1.75f, 2.1f}, 1.2f);

    preset.Join("Rigid Hitch", leftFoot, hub);
    preset.Join("Rigid Hitch", rightFoot, hub);
    preset.Join("Steel Rope", hub, weight);
    preset.PassThroughEachOther(weight, hub);
    StackCrates(preset, 0.3f, 4);
    StackCrates(preset, 1, 3);
}

}  // namespace

void BuildMeadow(Node& root) {
    BuildTerrain(root);
}

void BuildLagoon(Node& root) {
    constexpr Basin Lagoon{.LeftRim = 0.3f, .RightRim = 16, .Depth = 2.8f, .BankWidth = 3};
    BuildTerrain(root, Join({Slope({-24, 0}, {-20, 1.2f}), Slope({-15, 1.2f}, {-10, 0}), Lagoon.Relief()}));
    // The same Basin shapes the bed and places the water, so a change to it moves both.
    AddWater(root, Lagoon);
}

void BuildVolcano(Node& root) {
    constexpr Basin Crater{.LeftRim = 0.9f, .RightRim = 8.5f, .Depth = 2.2f, .BankWidth = 1.2f};
    const Relief steps{{-15, 0}, {-14, 1.6f}, {-10, 1.6f}, {-9.6f, 0.8f}, {-6.5f, 0.8f}, {-5, 0}};
    const Relief cliff{{9.5f, 0}, {9.9f, 2.4f}, {15, 2.4f}, {22, 0}};
    BuildTerrain(root, Join({steps, Crater.Relief(), cliff}));
    AddLava(root, Crater);
}

void BuildSnowyPeak(Node& root) {
    const Relief jump{{2.8f, 0}, {3.4f, 0.08f}, {4, 0.26f}, {4.5f, 0.52f}, {4.9f, 0.52f}, {5.7f, 0}};
    BuildTerrain(root, Join({Slope({-36, 0}, {-22, 5}), Slope({-16, 5}, {-1.6f, 0}), jump}));
    root.AddComponent<PreloadedEnvironmentConditions>().Presets = {{PrecipitationType::Snow, 0.3f}};
}

void BuildNightYard(Node& root) {
    // The wall climbs 1 within a width of 0.01, which keeps x growing from point to point.
    const Relief loadingDock{{-16, 0}, {-15.99f, 1}, {-10, 1}, {-6.5f, 0}};
    BuildTerrain(root, loadingDock);
    AddWrecker(root);
}

}  // namespace plonx
