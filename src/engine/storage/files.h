#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Blocking access to whole files. Failures are thrown as std::filesystem::filesystem_error. For work that should not
/// hold up a frame, see FileQueue.
namespace engine {

/// Who may read a file that is written.
enum class FileAccess { Ordinary, OwnerOnly };

/// The file's bytes, or nothing if there is no file at the path.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Makes the folder if need be, writes a temporary file, flushes it to the disk and renames it. Whatever happens, the
/// path holds either all of the old content or all of the new.
void WriteFile(const std::filesystem::path& path, std::string_view content, FileAccess access = FileAccess::Ordinary);

/// Replaces `to` in one step, and makes the change durable.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// A path with no file is no error.
void RemoveFile(const std::filesystem::path& path);

/// Whether there is a regular file at the path. Never throws.
bool FileExists(const std::filesystem::path& path);

/// The regular files directly in the folder, by name.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

/// Whether the text can only name an entry of the folder that it is joined to: not empty, "." or "..", and without
/// '/' or NUL.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
