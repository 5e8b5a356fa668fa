#include "authored/locations/location_library.h"

#include "game/app/common/prelude.h"

namespace plonx {

std::shared_ptr<LocationDataLibrary> LocationLibrary() {
    return Once([] { return std::make_shared<LocationDataLibrary>(); });
}

}  // namespace plonx
