/*
 * Unpacks a small archive, held as Base64 text, into a temporary folder and checks that hostile
 * entry names stay inside it and that damage throws. Entries are addressed by their index in the
 * archive, and both tests start from the same decoded bytes.
 */
#include <gtest/gtest.h>

#include "engine/storage/base64.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "engine/storage/zip_archive.h"

namespace engine {
namespace {

/// Holds the folder "d/", and "d/a", "../../b" and "d/.." with the texts "first", "second" and "third".
constexpr std::string_view ArchiveInBase64 =
    "UEsDBBQAAAAIAB2Jml0AAAAAAgAAAAAAAAACAAAAZC8DAFBLAwQUAAAACAAdiZpdV+5xkgcAAAAFAAAAAwAAAGQvYUvLLCouAQBQSwMEFAAAAAgA"
    "HYmaXWkRH7YIAAAABgAAAAcAAAAuLi8uLi9iK05Nzs9LAQBQSwMEFAAAAAgAHYmaXWQgMiQHAAAABQAAAAQAAABkLy4uK8nILEoBAFBLAQIUAxQA"
    "AAAIAB2Jml0AAAAAAgAAAAAAAAACAAAAAAAAAAAAEAD9QQAAAABkL1BLAQIUAxQAAAAIAB2Jml1X7nGSBwAAAAUAAAADAAAAAAAAAAAAAACAASIA"
    "AABkL2FQSwECFAMUAAAACAAdiZpdaREftggAAAAGAAAABwAAAAAAAAAAAAAAgAFKAAAALi4vLi4vYlBLAQIUAxQAAAAIAB2Jml1kIDIkBwAAAAUA"
    "AAAEAAAAAAAAAAAAAACAAXcAAABkLy4uUEsFBgAAAAAEAAQAyAAAAKAAAAAAAA==";

std::string ArchiveBytes() {
    const std::vector<std::uint8_t> bytes = DecodeBase64(ArchiveInBase64);
    return {bytes.begin(), bytes.end()};
}

TEST(ZipArchive, EntriesCannotLeaveTheFolder) {
    const TemporaryFolder folder;
    const ZipArchive archive(ArchiveBytes());

    ASSERT_EQ(archive.EntryCount(), 4U);
    // Only the last part of a name counts: nothing is left of "d/", "../../b" becomes "b", and
    // ".." is refused on extraction.
    EXPECT_EQ(archive.EntryName(0), "");
    EXPECT_EQ(archive.Extract(1, folder.Path()), folder / "a");
    EXPECT_EQ(archive.Extract(2, folder.Path()), folder / "b");
    EXPECT_THROW(archive.Extract(3, folder.Path()), std::runtime_error);
    EXPECT_EQ(ReadFile(folder / "a"), "first");
    EXPECT_EQ(ReadFile(folder / "b"), "second");
}

TEST(ZipArchive, DamageIsAnError) {
    EXPECT_THROW(ZipArchive("not an archive"), std::runtime_error);

    std::string bytes = ArchiveBytes();
    // The first "d/a" stands in the entry's own header, ahead of the directory at the end. Five
    // bytes on is just past the name, so the entry is still listed but its content is changed.
    bytes[bytes.find("d/a") + 5] ^= 0x10;
    EXPECT_THROW(ZipArchive(bytes).Read(1), std::runtime_error);
}

}  // namespace
}  // namespace engine
