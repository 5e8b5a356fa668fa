#pragma once

#include <string>

#include "game/objects/catalogue/objects_data_libraries.h"

namespace plonx {

/// Every object of the game, made once in each run. The objects themselves are in `groups/`.
ObjectsDataLibraries& Catalogue();

/// For a template that names another object, such as its pieces. Throws for an unknown id. Call it while an object is
/// being built, never while the sheets are being listed.
ObjectDataContainerPtr CatalogueEntry(const std::string& id);

}  // namespace plonx
