#pragma once

namespace plonx {

class Player;

// Each opens a location and leaves its scene there, at rest.
void SetUpDemolitionDay(Player& player);
void SetUpLavaCrossing(Player& player);
void SetUpRocketSled(Player& player);

}  // namespace plonx
