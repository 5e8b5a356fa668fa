#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/living/ragdolls.h"

namespace plonx {

ObjectSheets LivingObjects() {
    return RagdollSheets();
}

}  // namespace plonx
