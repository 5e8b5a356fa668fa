/*
 * Each classic mod is built in a game of its own: a build function stands objects on a Stage, the
 * scene settles, and its icon and objects are saved through the game's services and written as one
 * mod file. The register is written after all the mod files, so an exception in a build leaves it
 * as it was.
 */
#include "classic_mods.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "game/online/mods/bundle_manager.h"
#include "game/online/mods/mod_file.h"
#include "game/saves/format/mod_meta.h"
#include "game/saves/registers/mod_save_register.h"
#include "game/saves/service/save_service.h"
#include "game/saves/service/screenshot_service.h"
#include "stage.h"
#include "support/player.h"

namespace plonx {
namespace {

namespace fs = std::filesystem;

using Prop = Stage::Prop;

/// The side of a mod's icon in the library.
constexpr int IconSide = 128;

// Id names the mod's file and goes into its register record, so two mods with one Id would write
// to the same file. Build must return every object that belongs to the mod, since only the
// returned ones are handed to the save.
struct ClassicMod {
    std::string Id;
    std::string Title;
    std::string Description;
    Vec2 Middle;
    float Zoom = 1;
    std::function<std::vector<Prop>(Stage&)> Build;
};

std::vector<Prop> BuildWatchtower(Stage& stage) {
    std::vector<Prop> props;
    float top = 0;
    for (const float side : {-0.42f, 0.42f}) {
        const Prop lower = stage.Stand("crate", {side, 0});
        const Prop upper = stage.Stand("crate", lower.Top());
        props.insert(props.end(), {lower, upper});
        // Both sides stack the same two crates, so the height left by the second side serves for
        // the first as well.
        top = upper.Top().y;
    }
    const Prop floor = stage.Stand("long_plank", {0, top});
    props.push_back(floor);
    props.push_back(stage.Stand("human_ragdoll", floor.Top()));
    return props;
}

std::vector<Prop> BuildToyPyramid(Stage& stage) {
    constexpr int Rows = 4;
    constexpr float Spacing = 0.3f;
    std::vector<Prop> props;
    Vec2 foot{0, 0};
    for (int row = Rows; row > 0; --row) {
        float top = 0;
        for (int i = 0; i < row; ++i) {
            // Centres the row on foot.x: four blocks get the offsets -0.45, -0.15, 0.15 and 0.45,
            // and three get -0.3, 0 and 0.3, so each block rests across two below it.
            const float offset = (static_cast<float>((2 * i) - row + 1) / 2) * Spacing;
            props.push_back(stage.Stand("toy_block", foot + Vec2(offset, 0)));
            top = props.back().Top().y;
        }
        foot.y = top;
    }
    props.push_back(stage.Stand("rubber_duck", foot));
    return props;
}

std::vector<Prop> BuildBarrelCart(Stage& stage) {
    constexpr float AxleHeight = 0.19f;
    std::vector<Prop> props;
    // The deck is placed before the wheels are pinned, because Pin taps a point and names no
    // objects: wheel and deck both have to be there by then.
    const Prop deck = stage.Stand("steel_beam", {0, AxleHeight - 0.085f});
    props.push_back(deck);
    for (const float side : {-0.5f, 0.5f}) {
        const Prop wheel = stage.Stand("wheel", {side, 0});
        stage.Pin("Hinge Joint", wheel.Middle());
        props.push_back(wheel);
    }
    for (const float side : {-0.3f, 0.3f}) {
        props.push_back(stage.Stand("explosive_barrel", deck.Top() + Vec2(side, 0)));
    }
    return props;
}

ModDataPtr Record(const ClassicMod& mod) {
    auto record = std::make_shared<ModData>();
    record->Id = mod.Id;
    record->Name = mod.Title;
    record->Description = mod.Description;
    record->Version = "1";
    return record;
}

void MakeClassicMod(const ClassicMod& mod, const fs::path& folder) {
    Player player;
    Stage stage(player, "Meadow", mod.Middle, mod.Zoom);
    const std::vector<Prop> props = mod.Build(stage);
    // Closes the small gaps that Stand leaves and then stops time again, so that the icon and the
    // save show the same pose.
    stage.Settle(2);
    const TexturePtr icon = GameShortcuts::Service<ScreenshotService>().TakeScreenshot(IconSide, IconSide);

    auto meta = std::make_shared<ModMeta>();
    meta->Name = mod.Title;
    std::vector<Ref<Component>> roots;
    for (const Prop& prop : props) {
        roots.emplace_back(prop.Object.Get());
    }
    // Awaited because the next line looks the finished save up by the same meta.
    player.Await(GameShortcuts::Service<SaveService>().SaveToCustomConstructions(meta, roots));
    const std::shared_ptr<SaveData> save = GameShortcuts::Service<ModSaveRegister>().GetSaveFromMeta(*meta);
    WriteFile(folder / (mod.Id + ".mod"), ModFile(icon, save).ToText());
}

}  // namespace

void MakeClassicMods(const fs::path& folder) {
    const ClassicMod mods[] = {
        {"classic-watchtower",
         "Watchtower",
         "Two crates a side and a lookout on the planks.",
         {0, 0.8f},
         1.3f,
         BuildWatchtower},
        {"classic-toy-pyramid",
         "Toy Pyramid",
         "Ten toy blocks stacked for a duck to rule.",
         {0, 0.6f},
         1,
         BuildToyPyramid},
        {"classic-barrel-cart",
         "Barrel Cart",
         "A cart on two wheels with a load that goes bang.",
         {0, 0.4f},
         1,
         BuildBarrelCart},
    };
    BundleRegister classics;
    for (const ClassicMod& mod : mods) {
        MakeClassicMod(mod, folder);
        classics.AddOrUpdate(BundleRegisterEntry(Record(mod)));
    }
    WriteFile(folder / BundleManager::ClassicRegisterFileName, classics.ToText());
}

}  // namespace plonx
