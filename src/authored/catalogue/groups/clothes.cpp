#include "authored/catalogue/groups/groups.h"

namespace plonx {

ObjectSheets ClothesObjects() {
    return {};
}

}  // namespace plonx
