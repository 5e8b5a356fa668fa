#include "authored/scenes/main_menu_scene.h"

#include "authored/screens/kit/widget_kit.h"
#include "engine/audio/audio_clip.h"
#include "game/app/installers/windows_controller_installer.h"
#include "game/app/presentation/audio_controller.h"

namespace plonx {

namespace {

void AddSong(Scene& scene) {
    Node& song = scene.AddRoot("Song");
    auto& source = song.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load("music/menu"));
    song.AddComponent<AudioController>().AudioSource = source;
}

}  // namespace

void BuildMainMenuScene(Scene& scene) {
    AddSong(scene);

    const UiBuilder windows = widgets::WindowHost(scene.AddRoot("Windows"));
    WindowsControllerInstaller{windows.Get<OnSceneWindowsController>()}.Install(scene.Services());
}

}  // namespace plonx
