#include "game/common/utilities/secure_player_prefs.h"

#include "engine/storage/base64.h"
#include "engine/storage/cipher.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"
#include "game/common/prelude.h"

namespace plonx {

namespace {

constexpr std::size_t EncodedVectorLength = 24;

}  // namespace

void SecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, Encrypt(value));
}

std::string SecurePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::HasKey(key) ? Decrypt(Preferences::GetString(key)) : std::string(defaultValue);
}

std::string SecurePlayerPrefs::Encrypt(std::string_view text) {
    const auto vector = SecureRandomBytes(AesVectorSize);
    return EncodeBase64(vector) + EncodeBase64(AesEncrypt(text, SettingsFile::CipherKey(), vector));
}

std::string SecurePlayerPrefs::Decrypt(std::string_view encryptedText) {
    if (encryptedText.size() < EncodedVectorLength) {
        throw std::invalid_argument("The enciphered text is too short");
    }
    const auto vector = DecodeBase64(encryptedText.substr(0, EncodedVectorLength));
    return AesDecrypt(DecodeBase64(encryptedText.substr(EncodedVectorLength)), SettingsFile::CipherKey(), vector);
}

}  // namespace plonx
