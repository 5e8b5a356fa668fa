/*
 * Resolves asset paths against `share/plonx` beside the executable's folder: /opt/x/bin/game reads
 * from /opt/x/share/plonx.
 */
#include "engine/core/assets.h"

namespace engine {

std::filesystem::path AssetPath(std::string_view relative) {
    static const auto Folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/plonx";
    return Folder / relative;
}

}  // namespace engine
