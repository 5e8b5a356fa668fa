/*
 * Joins the ragdoll and animal sheets into one list, ragdolls first, since the library shows them
 * in this order.
 */
#include "authored/catalogue/groups/groups.h"
#include "authored/catalogue/living/animals.h"
#include "authored/catalogue/living/ragdolls.h"

namespace plonx {

ObjectSheets LivingObjects() {
    ObjectSheets sheets = RagdollSheets();
    const ObjectSheets animals = AnimalSheets();
    sheets.insert(sheets.end(), animals.begin(), animals.end());
    return sheets;
}

}  // namespace plonx
