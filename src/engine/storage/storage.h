#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Where this run keeps its files.
class Storage {
public:
    /// The application's folder among the user's data, by the XDG rules. Throws if the user has no home.
    static std::filesystem::path UserDataFolder(std::string_view applicationName);

    /// Gives the run its data folder. Call it before anything reads a preference or a setting. A run that is given
    /// none has an empty temporary one that goes with it, so no test can touch a player's files by accident.
    static void Open(const std::filesystem::path& dataFolder);
    static bool IsOpen();

    /// The writable folder that outlasts the run.
    static const std::filesystem::path& DataFolder();

    /// The read-only folder of data that comes with the program: `assets/packaged` unless another is set.
    static std::filesystem::path PackagedFolder();
    static void SetPackagedFolder(std::filesystem::path folder);
};

}  // namespace engine
