#include "authored/catalogue/groups/groups.h"

namespace plonx {

ObjectSheets InteriorObjects() {
    return {};
}

}  // namespace plonx
