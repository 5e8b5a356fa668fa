/*
 * Enciphers and deciphers with AES-256-CBC through OpenSSL, both ways in one function. The text
 * form adds a fresh vector in front and writes both parts as Base64, so that deciphering needs
 * only the text and the key from SettingsFile.
 */
#include "engine/storage/cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/storage/base64.h"
#include "engine/storage/settings_file.h"

namespace engine {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

// The values are the ones that EVP_CipherInit_ex takes for its direction, so they cannot be
// renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::vector<std::uint8_t> Transform(Direction direction, ByteSpan input, ByteSpan key, ByteSpan vector) {
    // OpenSSL gets bare pointers without lengths and would read past the end of a shorter key or
    // vector.
    if (key.size() != AesKeySize || vector.size() != AesVectorSize) {
        throw std::invalid_argument("AES-256-CBC needs a key of 32 bytes and a vector of 16");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding can add a whole block: 16 bytes of plain text become 32.
    std::vector<std::uint8_t> output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // Each step runs only if the one before it succeeded. The final step writes behind the body,
    // and when deciphering it fails if the length or the padding is wrong.
    const bool done =
        context != nullptr &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), vector.data(),
                          static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1;
    if (!done) {
        throw std::invalid_argument("The cipher text is damaged, or the key is not the one that made it");
    }
    // Cuts the buffer to what was written, which is less than the input when deciphering removes
    // the padding.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::vector<std::uint8_t> SecureRandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system's random generator failed");
    }
    return bytes;
}

std::vector<std::uint8_t> AesEncrypt(std::string_view plainText, ByteSpan key, ByteSpan vector) {
    const std::vector<std::uint8_t> bytes(plainText.begin(), plainText.end());
    return Transform(Direction::Encrypt, bytes, key, vector);
}

std::string AesDecrypt(ByteSpan cipherText, ByteSpan key, ByteSpan vector) {
    const std::vector<std::uint8_t> bytes = Transform(Direction::Decrypt, cipherText, key, vector);
    return {bytes.begin(), bytes.end()};
}

std::string EncryptText(std::string_view text) {
    // A new vector each time makes the same text encipher differently each time.
    const auto vector = SecureRandomBytes(AesVectorSize);
    return EncodeBase64(vector) + EncodeBase64(AesEncrypt(text, SettingsFile::CipherKey(), vector));
}

std::string DecryptText(std::string_view encryptedText) {
    // The 16 bytes of the vector encode to (16 + 2) / 3 * 4 = 24 characters with padding of their
    // own, so the two Base64 parts are cut apart here and decoded separately.
    constexpr std::size_t EncodedVectorLength = 24;
    if (encryptedText.size() < EncodedVectorLength) {
        throw std::invalid_argument("The enciphered text is too short");
    }
    const auto vector = DecodeBase64(encryptedText.substr(0, EncodedVectorLength));
    return AesDecrypt(DecodeBase64(encryptedText.substr(EncodedVectorLength)), SettingsFile::CipherKey(), vector);
}

}  // namespace engine
