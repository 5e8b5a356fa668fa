#include "authored/catalogue/groups/groups.h"

namespace plonx {

ObjectSheets WeaponsObjects() {
    return {};
}

}  // namespace plonx
