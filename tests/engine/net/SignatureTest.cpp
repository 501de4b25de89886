/*
 * Checks the two steps behind a request signature, HMAC-SHA256 and Base64, first apart against
 * published vectors and then chained. HmacSha256 returns raw bytes, which Hex makes comparable
 * with the vectors and Base64Encode turns into the text form of a signature.
 */
#include <gtest/gtest.h>

#include "engine/net/Base64.h"
#include "engine/net/Hmac.h"

namespace {

// Goes through unsigned char because a plain char may be negative, and shifting it would index
// before Digits. Byte 0xaf gives 10 and 15, hence "af".
std::string Hex(const std::string& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xf];
    }
    return hex;
}

TEST(Base64, EncodesTheStandardVectorsWithPadding) {
    // Lengths 1 to 6 cover both paddings and none. The last case reaches the two symbols outside
    // letters and digits: 0xfb 0xff splits into 62, 63 and 60, which is "+/8" plus one "=".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(engine::Base64Encode(bytes), expected) << bytes;
    }
    // Long input stays on one line.
    EXPECT_EQ(engine::Base64Encode(std::string(300, 'a')).find('\n'), std::string::npos);
}

TEST(HmacSha256, MatchesTheRfcVectors) {
    EXPECT_EQ(Hex(engine::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key longer than the hash's block is hashed first.
    EXPECT_EQ(Hex(engine::HmacSha256(std::string(131, '\xaa'),
                                     "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

// The analytics signature: Base64 of the HMAC of exactly the bytes sent, keyed with the secret.
TEST(HmacSha256, SignsAnEventBodyAndNoticesASeparator) {
    const std::string secret = "16cc472e91296c839529e85491535e7e48899a1d";
    const std::string body =
        "{\"platform\":\"linux\", \"os_version\":\"linux 6.1.0\", \"sdk_version\":\"rest api v2\"}";
    const std::string signature = engine::Base64Encode(engine::HmacSha256(secret, body));
    EXPECT_EQ(signature, "jZqHfovlyTvfkHdzELhPym8F56ALISBCpbfCBbWBsPo=");
    // A second call gives the same result, so no state carries over between signatures.
    EXPECT_EQ(engine::Base64Encode(engine::HmacSha256(secret, body)), signature);

    std::string withoutBlank = body;
    // The offset of ", " plus one is the blank itself, so one byte goes and the JSON keeps its
    // meaning, yet the signature changes.
    withoutBlank.erase(withoutBlank.find(", ") + 1, 1);
    EXPECT_EQ(engine::Base64Encode(engine::HmacSha256(secret, withoutBlank)),
              "8/cc+11Dzaj8ysjDRHI+d/YadleIm6+iwArYp6ybGZ4=");
}

} // namespace
