/*
 * Sets a rectangle's length from its leader's in every late update.
 */
#include "game/hud/panels/size_follower.h"

#include <algorithm>

namespace plonx {

void SizeFollower::LateUpdate() {
    float length = std::max(Along(Leader->Size(), Direction) + Extra, Minimum);
    // The limit is applied last and so beats the minimum: 40 plus 10 with a minimum of 100 and a
    // limit of 80 gives 80.
    if (Limit) {
        length = std::min(length, Along(Limit->Size(), Direction));
    }
    UiRect::Of(GetNode()).SetSize(Direction, length);
}

}  // namespace plonx
