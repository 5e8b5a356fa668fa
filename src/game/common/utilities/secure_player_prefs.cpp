/*
 * Puts the cipher between callers and the preference store: text is enciphered before it is
 * written and deciphered after it is read.
 */
#include "game/common/utilities/secure_player_prefs.h"

#include "engine/storage/cipher.h"
#include "engine/storage/preferences.h"
#include "game/common/prelude.h"

namespace plonx {

void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, Encrypt(value));
}

std::string SecurePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // The default is plain text, so it must bypass `Decrypt`.
    return Preferences::HasKey(key) ? Decrypt(Preferences::GetString(key)) : std::string(defaultValue);
}

std::string SecurePlayerPrefs::Encrypt(std::string_view text) {
    return EncryptText(text);
}

std::string SecurePlayerPrefs::Decrypt(std::string_view encryptedText) {
    return DecryptText(encryptedText);
}

}  // namespace plonx
