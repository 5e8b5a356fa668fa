#include "authored/catalogue/groups/groups.h"

namespace plonx {
namespace {

void BuildCrate(ObjectBuilder& crate) {
    crate.BoxBody(materials::Wood);
}

}  // namespace

ObjectSheets ContainersObjects() {
    return {
        {.Id = "crate", .Name = "Crate", .Picture = "containers/crate", .Build = BuildCrate},
    };
}

}  // namespace plonx
