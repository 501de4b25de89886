#pragma once

namespace game {

// What a food is paid with: candy, ice-cream cones, or watching an advertisement.
enum class PriceType { Candy = 0, IceCreamCone = 1, Ad = 2 };

} // namespace game
