/*
 * Checks the Base64 pair and the AES pair against fixed answers in both directions, then hands the
 * decoders malformed or damaged input, which must end in std::invalid_argument and not in wrong
 * data.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "engine/storage/base64.h"
#include "engine/storage/cipher.h"

namespace engine {
namespace {

TEST(Base64, PadsAndRefusesAnythingElse) {
    const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
        {{}, ""}, {{0}, "AA=="}, {{251, 255}, "+/8="}, {{'M', 'a', 'n'}, "TWFu"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    for (const char* text : {"A", "AA=", "A===", "AA=A", "AA==AA==", "TW u", "===="}) {
        EXPECT_THROW(DecodeBase64(text), std::invalid_argument) << text;
    }
}

TEST(Cipher, MatchesAKnownAnswerAndRefusesDamage) {
    std::vector<std::uint8_t> key(AesKeySize);
    std::iota(key.begin(), key.end(), 0);
    const std::vector<std::uint8_t> vector(key.begin(), key.begin() + AesVectorSize);

    std::vector<std::uint8_t> secret = AesEncrypt("12 tickets ✓", key, vector);
    EXPECT_EQ(EncodeBase64(secret), "Ts0WmtIOmPlmfRotjJUV2P==");
    EXPECT_EQ(AesDecrypt(secret, key, vector), "12 tickets ✓");
    EXPECT_EQ(AesDecrypt(AesEncrypt("", key, vector), key, vector), "");

    // The vector is a prefix of the key, AesVectorSize bytes long, so passing it as the key tests
    // the length check.
    EXPECT_THROW(AesDecrypt(secret, vector, vector), std::invalid_argument);
    secret.back() ^= 1U;
    EXPECT_THROW(AesDecrypt(secret, key, vector), std::invalid_argument);
    // The 14 bytes of text encrypt to one block of 16; dropping one leaves 15, which is no whole
    // block.
    secret.pop_back();
    EXPECT_THROW(AesDecrypt(secret, key, vector), std::invalid_argument);
}

}  // namespace
}  // namespace engine
