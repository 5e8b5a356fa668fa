#include "authored/catalogue/groups/groups.h"

namespace plonx {

ObjectSheets MachineryObjects() {
    return {};
}

}  // namespace plonx
