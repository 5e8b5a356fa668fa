#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace engine {

/// A ZIP archive read from memory. Damage is thrown as std::runtime_error.
class ZipArchive {
public:
    /// An entry that unpacks to more bytes than this is refused.
    static constexpr std::size_t MaxEntrySize = std::size_t{256} * 1024 * 1024;

    explicit ZipArchive(std::string bytes);

    std::size_t EntryCount() const;

    /// The entry's file name without its folders. Empty for an entry that is a folder.
    std::string EntryName(std::size_t index) const;

    std::string Read(std::size_t index) const;

    /// Writes the entry directly into the folder under its EntryName, replacing a file of that name, and gives the
    /// path. No entry can name a place outside the folder.
    std::filesystem::path Extract(std::size_t index, const std::filesystem::path& folder) const;

private:
    /// On the heap because the library points into it, and the archive may be moved.
    std::unique_ptr<const std::string> _bytes;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

}  // namespace engine
