#include "authored/catalogue/groups/groups.h"

namespace plonx {

ObjectSheets LivingObjects() {
    return {};
}

}  // namespace plonx
