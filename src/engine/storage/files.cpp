/*
 * Reads, writes, renames, deletes and lists files with POSIX calls and the standard library,
 * reporting failures as filesystem_error. A write goes to a temporary file in the target's folder,
 * is flushed, and is then renamed over the target, so the old content stays in place until the new
 * is complete. A file that is not there is an ordinary outcome for reading and deleting.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the moment of the call, so nothing that may change errno
// should come between the failed call and this one.
[[noreturn]] void Fail(const char* what, const fs::path& path, int error = errno) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

/// Closes a file descriptor when it goes.
class Descriptor {
public:
    // Takes over the descriptor. A negative number, from a failed open, is held but never closed.
    explicit Descriptor(int number) : _number(number) {}
    // Two copies would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (IsOpen()) {
            ::close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

fs::path FolderOf(const fs::path& path) {
    // A bare name such as "a.txt" has no parent and lies in the current folder.
    return path.has_parent_path() ? path.parent_path() : ".";
}

void WriteAll(const Descriptor& file, std::string_view content, const fs::path& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.Number(), content.data(), content.size());
        if (written >= 0) {
            // One call may take only part of the content, so the loop goes on with the rest. An
            // interrupted call is repeated.
            content.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            Fail("Cannot write", path);
        }
    }
    // The data must be on the disk before the rename gives it the target's name.
    if (::fsync(file.Number()) != 0) {
        Fail("Cannot flush", path);
    }
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        // ENOTDIR means that a part of the path is a file and not a folder, so nothing can exist
        // below it.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        Fail("Cannot open", path);
    }
    std::string content;
    // The size only saves reallocations. The loop reads to the end, whatever the size said.
    if (struct stat status{}; ::fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode)) {
        content.reserve(static_cast<std::size_t>(status.st_size));
    }
    std::array<char, 65536> chunk{};
    // Only 0, the end of the file, stops the loop; -1 counts as true and reaches the error branch.
    while (const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size())) {
        if (count > 0) {
            content.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("Cannot read", path);
        }
    }
    return content;
}

void WriteFile(const fs::path& path, std::string_view content, FileAccess access) {
    // The system calls would end the name at the zero and so act on another file.
    if (path.native().find('\0') != std::string::npos) {
        Fail("Cannot write", path, EINVAL);
    }
    fs::create_directories(FolderOf(path));

    // The name is not made from the target's, which may already be as long as a name can be.
    std::string temporary = FolderOf(path) / ".writing-XXXXXX";
    // mkostemp writes the real name over the X's in the string, which the rename and the clean-up
    // then use. The file lies in the target's folder because a rename cannot cross file systems.
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) {
        Fail("Cannot create", path);
    }
    try {
        // mkostemp lets only the owner read and write. Ordinary access opens reading to everybody,
        // and otherwise the file stays with its owner.
        if (access == FileAccess::Ordinary) {
            ::fchmod(file.Number(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
        }
        WriteAll(file, content, path);
        RenameFile(temporary, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void RenameFile(const fs::path& from, const fs::path& to) {
    // Replaces an existing target in one step. The folder is flushed afterwards, so that the new
    // name lasts through a power failure too.
    fs::rename(from, to);
    // Some file systems cannot flush a folder. The rename has happened all the same.
    const Descriptor folder(::open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) {
        ::fsync(folder.Number());
    }
}

void RemoveFile(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
        Fail("Cannot delete", path);
    }
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    // An error, such as a folder that may not be searched, counts as no file.
    return fs::is_regular_file(path, ignored);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (FileExists(entry.path())) {
            files.push_back(entry.path());
        }
    }
    // The system lists a folder in no particular order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

bool IsPlainFileName(std::string_view name) {
    // The length is given because a view made from the literal alone would end before the zero.
    constexpr std::string_view Forbidden("/\0", 2);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string_view::npos;
}

}  // namespace engine
