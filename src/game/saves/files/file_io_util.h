#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/common/prelude.h"

namespace plonx {

/// What the file system knows of a path.
struct FileInfo {
    bool Exists = false;
    std::uintmax_t Length = 0;
    std::filesystem::file_time_type LastWriteTime;
};

/// Whole text files. It catches nothing: a failure is thrown, or fails the task.
class FileIoUtil {
public:
    using Path = std::filesystem::path;

    /// The folder that outlasts the run.
    static Path CurrentDataPath();

    /// The files directly in a folder, which is made if it is missing.
    static std::vector<Path> GetFilesFromDirectory(const Path& directory);
    /// The same for a folder inside the data folder.
    static std::vector<Path> GetFilesFromFolder(const Path& subDirectory);

    /// Makes the folder if need be. If the write fails, the file keeps its old content.
    static Task<> WriteToFileAsync(const Path& path, std::string data);

    /// The text without a byte-order mark, or nothing if there is no file.
    static Task<std::optional<std::string>> ReadFromFileAsync(const Path& path);
    static std::optional<std::string> ReadFromFile(const Path& path);

    /// Whether the path is that of a packaged file which can only be reached by a request.
    static bool IsUrl(const Path& path);
    static Task<std::optional<std::string>> ReadFileFromStreamingAssetsAsync(const Path& url);
    static std::optional<std::string> ReadFileFromStreamingAssets(const Path& url);

    /// A path with no file is no error.
    static void DeleteFile(const Path& path);

    /// Makes an empty file and gives its path, or gives nothing and leaves the file alone if it exists.
    static std::optional<Path> CreateFileInDirectory(const Path& directory, const std::string& name,
                                                     const std::string& extension);
    /// The same for a folder inside the data folder.
    static std::optional<Path> CreateFileInFolder(const Path& subDirectory, const std::string& name,
                                                  const std::string& extension);

    /// The path of a file in the directory. Throws std::invalid_argument for a name that would lead elsewhere.
    static Path PathInDirectory(const Path& directory, const std::string& name, std::string_view extension);

    static FileInfo GetFileInfo(const Path& path);

private:
    static std::optional<Path> CreateFile(const Path& path);
};

}  // namespace plonx
