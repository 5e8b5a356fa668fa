/*
 * Makes a library of one part with two limited objects on the first call, and keeps it for the
 * run. Its entries refer to the catalogue's own records, so that first call also makes the
 * catalogue if nothing has done so yet.
 */
#include "authored/catalogue/consumables.h"

#include "authored/catalogue/catalogue.h"
#include "game/ads/consumables/consumable_objects_manager.h"
#include "game/common/prelude.h"

namespace plonx {
namespace {

std::shared_ptr<const ConsumableObjectLibraryData> Limited(const std::string& id) {
    auto entry = std::make_shared<ConsumableObjectLibraryData>();
    // An unknown id throws here, so the library is never made with a gap in it.
    entry->ObjectDataContainer = CatalogueEntry(id);
    entry->DefaultAmount = 3;
    return entry;
}

}  // namespace

std::shared_ptr<const ConsumableObjectsLibrary> ConsumableObjects() {
    return Once([] {
        auto part = std::make_shared<ConsumableObjectsLibraryPart>();
        part->ConsumableObjectDataList = {Limited("bomb"), Limited("knight_helmet")};
        auto library = std::make_shared<ConsumableObjectsLibrary>();
        library->consumableObjectsLibraries.push_back(part);
        return std::shared_ptr<const ConsumableObjectsLibrary>(library);
    });
}

}  // namespace plonx
