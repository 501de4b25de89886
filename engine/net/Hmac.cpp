/*
 * Lets OpenSSL compute the keyed digest in a single call.
 */
#include "engine/net/Hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine {

std::string HmacSha256(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
    // The length is passed on because raw digest bytes may include zeros.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

} // namespace engine
