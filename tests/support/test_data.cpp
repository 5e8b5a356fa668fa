#include "support/test_data.h"

#include "engine/core/assets.h"

namespace plonx {

std::filesystem::path TestDataPath(std::string_view relative) {
    // Lexically, since the assets' folder is a link whose own parent is elsewhere.
    return (engine::AssetPath() / ".." / "plonx-tests" / relative).lexically_normal();
}

}  // namespace plonx
