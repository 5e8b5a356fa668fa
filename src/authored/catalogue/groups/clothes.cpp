/*
 * Passes the wardrobe's sheets on unchanged, in the wardrobe's own order.
 */
#include "authored/catalogue/equipment/wardrobe.h"
#include "authored/catalogue/groups/groups.h"

namespace plonx {

ObjectSheets ClothesObjects() {
    return WardrobeSheets();
}

}  // namespace plonx
