#pragma once

#include <string>

namespace engine {

// Opens an address in the user's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace engine
