#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::size_t AesKeySize = 32;
inline constexpr std::size_t AesVectorSize = 16;

/// Bytes from the operating system's generator, for keys and initialisation vectors. No seed repeats them.
std::vector<std::uint8_t> SecureRandomBytes(std::size_t count);

/// AES-256-CBC with PKCS#7 padding. Throws std::invalid_argument for a key or a vector of the wrong size.
std::vector<std::uint8_t> AesEncrypt(std::string_view plainText, std::span<const std::uint8_t> key,
                                     std::span<const std::uint8_t> vector);

/// Undoes AesEncrypt. Also throws std::invalid_argument when the length or the padding does not check out.
std::string AesDecrypt(std::span<const std::uint8_t> cipherText, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> vector);

/// The form in which a text is kept enciphered under the installation's key: Base64 of a fresh initialisation
/// vector, followed by Base64 of the cipher text.
std::string EncryptText(std::string_view text);
/// Undoes EncryptText. Throws std::invalid_argument for a text that it did not write under the same key.
std::string DecryptText(std::string_view encryptedText);

}  // namespace engine
