/*
 * Drives CredentialStore through its static calls and inspects the file it leaves in the data
 * folder. Both tests construct a Runtime before touching the store. The first writes and deletes
 * entries and examines the raw file; the second plants damaged texts in that file itself, then
 * shows that a later Set still works.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/credential_store.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

std::filesystem::path StoreFile() {
    return Storage::DataFolder() / CredentialStore::FileName;
}

TEST(CredentialStore, KeepsValuesEncipheredForTheUserAloneAndApartFromThePreferences) {
    Runtime runtime;
    CredentialStore::Set("AuthInfo", R"({"Token":"secret-token","Name":"Tester"})");
    CredentialStore::Set("AuthInfoInternal", "other");
    CredentialStore::Set("AuthInfoInternal", "again");

    EXPECT_EQ(CredentialStore::Get("AuthInfo"), R"({"Token":"secret-token","Name":"Tester"})");
    EXPECT_EQ(CredentialStore::Get("AuthInfoInternal"), "again");
    EXPECT_FALSE(CredentialStore::Get("Missing"));
    const std::string file = ReadFile(StoreFile()).value();
    // The search runs over the raw bytes on disk, so a value written as plain text would be found
    // here.
    EXPECT_EQ(file.find("secret-token"), std::string::npos);
    EXPECT_FALSE(Preferences::HasKey("AuthInfo"));
    struct stat status{};
    ASSERT_EQ(stat(StoreFile().c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(status.st_mode & 0777, 0600);

    CredentialStore::Delete("AuthInfo");
    // Deleting an absent key must leave the other entry alone, as the last line checks.
    CredentialStore::Delete("Missing");
    EXPECT_FALSE(CredentialStore::Get("AuthInfo"));
    EXPECT_EQ(CredentialStore::Get("AuthInfoInternal"), "again");
}

TEST(CredentialStore, ADamagedStoreIsLoggedWithoutItsContentAndCountsAsEmpty) {
    Runtime runtime;
    // Each number is the count of errors the text must log. The last text is a well-formed object
    // whose value is no string, so the key merely counts as absent and nothing is logged.
    const std::pair<const char*, int> cases[] = {
        {"{\"AuthInfo\":\"secret-token", 1},
        {"[\"secret-token\"]", 1},
        {"{\"AuthInfo\":\"c2VjcmV0LXRva2Vu\"}", 1},
        {"{\"AuthInfo\":7}", 0},
    };
    for (const auto& [text, errors] : cases) {
        WriteFile(StoreFile(), text);
        const LogCapture log;
        EXPECT_FALSE(CredentialStore::Get("AuthInfo")) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), errors) << text;
        EXPECT_EQ(log.Count("secret"), 0);
    }
    // The last damaged text is still in the file, so Set has to replace a number held under the
    // same key.
    CredentialStore::Set("AuthInfo", "fresh");
    EXPECT_EQ(CredentialStore::Get("AuthInfo"), "fresh");
}

}  // namespace
}  // namespace engine
