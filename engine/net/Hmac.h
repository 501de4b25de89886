#pragma once

#include <string>
#include <string_view>

namespace engine {

// HMAC-SHA256 (RFC 2104) of `message` keyed with `key`: the 32 raw bytes of the digest.
std::string HmacSha256(std::string_view key, std::string_view message);

} // namespace engine
