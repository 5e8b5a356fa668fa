/*
 * Turns sheets of ids into shared pack containers and hands them to the two components that manage
 * locked items. Each id in a sheet is resolved while its pack is made, through the catalogue, the
 * scenery or the location library, and a preset is made from its name. The finished set is kept
 * for the run, and both managers are filled from it.
 */
#include "authored/ads/item_packs.h"

#include <stdexcept>

#include "authored/catalogue/catalogue.h"
#include "authored/locations/location_library.h"
#include "authored/locations/packaged_presets.h"
#include "authored/locations/scenery.h"
#include "game/ads/locks/object_lock_service.h"
#include "game/ads/packs/ads_locked_objects_pack_manager.h"

namespace plonx {
namespace {

/// What one pack lists, by id.
struct PackSheet {
    // A sheet that names no start or end takes the container's defaults, so a pack can limit one
    // end and leave the other alone.
    const char* Start = PackContainer::DefaultStartTime;
    const char* End = PackContainer::DefaultEndTime;
    // These pointers own nothing. The sheets are written with literals and constants, and
    // `MakePack` has read them by the time it returns.
    std::vector<const char*> Objects;
    std::vector<const char*> Presets;
    std::vector<const char*> Backgrounds;
    std::vector<const char*> Locations;
};

// Goes through the library from the start and passes over containers without data. An unknown id
// throws, so a misspelt location stops the making of the packs and never becomes an empty entry in
// one.
std::shared_ptr<LocationDataContainer> FindLocation(const std::string& id) {
    for (const auto& container : LocationLibrary()->DataContainers) {
        if (container->Data && container->Data->LocationId == id) {
            return container;
        }
    }
    throw std::out_of_range("No location has the id " + id);
}

PackContainerPtr MakePack(const PackSheet& sheet) {
    auto pack = std::make_shared<PackContainer>();
    pack->_startTime = sheet.Start;
    pack->_endTime = sheet.End;
    for (const char* id : sheet.Objects) {
        pack->Items.push_back(CatalogueEntry(id));
    }
    for (const char* name : sheet.Presets) {
        // No lookup happens here: a new `PresetData` is made around the name alone.
        pack->Presets.push_back({std::make_shared<PresetData>(name, "")});
    }
    for (const char* id : sheet.Backgrounds) {
        pack->Backgrounds.push_back(SceneView(id).ParallaxData);
    }
    for (const char* id : sheet.Locations) {
        pack->Locations.push_back(FindLocation(id));
    }
    return pack;
}

ItemPacks MakePacks() {
    // The meadow, the first levels, and what the tour drags out, equips and ties stay open.
    const PackContainerPtr volcano = MakePack({
        .Objects = {"truck", "ramp", "traffic_cone", "cinder_block"},
        .Presets = {preset_names::LavaCrossing},
        .Backgrounds = {"embers"},
        .Locations = {"volcano"},
    });
    const PackContainerPtr strongroom = MakePack({
        .End = "03/31/2027 23:59:59",
        .Objects = {"armed_car", "stove", "gumball_machine"},
    });
    const PackContainerPtr oldFurniture = MakePack({
        .Start = "01/01/2020 00:00:00",
        .End = "01/01/2022 00:00:00",
        .Objects = {"sofa", "bed", "fridge"},
    });
    const PackContainerPtr tourOffer = MakePack({.Objects = {UnlockObjectParamsData::OnboardingOfferId}});
    // `strongroom` is one container behind two pointers, so the special offer and the rewarded
    // list can't drift apart. Making a second pack from the same sheet would break that.
    return {
        .RewardedPacks = {volcano, strongroom, oldFurniture},
        .OneTimeOfferPacks = {tourOffer},
        .SpecialOfferPack = strongroom,
    };
}

}  // namespace

const ItemPacks& ShippedItemPacks() {
    return Once([] { return MakePacks(); });
}

TemplatePtr PackManagersTemplate() {
    return Once([] {
        return MakeTemplate("AdsPackManagers", [](Node& root) {
            root.AddComponent<RewardedVideoLockedObjectsPackManager>()._packContainers =
                ShippedItemPacks().RewardedPacks;
            root.AddComponent<OneTimeOfferLockedObjectsPackManager>()._packContainers =
                ShippedItemPacks().OneTimeOfferPacks;
        });
    });
}

}  // namespace plonx
