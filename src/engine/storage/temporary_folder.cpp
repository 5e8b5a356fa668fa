/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "engine/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "plonx-XXXXXX";
    // Replaces the X's in place, so afterwards `pattern` holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error so that nothing is thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
