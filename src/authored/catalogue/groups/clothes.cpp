#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/equipment/wardrobe.h"

namespace plonx {

ObjectSheets ClothesObjects() {
    return WardrobeSheets();
}

}  // namespace plonx
