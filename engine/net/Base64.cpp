#include "engine/net/Base64.h"

#include <openssl/evp.h>

namespace engine {

std::string Base64Encode(std::string_view bytes) {
    // Four characters per three bytes, rounded up, plus the terminator EVP writes.
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(static_cast<std::size_t>(written));
    return encoded;
}

} // namespace engine
