/*
 * Fixed colours in one shared place, each parsed from its hex digits or taken from the engine's
 * white. Being static inline, each is a single object for the whole program, however many source
 * files include the header.
 */
#pragma once

#include "engine/render/Color.h"

namespace game {

// The colours of assets/art/PALETTE.md, for what the scene builders colour in code.
struct Palette {
    static inline const engine::Color Cream = engine::Color::FromHex("#FFF6E5");
    static inline const engine::Color CreamShade = engine::Color::FromHex("#FBE3C2");
    static inline const engine::Color Pink = engine::Color::FromHex("#FF8FB8");
    static inline const engine::Color Mint = engine::Color::FromHex("#8EE3C8");
    static inline const engine::Color Sky = engine::Color::FromHex("#8CCBFF");
    static inline const engine::Color Yellow = engine::Color::FromHex("#FFD966");
    static inline const engine::Color Lilac = engine::Color::FromHex("#CDB4FF");
    static inline const engine::Color Plum = engine::Color::FromHex("#4A2545");
    static inline const engine::Color SoftPlum = engine::Color::FromHex("#7A4A73");
    static inline const engine::Color White = engine::Color::White();
    // Plum's six digits with a fourth byte, 8C, which is 140 of 255 or about 55 percent.
    static inline const engine::Color Dim = engine::Color::FromHex("#4A25458C");
};

} // namespace game
