#include "authored/catalogue/groups/groups.h"

namespace plonx {

ObjectSheets ConstructionObjects() {
    return {};
}

}  // namespace plonx
