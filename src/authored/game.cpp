#include "authored/game.h"

namespace plonx {

void StartGame() {}

}  // namespace plonx
