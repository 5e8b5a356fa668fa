/*
 * Sets up each preset in a new game, saves it through that game and copies the two resulting files
 * to the target folder; the classic mods are built after the presets. Either target may be left
 * out, but not both. An exception ends the run with a failure code, and files written before it
 * stay.
 */
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "authored/locations/packaged_presets.h"
#include "classic_mods.h"
#include "game/saves/files/save_pair_paths.h"
#include "game/saves/registers/save_register.h"
#include "scenes.h"
#include "support/game_shortcuts.h"
#include "support/player.h"

namespace plonx {
namespace {

namespace fs = std::filesystem;

/// Plays the scene in a game of its own, saves it as a player would, and takes the pair of files.
void MakePreset(const std::string& name, void (*setUp)(Player&), const fs::path& folder) {
    Player player;
    setUp(player);
    GameShortcuts(player).Save(name);
    // Checked before the copy, so that a scene with errors does not replace a packaged pair that
    // is already there.
    if (Errors::Count() > 0) {
        throw std::runtime_error(fmt::format("Exceptions escaped while \"{}\" was set up", name));
    }
    const SavePairPaths saved(GameShortcuts::Service<SaveRegister>().SaveFolderFullDirectory(), name);
    const SavePairPaths packaged(folder, name);
    fs::create_directories(folder);
    fs::copy_file(saved.Meta, packaged.Meta, fs::copy_options::overwrite_existing);
    fs::copy_file(saved.Data, packaged.Data, fs::copy_options::overwrite_existing);
}

void MakePresets(const fs::path& folder) {
    MakePreset(preset_names::DemolitionDay, SetUpDemolitionDay, folder);
    MakePreset(preset_names::LavaCrossing, SetUpLavaCrossing, folder);
    MakePreset(preset_names::RocketSled, SetUpRocketSled, folder);
}

}  // namespace
}  // namespace plonx

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path modsFolder;
    CLI::App parser("Builds the packaged presets and classic mods in the real game, and saves them.", "plonx-presets");
    parser.add_option("folder", folder, "Where the presets go, usually assets/packaged/Presets");
    parser.add_option("--mods", modsFolder, "Where the classic mods and their register go, usually assets/packaged");
    try {
        parser.parse(argc, argv);
        // Neither option is marked as required, as one alone is enough. RequiredError is a
        // ParseError, so it ends below like any other wrong command line.
        if (folder.empty() && modsFolder.empty()) {
            throw CLI::RequiredError("folder or --mods");
        }
        if (!folder.empty()) {
            plonx::MakePresets(folder);
        }
        if (!modsFolder.empty()) {
            plonx::MakeClassicMods(modsFolder);
        }
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // This handler has to come before the one for std::exception, from which ParseError
        // derives. A request for help arrives here too, and exit returns 0 for it.
        return parser.exit(error);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        return EXIT_FAILURE;
    }
}
