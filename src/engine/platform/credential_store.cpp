/*
 * Keeps values by key in one JSON file in the data folder, each value enciphered on its own while
 * the keys stay readable. Each operation reads the whole file afresh and a change writes it all
 * back, so nothing is cached between calls.
 */
#include "engine/platform/credential_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

std::filesystem::path StorePath() {
    return Storage::DataFolder() / CredentialStore::FileName;
}

/// The enciphered values by key, as the file holds them.
Json::Object ReadStore() {
    const std::optional<std::string> text = ReadFile(StorePath());
    if (!text) {
        return {};
    }
    try {
        Json store = Json::Parse(*text);
        Json::Object members = store.AsObject();
        // `Get` relies on values being strings. Members dropped here also vanish from the file at
        // the next write.
        std::erase_if(members, [](const Json::Member& member) { return !member.Value.IsString(); });
        return members;
    } catch (const JsonError&) {
        Log::Error("The store of logins cannot be read, and counts as empty");
        return {};
    }
}

void WriteStore(Json::Object members) {
    WriteFile(StorePath(), Json(std::move(members)).Text(), FileAccess::OwnerOnly);
}

}  // namespace

std::optional<std::string> CredentialStore::Get(std::string_view key) {
    const Json::Object store = ReadStore();
    const auto member = std::ranges::find(store, key, &Json::Member::Key);
    if (member == store.end()) {
        return std::nullopt;
    }
    try {
        return DecryptText(member->Value.AsString());
    } catch (const std::exception&) {
        // The caller sees the same result as for an absent key; the entry itself stays in the file
        // until it is set or deleted.
        Log::Error("A login in the store cannot be deciphered, and counts as none");
        return std::nullopt;
    }
}

void CredentialStore::Set(std::string_view key, std::string_view value) {
    Json::Object store = ReadStore();
    // Members form a list, so without this a second entry would be added and `Get` would still
    // find the older one.
    std::erase_if(store, [key](const Json::Member& member) { return member.Key == key; });
    store.push_back({std::string(key), EncryptText(value)});
    WriteStore(std::move(store));
}

void CredentialStore::Delete(std::string_view key) {
    Json::Object store = ReadStore();
    // The count is 0 for an unknown key, and the file is then left untouched.
    if (std::erase_if(store, [key](const Json::Member& member) { return member.Key == key; }) > 0) {
        WriteStore(std::move(store));
    }
}

}  // namespace engine
