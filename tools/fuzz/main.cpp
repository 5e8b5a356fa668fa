// Feeds damaged saves to the real game. Usage: plonx-fuzz CORPUS_FOLDER [libFuzzer's options]
// An empty folder is first filled with one save for each library item, and with the packaged presets.

#include <cstdlib>

#include "engine/injection/container.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "support/damaged_values.h"
#include "support/game_shortcuts.h"
#include "support/player.h"
#include "support/save_trial.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace plonx {
namespace {

Player* player = nullptr;

void FillCorpus(const std::filesystem::path& folder) {
    for (const GameShortcuts::LibraryItem& item : GameShortcuts::LibraryItems()) {
        GameShortcuts(*player).Spawn(item.Data->Id, {0, 0.6f});
        player->Wait(0.1f);
        WriteFile(folder / item.Data->Id, WriteOpenObjects());
        Scenes::Active().Services().Resolve<ObjectDestructionService>().DestroyAllObjects();
    }
    for (const std::filesystem::path& file : ListFiles(Storage::PackagedFolder() / "Presets")) {
        if (file.extension() == ".sd") {
            WriteFile(folder / file.filename(), ReadFile(file).value());
        }
    }
}

}  // namespace
}  // namespace plonx

using namespace plonx;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Log::SetThreshold(LogLevel::Error);
    player = new Player();
    // The graphics driver is loaded before the exit handler is set, so that the driver's own handlers run after the
    // game has closed: closing may still draw an autosave's preview.
    engine::GraphicsDevice::Current();
    std::atexit([] { delete player; });
    GameShortcuts(*player).FinishStarting();
    const std::filesystem::path corpus = *argc > 1 ? (*argv)[1] : "";
    if (std::filesystem::is_directory(corpus) && std::filesystem::is_empty(corpus)) {
        FillCorpus(corpus);
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return MutateValues(data, size, maxSize, seed, 0.05f, LLVMFuzzerMutate);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LogCapture log;
    TrySavedObjects(*player, {reinterpret_cast<const char*>(data), size});
    if (Errors::Count() > 0) {
        for (const LogCapture::Line& line : log.Lines) {
            fmt::print(stderr, "{}\n", line.Text);
        }
        std::abort();
    }
    return 0;
}
