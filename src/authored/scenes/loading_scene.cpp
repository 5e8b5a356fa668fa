/*
 * Draws one full-screen cover with a logo and a label, and builds both the loading scene and the
 * boot scene from it. Because they share BuildLoadingCover, a change to the cover shows in both,
 * and in the consent scene too.
 */
#include "authored/scenes/loading_scene.h"

#include "authored/screens/kit/ui_builder.h"
#include "engine/render/textures/sprite.h"
#include "game/app/startup/entry_point.h"

namespace plonx {

namespace {

// Far above the other sorting orders used by the scenes, such as 200 for the save screens and 350
// for the unlocked items popup.
constexpr int OverEverything = 30000;

}  // namespace

Node& BuildLoadingCover(Scene& scene) {
    Node& screen = scene.AddRoot("LoadingScreen");
    const auto cover = UiBuilder::Screen(screen, OverEverything).Child("Cover").Fill();
    cover.Background(theme::Ink, 0);
    cover.Picture("Logo", Sprite::Load("brand/logo")).At(Align::Center, {0, 56});
    cover.Label("Loading…", theme::TitleText, theme::Muted).Width(640).At(Align::Center, {0, -176});
    return screen;
}

void BuildLoadingScene(Scene& scene) {
    BuildLoadingCover(scene);
}

void BuildBootScene(Scene& scene) {
    // Called before the first node is added, so that the deferral is already in force when
    // EntryPoint is created.
    scene.DeferServices();
    scene.AddRoot("EntryPoint").AddComponent<EntryPoint>();
    BuildLoadingCover(scene);
}

}  // namespace plonx
