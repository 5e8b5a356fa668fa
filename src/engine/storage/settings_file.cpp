/*
 * Answers settings from a map of names to texts that is filled from the JSON file when it is
 * constructed. An override changes the map and leaves the file alone. The cipher key comes from
 * its setting, or else from a key file in the data folder that is made when missing.
 */
#include "engine/storage/settings_file.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/base64.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

struct SettingValues {
    std::map<std::string, std::string, std::less<>> ByName;

    SettingValues() {
        // Tested first because asking for DataFolder without an open one would create a temporary
        // folder.
        if (!Storage::IsOpen()) {
            return;
        }
        try {
            // A missing file counts as an empty object, so it logs no error.
            const Json settings = Json::Parse(ReadFile(Storage::DataFolder() / SettingsFile::FileName).value_or("{}"));
            for (const auto& [name, value] : settings.AsObject()) {
                // A null is left out and so reads as an empty text, like a name that is absent.
                if (!value.IsNull()) {
                    ByName[name] = value.IsString() ? value.AsString() : value.Text();
                }
            }
        } catch (const std::exception& error) {
            Log::Error("{} is ignored: {}", SettingsFile::FileName, error.what());
        }
    }
};

std::string KeptKeyText() {
    const std::filesystem::path path = Storage::DataFolder() / SettingsFile::CipherKeyFileName;
    if (const std::optional<std::string> kept = ReadFile(path)) {
        // The file ends in a newline, which is not part of the key. Without one, the whole text is
        // taken.
        return kept->substr(0, kept->find('\n'));
    }
    std::string text = EncodeBase64(SecureRandomBytes(AesKeySize));
    WriteFile(path, text + '\n', FileAccess::OwnerOnly);
    return text;
}

}  // namespace

std::string SettingsFile::Get(std::string_view name) {
    const auto& values = PerRun<SettingValues>().ByName;
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

void SettingsFile::Override(std::string_view name, std::string value) {
    PerRun<SettingValues>().ByName[std::string(name)] = std::move(value);
}

std::vector<std::uint8_t> SettingsFile::CipherKey() {
    const std::string setting = Get(CipherKeySetting);
    std::vector<std::uint8_t> key = DecodeBase64(setting.empty() ? KeptKeyText() : setting);
    // This holds for the kept file too: a damaged one throws and is not replaced, since a new key
    // could not decrypt what the old one encrypted.
    if (key.size() != AesKeySize) {
        throw std::invalid_argument("The cipher key must be 32 bytes, written as Base64");
    }
    return key;
}

}  // namespace engine
