#include "authored/catalogue/groups/groups.h"

namespace plonx {

ObjectSheets PlantsObjects() {
    return {};
}

}  // namespace plonx
