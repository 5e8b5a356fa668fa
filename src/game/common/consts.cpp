/*
 * Builds the profile's path from the data folder on each call.
 */
#include "game/common/consts.h"

#include "engine/storage/storage.h"

namespace plonx {

std::filesystem::path Consts::Profile::ProfilePath() {
    return Storage::DataFolder() / "info.cache";
}

}  // namespace plonx
