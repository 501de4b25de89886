#pragma once

#include "engine/platform/UrlOpener.h"

namespace engine {

// The desktop's browser, through SDL.
class SdlUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

} // namespace engine
