/*
 * Creates the laser line that shows where a weapon points and binds it as an instance for the rest
 * of the scene.
 */
#include "authored/scenes/location_weapons.h"

#include "engine/injection/container.h"
#include "engine/render/renderers/line_renderer.h"
#include "game/content/weapons/weapon_aim_redline.h"

namespace plonx {

namespace {

WeaponAimRedline& AddAimLine(Scene& scene) {
    constexpr Color Laser = Color::FromHex(0xFF3B30);
    auto& redline = scene.AddRoot("WeaponAimRedline").AddComponent<WeaponAimRedline>();
    // Resolved at once, so the camera must already be bound when this runs.
    redline._camera = scene.Services().Resolve<Camera>();
    // The line hangs from a node of its own that can be scaled without scaling the component's
    // node.
    redline._scalingParent = redline.GetNode().AddChild("Stretch");
    redline._redline = redline._scalingParent->AddChild("Line");
    // Only the line's node is switched off; the component stays on an active node and can switch
    // it on again.
    redline._redline->SetActive(false);

    auto& line = redline._redline->AddComponent<LineRenderer>();
    // In local space the points follow the parent's scale: with Stretch scaled by 3 along y, the
    // end at 2 lands 6 units away.
    line.UseWorldSpace = false;
    line.Points = {{0, 0}, {0, 2}};
    line.Width = 0.012f;
    line.StartColor = Laser.WithAlpha(0.85f);
    line.EndColor = Laser.WithAlpha(0.3f);
    line.Material = Material::Unlit();
    line.SortingLayer = SortingLayer::Effects;
    return redline;
}

}  // namespace

void BuildLocationWeapons(Scene& scene) {
    scene.Services().BindInstance(AddAimLine(scene));
}

}  // namespace plonx
