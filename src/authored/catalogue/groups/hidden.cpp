#include "authored/catalogue/groups/groups.h"

namespace plonx {

ObjectSheets HiddenObjects() {
    return {};
}

}  // namespace plonx
