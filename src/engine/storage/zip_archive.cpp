/*
 * Reads ZIP entries through libzip from bytes held in memory. Entries are addressed by index;
 * Extract combines EntryName and Read and writes the result to disk. Failures of the library end
 * in Fail, which throws.
 */
#include "engine/storage/zip_archive.h"

#include <array>
#include <stdexcept>

#include <zip.h>

#include "engine/storage/files.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("Cannot read the ZIP archive: " + reason);
}

// The library does not copy the bytes, so the string must outlive the archive it gives.
zip_t* Open(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, &error);
    // Copied before zip_error_fini, which may free the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        // Null is accepted.
        zip_source_free(source);
        Fail(reason);
    }
    return archive;
}

}  // namespace

// `_bytes` is declared before `_archive`, so it is set before Open reads it and destroyed after
// the archive. zip_discard closes without writing anything back.
ZipArchive::ZipArchive(std::string bytes)
    : _bytes(std::make_unique<const std::string>(std::move(bytes))), _archive(Open(*_bytes), &zip_discard) {}

std::size_t ZipArchive::EntryCount() const {
    return static_cast<std::size_t>(zip_get_num_entries(_archive.get(), 0));
}

std::string ZipArchive::EntryName(std::size_t index) const {
    const char* fullName = zip_get_name(_archive.get(), index, 0);
    if (fullName == nullptr) {
        Fail(zip_strerror(_archive.get()));
    }
    const std::string_view name = fullName;
    // Both kinds of slash count: "maps/a.txt" gives "a.txt", and "maps/" gives an empty name.
    const std::size_t separator = name.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? name : name.substr(separator + 1));
}

std::string ZipArchive::Read(std::size_t index) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive.get(), index, 0),
                                                                  &zip_fclose);
    if (!file) {
        Fail(zip_strerror(_archive.get()));
    }
    std::string content;
    std::array<char, 65536> chunk{};
    // Zero ends the entry, and a negative count is an error.
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) {
            Fail(zip_file_strerror(file.get()));
        }
        content.append(chunk.data(), static_cast<std::size_t>(count));
        // Counts the bytes really unpacked, so the content passes the limit by at most one chunk
        // before it is refused.
        if (content.size() > MaxEntrySize) {
            Fail("an entry is too large");
        }
    }
    return content;
}

std::filesystem::path ZipArchive::Extract(std::size_t index, const std::filesystem::path& folder) const {
    const std::string name = EntryName(index);
    // Checked before anything is unpacked or written.
    if (!IsPlainFileName(name)) {
        Fail("an entry has no usable file name");
    }
    WriteFile(folder / name, Read(index));
    return folder / name;
}

}  // namespace engine
