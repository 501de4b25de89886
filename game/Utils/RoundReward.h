#pragma once

namespace game {

// A reward derived by a factor (XP from nourishment or cones, happiness from cones): the nearest
// whole number, a half going to the even neighbour (12.5 gives 12, 7.5 gives 8), so that halves
// neither always gain nor always lose.
int RoundReward(double value);

} // namespace game
