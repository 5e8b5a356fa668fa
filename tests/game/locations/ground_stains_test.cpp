/*
 * Takes two snapshots of the same ground, one with no stains and one between the first tomato and
 * the second, then loads them back. Loading has to replace the present stains rather than add to
 * them.
 */
#include "authored/locations/terrain.h"
#include "engine/physics/body.h"
#include "game/locations/environment/environment_location_decals.h"
#include "game/objects/decals/decal.h"
#include "harness/object_world.h"

namespace plonx {
namespace {

using GroundStainsTest = ObjectWorld;

TEST_F(GroundStainsTest, ALoadBringsBackTheStainsOfItsSaveAndNoLaterOnes) {
    const Node& terrain = Instantiate(MakeTemplate("Terrain", [](Node& root) { BuildTerrain(root); }), GetScene());
    auto& surfaces = terrain.RequireComponent<EnvironmentLocationDecals>();
    const auto stainCount = [&] { return terrain.GetComponentsInChildren<Decal>().size(); };
    const auto throwTomato = [&](float x) {
        PartOf<Body>(Spawn("tomato", {x, 0.5f})).SetVelocity({0, -12});
        RunSteps(10);
    };

    const auto clean = surfaces.CreateDataForSave();
    throwTomato(0);
    const auto stained = surfaces.CreateDataForSave();
    throwTomato(2);
    // An entry for an id other than the terrain's must leave both stains in place; the frames give
    // a late removal time to show.
    surfaces.LoadDecals({{.Id = "elsewhere"}});
    RunFrames();
    EXPECT_EQ(stainCount(), 2);

    surfaces.LoadDecals(clean);
    RunFrames();
    EXPECT_EQ(stainCount(), 0);
    surfaces.LoadDecals(stained);
    EXPECT_EQ(stainCount(), 1);
}

}  // namespace
}  // namespace plonx
