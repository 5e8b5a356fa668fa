/*
 * Measures the longest frames of the mod store and the time of rebuilding the library with mods
 * installed. The store's benchmark publishes noisy mods on a local server, brings the game to its
 * menu, then opens the listing, a mod's page and its installation in turn, each phase running
 * frames until a condition on the interface ends it. The library's benchmark writes its mods
 * straight to the disk and fires the event that save lists listen to, so it needs no server. Both
 * build their mod text from the same picture generator.
 */
#include "bench_game.h"
#include "engine/core/assets.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/render/rendering.h"
#include "engine/render/textures/texture.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/storage.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "game/hud/menu/windows/windows_facade.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/mods/mod_file.h"
#include "game/online/store/latest_release_view.h"
#include "game/online/store/mode_view.h"
#include "game/saves/format/save_data.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/service/save_service.h"
#include "game_server_stand_in.h"

namespace plonx {
namespace {

constexpr int ScreenshotSide = 512;
constexpr int ListedMods = 10;

/// A picture that no codec can shrink much, so that its PNG is about a megabyte.
TexturePtr NoisyPicture(std::uint32_t seed) {
    TexturePtr picture = Texture::Create(ScreenshotSide, ScreenshotSide);
    // Unsigned arithmetic wraps at 2^32, which the generator relies on. The added 1 keeps seed 0
    // from starting at state 0.
    std::uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < ScreenshotSide; ++y) {
        for (int x = 0; x < ScreenshotSide; ++x) {
            state = (state * 1664525u) + 1013904223u;
            // The lowest byte is left out, as the low bits of such a generator repeat after a
            // short period. With seed 0 the state starts at 1, the first step gives 1015568748,
            // and pixel (0, 0) becomes (60, 136, 89).
            picture->SetPixel(x, y,
                              Color32{static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                                      static_cast<std::uint8_t>(state >> 8), 255});
        }
    }
    return picture;
}

/// The real game in its main menu, with the stand-in as its game server.
class StoreGame {
public:
    // Declared before the game, so that it exists when the start callback asks for its address and
    // outlives the game on destruction. The callback holds this, so a StoreGame must stay where it
    // was built.
    GameServerStandIn Server{{}};
    Player Game{{.Start = [this] {
        Preferences::SetInt("PrivacyAccepted", 1);
        Preferences::SetInt("TUTORIALENDEDKEY", 1);
        Preferences::SetInt("TutorialFinishedKey", 1);
        // No classic mods: the store shows only what the bench publishes.
        Preferences::SetInt(BundleManager::InstalledMODS, 1);
        SettingsFile::Override("ServerRoot", Server.Address());
        StartGame();
    }}};

    // Publishes the mods before the restart, so that the store finds all ten however early it
    // asks, and returns once the menu's scene has loaded and had a few frames to settle.
    StoreGame() {
        for (int i = 0; i < ListedMods; ++i) {
            const std::string text = ModFile(NoisyPicture(i), std::make_shared<SaveData>()).ToText();
            Server.AddMod(fmt::format("bench-{}", i), fmt::format("Bench {}", i), text);
        }
        Game.Restart();
        Game.WaitUntil([] { return The::IsReady() && !The::CustomSceneManager().IsLoading(); });
        Game.RunFrames(5);
    }

    // Looks at inactive nodes too, since the windows are looked up before they are opened. At
    // least one T must exist in the scenes, because the first result is taken unchecked.
    template <class T>
    static T& Find() {
        return *Scenes::FindComponents<T>(Inactive::Include).front();
    }

