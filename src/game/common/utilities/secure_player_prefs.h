#pragma once

#include <string>
#include <string_view>

namespace plonx {

/// Text preferences that are stored enciphered, under the key of the settings file.
class SecurePlayerPrefs {
public:
    static void SetString(std::string_view key, std::string_view value);
    /// Throws when the stored text was not written by `SetString` under the same cipher key.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// Base64 of a fresh initialisation vector, followed by Base64 of the cipher text.
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view encryptedText);
};

}  // namespace plonx
