#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The outside addresses and keys of this installation: one JSON object of texts in the data folder, which the game
/// reads and never writes. Every setting is empty by default, and with them empty nothing leaves the machine.
class SettingsFile {
public:
    static constexpr std::string_view FileName = "settings.json";
    /// The setting that holds the cipher key: 32 bytes as Base64.
    static constexpr std::string_view CipherKeySetting = "EncryptionKey";
    /// Where the key is kept while that setting is empty. Only the user can read it.
    static constexpr std::string_view CipherKeyFileName = "cipher.key";

    /// The setting's text, or an empty one. A number or a flag gives its JSON text.
    static std::string Get(std::string_view name);

    /// Changes a setting for this run only.
    static void Override(std::string_view name, std::string value);

    /// The AES key: the setting, or else a random one that is made once for this data folder. Throws
    /// std::invalid_argument if the one that applies is not a key, and a file error if a new one cannot be kept.
    static std::vector<std::uint8_t> CipherKey();
};

}  // namespace engine
