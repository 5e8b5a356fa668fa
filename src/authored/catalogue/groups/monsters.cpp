#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/living/animals.h"

namespace plonx {

ObjectSheets MonstersObjects() {
    return CreatureSheets();
}

}  // namespace plonx
