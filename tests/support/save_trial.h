#pragma once

#include <string>
#include <string_view>

namespace plonx {

class Player;

/// The text of a ".sd" file that holds the objects of the open location.
std::string WriteOpenObjects();

/// Does to the text of a ".sd" file what a player does to a download: spawns it in the open location, lets it play,
/// draws it, saves it again and clears it away. False when the reader refuses the text.
bool TrySavedObjects(Player& player, std::string_view text);

}  // namespace plonx
