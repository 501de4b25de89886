/*
 * Hands the address to SDL, whose zero result means success.
 */
#include "engine/platform/SdlUrlOpener.h"

#include <SDL.h>

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace engine