    /// Runs frames, each with its draw list, while the condition holds.
    FrameCosts PlayWhile(const std::function<bool()>& goesOn) {
        FrameCosts frames;
        for (int frame = 0; goesOn(); ++frame) {
            // The condition is asked before each frame, so one that is false at once gives no
            // frames. Frames 0 to 14400 may run; if the condition still holds after them, the
            // throw ends a wait that would otherwise never finish.
            if (frame > 120 * 120) {
                throw std::runtime_error("The store did not settle");
            }
            frames.Milliseconds.push_back(ThreadMilliseconds([this] {
                Game.RunFrames(1);
                Rendering::Get().BuildFrame();
            }));
        }
        return frames;
    }
};

/// The longest frame from opening the store, whose ten tiles fetch 512×512 screenshots, to a mod of about a megabyte
/// being installed from its page.
void ModStore(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        StoreGame store;
        auto& list = StoreGame::Find<LatestReleaseView>();
        // Counts the active tiles whose icon is as wide as a published screenshot; a tile with no
        // sprite, or with one of another width, is still waiting for its own.
        const auto tilesShown = [&list] {
            int pictures = 0;
            for (const Node* child : list._contentHolder->GetNode().Children()) {
                const auto* tile = child->GetComponent<ModViewButton>();
                pictures += tile && child->IsActiveSelf() && tile->_icon->Sprite &&
                                    tile->_icon->Sprite->PixelSize().x == ScreenshotSide
                                ? 1
                                : 0;
            }
            return pictures;
        };
        FrameCosts frames;
        // Timed by hand, because PlayWhile measures frames alone and the work that ChangeWindow
        // does before the first frame would be lost.
        frames.Milliseconds.push_back(ThreadMilliseconds([&] {
            StoreGame::Find<WindowsFacade>().ChangeWindow(WindowType::ModStore);
            store.Game.RunFrames(1);
            Rendering::Get().BuildFrame();
        }));
        const FrameCosts listing = store.PlayWhile([&] { return tilesShown() < ListedMods; });

        auto& page = StoreGame::Find<ModeView>();
        list.HighligtedModClicked();
        const FrameCosts opening = store.PlayWhile([&page] { return !page.Record(); });
        page.StatusButtonClicked();
        // Relies on the click having set the status to Loading by the time it returns, or the loop
        // ends without a frame.
        const FrameCosts install = store.PlayWhile([&page] { return page.LoadStatus() == ModeLoadStatus::Loading; });
        // Loading can also end in a failure, and the frames of an installation cut short would
        // pass for a fast one.
        if (page.LoadStatus() != ModeLoadStatus::Ready) {
            state.SkipWithError("The mod was not installed");
            return;
        }
        for (const FrameCosts* part : {&listing, &opening, &install}) {
            frames.Milliseconds.insert(frames.Milliseconds.end(), part->Milliseconds.begin(), part->Milliseconds.end());
        }
        state.counters["frame_max_ms"] = frames.Percentile(1);
        // The installation is also reported alone, since the maximum over all phases may come from
        // opening the store.
        state.counters["install_frame_max_ms"] = install.Percentile(1);
        state.counters["frames"] = static_cast<double>(frames.Milliseconds.size());
    }
}
BENCHMARK(ModStore)->Apply(RunsOnce);

/// A rebuild of the library, as saving a construction makes, with N installed mods of 25 props each.
void InstalledMods(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench;
        // Rows of ten from the lower left: prop 0 goes to (-4, 0.5) and prop 24, the fifth in the
        // third row, to (-2.4, 2.5).
        for (int i = 0; i < 25; ++i) {
            bench.SpawnProp({-4.0f + (0.4f * static_cast<float>(i % 10)), 0.5f + static_cast<float>(i / 10)});
        }
        bench.Play(0.2f);
        const std::shared_ptr<SaveData> save = GameShortcuts::Service<SaveService>().CaptureSavableObjects();
        auto& mods = GameShortcuts::Service<BundleManager>();
        // Mods that the game already has go first, so that the argument alone sets how many the
        // rebuild meets.
        for (const BundleRegisterEntry& entry : mods.GetDownloaded()) {
            mods.RemoveBundle(entry.Id);
        }
        // One text serves all the mods; just the id, the name and the path made from them differ.
        const std::string text = ModFile(NoisyPicture(1), save).ToText();
        for (int i = 0; i < state.range(0); ++i) {
            auto mod = std::make_shared<ModData>();
            mod->Id = fmt::format("bench-{}", i);
            mod->Name = fmt::format("Bench {}", i);
            mod->Version = "1";
            const auto path = BundleLoader::EnsureModFolder(mod->Name, mod->Id) / (mod->Id + ".mod");
            WriteFile(path, text);
            mod->SetArchivePath(path.string());
            mods.AddBundle(mod);
        }
        // Pending writes are waited for here, so that they do not run into the timed rebuilds.
        bench.Game.Await(mods.AwaitWrites());

        auto& constructions = GameShortcuts::Service<ModSaveRegister>();
        const auto rebuild = [&constructions] { constructions.OnSaveFilesListUpdated.Fire(); };
        // The first rebuild reads each mod; the next ones find them unchanged.
        state.counters["first_ms"] = ThreadMilliseconds(rebuild);
        state.counters["library_ms"] = ThreadMilliseconds(rebuild);
    }
}
BENCHMARK(InstalledMods)->Arg(0)->Arg(20)->Apply(RunsOnce);

}  // namespace
}  // namespace plonx
