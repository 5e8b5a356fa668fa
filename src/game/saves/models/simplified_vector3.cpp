/*
 * Lists the three components under the keys that saves use.
 */
#include "game/saves/models/simplified_vector3.h"

namespace plonx {

void SimplifiedVector3::Members(Archive& saved) {
    saved("x", x);
    saved("y", y);
    saved("z", z);
}

}  // namespace plonx
